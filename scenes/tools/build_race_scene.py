#!/usr/bin/env python3
"""Writes scenes/Race.json: three laps of a rounded-rectangle circuit against
three computer rivals, in a car driven by the on-screen stick (the joystick
relay CantrollMobeli feeding the arcade vehicle). A start countdown, the lap
clock, the place, the laps and checkpoints and an arrow over the car to the
checkpoint due; a result panel with the time, the place and the prize."""
import math

from car_parts import TRAFFIC_LOOKS, car_shell, road_through
from scene_parts import TAP, button, camera, canvas, fill, image, label, rect, sun, write
from dress_level import atmosphere

# The circuit: straights along z (east and west) and x (north and south), joined by
# quarter bends. Bends of 36 m take the rivals at their full pace with the tyres'
# grip; the player's car is faster on the straights and has to slow for them. The lap
# is about a kilometre: the rivals drive three in some 2 min 45 s, a good driver in
# two minutes.
HALF_Z, HALF_X, BEND = 190, 80, 36
ROAD_WIDTH = 16
STEP = 4.0
LAPS = 3
# Cash for 1st, 2nd and 3rd; last place pays nothing and loses the race.
PRIZES = [3000, 1500, 600]
PLAYER_LOOK = dict(colour=(0.2, 0.35, 0.7))
RIVAL_LOOKS = [dict(colour=(0.8, 0.15, 0.12), spoiler=True), TRAFFIC_LOOKS[1], dict(colour=(0.9, 0.7, 0.1))]
# Each rival's top speed (CarEngine units: the wheel's rim speed in km/h) and pull.
RIVALS = [dict(maxSpeed=70, torque=950), dict(maxSpeed=66, torque=900), dict(maxSpeed=62, torque=850)]


def circuit_nodes():
    """The loop as runs of waypoints STEP apart: each straight, then its bend."""
    ex, nz = HALF_X - BEND, HALF_Z - BEND
    # (straight start, straight end, bend centre, bend start angle)
    legs = [((HALF_X, -nz), (HALF_X, nz), (ex, nz), 0),
            ((ex, HALF_Z), (-ex, HALF_Z), (-ex, nz), 90),
            ((-HALF_X, nz), (-HALF_X, -nz), (-ex, -nz), 180),
            ((-ex, -HALF_Z), (ex, -HALF_Z), (ex, -nz), 270)]
    points = []
    for (x0, z0), (x1, z1), (cx, cz), a0 in legs:
        n = max(1, round(math.hypot(x1 - x0, z1 - z0) / STEP))
        points += [(x0 + (x1 - x0) * k / n, z0 + (z1 - z0) * k / n) for k in range(n)]
        m = max(6, round(BEND * math.pi / 2 / STEP))
        for k in range(m):
            a = math.radians(a0) + math.pi / 2 * k / m
            points.append((cx + BEND * math.cos(a), cz + BEND * math.sin(a)))
    return [(round(x, 3), round(z, 3)) for x, z in points]


NODES = circuit_nodes()


def along(s):
    """The point and heading (degrees, 0 along +z) at distance s along the loop from node 0."""
    total = 0
    for i, (x, z) in enumerate(NODES):
        nx, nz = NODES[(i + 1) % len(NODES)]
        seg = math.hypot(nx - x, nz - z)
        if total + seg >= s:
            t = (s - total) / seg
            return (x + (nx - x) * t, z + (nz - z) * t), math.degrees(math.atan2(nx - x, nz - z))
        total += seg
    return NODES[0], 0


def lap_length():
    return sum(math.hypot(NODES[(i + 1) % len(NODES)][0] - x, NODES[(i + 1) % len(NODES)][1] - z)
               for i, (x, z) in enumerate(NODES))


def gate(name, pos, yaw, colour, width=ROAD_WIDTH + 2):
    """Two posts and a banner across the road, over a trigger that counts the player's car."""
    half = width / 2
    posts = [{"name": f"Post{s}", "transform": {"position": [s * half, 1.8, 0], "scale": [0.35, 1.8, 0.35]},
              "components": {"MeshRenderer": {"mesh": "cylinder", "color": [0.9, 0.75, 0.1, 1]}}} for s in (-1, 1)]
    banner = {"name": "Banner", "transform": {"position": [0, 3.7, 0], "scale": [width + 0.4, 0.5, 0.15]},
              "components": {"MeshRenderer": {"mesh": "box", "color": list(colour)}}}
    return {"name": name, "transform": {"position": [pos[0], 0, pos[1]], "rotation": [0, yaw, 0]},
            "components": {"BoxCollider": {"isTrigger": True, "size": [width, 3, 1.5], "center": [0, 1.5, 0]},
                           "CheckPointEvent": {"cpManager": "Race#RaceCheckpoints"}},
            "children": posts + [banner]}


