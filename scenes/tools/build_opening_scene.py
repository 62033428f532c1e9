#!/usr/bin/env python3
"""Writes scenes/loading.json: the opening screen whose button loads the menu."""
import math
import os

from scene_parts import *


def opening_scene():
    play = button("Play", "Play", (0, -40), (220, 72), font=30,
                  on_click=["Canvas/Play#LoadingBarScript.StartLoading"], color=(0.15, 0.55, 0.2, 1),
                  extra={"LoadingBarScript": {"LoadingSceneName": "Scene", "loadingText": "Canvas/Loading/Text",
                                              "sliderBar": "Canvas/Loading/Bar", "ButtenFales": "Canvas/Play"}})
    loading = {"name": "Loading", "components": rect((0, -150), (380, 80)), "children": [
        {"name": "Bar", "components": {**rect((0, -10), (360, 20)), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                       "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
        label("Text", "", (0, 22), (300, 36))]}
    # The self-contained advert manager: its banner shows once loaded and it
    # stays for the rest of the run, as every copy of it does.
    adverts = {"name": "AdsManager", "components": {"AdsManager": {}}}
    write("loading", [camera([0, 2, -8], [10, 0, 0]), sun(), music("music_menu"), adverts,
                      {"name": "Ground", "transform": {"scale": [3, 1, 3]},
                       "components": {"MeshRenderer": {"mesh": "plane", "color": [0.35, 0.4, 0.3, 1], "texture": "noise"}}},
                      canvas([label("Title", "OVERRUN", (0, 100), (400, 90), font=64, color=(0.9, 0.2, 0.15, 1)),
                              play, loading])])



if __name__ == "__main__":
    opening_scene()
