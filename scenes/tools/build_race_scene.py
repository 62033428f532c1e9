#!/usr/bin/env python3
"""Writes scenes/Race.json: a race round an oval with four checkpoints, in a
car driven by the on-screen stick (the joystick relay CantrollMobeli feeding
the arcade vehicle), with the laps and the checkpoint due on the screen."""
import math

from car_parts import car_shell, oval_nodes, road_loop
from scene_parts import TAP, button, camera, canvas, fill, label, rect, sun, write
from dress_level import atmosphere

RACE_X, RACE_HALF, RACE_RADIUS = 0, 25, 15
CAR_LOOK = dict(colour=(0.2, 0.35, 0.7))


def checkpoints():
    """Gates across the road at the middle of each straight and at each bend's apex, in driving order."""
    spots = [(RACE_X + RACE_RADIUS, 0, 0), (RACE_X, RACE_HALF + RACE_RADIUS, 90),
             (RACE_X - RACE_RADIUS, 0, 0), (RACE_X, -RACE_HALF - RACE_RADIUS, 90)]
    gates = []
    for i, (x, z, yaw) in enumerate(spots):
        posts = [{"name": f"Post{s}", "transform": {"position": [s * 4.5, 1.5, 0], "scale": [0.3, 1.5, 0.3]},
                  "components": {"MeshRenderer": {"mesh": "cylinder", "color": [0.9, 0.75, 0.1, 1]}}} for s in (-1, 1)]
        banner = {"name": "Banner", "transform": {"position": [0, 3.1, 0], "scale": [9.3, 0.4, 0.15]},
                  "components": {"MeshRenderer": {"mesh": "box", "color": [0.9, 0.2, 0.15, 1]}}}
        gates.append({"name": f"Checkpoint{i}", "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]},
                      "components": {"BoxCollider": {"isTrigger": True, "size": [9, 3, 1.5], "center": [0, 1.5, 0]},
                                     "CheckPointEvent": {"cpManager": "Race#RaceCheckpoints"}},
                      "children": posts + [banner]})
    return gates


def race_car():
    """The blue car, driven by the arcade vehicle from the stick (and the keys' axes)."""
    start = oval_nodes(RACE_X, RACE_HALF, RACE_RADIUS)[0]
    car = car_shell("RaceCar", "RaceCar", CAR_LOOK, (start[0], 0, start[1] - 6), 0, mass=1000)
    car["tag"] = "Player"
    car["components"]["ArcadeVehicle"] = {"maxSteeringAngle": 28, "motorTorque": 1400, "brakeTorque": 2600,
                                          "playerCar": True}
    car["components"]["AudioSource"] = {"clip": "engine", "loop": True, "volume": 0.4}
    # The chase camera: pulled behind the car and turning with it; a drag on the
    # screen orbits it round the car instead.
    car["children"] += [
        {"name": "CameraPoint", "transform": {"position": [0, 3.2, -8.5], "rotation": [12, 0, 0]}},
        {"name": "Heading"},
        {"name": "CameraRig", "components": {"CameraCantrool": {
            "PointCamera": "RaceCar/CameraPoint", "pointcamiraRotet": "RaceCar/Heading",
            "TouchField": "Canvas/TouchField#FixedTouchField", "CameraAngleY": 180, "CameraPosY": 3,
            "CameraPosZ": 8.5}}}]
    return car


def screen():
    touch = {"name": "TouchField", "components": {**fill(),
                                                  "Image": {"color": [1, 1, 1, 0.01]}, "FixedTouchField": {}}}
    stick = {"name": "Stick", "components": {**rect((170, 170), (220, 220), anchor=(0, 0)),
                                             "Image": {"color": [0.15, 0.15, 0.2, 0.55]},
                                             "Joystick": {"radius": 70, "knob": "Canvas/Stick/Knob#UiRect"},
                                             "CantrollMobeli": {"fixedJoystick": "Canvas/Stick#Joystick"}},
             "children": [{"name": "Knob", "components": {"UiRect": {"size": [80, 80]},
                                                          "Image": {"color": [0.85, 0.85, 0.9, 0.9],
                                                                    "raycastTarget": False}}}]}
    board = {"name": "Laps", "components": {**rect((0, -40), (520, 50), anchor=(0.5, 1)),
                                            "Text": {"text": "Lap 1  Checkpoint 1/4", "fontSize": 30},
                                            "LapBoard": {"race": "Race#RaceCheckpoints", "text": "Canvas/Laps#Text"}}}
    # Short enough for a phone held upright.
    hint = label("Hint", "Stick: up drives, down brakes, sideways steers", (0, 30), (420, 30),
                 font=16, anchor=(0.5, 0))
    menu = button("Menu", "Menu", (80, -44), (140, TAP), anchor=(0, 1), on_click=["Canvas/Menu#MiniMian.Mian"],
                  extra={"MiniMian": {}})
    return canvas([touch, board, hint, menu, stick])


def race_scene():
    cam = camera([15, 4, -40], [12, 0, 0])
    ground = {"name": "Ground", "transform": {"scale": [12, 1, 12]},
              "components": {"MeshRenderer": {"mesh": "plane", "color": [0.3, 0.45, 0.28, 1], "texture": "noise",
                                              "textureScale": 10},
                             "BoxCollider": {"size": [10, 0.2, 10], "center": [0, -0.1, 0]}}}
    # A fence round the field keeps the car on it.
    fence = [{"name": f"Fence{i}", "transform": {"position": [x, 1, z], "scale": [sx, 2, sz]},
              "components": {"MeshRenderer": {"mesh": "box", "color": [0.45, 0.4, 0.35, 1]},
                             "BoxCollider": {"size": [1, 1, 1]}}}
             for i, (x, z, sx, sz) in enumerate([(0, 60, 120, 1), (0, -60, 120, 1), (60, 0, 1, 120), (-60, 0, 1, 120)])]
    race = {"name": "Race", "components": {"RaceCheckpoints": {
        "checkpoints": [f"Checkpoints/Checkpoint{i}" for i in range(4)], "racerTag": "Player"}}}
    write("Race", [cam, sun(), atmosphere(4), ground, {"name": "Fence", "children": fence}, road_loop("Road", RACE_X, RACE_HALF, RACE_RADIUS, width=8), race,
                   {"name": "Checkpoints", "children": checkpoints()}, race_car(), screen()])


if __name__ == "__main__":
    race_scene()
