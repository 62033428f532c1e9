#!/usr/bin/env python3
"""Writes scenes/Scene3.json, the one level scene of all twenty levels, and its player car templates."""
import math
import os

from scene_parts import *
from level_parts import write_template, zombie_templates, placed_zombie, solid, ground, lamp, part
from car_parts import player_car_templates, traffic
from set_pieces import set_pieces, write_templates as write_set_piece_templates, camp_fire
from gun_parts import gun_templates
from soldier_parts import soldier_templates, placed_soldier
from dress_level import dress
from level_waves import LEVEL_WAVES, WAVE_START, HELPERS_FIRST


# Ten arrangements, each its own ground, walls, cover and props. Every solid
# piece is a static collider, so each arrangement bakes its own navigation mesh.
ARRANGEMENT_COLOURS = [
    (0.35, 0.45, 0.3), (0.55, 0.5, 0.35), (0.4, 0.4, 0.45), (0.3, 0.35, 0.25), (0.6, 0.45, 0.3),
    (0.35, 0.3, 0.3), (0.5, 0.55, 0.55), (0.25, 0.3, 0.35), (0.45, 0.35, 0.25), (0.2, 0.15, 0.15)]
CRATE = (0.5, 0.42, 0.3, 1)
CONCRETE = (0.55, 0.55, 0.52, 1)
RUST = (0.45, 0.25, 0.15, 1)


def cover_layout(slot):
    """(mesh, x, z, sx, sy, sz, yaw) of each piece of cover: a different plan per
    slot, always leaving the zombies a way through and the player a clear view."""
    plans = {
        0: [("box", -8, 6, 2, 1.2, 1, 10), ("box", 7, 10, 2, 1.2, 1, -15), ("box", 0, 16, 3, 1, 1, 0)],
        1: [("box", x, 8, 4, 2.5, 3, 0) for x in (-14, -5)] + [("box", 9, 12, 6, 3, 4, 20), ("cylinder", 0, 2, 1.5, 1, 1.5, 0)],
        2: [("box", x, z, 1.8, 1.4, 4, 0) for x in (-12, -6, 6, 12) for z in (4, 14)],
        3: [("cylinder", x, z, 0.8, 3, 0.8, 0) for x, z in ((-10, 3), (-4, 9), (5, 5), (11, 11), (-13, 15), (2, 17), (14, 1))],
        4: [("box", -11, 8, 6, 3, 5, 0), ("box", 11, 8, 6, 3, 5, 0), ("box", -4, 15, 3, 2, 3, 0), ("box", 5, 2, 2, 1, 2, 45)],
        5: [("box", -9, 5, 5, 2, 0.8, 0), ("box", 9, 5, 5, 2, 0.8, 0), ("box", 0, 11, 6, 1.6, 0.8, 0),
            ("cylinder", -4, 16, 1.2, 2.5, 1.2, 0), ("cylinder", 4, 16, 1.2, 2.5, 1.2, 0)],
        6: [("box", x, 10, 2.4, 2.6, 6, 0) for x in (-15, -10, 10, 15)] + [("cylinder", 0, 6, 1, 1.2, 1, 0)],
        7: [("box", -6, z, 1.8, 1.3, 4, 0) for z in (0, 8, 16)] + [("box", 6, z, 1.8, 1.3, 4, 0) for z in (4, 12)],
        8: [("box", -12, 10, 8, 4, 6, 0), ("cylinder", 9, 12, 2.5, 3, 2.5, 0), ("box", 2, 4, 5, 0.8, 0.8, 0),
            ("box", -3, 18, 5, 0.8, 0.8, 0)],
        9: [("cylinder", x, z, 1.4, 1.5, 1.4, 0) for x, z in ((-9, 2), (9, 2), (-13, 12), (13, 12), (0, 9))],
    }
    return plans[slot]


