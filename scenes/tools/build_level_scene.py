#!/usr/bin/env python3
"""Writes scenes/Scene3.json, the one level scene of all twenty levels, and its player templates."""
import math
import os

from scene_parts import *


# Ten arrangements, each its own look: ground colour, walls and cover.
ARRANGEMENT_COLOURS = [
    (0.35, 0.45, 0.3), (0.55, 0.5, 0.35), (0.4, 0.4, 0.45), (0.3, 0.35, 0.25), (0.6, 0.45, 0.3),
    (0.35, 0.3, 0.3), (0.5, 0.55, 0.55), (0.25, 0.3, 0.35), (0.45, 0.35, 0.25), (0.2, 0.15, 0.15)]


def arrangement(slot):
    r, g, b = ARRANGEMENT_COLOURS[slot]
    parts = [{"name": "Ground", "transform": {"scale": [6, 1, 6]},
              "components": {"MeshRenderer": {"mesh": "plane", "color": [r, g, b, 1], "texture": "noise"}}}]
    # Walls around the arena, then cover that moves from slot to slot.
    for i, (x, z, sx, sz) in enumerate([(0, 30, 60, 1), (0, -30, 60, 1), (30, 0, 1, 60), (-30, 0, 1, 60)]):
        parts.append({"name": f"Wall{i}", "transform": {"position": [x, 1.5, z], "scale": [sx, 3, sz]},
                      "components": {"MeshRenderer": {"mesh": "box", "color": [r * 0.7, g * 0.7, b * 0.7, 1]}}})
    for i in range(slot + 2):
        angle = (i * 137 + slot * 31) % 360
        x = round(math.cos(math.radians(angle)) * (6 + (i * 3) % 14), 2)
        z = round(math.sin(math.radians(angle)) * (6 + (i * 5) % 14) + 8, 2)
        mesh = ["box", "cylinder", "box"][i % 3]
        parts.append({"name": f"Cover{i}", "transform": {"position": [x, 0.75, z], "scale": [2, 1.5, 1]},
                      "components": {"MeshRenderer": {"mesh": mesh, "color": [0.5, 0.42, 0.3, 1]}}})
    # Tagged so a run can tell which arrangement is shown.
    return {"name": f"Slot{slot}", "tag": "Arrangement", "active": False, "children": parts}


def enemy_group(slot, target):
    markers = []
    for i in range(3):
        markers.append({"name": f"Enemy{i}", "tag": "Enemy",
                        "transform": {"position": [-6 + i * 6, 0.9, 18 + slot], "scale": [0.8, 1.8, 0.8]},
                        "components": {"MeshRenderer": {"mesh": "capsule", "color": [0.3, 0.55, 0.25, 1]}}})
    return {"name": f"Group{slot}", "active": False, "components": {"coentEnemy": {"coent": target}},
            "children": markers}


def level_scene():
    setup = {"name": "LevelSetup", "components": {
        "LevelManeger": {"level": [f"Arrangements/Slot{i}" for i in range(10)]},
        "haethEnemeyLevel": {"heathEnemy": 3}}}
    groups = {"name": "EnemyGroups", "components": {"levelManegerEemey": {"level": [f"EnemyGroups/Group{i}" for i in range(10)]}},
              "children": [enemy_group(i, 5 + i * 2) for i in range(10)]}
    points = {"name": "SpawnPoints", "children": [
        {"name": f"Point{i}", "transform": {"position": [(i - 4.5) * 0.8, 0, -12], "rotation": [0, 0, 0]}} for i in range(10)]}
    player = {"name": "PlayerSpawner", "components": {"playerLevel": {
        "Player": [{"template": f"player{i}"} for i in range(4)],
        "playerPoint": [f"SpawnPoints/Point{i}" for i in range(10)]}}}
    in_level = {"name": "InLevel", "children": [
        {"name": f"Marker{i}", "active": False, "transform": {"position": [(i - 3.5) * 7, 0.05, 24]},
         "components": {"MeshRenderer": {"mesh": "cylinder", "color": [0.8, 0.7, 0.1, 1]}},
         } for i in range(8)]}
    marker = {"name": "SceneMarker", "components": {"manegerComvrs": {"InScene": [f"InLevel/Marker{i}" for i in range(8)]}}}
    finish = image("FinishPanel", (0, 0), (640, 360), (0.05, 0.1, 0.05, 0.92), children=[
        label("Title", "Level complete", (0, 110), (560, 70), font=48, color=(0.4, 1, 0.4, 1)),
        button("Next", "Next", (-200, -90), (170, 70), on_click=["Canvas/FinishPanel/Next#NextLevel.NextLevelButten"],
               extra={"NextLevel": {}}),
        button("Replay", "Replay", (0, -90), (170, 70), on_click=["Canvas/Menu#ManegerMin.Repear"]),
        button("MenuButton", "Menu", (200, -90), (170, 70), on_click=["Canvas/Menu#ManegerMin.quet"])])
    score = {"name": "Score", "components": {**rect((40, -30), (200, 44), anchor=(0, 1)), "Scoar": {"FinshLevel": "Canvas/FinishPanel"}},
             "children": [label("Label", "0/0", size=(200, 44), font=30)]}
    pause = {"name": "Pause", "components": {**rect((0, -30), (120, 50), anchor=(0.5, 1)), "Image": {"color": [0.2, 0.2, 0.2, 0.8]},
                                              "Toggle": {"isOn": True}, "PUES": {"Puse": "Canvas/PauseOverlay"}},
             "children": [label("Label", "Pause", size=(120, 50), font=22)]}
    overlay = image("PauseOverlay", (0, 0), (1280, 720), (0, 0, 0, 0.5), active=False,
                    children=[label("Title", "Paused", (0, 0), (400, 80), font=56)],
                    extra={"Image": {"color": [0, 0, 0, 0.5], "raycastTarget": False}})
    menu = {"name": "Menu", "components": {"ManegerMin": {}}}
    write("Scene3", [setup, camera([0, 6, -20], [15, 0, 0]), sun(),
                     {"name": "Arrangements", "children": [arrangement(i) for i in range(10)]},
                     groups, points, player, in_level, marker,
                     canvas([wallet(), score, menu, overlay, pause, finish])])


def player_templates():
    colours = [(0.2, 0.35, 0.7), (0.7, 0.3, 0.2), (0.25, 0.6, 0.3), (0.6, 0.55, 0.2)]
    for i, (r, g, b) in enumerate(colours):
        t = {"name": f"Player{i}", "tag": "Player",
             "children": [{"name": "Body", "transform": {"position": [0, 0.9, 0], "scale": [0.8, 1.8, 0.8]},
                           "components": {"MeshRenderer": {"mesh": "capsule", "color": [r, g, b, 1]}}}]}
        with open(os.path.join(SCENES, "templates", f"player{i}.json"), "w") as f:
            json.dump(t, f, indent=1)
            f.write("\n")



if __name__ == "__main__":
    level_scene()
    player_templates()
