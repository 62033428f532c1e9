#!/usr/bin/env python3
"""Writes the menu, opening and level scenes (scenes/loading.json, Scene.json, Scene3.json).

The scenes are designer content; this script keeps their many repeated parts
(twenty level buttons, ten arrangements) consistent. Edit it and run it again
rather than editing the JSON by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.dirname(HERE)


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"UiRect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(pos), "size": list(size)}}


def label(name, text, pos=(0, 0), size=(200, 40), font=24, color=(1, 1, 1, 1), anchor=(0.5, 0.5), extra=None):
    comps = {**rect(pos, size, anchor), "Text": {"text": text, "fontSize": font, "color": list(color)}}
    if extra:
        comps.update(extra)
    return {"name": name, "components": comps}


def button(name, text, pos, size, on_click=None, anchor=(0.5, 0.5), extra=None, color=(0.2, 0.3, 0.5, 1), active=True):
    comps = {**rect(pos, size, anchor), "Image": {"color": list(color)}, "Button": {}}
    if on_click:
        comps["Button"]["onClick"] = on_click
    if extra:
        comps.update(extra)
    o = {"name": name, "components": comps, "children": [label("Label", text, size=size)]}
    if not active:
        o["active"] = False
    return o


def image(name, pos, size, color, fill=1.0, anchor=(0.5, 0.5), active=True, children=None, extra=None):
    comps = {**rect(pos, size, anchor), "Image": {"color": list(color), "fillAmount": fill}}
    if extra:
        comps.update(extra)
    o = {"name": name, "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def camera(position, rotation):
    return {"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": position, "rotation": rotation},
            "components": {"Camera": {"fieldOfView": 60, "clearColor": [0.45, 0.6, 0.8, 1]}, "AudioListener": {}}}


def sun():
    return {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
            "components": {"Light": {"kind": "directional", "color": [1, 0.96, 0.9, 1], "intensity": 1}}}


def canvas(children):
    return {"name": "Canvas", "components": {"Canvas": {"referenceResolution": [1280, 720]}}, "children": children}


def wallet():
    return {"name": "Wallet", "components": {**rect((-40, -30), (240, 44), anchor=(1, 1)),
                                               "Text": {"text": "$500", "fontSize": 30, "color": [1, 0.85, 0.2, 1]},
                                               "Cash": {}}}


def write(name, objects):
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def opening_scene():
    play = button("Play", "Play", (0, -120), (260, 80),
                  on_click=["Canvas/Play#LoadingBarScript.StartLoading"], color=(0.15, 0.55, 0.2, 1),
                  extra={"LoadingBarScript": {"LoadingSceneName": "Scene", "loadingText": "Canvas/Loading/Text",
                                              "sliderBar": "Canvas/Loading/Bar", "ButtenFales": "Canvas/Play"}})
    loading = {"name": "Loading", "components": rect((0, -240), (600, 80)), "children": [
        {"name": "Bar", "components": {**rect((0, 0), (560, 24)), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                       "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
        label("Text", "", (0, 34), (300, 36))]}
    write("loading", [camera([0, 2, -8], [10, 0, 0]), sun(),
                      {"name": "Ground", "transform": {"scale": [3, 1, 3]},
                       "components": {"MeshRenderer": {"mesh": "plane", "color": [0.35, 0.4, 0.3, 1], "texture": "noise"}}},
                      canvas([label("Title", "OVERRUN", (0, 160), (800, 120), font=96, color=(0.9, 0.2, 0.15, 1)),
                              play, loading])])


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
        import math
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
    opening_scene()
    menu_scene()
    level_scene()
    player_templates()