def arrangement(slot):
    r, g, b = ARRANGEMENT_COLOURS[slot]
    parts = [ground((r, g, b, 1), texture="checker" if slot in (2, 7) else "noise")]
    wall_colour = (r * 0.7, g * 0.7, b * 0.7, 1)
    # Walls round the arena.
    # Tagged "tovu": short-lived shots that reach them are gone at once.
    for i, (x, z, sx, sz) in enumerate([(0, 30, 60, 1), (0, -30, 60, 1), (30, 0, 1, 60), (-30, 0, 1, 60)]):
        parts.append({**solid(f"Wall{i}", (x, 1.5, z), (sx, 3, sz), "box", wall_colour), "tag": "tovu"})
    colours = [CRATE, CONCRETE, RUST]
    for i, (shape, x, z, sx, sy, sz, yaw) in enumerate(cover_layout(slot)):
        y = sy if shape == "cylinder" else sy / 2
        parts.append(solid(f"Cover{i}", (x, y, z), (sx, sy, sz), shape, colours[(i + slot) % 3], yaw))
    # Props off the zombies' way: lamps at the sides, crates along the back wall.
    parts.append(lamp("LampLeft", (-18, 0, -6)))
    parts.append(lamp("LampRight", (18, 0, -6)))
    for i in range(slot % 4 + 1):
        parts.append(solid(f"Crate{i}", (-24 + i * 3.2, 0.6, 27), (1.2, 1.2, 1.2), "box", CRATE, 15 * i))
    parts += set_pieces(slot)
    # Levels 1 to 5 have a road with computer cars.
    parts += traffic(slot, f"Arrangements/Slot{slot}")
    children = dress(slot, parts)
    if slot == FINALE_SLOT:
        children += finale(slot)
    # Tagged so a run can tell which arrangement is shown.
    return {"name": f"Slot{slot}", "tag": "Arrangement", "active": False, "children": children}


# Level 20 replays level 10's arrangement; the finale's dressing turns it to a
# burning night round the warlord's arena at the far end.
FINALE_SLOT, FINALE_LEVEL = 9, 20


def finale(slot):
    at = f"Arrangements/Slot{slot}"
    night = {"name": "FinaleNight", "transform": {"rotation": [6, 150, 0]}, "components": {"Atmosphere": {
        "zenithColor": [0.03, 0.02, 0.05, 1], "horizonColor": [0.55, 0.12, 0.05, 1], "groundColor": [0.08, 0.03, 0.02, 1],
        "ambientColor": [0.22, 0.12, 0.14, 1], "sunColor": [1, 0.3, 0.12, 1], "sunIntensity": 0.55,
        "sunFromHere": True, "fogStart": 18, "fogEnd": 95}}}
    fires = [camp_fire(f"Fire{i}", (x, 0, z)) for i, (x, z) in
             enumerate([(-22, 20), (22, 20), (-24, 0), (24, 0), (-12, 27), (12, 27), (-22, -20), (22, -20)])]
    # The arena: a ring of dark stones round a scorched floor, braziers at its gate.
    stones = [part(f"Stone{i}", (7 * math.cos(a), 0.6, 21 + 5 * math.sin(a)), (0.9, 1.2, 0.9), "box", (0.18, 0.14, 0.13, 1),
                   rotation=(0, math.degrees(a), 0))
              for i, a in enumerate(k * math.pi / 8 for k in range(16) if k not in (11, 12, 13))]
    floor = part("Floor", (0, 0.02, 21), (14, 0.02, 10), "cylinder", (0.12, 0.05, 0.04, 1))
    braziers = [camp_fire(f"Brazier{i}", (x, 0, 15.5)) for i, x in enumerate((-3, 3))]
    warlord = {"template": "zombie_warlord", "name": "Warlord", "transform": {"position": [0, 0, 22], "rotation": [0, 180, 0]}}
    dressed = {"name": "Finale", "active": False,
               "children": [night, floor] + stones + fires + braziers + [warlord]}
    dresser = {"name": "Dresser", "components": {"LevelDressing": {
        "Level": FINALE_LEVEL, "Shown": [f"{at}/Finale"], "Hidden": [f"{at}/Atmosphere"]}}}
    return [dressed, dresser]


