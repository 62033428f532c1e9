#!/usr/bin/env python3
"""Prints deb822 source entries (Types: deb-src) for the Debian archives the machine
already uses: the URIs, suites, components and keys of its enabled binary entries,
kept to the suites of the running release so that third-party archives without
sources are left out."""
import glob
import re


def release_codename():
    with open("/etc/os-release") as f:
        for line in f:
            if line.startswith("VERSION_CODENAME="):
                return line.split("=", 1)[1].strip().strip('"')
    return ""


def deb822_entries(path):
    with open(path) as f:
        text = f.read()
    for stanza in re.split(r"\n\s*\n", text):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line:
                continue
            key, value = line.split(":", 1)
            fields[key.strip()] = value.strip()
        if fields.get("Enabled", "yes") != "no" and "deb" in fields.get("Types", "").split():
            yield fields


def one_line_entries(path):
    with open(path) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) < 3 or words[0] != "deb":
                continue
            options = ""
            if words[1].startswith("["):
                end = next(i for i, w in enumerate(words) if w.endswith("]"))
                options = " ".join(words[1:end + 1])[1:-1]
                words = [words[0]] + words[end + 1:]
            fields = {"URIs": words[1], "Suites": words[2], "Components": " ".join(words[3:])}
            for opt in options.split():
                if opt.startswith("signed-by="):
                    fields["Signed-By"] = opt.split("=", 1)[1]
            yield fields


def main():
    codename = release_codename()
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        if not path.endswith("overrun-web-src.sources"):
            entries.extend(deb822_entries(path))
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            entries.extend(one_line_entries(path))
        except FileNotFoundError:
            pass
    for e in entries:
        suites = [s for s in e.get("Suites", "").split() if s == codename or s.startswith(codename + "-")]
        if not suites or not e.get("URIs"):
            continue
        print("Types: deb-src")
        print("URIs: " + e["URIs"])
        print("Suites: " + " ".join(suites))
        print("Components: " + e.get("Components", "main"))
        if e.get("Signed-By"):
            print("Signed-By: " + e["Signed-By"])
        print()


main()
