#!/usr/bin/env python3
"""How soon a generator's run shows in a game started with --watch: plays the level
scene headless (as fast as it goes), runs scenes/tools/build_level_scene.py three
times and prints, for each, the seconds from the generator's end to the game's
"reload: Scene3" line on its log, and whether any reload was refused meanwhile.

    python3 bench/watch_latency.py [build/app/overrun]
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
GAME = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "app", "overrun")


def main():
    with tempfile.TemporaryDirectory(prefix="overrun-watch-") as tmp:
        game = subprocess.Popen([GAME, "--headless", "--watch", "--scene", "Scene3", "--level", "1", "--frames", "100000000",
                                 "--store", os.path.join(tmp, "store.db"), "--log", "-"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
        lines = []

        def read():
            for line in game.stderr:
                lines.append((time.monotonic(), line.strip()))

        threading.Thread(target=read, daemon=True).start()
        time.sleep(3)
        try:
            for run in range(3):
                start = len(lines)
                before = time.monotonic()
                subprocess.run([sys.executable, os.path.join(ROOT, "scenes", "tools", "build_level_scene.py")], check=True)
                ended = time.monotonic()
                shown = None
                while shown is None and time.monotonic() - ended < 10:
                    shown = next((t for t, l in lines[start:] if l == "reload: Scene3"), None)
                    time.sleep(0.002)
                refused = sum(1 for _, l in lines[start:] if l.startswith("reload: refused"))
                took = f"{shown - ended:.2f} s" if shown else "never (10 s)"
                print(f"run {run + 1}: the generator took {ended - before:.2f} s; the game showed it {took} later; "
                      f"{refused} reloads refused on the way")
                time.sleep(1)
        finally:
            game.terminate()
            game.wait()


if __name__ == "__main__":
    main()