# Per group: seconds between spawned zombies, the kinds spawned, the zombies
# standing in the level from the start, and the sides the spawned ones come
# from. A level lasts about its spawning seconds (SPAWN_SECONDS).
# Groups 1 to 7 are crowds: levels 2 to 8 meet them at health `heathEnemy`
# (low), where every kill is quick, and levels 11 to 19 replay them at the
# health table's 52 to 99, where a gun without bought damage and range cannot
# keep up. Later groups bring tougher kinds and come from the flanks; from the
# wall behind only the boss group comes. Level 20 replays the boss group at 600
# a zombie: the crowd there is the campaign's last and hardest fight.
#
# Group 8 is the reinforcement. It stands active in the scene: levels 1 to 10
# hide every group but their own, while levels 11 to 20 show theirs and leave
# the others as the scene has them, so group 8 joins each of those fights. Its
# spawner shares the level's count with the level's own, so a level ends no
# later; it only comes on harder and with a second soldier. Level 9 plays it
# alone at the teaching health.
REINFORCEMENT = 8
FAR, FLANKS, BEHIND = "far", "flanks", "behind"
GROUPS = [
    # (seconds between spawned zombies, kinds spawned, zombies placed, sides)
    (3.0, ["zombie"], ["zombie", "zombie"], [FAR]),
    (0.48, ["zombie"], ["zombie", "zombie", "zombie"], [FAR]),
    (0.44, ["zombie", "zombie_runner"], ["zombie", "zombie_runner"], [FAR]),
    (0.4, ["zombie", "zombie_runner"], ["zombie", "zombie", "zombie_runner"], [FAR, FLANKS, BEHIND]),
    (0.38, ["zombie", "zombie_runner", "zombie_brute"], ["zombie_brute", "zombie"], [FAR, FLANKS, BEHIND]),
    (0.36, ["zombie", "zombie_runner", "zombie_brute"], ["zombie", "zombie_runner", "zombie_brute"], [FAR, FLANKS, BEHIND]),
    (0.36, ["zombie", "zombie_runner", "zombie_brute"], ["zombie_runner", "zombie_runner", "zombie"], [FAR, FLANKS, BEHIND]),
    (0.34, ["zombie", "zombie_runner", "zombie_brute"], ["zombie_brute", "zombie_brute", "zombie"], [FAR, FLANKS, BEHIND]),
    (1.0, ["zombie_runner", "zombie_brute"], ["zombie_runner", "zombie_brute", "zombie_runner"], [FAR, FLANKS]),
    (2.0, ["zombie", "zombie_runner", "zombie_brute"], ["zombie_boss", "zombie_brute", "zombie_brute"],
     [FAR, FLANKS, BEHIND]),
]
# Seconds of spawning in each group's level: the kill target is what spawns in that time plus the placed zombies.
# Groups 1 to 7 spawn for over fifty seconds alone, since beside the reinforcement
# (levels 11 to 19) they reach their count in about forty; the boss group's
# long count is what level 20's two spawners share.
SPAWN_SECONDS = [40, 57, 55, 54, 53, 52, 52, 51, 48, 110]


def kill_target(slot):
    pace, _, placed, _ = GROUPS[slot]
    return round(SPAWN_SECONDS[slot] / pace) + len(placed)


def spawn_points(sides):
    """(x, z, yaw) of each spawn point: the far side faces the player across the
    arena; the flanks stand halfway to the side walls level with the player; behind is
    the wall at the player's back."""
    points = []
    if FAR in sides:
        points += [((i - 2) * 7, 24 + (i % 2) * 2, 180) for i in range(5)]
    if FLANKS in sides:
        # Inside the road on the left and clear of the parked and chasing cars on the right.
        points += [(x, z, 90 if x < 0 else -90) for x in (-15, 15) for z in (-4, 2)]
    if BEHIND in sides:
        points += [(x, -26, 0) for x in (-14, 0, 14)]
    return points


# The x of each armed soldier of a group. They stand ten metres ahead of the
# player and open fire from the first frame, so every level from 2 on costs a
# little health; more at once cost far more, since a dying soldier's gun keeps
# firing on the soldiers' common switch while another holds it on. Each crowd
# group brings one: levels 11 to 19 draw their group, and a group with three
# made the level it was drawn for a wall while one with one left it easy. The
# early levels' second soldier is their own squad (LEVEL_SQUADS). The
# reinforcement's stands aside from the level's own, which it joins.
SOLDIERS = [[], [0], [0], [0], [0], [0], [0], [0], [6], [-3, 3]]
SOLDIER_Z = -2
# Level n's own squad: the x of each soldier.
LEVEL_SQUADS = {4: [-8, 8], 5: [4], 6: [5], 7: [5], 8: [6], 9: [0], 17: [0]}