def checkpoints():
    """The middle of each straight, in driving order, and last the start and finish line at node 0."""
    length = lap_length()
    marks = [length * f for f in (0.12, 0.36, 0.62, 0.86)]
    gates = []
    for i, s in enumerate(marks):
        pos, yaw = along(s)
        gates.append(gate(f"Checkpoint{i}", pos, yaw, (0.9, 0.2, 0.15, 1)))
    pos, yaw = along(0)
    finish = gate(f"Checkpoint{len(marks)}", pos, yaw, (0.95, 0.95, 0.95, 1))
    # The chequered line on the road.
    finish["children"].append({"name": "Line", "transform": {"position": [0, 0.03, 0], "scale": [ROAD_WIDTH / 10, 1, 0.12]},
                               "components": {"MeshRenderer": {"mesh": "plane", "color": [1, 1, 1, 1], "texture": "checker",
                                                               "textureScale": 4, "unlit": True}}})
    gates.append(finish)
    return gates


def grid_slots():
    """Two columns of start places just past the line, the first nearest it."""
    slots = []
    for i in range(1 + len(RIVALS)):
        (x, z), yaw = along(9 + 7 * i)
        side = -3 if i % 2 == 0 else 3
        slots.append({"name": f"Slot{i}", "transform": {"position": [round(x + side, 3), 0.2, round(z, 3)],
                                                         "rotation": [0, round(yaw, 3), 0]}})
    return {"name": "Grid", "children": slots}


def race_car():
    """The blue car, driven by the arcade vehicle from the stick (and the keys' axes)."""
    car = car_shell("RaceCar", "RaceCar", PLAYER_LOOK, (HALF_X, 0.2, -HALF_Z + BEND + 9), 0, mass=1000)
    car["tag"] = "Player"
    # The air's drag holds its top speed near 28 m/s, a third over the rivals'.
    car["components"]["Rigidbody"]["drag"] = 0.25
    car["components"]["ArcadeVehicle"] = {"maxSteeringAngle": 24, "motorTorque": 1100, "brakeTorque": 2600,
                                          "playerCar": True}
    car["components"]["AudioSource"] = {"clip": "engine", "loop": True, "volume": 0.4}
    # The chase camera: pulled behind the car and turning with it; a drag on the
    # screen orbits it round the car instead.
    car["children"] += [
        {"name": "CameraPoint", "transform": {"position": [0, 4.4, -8.5], "rotation": [17, 0, 0]}},
        {"name": "Heading"},
        {"name": "CameraRig", "components": {"CameraCantrool": {
            "PointCamera": "RaceCar/CameraPoint", "pointcamiraRotet": "RaceCar/Heading",
            "TouchField": "Canvas/TouchField#FixedTouchField", "CameraAngleY": 180, "CameraPosY": 3,
            "CameraPosZ": 9}}}]
    return car


def rival(i):
    """A computer rival on the route; the race keeps its waypoint a little way ahead of it."""
    name = f"Rival{i}"
    car = car_shell(name, f"Rivals/{name}", RIVAL_LOOKS[i], (HALF_X + 3 * (i % 2) - 1.5, 0.2, -HALF_Z + BEND + 16 + 7 * i), 0,
                    mass=1000)
    car["components"]["CarEngine"] = {
        "path": "Road/Route", "maxMotorTorque": RIVALS[i]["torque"], "maxSpeed": RIVALS[i]["maxSpeed"],
        "maxBrakeTorque": 900, "maxSteerAngle": 30, "centerOfMass": [0, 0.35, 0],
        "carRenderer": f"Rivals/{name}/TailLights#MeshRenderer",
        **{f"wheel{w}": f"Rivals/{name}/Wheels/{w}#WheelCollider" for w in ("FL", "FR", "RL", "RR")}}
    car["children"].append({"name": "TailLights", "transform": {"position": [0, 0.62, -2.01], "scale": [1.5, 0.14, 0.04]},
                            "components": {"MeshRenderer": {"mesh": "box", "color": [0.35, 0.05, 0.05, 1], "unlit": True}}})
    return car


