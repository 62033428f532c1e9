#!/usr/bin/env python3
"""Makes the fuzzers' seed corpora in tests/fuzz/corpus/ from the shipped
content: scene and template files, runner scripts, the input and advert
settings, and settings stores made with SQLite (a valid one, a damaged one, a
foreign database). Run again after the content changes; commit the result."""
import pathlib
import shutil
import sqlite3
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
CORPUS = ROOT / "tests" / "fuzz" / "corpus"

# The store's header marks and table, as backends/store/store_schema.cpp makes them.
STORE_APPLICATION_ID = 0x4F565253
STORE_SCHEMA = """PRAGMA application_id = %d; PRAGMA user_version = 1;
CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1)),
value ANY NOT NULL) STRICT, WITHOUT ROWID;""" % STORE_APPLICATION_ID


def fresh(name):
    folder = CORPUS / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def copy(files, folder):
    for f in files:
        shutil.copy(f, folder / f.name)


def store_bytes(rows, schema=STORE_SCHEMA):
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / "settings.db"
        db = sqlite3.connect(path)
        db.executescript(schema)
        if rows:
            db.executemany("INSERT INTO settings VALUES (?, ?, ?)", rows)
        db.commit()
        db.close()
        return path.read_bytes()


def main():
    scenes = sorted(p for p in (ROOT / "scenes").glob("*.json") if p.stat().st_size < 20000 and p.name != "index.json")
    folder = fresh("scene")
    copy(scenes + sorted((ROOT / "scenes" / "templates").glob("*.json")), folder)

    folder = fresh("script")
    copy(sorted((ROOT / "scripts").glob("*.txt")), folder)
    (folder / "every_command.txt").write_text(
        "wait 2\nwait-seconds 0.5\nkey tap Space\naxis Horizontal 1\npointer 10 20\ntouch down 1 5 5\n"
        "touch up 1 5 5\nclick Play\ncall Cash.Nope\nset Cash.CashF 20000\nstore int LevelF1 1\n"
        "store float CashF 5.5\nstore delete CashF\nstore clear\nspawn bullet 0 0 0 90\nload menu\n"
        "expect-text \"Play\"\n")

    copy([ROOT / "config" / "input.json"], fresh("input_config"))
    copy([ROOT / "config" / "ads.json"], fresh("ad_config"))

    folder = fresh("store_open")
    rows = [("CashF", 1, 600.0), ("LevelF1", 0, 1), ("Wheel2", 0, 5)]
    valid = store_bytes(rows)
    (folder / "valid.sqlite").write_bytes(valid)
    (folder / "cut_short.sqlite").write_bytes(valid[: len(valid) // 2])
    (folder / "foreign.sqlite").write_bytes(store_bytes([], "CREATE TABLE players(name TEXT);"))
    (folder / "empty.sqlite").write_bytes(b"")


if __name__ == "__main__":
    main()