def enemy_group(slot):
    pace, kinds, placed, sides = GROUPS[slot]
    target = kill_target(slot)
    name = f"EnemyGroups/Group{slot}"
    spots = spawn_points(sides)
    points = [{"name": f"Spawn{i}", "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]}}
              for i, (x, z, yaw) in enumerate(spots)]
    zombies = [placed_zombie(kind, i, ((i - (len(placed) - 1) / 2) * 5, 0, 18 + slot % 3), 180)
               for i, kind in enumerate(placed)]
    # From level 2 on, armed soldiers come with the zombies; they pay nothing and count no kills.
    # Level 6's stand farther off, out of the reach of the arrangement's turrets.
    z = SOLDIER_Z + (6 if slot == 5 else 0)
    zombies += [placed_soldier(i, (x, 0, z), 180) for i, x in enumerate(SOLDIERS[slot])]
    return {"name": f"Group{slot}", "active": slot == REINFORCEMENT,
            "components": {"coentEnemy": {"coent": target}, "managerEnemy": {},
                           "Spwn": {"Enemis": [{"template": k} for k in kinds],
                                    "Point": [f"{name}/Points/Spawn{i}" for i in range(len(spots))], "time": pace}},
            "children": zombies + [{"name": "Points", "children": points}]}


def level_waves():
    """Each level's own wave (level_waves.py), shown only in that level; they
    all come from one set of points on the far side and the flanks."""
    spots = spawn_points([FAR, FLANKS])
    points = {"name": "WavePoints", "children": [
        {"name": f"Spawn{i}", "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]}}
        for i, (x, z, yaw) in enumerate(spots)]}
    waves = [points]
    for n, (count, pause, health, kinds) in sorted(LEVEL_WAVES.items()):
        if count <= 0:
            continue
        wave = {"name": "Wave", "active": False,
                "components": {"LevelWave": {"Enemis": [{"template": k} for k in kinds],
                                             "Point": [f"LevelExtras/WavePoints/Spawn{i}" for i in range(len(spots))],
                                             "count": count, "time": pause, "start": HELPERS_FIRST.get(n, WAVE_START),
                                             "health": health}}}
        waves.append({"name": f"Wave{n}", "components": {"LevelDressing": {"Level": n, "Shown": [f"LevelExtras/Wave{n}/Wave"]}},
                      "children": [wave]})
    return waves


def level_scene():
    setup = {"name": "LevelSetup", "components": {
        "LevelManeger": {"level": [f"Arrangements/Slot{i}" for i in range(10)]},
        "haethEnemeyLevel": {"heathEnemy": 10}}}
    # Squads of one level: they join whichever group the level brings, where
    # the curve wants that level harder than its group alone makes it.
    squads = [{"name": f"Squad{n}", "components": {"LevelDressing": {"Level": n, "Shown": [f"LevelExtras/Squad{n}/Soldiers"]}},
               "children": [{"name": "Soldiers", "active": False,
                             "children": [placed_soldier(i, (x, 0, SOLDIER_Z + 2), 180) for i, x in enumerate(xs)]}]}
              for n, xs in LEVEL_SQUADS.items()]
    # Level 15's boss comes with whichever group the level draws.
    bosses = {"name": "Bosses", "components": {"LevelDressing": {"Level": 15, "Shown": ["LevelExtras/Bosses/Hulk"]}},
              "children": [{"template": "zombie_hulk", "name": "Hulk", "active": False,
                            "transform": {"position": [0, 0, 24], "rotation": [0, 180, 0]}}]}
    groups = {"name": "EnemyGroups", "components": {"levelManegerEemey": {"level": [f"EnemyGroups/Group{i}" for i in range(10)]}},
              "children": [enemy_group(i) for i in range(10)]}
    extras = {"name": "LevelExtras", "children": [bosses] + squads + level_waves()}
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
    # The button on Repear plays the next level (completing one advances the index), so it says so;
    # the one on NextLevelButten returns to the menu.
    # A shade over the whole screen under the panel takes the presses meant for the level's controls.
    # The stars the win earned (from the health left) over the kills and the cash it brought.
    box = image("Box", (0, 0), (400, 380), (0.05, 0.1, 0.05, 0.94), children=[
        label("Title", "Level complete", (0, 148), (380, 56), font=36, color=(0.4, 1, 0.4, 1)),
        label("Stars", "", (0, 98), (300, 52), font=46, color=(1, 0.8, 0.15, 1)),
        label("Kills", "Kills 0", (0, 56), (360, 34), font=24),
        label("Earned", "Cash earned $0", (0, 22), (360, 34), font=24, color=(1, 0.85, 0.2, 1)),
        button("Replay", "Next level", (0, -44), (240, TAP), on_click=["Canvas/Menu#ManegerMin.Repear"],
               color=(0.15, 0.5, 0.2, 1)),
        button("Next", "Menu", (0, -128), (160, TAP), on_click=["Canvas/FinishPanel/Inside/Box/Next#NextLevel.NextLevelButten"],
               extra={"NextLevel": {}})])
    finish = {"name": "FinishPanel", "tag": "ResultPanel", "components": {**fill(screen=True), "Image": {"color": [0, 0, 0, 0.35]}},
              "children": [{"name": "Inside", "components": fill(), "children": [box]}]}
    # The score keeps its own label ("5/0", target first) for whatever reads it; the player
    # reads the labelled counter beside it, so the score's own is not drawn.
    score = {"name": "Score", "components": {**rect((100, -26), (190, 40), anchor=(0, 1)), "Scoar": {"FinshLevel": "Canvas/FinishPanel"}},
             "children": [label("Label", "0/0", size=(190, 40), font=24, color=(1, 1, 1, 0))]}
    kills = label("Kills", "Kills 0 / 0", (100, -26), (190, 40), font=24, anchor=(0, 1))
    # Lower on a short screen, where it would reach past the top and into the health bar.
    objective = label("Objective", "Kill 0 zombies", (0, 150), (380, 48), font=30, color=(1, 0.9, 0.5, 1),
                      short=((0, 40), (380, 48)))
    # A switch that reads Pause: on plays, off pauses; it draws no check box.
    pause = {"name": "Pause", "components": {**rect((-70, -82), (120, TAP), anchor=(1, 1)), "Image": {"color": [0.2, 0.2, 0.2, 0.8]},
                                              "Toggle": {"isOn": True, "showBox": False}, "PUES": {"Puse": "Canvas/PauseOverlay"}},
             "children": [{"name": "Label", "components": {**fill(), "Text": {"text": "Pause", "fontSize": 22, "color": [1, 1, 1, 1]}}}]}
    menu_buttons = {"name": "Buttons", "components": {**rect((0, -60), (220, 3 * TAP + 24)), "GridLayout": {
        "cellSize": [220, TAP], "spacing": [12, 12], "maxColumns": 1}}, "children": [
        button("Resume", "Resume", (0, 0), (0, 0), on_click=["Canvas/Menu#PauseMenu.Resume"], color=(0.15, 0.5, 0.2, 1)),
        button("Settings", "Settings", (0, 0), (0, 0), on_click=["Canvas/Menu#PauseMenu.OpenSettings"]),
        button("QuitToMenu", "Quit to menu", (0, 0), (0, 0), on_click=["Canvas/Menu#PauseMenu.QuitToMenu"],
               color=(0.5, 0.15, 0.15, 1))]}
    overlay = {"name": "PauseOverlay", "active": False,
               # Takes the presses meant for the level under it; the Pause switch draws over it.
               "components": {**fill(screen=True), "Image": {"color": [0, 0, 0, 0.55]}},
               "children": [{"name": "Inside", "components": fill(), "children": [
                   label("Title", "Paused", (0, 100), (300, 70), font=48), menu_buttons]}]}
    menu = {"name": "Menu", "components": {"ManegerMin": {}, "LevelSummary": {
        "Kills": "Canvas/FinishPanel/Inside/Box/Kills", "Earned": "Canvas/FinishPanel/Inside/Box/Earned"},
        "LevelStars": {"Panel": "Canvas/FinishPanel", "Stars": "Canvas/FinishPanel/Inside/Box/Stars"},
        "KillCounter": {"text": "Canvas/Kills", "Objective": "Canvas/Objective"},
        "PauseMenu": {"Stop": "Canvas/Pause#Toggle", "Buttons": "Canvas/PauseOverlay/Inside/Buttons",
                      "Settings": "Canvas/Settings", "Menu": "Canvas/Menu#ManegerMin",
                      "Editor": "Canvas/LayoutEditor#LayoutEditor", "Shade": "Canvas/PauseOverlay#Image",
                      "Inside": "Canvas/PauseOverlay/Inside"}}}
    ui = canvas([wallet(), score, kills, objective, menu, overlay, pause, finish,
                 settings_panel("Canvas/Settings", "Canvas/Menu#PauseMenu.CloseSettings",
                                edit_layout="Canvas/Menu#PauseMenu.OpenLayoutEditor"),
                 layout_editor("Canvas/LayoutEditor", "Canvas/Menu#PauseMenu.CloseLayoutEditor", "level")])
    # Over the player's own screen: the pause menu and the panels cover its controls.
    ui["components"]["Canvas"]["sortOrder"] = 1
    level_music = music("music_level")
    # The last level has a track of its own.
    level_music["components"]["LevelMusic"] = {"finalClip": "music_final", "finalLevel": 20}
    write("Scene3", [setup, camera([0, 6, -20], [15, 0, 0]), sun(), level_music,
                     {"name": "Arrangements", "children": [arrangement(i) for i in range(10)]},
                     groups, extras, points, player, in_level, marker,
                     ui])


if __name__ == "__main__":
    zombie_templates()
    write_set_piece_templates()
    player_car_templates(write_template)
    gun_templates(write_template)
    soldier_templates()
    level_scene()
