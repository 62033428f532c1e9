#!/usr/bin/env python3
"""Writes scenes/Scene.json: the main menu with the two-page level select and room for the shop."""
import math
import os

from scene_parts import *


def level_page(page, first_level, component):
    buttons, locks = [], []
    for i in range(10):
        n = first_level + i
        x = -440 + (i % 5) * 220
        y = 70 - (i // 5) * 150
        path = f"Canvas/Levels/Page{page}/Level{n}"
        buttons.append(button(f"Level{n}", str(n), (x, y), (160, 110),
                              on_click=[f"{path}#nemberManergr.StartLoading"], active=(n == 1),
                              extra={"nemberManergr": {"LoadingSceneName": "Scene3",
                                                       "loadingText": "Canvas/Loading/Text",
                                                       "sliderBar": "Canvas/Loading/Bar"}}))
        locks.append(image(f"Lock{n}", (x, y), (160, 110), (0.15, 0.15, 0.18, 0.95), active=(n != 1),
                           children=[label("Padlock", "locked", size=(160, 40), font=20, color=(0.7, 0.7, 0.7, 1))]))
    comps = {**rect((0, 0), (1200, 360)),
             component: {"Level": [f"Canvas/Levels/Page{page}/Level{first_level + i}" for i in range(10)],
                         "LevelLmage": [f"Canvas/Levels/Page{page}/Lock{first_level + i}" for i in range(10)]}}
    return {"name": f"Page{page}", "active": page == 1, "components": comps, "children": buttons + locks}


def menu_scene():
    levels = {"name": "Levels", "components": {**rect((0, 20), (1200, 400)),
                                                "LEVELNEXT": {"Level10": "Canvas/Levels/Page1",
                                                              "Level20": "Canvas/Levels/Page2"}},
              "children": [level_page(1, 1, "ManegerLevelMian"), level_page(2, 11, "ManegerLevelMian11_20"),
                           button("NextPage", "Next page", (480, -230), (220, 60),
                                  on_click=["Canvas/Levels#LEVELNEXT.namber"])]}
    loading = {"name": "Loading", "components": rect((0, -300), (600, 70)), "children": [
        {"name": "Bar", "components": {**rect((0, 0), (560, 20)), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                       "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
        label("Text", "", (0, 30), (300, 34))]}
    quit_button = button("Quit", "Quit", (60, 40), (140, 56), anchor=(0, 0),
                         on_click=["Canvas/Quit#MiniMian.Quet"], extra={"MiniMian": {}}, color=(0.5, 0.15, 0.15, 1))
    shop = {"name": "Shop", "components": rect((0, 0), (1280, 720)), "children": []}
    write("Scene", [camera([0, 3, -9], [15, 0, 0]), sun(),
                    {"name": "Ground", "transform": {"scale": [3, 1, 3]},
                     "components": {"MeshRenderer": {"mesh": "plane", "color": [0.3, 0.32, 0.35, 1], "texture": "checker"}}},
                    canvas([label("Title", "Choose a level", (0, 300), (600, 60), font=40), wallet(), levels,
                            loading, quit_button, shop])])



if __name__ == "__main__":
    menu_scene()
