#!/usr/bin/env python3
"""Writes scenes/Town.json: the town on foot, reached from the menu's Town button.

The player starts as the soldier (OwnThirdPersonController) by the square;
buttons hand the controls to the second character on the platform's
third-person controller, to the watchtower's sniper scope, or to the yard's
top-down buggy and drill soldier. The mission (TownMission): the first squad
holds the streets; once it is down the alarm brings the second, with a gunner
in the gate's nest, and after it the last patrol, each after a pause; every
soldier down wins the run. A turning mount tracks
them, and two sentries watch the street with view cones.
"""
from scene_parts import TAP, button, camera, canvas, fill, image, label, rect, sun, write
from humanoid_parts import body as humanoid_body, weapon_sets
from level_parts import solid, lamp, PLAYER_HEALTH
from soldier_parts import soldier, soldier_templates, write_template
from car_parts import gun_turret
import math

PLAYER_LAYER = 8  # the layer the sentries look for
ALL_BUT_PLAYER = ~(1 << PLAYER_LAYER) & 0x7fffffff
SOLDIER_SCALE = 1.8
STONE = (0.6, 0.58, 0.52, 1)
BRICK = (0.55, 0.3, 0.22, 1)
ROOF = (0.35, 0.2, 0.15, 1)
WOOD = (0.5, 0.38, 0.22, 1)


