#!/usr/bin/env python3
"""Writes scenes/Garage.json: ten cars on a turntable, bought with the wallet; play leaves for "loading"."""
from scene_parts import *
from shop_models import showroom_light, turntable_look, write_models


def garage_scene():
    # Tagged so a run can tell which model is shown.
    cars = [{"template": f"shop_garage_car{i}", "name": f"Car{i}", "tag": "GarageCar", "active": i == 0,
             "transform": {"position": [0, 0.25, 0], "rotation": [0, 30, 0]}} for i in range(10)]
    stage = {"name": "Turntable", "children": [
        mesh("Floor", "plane", (0, 0, 0), (3, 1, 3), (0.22, 0.22, 0.25, 1), texture="checker"),
        *turntable_look((0, 0.1, 0), 7),
        mesh("Wall", "box", (0, 3, 9), (24, 6, 0.3), (0.3, 0.3, 0.36, 1)),
        {"name": "Cars", "components": {"ADDWheel": {"WheelNEW": [f"Turntable/Cars/Car{i}" for i in range(10)]}},
         "children": cars}]}
    garage = "Canvas/Garage"
    ui = {"name": "Garage", "components": {**fill(),
                                           "OpenLeval": {"text": f"{garage}/Buy/Label"}}, "children": [
        label("Title", "Garage", (0, -32), (300, 50), font=36, anchor=(0.5, 1), portrait=((0, -84), (300, 50), (0.5, 1))),
        button("Back", "<", (50, 0), (76, 76), anchor=(0, 0.5), font=34, on_click=[f"{garage}#OpenLeval.WHEELB"]),
        button("Next", ">", (-50, 0), (76, 76), anchor=(1, 0.5), font=34, on_click=[f"{garage}#OpenLeval.WHEELNEW0"]),
        # Between Menu and Play at the bottom; a row above them in portrait.
        button("Buy", "Buy$0", (0, 44), (200, TAP), anchor=(0.5, 0), on_click=[f"{garage}#OpenLeval.BuyB"],
               color=(0.15, 0.5, 0.2, 1), portrait=((0, 124), (200, TAP), (0.5, 0))),
        button("Play", "Play", (-80, 44), (140, TAP), anchor=(1, 0), on_click=[f"{garage}#OpenLeval.AllLeval"],
               color=(0.6, 0.35, 0.1, 1)),
        button("Menu", "Menu", (80, 44), (140, TAP), anchor=(0, 0), on_click=[f"{garage}/Menu#MiniMian.Mian"],
               extra={"MiniMian": {}})]}
    cam = camera([0, 2.6, -7.5], [14, 0, 0])
    cam["components"]["Camera"]["clearColor"] = [0.16, 0.18, 0.22, 1]
    # A swipe or an arrow key walks the camera round the turntable a quarter turn at a time.
    cam["components"]["CameraMator"] = {"LookAt": "Turntable/Cars", "distance": 7.5, "yoffset": 2.6}
    banner = {"name": "SceneBanner", "components": {"adBanare": {}}}
    write("Garage", [cam, sun(), showroom_light(), music("music_menu"), stage, banner, canvas([wallet(), ui])])


if __name__ == "__main__":
    write_models()
    garage_scene()
