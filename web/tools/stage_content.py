#!/usr/bin/env python3
"""Lays out what the browser build packs into overrun.data, smaller than the source tree:
the scenes, templates and meshes (JSON without its indentation; the generators in
scenes/tools/ and the README stay behind), the settings in config/, and the labels'
font cut to the characters a label can show.

    stage_content.py SCENES CONFIG FONT OUT

OUT/content, OUT/config and OUT/font.ttf are brought up to date: a file whose bytes are
unchanged keeps its time, so the page is packed again only when something changed, and a
file gone from the source goes from OUT. A JSON file with a key twice is refused, naming
the file and the key, since writing it again would keep only the last."""
import json
import pathlib
import shutil
import subprocess
import sys

# Latin letters with their accents, punctuation, arrows, the euro and the box shapes:
# everything a label shows is in these ranges (the scenes' texts and the numbers' formats).
FONT_RANGES = "U+0020-007E,U+00A0-017F,U+2010-2044,U+20AC,U+2190-21FF,U+2212,U+25A0-25FF"


class DuplicateKey(ValueError):
    pass


def no_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise DuplicateKey(key)
        seen[key] = value
    return seen


def write_if_changed(out: pathlib.Path, data: bytes) -> None:
    if out.is_file() and out.read_bytes() == data:
        return
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(data)


def copy_tree(source: pathlib.Path, target: pathlib.Path) -> None:
    kept = set()
    for path in sorted(source.rglob("*")):
        relative = path.relative_to(source)
        if relative.parts[0] == "tools" or path.suffix in (".py", ".md") or path.is_dir():
            continue
        out = target / relative
        kept.add(out)
        if path.suffix == ".json":
            try:
                data = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=no_duplicates)
            except DuplicateKey as e:
                sys.exit(f"stage_content: {path}: the key \"{e}\" is given twice")
            except json.JSONDecodeError as e:
                sys.exit(f"stage_content: {path}:{e.lineno}: {e.msg}")
            write_if_changed(out, json.dumps(data, separators=(",", ":"), ensure_ascii=False).encode("utf-8"))
        else:
            write_if_changed(out, path.read_bytes())
    for path in sorted(target.rglob("*"), reverse=True):
        if path.is_file() and path not in kept:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def cut_font(font: pathlib.Path, out: pathlib.Path) -> None:
    made_from = out.with_suffix(".from")
    if out.is_file() and made_from.is_file() and made_from.read_text() == f"{font} {font.stat().st_mtime_ns}\n":
        return
    made_from.unlink(missing_ok=True)
    # Debian's fontTools lives in its own python3 (python3-fonttools), not in a virtual environment's.
    for python in ("/usr/bin/python3", sys.executable):
        made = subprocess.run([python, "-m", "fontTools.subset", str(font), f"--unicodes={FONT_RANGES}",
                               "--no-hinting", "--desubroutinize", f"--output-file={out}"],
                              capture_output=True, text=True)
        if made.returncode == 0:
            made_from.write_text(f"{font} {font.stat().st_mtime_ns}\n")
            return
    print("stage_content: fontTools is missing (python3-fonttools, scripts/setup-web): the whole font is packed",
          file=sys.stderr)
    shutil.copyfile(font, out)


def main() -> None:
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    scenes, config, font, out = (pathlib.Path(a) for a in sys.argv[1:])
    copy_tree(scenes, out / "content")
    copy_tree(config, out / "config")
    cut_font(font, out / "font.ttf")


if __name__ == "__main__":
    main()