def full_screen():
    """A group of controls over the whole screen, whatever its shape."""
    return {"UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]}}


def hold_button(name, text, pos, size=(76, 76), color=(0.25, 0.3, 0.4, 0.85)):
    """A FixedButton: held from the press until the pointer goes up."""
    return button(name, text, pos, size, anchor=(1, 0), color=color, font=18, extra={"FixedButton": {}})


def stick(path):
    # Smaller on a short screen, so the hint beside it clears it.
    return {"name": "Stick", "components": {
        "UiRect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "position": [110, 110], "size": [170, 170]},
        "ShortRect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "position": [75, 75], "size": [130, 130]},
        "Image": {"color": [1, 1, 1, 0.12]},
        "Joystick": {"radius": 60, "knob": f"{path}/Stick/Knob#UiRect"}},
        "children": [{"name": "Knob", "components": {"UiRect": {"size": [70, 70]},
                                                      "Image": {"color": [1, 1, 1, 0.45], "raycastTarget": False}}}]}


def touch_field():
    return image("TouchField", (300, 0), (900, 720), (1, 1, 1, 0.01), extra={"FixedTouchField": {}})


# The mode buttons stand in a row under the health bar, three of them across a phone held upright.
# On a short screen they are narrower and lower, between the objective and the stick.
MODE_SLOTS = [(70, -110), (198, -110), (326, -110)]
SHORT_MODE_SLOTS = {70: (60, -112), 198: (166, -112), 326: (272, -112)}


def mode_button(name, text, pos, mode):
    return button(name, text, pos, (120, TAP), anchor=(0, 1), color=(0.3, 0.25, 0.45, 0.9), font=18,
                  on_click=[f"Modes/{mode}#ControlSet.show"], short=(SHORT_MODE_SLOTS[pos[0]], (100, 62), (0, 1)))


# --- The town's buildings and props ------------------------------------------

def town_air():
    """The town at midday: the sky and fog of the level scene's town square."""
    from dress_level import atmosphere
    return atmosphere(0)


def town():
    parts = [{"name": "Ground", "transform": {"scale": [12, 1, 12]},
              "components": {"MeshRenderer": {"mesh": "plane", "color": [0.42, 0.45, 0.38, 1], "texture": "noise",
                                              "textureScale": 12},
                             "BoxCollider": {"size": [10, 0.2, 10], "center": [0, -0.1, 0]}}}]
    for i, (x, z, sx, sz) in enumerate([(0, 60, 120, 1), (0, -60, 120, 1), (60, 0, 1, 120), (-60, 0, 1, 120)]):
        parts.append(solid(f"Wall{i}", (x, 2, z), (sx, 4, sz), "box", STONE))
    # Houses round the square, the street between them.
    houses = [(-22, 14, 10, 6, 8), (-22, -2, 8, 5, 10), (22, 14, 9, 7, 8), (22, -4, 10, 5, 9), (-8, 34, 14, 6, 8),
              (12, 34, 10, 8, 8), (40, 30, 10, 6, 12), (-40, 30, 9, 5, 10)]
    for i, (x, z, sx, sy, sz) in enumerate(houses):
        parts.append(solid(f"House{i}", (x, sy / 2, z), (sx, sy, sz), "box", BRICK if i % 2 else STONE))
        parts.append(solid(f"Roof{i}", (x, sy + 0.4, z), (sx + 0.6, 0.8, sz + 0.6), "box", ROOF))
    # A shelter on posts: its roof is under 2 units up, so a crouched soldier stays down beneath it.
    parts.append({"name": "Shelter", "transform": {"position": [-6, 0, 6]}, "children": [
        solid(f"Post{i}", (x, 0.95, z), (0.2, 1.9, 0.2), "box", WOOD) for i, (x, z) in
        enumerate([(-2, -2), (2, -2), (-2, 2), (2, 2)])] + [
        solid("Roof", (0, 1.95, 0), (4.6, 0.1, 4.6), "box", ROOF)]})
    # A ramp and steps for the second character's controller.
    parts.append({"name": "Ramp", "transform": {"position": [8, 0.9, -16], "rotation": [-12, 0, 0], "scale": [4, 0.3, 9]},
                  "components": {"MeshRenderer": {"mesh": "box", "color": list(STONE)}, "BoxCollider": {}}})
    for i in range(4):
        parts.append(solid(f"Step{i}", (-8, 0.1 + 0.2 * i, -14 - 1.0 * i), (4, 0.2 + 0.4 * i, 1.0), "box", STONE))
    parts += [lamp("LampA", (-6, 0, 20)), lamp("LampB", (8, 0, 20)), lamp("LampC", (0, 0, -8))]
    return {"name": "Town", "children": parts}


def shootables():
    """Crates and barrels that the soldier's shots push about."""
    out = []
    for i, (x, z) in enumerate([(3, 8), (4.2, 8.4), (3.5, 9.6), (-3, 12)]):
        out.append({"name": f"Crate{i}", "transform": {"position": [x, 0.5, z], "rotation": [0, 20 * i, 0]},
                    "components": {"MeshRenderer": {"mesh": "box", "color": [0.55, 0.42, 0.25, 1], "texture": "checker"},
                                   "BoxCollider": {}, "Rigidbody": {"mass": 20}, "Shootable": {}}})
    for i, (x, z) in enumerate([(6, 11), (7, 12.2)]):
        out.append({"name": f"Barrel{i}", "transform": {"position": [x, 0.6, z], "scale": [0.7, 0.6, 0.7]},
                    "components": {"MeshRenderer": {"mesh": "cylinder", "color": [0.2, 0.35, 0.6, 1]},
                                   "CapsuleCollider": {"radius": 0.5, "height": 2.0}, "Rigidbody": {"mass": 30},
                                   "Shootable": {}}})
    return {"name": "Props", "children": out}


def parked_car():
    wheels = []
    for name, x, z in [("FrontLeft", -0.9, 1.4), ("FrontRight", 0.9, 1.4), ("RearLeft", -0.9, -1.4), ("RearRight", 0.9, -1.4)]:
        wheels.append({"name": name, "transform": {"position": [x, -0.2, z]},
                       "components": {"WheelCollider": {"radius": 0.4, "suspensionDistance": 0.3, "spring": 35000,
                                                        "damper": 4500}},
                       "children": [{"name": "Tyre", "transform": {"rotation": [0, 0, 90], "scale": [0.8, 0.15, 0.8]},
                                     "components": {"MeshRenderer": {"mesh": "cylinder", "color": [0.08, 0.08, 0.08, 1]}}}]})
    return {"name": "Car", "transform": {"position": [10, 1, 2], "rotation": [0, 90, 0]},
            "components": {"BoxCollider": {"size": [1.8, 0.6, 4]}, "Rigidbody": {"mass": 1200},
                           "CarDrive": {"maxMotorTorque": 900, "maxBrakeTorque": 3000, "maxHandbrakeTorque": 5000,
                                        "maxSteerAngle": 28, "topSpeed": 18}},
            "children": wheels + [
                {"name": "Body", "transform": {"position": [0, 0.1, 0], "scale": [1.8, 0.6, 4]},
                 "components": {"MeshRenderer": {"mesh": "box", "color": [0.75, 0.15, 0.12, 1]}}},
                {"name": "Cabin", "transform": {"position": [0, 0.65, -0.3], "scale": [1.5, 0.5, 2]},
                 "components": {"MeshRenderer": {"mesh": "box", "color": [0.2, 0.25, 0.3, 1]}}}]}


# --- The player's characters --------------------------------------------------

def soldier_hud():
    p = "Canvas/SoldierControls"
    # Two columns at the bottom-right corner, clear of the stick at the bottom-left.
    buttons = [hold_button("Shoot", "Shoot", (-50, 136), color=(0.7, 0.2, 0.15, 0.85)),
               hold_button("Jump", "Jump", (-136, 50)),
               hold_button("Crouch", "Crouch", (-50, 50)),
               hold_button("Car", "Car", (-136, 136), color=(0.6, 0.45, 0.1, 0.85))]
    # Where the rifle's rounds go: the middle of the view, just over the soldier's head.
    aim = [image(f"Aim{n}", (0, 0), size, (1, 1, 1, 0.85), extra={"Image": {"color": [1, 1, 1, 0.85], "raycastTarget": False}})
           for n, size in (("Across", (22, 2)), ("Upright", (2, 22)))]
    modes = [mode_button("ToWalker", "Walker", MODE_SLOTS[0], "Walker"),
             mode_button("ToScope", "Scope", MODE_SLOTS[1], "Scope"),
             mode_button("ToYard", "Yard", MODE_SLOTS[2], "Yard")]
    return {"name": "SoldierControls", "components": full_screen(),
            "children": [touch_field(), stick(p)] + aim + buttons + modes + [hints()]}


# One line per control, each in turn (or the one held): what it does.
HINTS = [("Canvas/SoldierControls/Shoot", "Shoot: the rifle fires at the cross"),
         ("Nest/Hud/Controls/Fire", "Nest: its gun aims itself"),
         ("Canvas/SoldierControls/Stick", "Stick: walk, or drive the car"),
         ("Canvas/SoldierControls/TouchField", "Drag the view to look round"),
         ("Canvas/SoldierControls/Car", "Car: get in or out by the red car"),
         ("Canvas/SoldierControls/Jump", "Jump: up on to low things"),
         ("Canvas/SoldierControls/Crouch", "Crouch: duck (or the key C)"),
         ("Canvas/SoldierControls/ToScope", "Scope: aim from the watchtower"),
         ("Canvas/SoldierControls/ToWalker", "Walker: a second character"),
         ("Canvas/SoldierControls/ToYard", "Yard: the buggy seen from above")]


def hints():
    p = "Canvas/SoldierControls/Hint"
    # On a short screen in smaller type between the stick and the buttons at the right.
    return label("Hint", "", (0, 24), (420, 30), font=18, anchor=(0.5, 0), portrait=((0, 320), (420, 30), (0.5, 0)),
                 short=((-17, 20), (236, 26), (0.5, 0)), short_font=16,
                 extra={"ControlHints": {"Line": f"{p}#Text", "Controls": [c for c, _ in HINTS],
                                         "Hints": [h for _, h in HINTS]},
                        "DriveControls": {"Controller": "Soldier#OwnThirdPersonController",
                                          "OnFoot": ["Canvas/SoldierControls/Shoot", "Canvas/SoldierControls/Jump",
                                                     "Canvas/SoldierControls/Crouch", "Canvas/SoldierControls/AimAcross",
                                                     "Canvas/SoldierControls/AimUpright", "Canvas/SoldierControls/ToWalker",
                                                     "Canvas/SoldierControls/ToScope", "Canvas/SoldierControls/ToYard",
                                                     "Nest/Hud/Controls"]}})


def the_soldier():
    """The soldier's capsule keeps the controller's own sizes (1 high standing, 0.5
    crouched); the object's scale makes them a person's: 1.8 and 0.9 units."""
    p = "Soldier"
    c = "Canvas/SoldierControls"
    k = 1 / SOLDIER_SCALE
    hands = weapon_sets(k)
    return {"name": p, "tag": "Player", "layer": PLAYER_LAYER,
            "transform": {"position": [0, 0.05, -4], "scale": [SOLDIER_SCALE] * 3},
            "components": {
                "Rigidbody": {"mass": 70, "freezeRotationX": True, "freezeRotationY": True, "freezeRotationZ": True},
                "CapsuleCollider": {"radius": 0.3 * k, "height": 1, "center": [0, 0.5, 0]},
                # Its trigger volume, where the soldiers' impacts wound it.
                "SphereCollider": {"isTrigger": True, "radius": 0.7 * k, "center": [0, 1.0 * k, 0]},
                "HumanoidRig": {"weaponSet": "Rifle", "followSpeed": False},
                "SwitchWeapon": {},
                "Herth": {"Haelth": PLAYER_HEALTH, "HaelthSliedr": "Canvas/Health#Slider",
                          "Damege": ["Canvas/DefeatPanel", c, "Canvas/DefeatShade"],
                          "EffcetBlood": ["Canvas/BloodFlash#Image", "Canvas/LowHealth#Image"], "time": 0.3},
                "OwnThirdPersonController": {
                    "LeftJoystick": f"{c}/Stick#Joystick", "ShootButton": f"{c}/Shoot#FixedButton",
                    "JumpButton": f"{c}/Jump#FixedButton", "CrouchButton": f"{c}/Crouch#FixedButton",
                    "TouchField": f"{c}/TouchField#FixedTouchField", "CarButton": f"{c}/Car#FixedButton",
                    # The camera starts behind the soldier, looking up the street to the square.
                    "CameraAngleY": 180},
                # The rifle wounds soldiers; the controller's own shot still pushes the crates.
                "TownRifle": {"Trigger": f"{c}/Shoot#FixedButton", "Damage": 5, "Interval": 0.3,
                              "Layers": ALL_BUT_PLAYER}},
            "children": humanoid_body(k, (0.85, 0.68, 0.55, 1), (0.2, 0.35, 0.7, 1), (0.15, 0.18, 0.3, 1),
                                      hand_items=hands, helmet=(0.2, 0.25, 0.4, 1)) + [
                {"name": "MuzzleFlash", "transform": {"position": [0.25 * k, 1.3 * k, 0.8 * k]},
                 "components": {"ParticleEffect": {"preset": "muzzle"}}}]}


def the_walker():
    p = "Walker"
    c = "Canvas/WalkerControls"
    return {"name": p, "transform": {"position": [6, 0.05, -10], "rotation": [0, 180, 0]},
            "components": {
                "Rigidbody": {"mass": 70},
                "CapsuleCollider": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
                "HumanoidRig": {"weaponSets": [], "stepsPerSecond": 1.4},
                "ThirdPersonCharacter": {"moveSpeed": 4, "jumpSpeed": 5, "stepHeight": 0.45},
                "ThirdPersonUserControl": {"joystick": f"{c}/Stick#Joystick", "enabled": False},
                "ThridPersonInput": {"LeftJoystick": f"{c}/Stick#Joystick", "TouchField": f"{c}/TouchField#FixedTouchField",
                                     "CameraAngle": 0, "enabled": False}},
            "children": humanoid_body(1.0, (0.75, 0.55, 0.45, 1), (0.65, 0.5, 0.15, 1), (0.3, 0.25, 0.2, 1))}


# --- The watchtower and its scope ---------------------------------------------

def tower():
    legs = [solid(f"Leg{i}", (x, 3, z), (0.3, 6, 0.3), "box", WOOD) for i, (x, z) in
            enumerate([(-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)])]
    top = solid("Deck", (0, 6.1, 0), (3, 0.2, 3), "box", WOOD)
    # The gun 0.7 under the scope's lens: its barrel runs out into the foot of the view,
    # its stock stays under the lens, out of sight.
    gun = {"name": "TowerGun", "transform": {"position": [0, 6.8, 0]}, "children": [
        {"name": "Barrel", "transform": {"position": [0, 0, 0.6], "scale": [0.07, 0.07, 1.4]},
         "components": {"MeshRenderer": {"mesh": "box", "color": [0.1, 0.1, 0.1, 1]}}},
        {"name": "Stock", "transform": {"position": [0, -0.05, -1.4], "scale": [0.2, 0.25, 0.5]},
         "components": {"MeshRenderer": {"mesh": "box", "color": [0.35, 0.25, 0.15, 1]}}}]}
    # The camera sits 2.3 over this point and 1.5 behind it, 1.3 over the deck, looking along the barrel.
    scope = {"name": "ScopePoint", "transform": {"position": [0, 5.2, 0]},
             "components": {"snuper": {"ZoomSnuper": "Canvas/ScopeControls/Zoom#Slider", "CameraSnper": "ScopeCamera#Camera",
                                       "TouchField": "Canvas/ScopeControls/TouchField#FixedTouchField",
                                       "CameraAngleY": 180, "CameraPosY": 2.3, "CameraPosZ": 1.5,
                                       "pointcamiraRotet": "Tower/TowerGun", "enabled": False},
                            "TownRifle": {"Trigger": "Canvas/ScopeControls/Shoot#FixedButton", "Sight": "ScopeCamera#Camera",
                                          "Damage": 15, "Interval": 0.8, "Range": 400, "Layers": ALL_BUT_PLAYER,
                                          "enabled": False}}}
    return {"name": "Tower", "transform": {"position": [-14, 0, -14]}, "children": legs + [top, gun, scope]}


def scope_hud():
    zoom = {"name": "Zoom", "components": {**rect((0, 60), (300, 40), anchor=(0.5, 0)),
                                           "Image": {"color": [0.2, 0.2, 0.2, 0.8]},
                                           "Slider": {"minValue": 10, "maxValue": 60, "value": 30}},
            "children": [label("Label", "Zoom", (0, 36), (200, 30), font=20)]}
    cross = [image("CrossH", (0, 0), (60, 3), (0, 0, 0, 0.9), extra={"Image": {"color": [0, 0, 0, 0.9], "raycastTarget": False}}),
             image("CrossV", (0, 0), (3, 60), (0, 0, 0, 0.9), extra={"Image": {"color": [0, 0, 0, 0.9], "raycastTarget": False}})]
    return {"name": "ScopeControls", "active": False, "components": full_screen(),
            "children": [image("TouchField", (0, 40), (1280, 600), (1, 1, 1, 0.01), extra={"FixedTouchField": {}})] + cross +
                        [zoom, hold_button("Shoot", "Shoot", (-50, 130), color=(0.7, 0.2, 0.15, 0.85)),
                         label("Hint", "Shoot fires where the cross is", (0, -96), (420, 30), font=18, anchor=(0.5, 1),
                               portrait=((0, -230), (420, 30), (0.5, 1))),
                         mode_button("Leave", "Leave scope", MODE_SLOTS[0], "Soldier")]}


# --- The yard: top-down buggy and drill soldier --------------------------------

def yard():
    buggy = {"name": "Buggy", "transform": {"position": [-2, 0.4, 0]},
             "components": {"Rigidbody": {"isKinematic": True, "useGravity": False},
                            "BoxCollider": {"size": [1.2, 0.6, 1.8]},
                            "Controller": {"enabled": False}},
             "children": [{"name": "Chassis", "transform": {"scale": [1.2, 0.4, 1.8]},
                           "components": {"MeshRenderer": {"mesh": "box", "color": [0.9, 0.75, 0.1, 1]}}},
                          {"name": "Nose", "transform": {"position": [0, 0.25, 0.7], "scale": [0.5, 0.2, 0.4]},
                           "components": {"MeshRenderer": {"mesh": "box", "color": [0.15, 0.15, 0.15, 1]}}}]}
    # The buggy's twin, which finds its body again in every physics step.
    drone = {"name": "Drone", "transform": {"position": [-2, 0.4, 4]},
             "components": {"Rigidbody": {"isKinematic": True, "useGravity": False},
                            "SphereCollider": {"radius": 0.5},
                            "Controller2": {"enabled": False}},
             "children": [{"name": "Hull", "transform": {"scale": [0.9, 0.35, 0.9]},
                           "components": {"MeshRenderer": {"mesh": "sphere", "color": [0.2, 0.6, 0.9, 1]}}},
                          {"name": "Eye", "transform": {"position": [0, 0, 0.45], "scale": [0.2, 0.2, 0.2]},
                           "components": {"MeshRenderer": {"mesh": "sphere", "color": [0.9, 0.1, 0.1, 1], "unlit": True}}}]}
    drill = {"name": "Drill", "transform": {"position": [4, 0, 0]},
             "components": {"HumanoidRig": {"weaponSet": "Rifle", "stepsPerSecond": 1.4},
                            "moveSoldr": {"speed": 3, "Rotet": 100, "enabled": False}},
             "children": humanoid_body(1.0, (0.85, 0.68, 0.55, 1), (0.5, 0.5, 0.5, 1), (0.3, 0.3, 0.3, 1),
                                       hand_items=weapon_sets(1.0))}
    pad = {"name": "Pad", "transform": {"position": [0, 0.01, 0], "scale": [1.6, 1, 1.6]},
           "components": {"MeshRenderer": {"mesh": "plane", "color": [0.3, 0.3, 0.32, 1], "texture": "checker",
                                           "textureScale": 4}}}
    return {"name": "Yard", "transform": {"position": [38, 0, -38]}, "children": [pad, buggy, drone, drill]}


def yard_hud():
    return {"name": "YardControls", "active": False, "components": full_screen(), "children": [
        label("Hint", "Arrows or WASD move; the pointer aims", (0, 40), (420, 40), anchor=(0.5, 0), font=18),
        mode_button("Back", "Soldier", MODE_SLOTS[0], "Soldier")]}


def walker_hud():
    p = "Canvas/WalkerControls"
    return {"name": "WalkerControls", "active": False, "components": full_screen(),
            "children": [touch_field(), stick(p), mode_button("Back", "Soldier", MODE_SLOTS[0], "Soldier")]}


# --- Armed soldiers, the mount and the sentries --------------------------------

# Where the first squad may stand at the start, and where the second comes in: the mission
# picks a spot of its own for each soldier with the seeded random generator.
FIRST_SPOTS = [(-10, 20), (10, 22), (0, 44), (-30, 40), (30, 12), (-14, 46), (28, 46)]
SECOND_SPOTS = [(-3, 26), (3, 26), (-20, 50), (20, 50)]
# The last patrol comes in from the town's edges, wherever the player has got to.
THIRD_SPOTS = [(-30, 40), (30, 12), (28, 46), (-20, 50), (20, 50), (-14, 46)]
THIRD_SQUAD = 2
NEST_AT = (0, 0, 53)


def spots():
    def group(name, at):
        return {"name": name, "children": [{"name": f"Spot{i}", "transform": {"position": [x, 0, z], "rotation": [0, 180, 0]}}
                                           for i, (x, z) in enumerate(at)]}
    return {"name": "Spots", "children": [group("First", FIRST_SPOTS), group("Second", SECOND_SPOTS),
                                          group("Third", THIRD_SPOTS)]}


def gate_nest():
    """Sandbags at the gate and the second squad's gunner in them, who holds his place."""
    g = soldier("Gunner", gun="GunSwa", shirt=(0.2, 0.2, 0.2, 1), reach=200, range_=40, speed=0, hit_counter=True,
                path="GateNest/Gunner")
    g["transform"] = {"position": [0, 0, 0], "rotation": [0, 180, 0]}
    bags = [solid(f"Bag{i}", (1.6 * math.sin(a), 0.45, 1.6 * math.cos(a)), (1.2, 0.9, 0.5), "box", (0.55, 0.5, 0.35, 1),
                  yaw=math.degrees(a)) for i, a in enumerate(math.radians(d) for d in range(90, 271, 45))]
    return {"name": "GateNest", "transform": {"position": list(NEST_AT)}, "children": bags + [g]}


def mission():
    return {"name": "Mission", "components": {"TownMission": {
        "FirstSquad": [f"Patrol/Soldier{i}" for i in range(3)], "SecondSquad": ["Squad/Guard0", "Squad/Guard1"][:1],
        "NestGunners": ["GateNest/Gunner"],
        "FirstSpots": [f"Spots/First/Spot{i}" for i in range(len(FIRST_SPOTS))],
        "SecondSpots": [f"Spots/Second/Spot{i}" for i in range(len(SECOND_SPOTS))],
        "ThirdSquad": [f"Reserve/Soldier{i}" for i in range(THIRD_SQUAD)],
        "ThirdSpots": [f"Spots/Third/Spot{i}" for i in range(len(THIRD_SPOTS))],
        # A breath between the waves: time to reload the nest and to look round.
        "WaveDelay": 20,
        "Objective": "Canvas/Objective#Text", "Counter": "Canvas/Title#Text",
        "ResultPanel": "Canvas/ResultPanel", "ResultTime": "Canvas/ResultPanel/Time#Text",
        "ResultCash": "Canvas/ResultPanel/Cash#Text", "ResultBest": "Canvas/ResultPanel/Best#Text",
        "HideOnWin": ["Canvas/SoldierControls", "Canvas/WalkerControls", "Canvas/ScopeControls", "Canvas/YardControls",
                      "Nest/Hud"],
        "CashPerSoldier": 200, "ParSeconds": 360, "BonusPerSecond": 5}}}


def armed_soldiers():
    squad_spots = [(-3, 26)]
    guards = []
    for i, (x, z) in enumerate(squad_spots):
        g = soldier(f"Guard{i}", gun="GunSwa", shirt=(0.45, 0.15, 0.12, 1), reach=14, range_=18, hit_counter=True,
                    path=f"Squad/Guard{i}")
        g["transform"] = {"position": [x, 0, z], "rotation": [0, 180, 0]}
        guards.append(g)
    patrol = []
    for i, (x, z) in enumerate([(-10, 20), (10, 22), (0, 44)]):
        s = soldier(f"Soldier{i}", path=f"Patrol/Soldier{i}")
        s["transform"] = {"position": [x, 0, z], "rotation": [0, 180, 0]}
        patrol.append(s)
    reserve = []
    for i in range(THIRD_SQUAD):
        s = soldier(f"Soldier{i}", shirt=(0.3, 0.35, 0.5, 1), path=f"Reserve/Soldier{i}")
        s["transform"] = {"position": list(THIRD_SPOTS[i][:1]) + [0] + list(THIRD_SPOTS[i][1:]), "rotation": [0, 180, 0]}
        reserve.append(s)
    return [{"name": "Squad", "children": guards}, {"name": "Patrol", "children": patrol},
            {"name": "Reserve", "children": reserve}, gate_nest(), spots(), mission()]


def mount():
    return {"name": "Mount", "transform": {"position": [-12, 0, 2]}, "components": {"MoveGen": {"Gan": "Mount/Head/Gun", "AtackeEnemy": 20}},
            "children": [solid("Base", (0, 0.6, 0), (1, 1.2, 1), "cylinder", (0.3, 0.3, 0.3, 1)),
                         {"name": "Head", "transform": {"position": [0, 1.5, 0]}, "children": [
                             {"name": "Gun", "children": [
                                 {"name": "Barrel", "transform": {"position": [0, 0, 0.8], "scale": [0.18, 0.18, 1.6]},
                                  "components": {"MeshRenderer": {"mesh": "box", "color": [0.15, 0.18, 0.15, 1]}}},
                                 {"name": "Hub", "transform": {"scale": [0.6, 0.6, 0.6]},
                                  "components": {"MeshRenderer": {"mesh": "sphere", "color": [0.25, 0.3, 0.25, 1]}}}]}]}]}


def nest():
    """The machine-gun nest by the start, the levels' gun mount on sandbags: it turns onto the
    nearest enemy in range and fires while **Fire** is held; its bullets empty the soldiers'
    bars and count on the squad's hit counters."""
    p = "Nest"
    mount = f"{p}/Roof/Aim/GunMount/Mount"
    # The nest's fire button beside the alarm, over the soldier's buttons.
    # On a short screen Menu leaves no room above it: the gauge goes beside it, over Car.
    heat = {"name": "Heat", "components": {**rect((-50, 262), (76, 12), anchor=(1, 0), short=((-136, 211), (76, 12), (1, 0))),
                                           "Image": {"color": [0.2, 0.2, 0.2, 0.8], "raycastTarget": False},
                                           "Slider": {"minValue": 0, "maxValue": 100, "interactable": False}}}
    fire = button("Fire", "Nest", (-50, 218), (76, TAP), anchor=(1, 0), color=(0.7, 0.3, 0.1, 0.85), font=20,
                  short=((-50, 209), (76, 62), (1, 0)),
                  extra={"buttenFier": {}, "GunTrigger": {"mount": mount}, "FixedButton": {}})
    fire["components"]["Button"] = {"onPress": [f"{p}/Hud/Controls/Fire#buttenFier.fierStar",
                                                f"{p}/Hud/Controls/Fire#GunTrigger.pull"],
                                    "onRelease": [f"{p}/Hud/Controls/Fire#buttenFier.fierStop",
                                                  f"{p}/Hud/Controls/Fire#GunTrigger.letGo"]}
    hud = {"name": "Hud", "components": {"Canvas": {"referenceResolution": [1280, 720]}},
           "children": [{"name": "Controls", "components": full_screen(), "children": [heat, fire]}]}
    bags = [{"name": f"Bag{i}", "transform": {"position": [1.1 * math.sin(a), 0.3, 1.1 * math.cos(a)],
                                               "rotation": [0, math.degrees(a), 0], "scale": [0.9, 0.6, 0.4]},
             "components": {"MeshRenderer": {"mesh": "box", "color": [0.55, 0.5, 0.35, 1]}}}
            for i, a in enumerate(math.radians(d) for d in range(0, 360, 45))]
    return {"name": p, "transform": {"position": [-3, 0, -1]},
            "components": {"rangeGan": {"partToRotate": f"{p}/Roof/Aim", "firePoint": mount, "turnSpeed": 12}},
            "children": bags + [gun_turret(p, 0.6, []), hud]}


def sentries():
    out = []
    for i, (x, z, yaw) in enumerate([(-14, 6, 90), (16, 6, -90)]):
        out.append({"name": f"Sentry{i}", "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]},
                    "components": {"HumanoidRig": {"weaponSet": "Rifle"}},
                    "children": humanoid_body(1.0, (0.85, 0.68, 0.55, 1), (0.2, 0.2, 0.2, 1), (0.15, 0.15, 0.15, 1),
                                              hand_items=weapon_sets(1.0), helmet=(0.1, 0.1, 0.1, 1)) + [
                        # The eyes: the cone starts at head height.
                        {"name": "Eyes", "transform": {"position": [0, 1.6, 0]},
                         "components": {"FieldOfView2": {"viewRadius": 14, "viewAngle": 90,
                                                         "targetMask": 1 << PLAYER_LAYER, "obstacleMask": 1}}}]})
    return {"name": "Sentries", "children": out}


# --- The screen ----------------------------------------------------------------

def hud():
    # Narrow enough to stay clear of the centred count on a small phone held sideways.
    health = {"name": "Health", "components": {**rect((100, -40), (160, 22), anchor=(0, 1)),
                                               "Image": {"color": [0.15, 0.05, 0.05, 0.8], "raycastTarget": False},
                                               "Slider": {"minValue": 0, "maxValue": PLAYER_HEALTH, "value": PLAYER_HEALTH,
                                                          "interactable": False}},
              "children": [label("Label", "Health", size=(160, 22), font=18)]}
    # The shades cover the whole screen, whatever its shape, past the safe area's edges too.
    def shade_over_all(name, color, enabled=True):
        return {"name": name, "components": {"UiRect": {**full_screen()["UiRect"], "ignoreSafeArea": True},
                                             "Image": {"color": list(color), "raycastTarget": False, "enabled": enabled}}}
    flash = shade_over_all("BloodFlash", (0.75, 0, 0, 0.35), enabled=False)
    low = shade_over_all("LowHealth", (0.45, 0, 0, 0.3), enabled=False)
    shade = shade_over_all("DefeatShade", (0.05, 0, 0, 0.6))
    defeat = image("DefeatPanel", (0, 0), (400, 260), (0.12, 0.03, 0.03, 0.92), active=False, children=[
        label("Title", "Shot down", (0, 70), (360, 60), font=44, color=(1, 0.35, 0.3, 1)),
        button("TryAgain", "Try again", (-95, -50), (170, TAP), on_click=["Canvas/DefeatPanel/TryAgain#LoadingBarScript.StartLoading"],
               extra={"LoadingBarScript": {"LoadingSceneName": "Town", "loadingText": "Canvas/Loading/Text",
                                           "sliderBar": "Canvas/Loading/Bar",
                                           "ButtenFales": "Canvas/DefeatPanel/TryAgain"}}),
        button("MainMenu", "Main menu", (95, -50), (170, TAP), on_click=["Canvas/Menu#ManegerMin.quet"])])
    menu = button("Menu", "Menu", (-80, -44), (140, TAP), anchor=(1, 1), color=(0.5, 0.15, 0.15, 0.9),
                  short=((-80, -37), (140, 62), (1, 1)),
                  on_click=["Canvas/Menu#ManegerMin.quet"], extra={"ManegerMin": {}})
    title = label("Title", "Soldiers 0/7", (0, -30), (300, 44), anchor=(0.5, 1), font=30,
                  portrait=((0, -160), (300, 44), (0.5, 1)))
    objective = label("Objective", "", (0, -66), (420, 28), anchor=(0.5, 1), font=18,
                      portrait=((0, -196), (420, 28), (0.5, 1)))
    result = image("ResultPanel", (0, 0), (420, 300), (0.05, 0.12, 0.06, 0.94), active=False, children=[
        label("Title", "Town cleared", (0, 110), (380, 56), font=40, color=(0.5, 1, 0.55, 1)),
        label("Time", "", (0, 58), (380, 34), font=24),
        label("Cash", "", (0, 22), (380, 34), font=24, color=(1, 0.9, 0.4, 1)),
        label("Best", "", (0, -14), (380, 30), font=20),
        button("PlayAgain", "Play again", (-100, -90), (180, TAP),
               on_click=["Canvas/ResultPanel/PlayAgain#LoadingBarScript.StartLoading"],
               extra={"LoadingBarScript": {"LoadingSceneName": "Town", "loadingText": "Canvas/Loading/Text",
                                           "sliderBar": "Canvas/Loading/Bar",
                                           "ButtenFales": "Canvas/ResultPanel/PlayAgain"}}),
        button("MainMenu", "Main menu", (100, -90), (180, TAP), on_click=["Canvas/Menu#ManegerMin.quet"])])
    # The progress of loading the town again after a defeat.
    loading = {"name": "Loading", "components": rect((0, -150), (380, 70)), "children": [
        # Hidden until Try again shows it (its loader is on the defeat panel, which starts hidden).
        {"name": "Bar", "active": False, "components": {**rect((0, 0), (360, 20)), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                       "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
        label("Text", "", (0, 30), (300, 34))]}
    return [low, flash, soldier_hud(), walker_hud(), scope_hud(), yard_hud(), health, title, objective, menu, shade, defeat,
            result, loading]


def modes():
    def mode(name, objects, components, start=False):
        return {"name": name, "components": {"ControlSet": {"objects": objects, "components": components, "shownAtStart": start}}}
    return {"name": "Modes", "children": [
        mode("Soldier", ["Main Camera", "Canvas/SoldierControls", "Nest/Hud"], ["Soldier#OwnThirdPersonController", "Soldier#TownRifle"],
             start=True),
        mode("Walker", ["Main Camera", "Canvas/WalkerControls"], ["Walker#ThridPersonInput", "Walker#ThirdPersonUserControl"]),
        mode("Scope", ["ScopeCamera", "Canvas/ScopeControls"], ["Tower/ScopePoint#snuper", "Tower/ScopePoint#TownRifle"]),
        mode("Yard", ["YardCamera", "Canvas/YardControls"], ["Yard/Buggy#Controller", "Yard/Drone#Controller2", "Yard/Drill#moveSoldr"])]}


def town_scene():
    setup = {"name": "TownSetup", "components": {"haethEnemeyLevel": {"heathEnemy": 45}}}
    scope_cam = {"name": "ScopeCamera", "tag": "MainCamera", "active": False,
                 "components": {"Camera": {"fieldOfView": 30, "clearColor": [0.5, 0.65, 0.85, 1]}}}
    yard_cam = {"name": "YardCamera", "tag": "MainCamera", "active": False,
                "transform": {"position": [38, 15, -38], "rotation": [90, 0, 0]},
                "components": {"Camera": {"fieldOfView": 50, "clearColor": [0.5, 0.65, 0.85, 1]}}}
    write("Town", [setup, modes(), camera([0, 3, 0], [15, 180, 0]), scope_cam, yard_cam, sun(), town_air(), town(), shootables(),
                   parked_car(), the_soldier(), the_walker(), tower(), yard(), mount(), nest(), sentries()] +
          armed_soldiers() + [canvas(hud())])


if __name__ == "__main__":
    soldier_templates()
    town_scene()