def arrow():
    """Floats over the player's car and points at the checkpoint due: a flat chevron on a
    shaft, tilted toward the chase camera so it reads from behind."""
    colour = [1, 0.85, 0.1, 1]
    shaft = {"name": "Shaft", "transform": {"position": [0, 0, -0.5], "scale": [0.5, 0.1, 1.8]},
             "components": {"MeshRenderer": {"mesh": "box", "color": colour, "unlit": True}}}
    heads = [{"name": f"Head{s}", "transform": {"position": [s * 0.42, 0, 0.55], "rotation": [0, -s * 45, 0],
                                                "scale": [0.4, 0.1, 1.4]},
              "components": {"MeshRenderer": {"mesh": "box", "color": colour, "unlit": True}}} for s in (-1, 1)]
    tilt = {"name": "Tilt", "transform": {"rotation": [-25, 0, 0]}, "children": [shaft] + heads}
    return {"name": "Arrow", "children": [tilt]}


def hud():
    """The race's read-outs. Landscape: the clock at the top's middle, the place and the
    laps at the top right; portrait: the place beside the Menu button, the clock and the
    laps in a column under it, clear of it."""
    caption = 20
    top = (0.5, 1)
    clock = {"name": "Clock", "components": rect((0, -75), (260, 130), anchor=top, portrait=((0, -160), (260, 130), top)),
             "children": [label("Caption", "Lap time", (0, -14), (220, 26), font=caption, anchor=top),
                          label("Time", "0:00.0", (0, -54), (240, 50), font=40, anchor=top),
                          label("Best", "Best lap -", (0, -98), (240, 28), font=caption, anchor=top)]}
    place = label("Place", "1st / 4", (-126, -44), (220, 56), font=40, anchor=(1, 1),
                  portrait=((-96, -44), (176, 56), (1, 1)))
    laps = {"name": "Laps", "components": {**rect((-126, -94), (220, 28), anchor=(1, 1), portrait=((-85, -262), (160, 28), top)),
                                           "Text": {"text": f"Lap 1/{LAPS}", "fontSize": 22},
                                           "LapBoard": {"race": "Race#RaceCheckpoints", "text": "Canvas/Hud/Laps#Text",
                                                        "checkpointText": "Canvas/Hud/Checkpoint#Text", "laps": LAPS}}}
    checkpoint = label("Checkpoint", "Checkpoint 1/5", (-126, -124), (220, 28), font=caption, anchor=(1, 1),
                       portrait=((85, -262), (170, 28), top))
    # Under the clock, not over it.
    countdown = label("Countdown", "3", (0, -10), (300, 130), font=90, color=(1, 0.9, 0.2, 1))
    # In two lines at the bottom right, so a small phone's width leaves it clear of the stick.
    hint = label("Hint", "Stick: up drives, down brakes,\nsideways steers", (-165, 40), (310, 56),
                 font=18, anchor=(1, 0), portrait=((0, 300), (320, 56), (0.5, 0)))
    return {"name": "Hud", "components": fill(), "children": [clock, place, laps, checkpoint, countdown, hint]}


def result_panel():
    """The end of the race: what happened, the time, the place, the cash and the records."""
    r = "Canvas/Result/Box"
    rows = [("Title", "You win!", 38, 100), ("Time", "Time 0:00.0", 26, 52), ("Place", "Place 1st / 4", 26, 14),
            ("Cash", "Cash +$0", 26, -24), ("Best", "Best time -  Best lap -", 20, -62)]
    texts = [label(n, t, (0, y), (520, f + 10), font=f) for n, t, f, y in rows]
    again = button("Again", "Race again", (-100, -130), (180, TAP), font=22, color=(0.2, 0.5, 0.3, 1),
                   on_click=["Race#RaceDirector.RaceAgain"])
    menu = button("Menu", "Menu", (100, -130), (180, TAP), font=22, on_click=["Race#RaceDirector.Mian"])
    box = image("Box", (0, 0), (560, 340), (0.08, 0.09, 0.12, 0.92), children=texts + [again, menu],
                portrait=((0, 0), (440, 340), (0.5, 0.5)))
    for t in texts:
        t["components"]["UiRect"]["size"][0] = 420
    shade = {"name": "Result", "active": False,
             "components": {**fill(screen=True), "Image": {"color": [0, 0, 0, 0.45]}}, "children": [box]}
    return shade


def screen():
    touch = {"name": "TouchField", "components": {**fill(),
                                                  "Image": {"color": [1, 1, 1, 0.01]}, "FixedTouchField": {}}}
    # Low and small enough to stay clear of the Menu button and the clock on a small phone.
    # Smaller on a short screen, clear of the countdown at the middle.
    stick = {"name": "Stick", "components": {**rect((120, 120), (180, 180), anchor=(0, 0), short=((95, 95), (150, 150), (0, 0))),
                                             "Image": {"color": [0.15, 0.15, 0.2, 0.55]},
                                             "Joystick": {"radius": 55, "knob": "Canvas/Stick/Knob#UiRect"},
                                             "CantrollMobeli": {"fixedJoystick": "Canvas/Stick#Joystick"}},
             "children": [{"name": "Knob", "components": {"UiRect": {"size": [80, 80]},
                                                          "Image": {"color": [0.85, 0.85, 0.9, 0.9],
                                                                    "raycastTarget": False}}}]}
    menu = button("Menu", "Menu", (80, -44), (140, TAP), anchor=(0, 1), on_click=["Canvas/Menu#MiniMian.Mian"],
                  extra={"MiniMian": {}})
    return canvas([touch, hud(), menu, stick, result_panel()])


