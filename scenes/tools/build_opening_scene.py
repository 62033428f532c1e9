#!/usr/bin/env python3
"""Writes scenes/loading.json: the opening screen whose button loads the menu."""
import math
import os

from scene_parts import *
from dress_level import atmosphere, prop
from humanoid_parts import body as humanoid_body, weapon_sets
from shop_models import car_model


def pose(joints, turns):
    """Turns the named joints of a rig body (degrees)."""
    for j in joints:
        if j["name"] in turns:
            j["transform"]["rotation"] = list(turns[j["name"]])
        pose(j.get("children", []), turns)
    return joints


def figure(name, kind, pos, yaw, turns, hands=None):
    s = {"zombie": 1.0, "zombie_runner": 0.9, "zombie_brute": 1.25, "zombie_boss": 2.0}.get(kind, 1.0)
    body = humanoid_body(s, None, None, None, hand_items=hands, model=kind)
    return {"name": name, "transform": {"position": list(pos), "rotation": [0, yaw, 0]}, "children": pose(body, turns)}


def walker(name, kind, pos, yaw, stride=25):
    """A zombie caught mid-stride, reaching for the camera."""
    return figure(name, kind, pos, yaw, {"LeftArm": (-75, 0, 0), "RightArm": (-60, 0, 0), "Head": (20, 10, 8),
                                         "LeftLeg": (-stride, 0, 0), "RightLeg": (stride, 0, 0),
                                         "RightShin": (stride, 0, 0), "Spine": (10, 0, 0)})


def backdrop():
    """A street of the game at dusk behind the title: the horde coming down the road
    at the player's car and a soldier, a burning wreck lighting them."""
    horde = [walker(f"Zombie{i}", kind, pos, yaw) for i, (kind, pos, yaw) in enumerate([
        ("zombie_boss", (1.5, 0, 22), 190), ("zombie", (-3, 0, 12), 170), ("zombie_runner", (3.5, 0, 10), 200),
        ("zombie_brute", (-6, 0, 17), 160), ("zombie", (6.5, 0, 16), 205), ("zombie_runner", (-1, 0, 15), 175),
        ("zombie", (-9, 0, 24), 165), ("zombie_brute", (9, 0, 25), 195)])]
    car = car_model("Car", (0.2, 0.35, 0.7))
    car["transform"] = {"position": [4.2, 0, 1.5], "rotation": [0, -30, 0]}
    street = [prop(f"House{i}", ["house", "shop_front", "cottage", "house"][i], (x, 0, z), yaw)
              for i, (x, z, yaw) in enumerate([(-14, 14, 90), (-14, 26, 90), (14, 16, -90), (14, 28, -90)])]
    street += [prop(f"Road{i}", "road", (0, 0, i * 10), 0) for i in range(5)]
    street += [prop("Lamp", "lamp_post", (-5, 0, 6), 180), prop("Wreck", "wreck", (-4.5, 0, 28), 30),
               prop("TreeL", "tree_round", (-9, 0, 34), 0), prop("TreeR", "tree_pine", (9, 0, 36), 0),
               prop("Barrels", "barrel_red", (6.5, 0, 5), 0), prop("Barrier", "barrier", (-3, 0, 4), 10)]
    fire = {"name": "WreckFire", "transform": {"position": [-4.5, 1.4, 28]}, "components": {
        "ParticleEffect": {"preset": "fire", "playOnAlive": True},
        "Light": {"kind": "point", "color": [1, 0.55, 0.2, 1], "intensity": 2.5, "range": 16}}}
    smoke = {"name": "WreckSmoke", "transform": {"position": [-4.5, 2.5, 28]},
             "components": {"ParticleEffect": {"preset": "smoke", "playOnAlive": True}}}
    land = {"name": "Land", "transform": {"scale": [12, 1, 12]},
            "components": {"MeshRenderer": {"mesh": "plane", "color": [0.24, 0.3, 0.2, 1], "texture": "noise",
                                            "textureScale": 20}}}
    return [atmosphere(3), land, car, figure("Soldier", "soldier", (2.2, 0, 2.5), -10,
                                         {"RightArm": (-10, 0, 0), "LeftArm": (-35, -25, 0), "LeftForearm": (-30, 0, 0)},
                                         weapon_sets(1.0, rifle_model="soldier_rifle")[:1]), fire, smoke] + street + horde


def opening_scene():
    play = button("Play", "Play", (0, -40), (220, 72), font=30,
                  on_click=["Canvas/Play#LoadingBarScript.StartLoading"], color=(0.15, 0.55, 0.2, 1),
                  extra={"LoadingBarScript": {"LoadingSceneName": "Scene", "loadingText": "Canvas/Loading/Text",
                                              "sliderBar": "Canvas/Loading/Bar", "ButtenFales": "Canvas/Play"}})
    # The menu loads behind the same screen as the levels and modes: its name and a tip over the bar.
    loading = loading_screen(loaders=["Canvas/Play"])
    # The self-contained advert manager: its banner shows once loaded and it
    # stays for the rest of the run, as every copy of it does.
    adverts = {"name": "AdsManager", "components": {"AdsManager": {}}}
    write("loading", [camera([1.5, 1.6, -4], [2, -6, 0]), sun(), music("music_menu"), adverts, *backdrop(),
                      # The title stands on its band.
                      canvas([image("TitleBand", (0, 100), (1280, 110), (0.05, 0.03, 0.05, 0.55),
                                    extra={"Image": {"color": [0.05, 0.03, 0.05, 0.55], "raycastTarget": False}},
                                    children=[label("Title", "OVERRUN", (0, 0), (400, 90), font=64,
                                                    color=(1, 0.25, 0.15, 1), face="display")]),
                              play, loading])])



if __name__ == "__main__":
    opening_scene()