def director():
    h = "Canvas/Hud"
    res = "Canvas/Result/Box"
    return {"name": "Race", "components": {
        "RaceCheckpoints": {"checkpoints": [f"Checkpoints/Checkpoint{i}" for i in range(5)], "racerTag": "Player"},
        "RacePilot": {"car": "RaceCar#ArcadeVehicle", "route": "Road/Route"},
        "RaceDirector": {
            "race": "Race#RaceCheckpoints", "player": "RaceCar",
            "rivals": [f"Rivals/Rival{i}#CarEngine" for i in range(len(RIVALS))],
            "route": "Road/Route", "grid": [f"Grid/Slot{i}" for i in range(1 + len(RIVALS))],
            "laps": LAPS, "countdown": 3, "timeLimit": 180, "prizes": PRIZES,
            "countdownText": f"{h}/Countdown#Text", "timeText": f"{h}/Clock/Time#Text",
            "placeText": f"{h}/Place#Text", "bestText": f"{h}/Clock/Best#Text",
            "arrow": "Arrow", "hud": h, "resultPanel": "Canvas/Result",
            "resultTitle": f"{res}/Title#Text", "resultTime": f"{res}/Time#Text", "resultPlace": f"{res}/Place#Text",
            "resultCash": f"{res}/Cash#Text", "resultBest": f"{res}/Best#Text"}}}


def scenery():
    """Grass, a fence far round the circuit, tyre walls outside the bends and kerbs inside them."""
    ground = {"name": "Ground", "transform": {"scale": [26, 1, 48]},
              "components": {"MeshRenderer": {"mesh": "plane", "color": [0.3, 0.45, 0.28, 1], "texture": "noise",
                                              "textureScale": 24},
                             "BoxCollider": {"size": [10, 0.2, 10], "center": [0, -0.1, 0]}}}
    fx, fz = HALF_X + 40, HALF_Z + 40
    fence = [{"name": f"Fence{i}", "transform": {"position": [x, 1, z], "scale": [sx, 2, sz]},
              "components": {"MeshRenderer": {"mesh": "box", "color": [0.45, 0.4, 0.35, 1]},
                             "BoxCollider": {"size": [1, 1, 1]}}}
             for i, (x, z, sx, sz) in enumerate([(0, fz, 2 * fx, 1), (0, -fz, 2 * fx, 1), (fx, 0, 1, 2 * fz),
                                                 (-fx, 0, 1, 2 * fz)])]
    # Tyre walls well outside each bend: a car that runs wide meets a soft stop, not the fence.
    walls = []
    ex, nz = HALF_X - BEND, HALF_Z - BEND
    for b, (cx, cz, a0) in enumerate([(ex, nz, 0), (-ex, nz, 90), (-ex, -nz, 180), (ex, -nz, 270)]):
        for k in range(7):
            a = math.radians(a0 + 7.5 + 12.5 * k)
            r = BEND + ROAD_WIDTH / 2 + 14
            walls.append({"name": f"Tyres{b}_{k}", "transform": {
                "position": [round(cx + r * math.cos(a), 3), 0.5, round(cz + r * math.sin(a), 3)],
                "rotation": [0, round(-math.degrees(a), 3), 0], "scale": [1.2, 1, 6.5]},
                "components": {"MeshRenderer": {"mesh": "box", "color": [0.12, 0.12, 0.13, 1]},
                               "BoxCollider": {"size": [1, 1, 1]}}})
    return [ground, {"name": "Fence", "children": fence}, {"name": "TyreWalls", "children": walls}]


def race_scene():
    cam = camera([HALF_X, 5, -HALF_Z + 20], [12, 0, 0])
    write("Race", [cam, sun(), atmosphere(4)] + scenery() + [
        road_through("Road", NODES, ROAD_WIDTH), director(), {"name": "Checkpoints", "children": checkpoints()},
        grid_slots(), race_car(), {"name": "Rivals", "children": [rival(i) for i in range(len(RIVALS))]}, arrow(),
        screen()])


if __name__ == "__main__":
    race_scene()
