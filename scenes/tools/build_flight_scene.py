#!/usr/bin/env python3
"""Writes scenes/Flight.json and its templates: an airfield with a runway, hills to fly over, an
aircraft built from wings, control surfaces, an engine and landing gear, carrying bombs and rockets
on stations under its wings; ground targets down the runway's line, a catapult that throws a target
drone, the head-up display, the read-outs and the on-screen flight controls."""
from scene_parts import *

RUNWAY_START_Z = -280
TARGET_COUNT = 8
# A convoy strung out along the road that runs on down the runway's line. Its vehicles stand a
# release apart (4 s at 120 knots is some 250 m), so one pass along the road can take one with each
# load; the first stands where a climb off the runway and a shallow dive bring the aircraft.
CONVOY_Z = 1172
CONVOY_GAP = 350
CONVOY_LEN = 6
WING_CURVES = {"template": "wing_curves"}


def wing(name, pos, dims, rotation=(0, 0, 0), extra=None):
    comps = {"SimpleWing": {"dimensions": list(dims), "wing": WING_CURVES}}
    if extra:
        comps.update(extra)
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rotation)}, "components": comps}


def surface(name, pos, dims, rotation=(0, 0, 0), max_deg=30, color=(0.85, 0.85, 0.9, 1)):
    """A control surface carrying its own wing, and a slab that shows it turning."""
    o = wing(name, pos, dims, rotation, {"ControlSurface": {"max": max_deg, "moveSpeed": 90}})
    o["children"] = [mesh("Slab", "box", (0, 0, 0), (dims[0], 0.08, dims[1]), color)]
    return o


def gear_wheel(name, pos):
    return {"name": name, "transform": {"position": list(pos)},
            "components": {"WheelCollider": {"radius": 0.35, "suspensionDistance": 0.35, "spring": 30000,
                                             "damper": 4000, "friction": 1.2}}}


def station(name, pos, store):
    return {"name": name, "transform": {"position": list(pos)},
            "components": {"WeaponDropper": {"weaponPrefab": {"template": store}, "reloadTime": 4}}}


def sky():
    """A clear afternoon with haze far off: the airfield's fog reaches further than a level's."""
    return {"name": "Atmosphere", "transform": {"rotation": [45, -30, 0]}, "components": {"Atmosphere": {
        "zenithColor": [0.2, 0.42, 0.85, 1], "horizonColor": [0.78, 0.85, 0.93, 1],
        "groundColor": [0.4, 0.45, 0.35, 1], "ambientColor": [0.45, 0.47, 0.52, 1],
        "sunColor": [1, 0.96, 0.88, 1], "sunIntensity": 1, "sunFromHere": True,
        "fogStart": 150, "fogEnd": 900}}}


def aircraft():
    body = "Airplane"
    # The models of scenes/meshes (models/machines.py).
    looks = {"name": "Looks", "children": [
        mesh("Airframe", "aircraft", (0, 0, 0), (1, 1, 1), (1, 1, 1, 1)),
        mesh("Propeller", "aircraft_propeller", (0, 0, 4.05), (1, 1, 1), (1, 1, 1, 1))]}
    parts = [
        looks,
        # Main wings a little behind the centre of mass, set 2 degrees nose-up.
        wing("WingLeft", (-3.4, 0.2, -0.2), (5, 2), (-2, 0, 0)),
        wing("WingRight", (3.4, 0.2, -0.2), (5, 2), (-2, 0, 0)),
        surface("AileronLeft", (-4.6, 0.2, -1.5), (2.6, 0.6), max_deg=20),
        surface("AileronRight", (4.6, 0.2, -1.5), (2.6, 0.6), max_deg=20),
        # An all-moving tail, set to hold the nose level at cruise.
        surface("Elevator", (0, 0.3, -4.3), (4.2, 1.8), (2, 0, 0), max_deg=15),
        # The fin: a wing stood on its edge, so its lift is sideways and keeps the nose into the wind.
        surface("Rudder", (0, 1.3, -4.3), (1.6, 1.2), (0, 0, 90), max_deg=25),
        {"name": "Propulsion", "transform": {"position": [0, 0, 4]}, "components": {"Engine": {"thrust": 6000}}},
        gear_wheel("NoseWheel", (0, -0.5, 2.8)),
        gear_wheel("MainLeft", (-1.5, -0.5, -0.4)),
        gear_wheel("MainRight", (1.5, -0.5, -0.4)),
        {"name": "Gear", "components": {"GearVisuals": {
            "wheels": [f"{body}/NoseWheel#WheelCollider", f"{body}/MainLeft#WheelCollider",
                       f"{body}/MainRight#WheelCollider"],
            "wheelVisualizerPrefab": {"template": "gear_wheel"}}}},
        station("StationLeft", (-2.3, -0.6, 0.2), "air_bomb"),
        station("StationRight", (2.3, -0.6, 0.2), "air_rocket"),
        {"name": "CameraTarget", "transform": {"position": [0, 1, 8]}},
        {"name": "ChaseCamera", "tag": "MainCamera", "transform": {"position": [0, 4, -17]},
         "components": {"Camera": {"fieldOfView": 60, "far": 4000, "clearColor": [0.5, 0.68, 0.88, 1]},
                        "AudioListener": {}, "LookAt": {"lookAt": f"{body}/CameraTarget"}}},
    ]
    parts.append({"name": "Wreck", "active": False, "components": {
        "ParticleEffect": {"preset": "fire", "playOnAlive": True},
        "AudioSource": {"clip": "explosion", "playOnAwake": True, "spatialBlend": 1}}})
    return {"name": body, "tag": "Aircraft", "transform": {"position": [0, 1.25, RUNWAY_START_Z]},
            "components": {
                "StoresMagazine": {"stations": [f"{body}/StationLeft#WeaponDropper", f"{body}/StationRight#WeaponDropper"],
                                   "Loads": 4, "Status": "Canvas/Mission/Stores#Text", "RunwayX": [-15, 15],
                                   "RunwayZ": [RUNWAY_START_Z - 20, RUNWAY_START_Z + 680], "RearmSpeed": 3},
                "StrikeMission": {
                    "plane": f"{body}#Airplane", "Counter": "Canvas/Mission/Counter#Text",
                    "Objective": "Canvas/Mission/Objective#Text",
                    "Markers": [f"Canvas/Hud/Marker{i}#Image" for i in range(TARGET_COUNT)],
                    "Cross": "Canvas/Hud/Cross#Image",
                    "FlightPath": "Canvas/Hud/FlightPath#Image",
                    "Scattered": ["Targets/Target6", "Targets/Target7"],
                    "ScatterSpots": [f"Targets/ParkedSpots/Spot{i}" for i in range(len(PARKED_SPOTS))],
                    "Wreck": f"{body}/Wreck", "DefeatPanel": "Canvas/DefeatPanel", "ResultPanel": "Canvas/ResultPanel",
                    "ResultTime": "Canvas/ResultPanel/Time#Text", "ResultCash": "Canvas/ResultPanel/Cash#Text",
                    "ResultBest": "Canvas/ResultPanel/Best#Text",
                    "HideAtEnd": ["Canvas/Controls/Stick", "Canvas/Controls/ThrottleUp", "Canvas/Controls/ThrottleDown",
                                  "Canvas/Controls/Release", "Canvas/Hud/Cross", "Canvas/Hud/FlightPath",
                                  # The panels carry their own way back to the menu.
                                  "Canvas/Controls/Menu"],
                    "MaxSinkRate": 6, "MaxBank": 35, "RunwayX": [-15, 15], "RunwayZ": [RUNWAY_START_Z - 20, RUNWAY_START_Z + 680],
                    "CashPerTarget": 300, "LandingBonus": 1500},
                # One slab from tip to tip: it is what touches the ground, and the body's
                # inertia follows from it, so the wings' spread slows the roll as on a real aircraft.
                "BoxCollider": {"size": [12, 0.5, 7.5], "center": [0, 0.1, 0]},
                "Rigidbody": {"mass": 1000, "drag": 0.01, "angularDrag": 0.5},
                "Airplane": {"elevator": f"{body}/Elevator", "aileronLeft": f"{body}/AileronLeft",
                             "aileronRight": f"{body}/AileronRight", "rudder": f"{body}/Rudder",
                             "engine": f"{body}/Propulsion",
                             "weapons": [f"{body}/StationLeft", f"{body}/StationRight"],
                             # The main wheels brake with the throttle closed: about 2.4 m/s/s at 1000 kg.
                             "brakes": [f"{body}/MainLeft#WheelCollider", f"{body}/MainRight#WheelCollider"],
                             "brakeTorque": 420},
                "AudioSource": {"clip": "engine", "loop": True, "volume": 0.4, "spatialBlend": 1}},
            "children": parts}


def airfield():
    runway_len = 700
    marks = [mesh(f"Mark{i}", "box", (0, 0.03, RUNWAY_START_Z + 20 + i * 40), (0.6, 0.02, 12), (0.95, 0.95, 0.9, 1))
             for i in range(int(runway_len / 40) - 1)]
    hills = []
    for i, (x, z, r, h) in enumerate([(-260, 300, 140, 60), (320, 700, 180, 90), (-420, 1100, 220, 120),
                                      (380, 1700, 200, 80), (-440, 2300, 260, 140), (-900, 3900, 400, 220)]):
        # A dome of base radius r and height h: the cap of a sphere sunk into the ground, so
        # its collider (a sphere scales only as a whole) is the hill that is seen.
        radius = (r * r + h * h) / (2 * h)
        hills.append({"name": f"Hill{i}", "transform": {"position": [x, h - radius, z], "scale": [radius * 2] * 3},
                      "components": {"MeshRenderer": {"mesh": "sphere", "color": [0.32, 0.5, 0.28, 1],
                                                      "texture": "noise", "textureScale": 8},
                                     "SphereCollider": {"radius": 0.5}}})
    return [
        # Thick slabs rather than a flat mesh, so a store falling at a hundred metres a second
        # cannot pass through between two physics steps; tiles of 500 m, because rays (the
        # wheels') lose their precision against a single box kilometres wide.
        {"name": "Ground", "children": [
            {"name": f"Tile{i}_{j}", "transform": {"position": [x, -25, z]}, "components": {"BoxCollider": {"size": [500, 50, 500]}}}
            for i, x in enumerate(range(-1500, 1501, 500)) for j, z in enumerate(range(-1000, 4501, 500))] + [
            mesh("Grass", "plane", (0, 0, 0), (800, 1, 800), (0.36, 0.55, 0.3, 1), texture="noise")]},
        {"name": "Runway", "children": [
            mesh("Asphalt", "box", (0, 0.01, RUNWAY_START_Z + runway_len / 2 - 20), (30, 0.02, runway_len),
                 (0.22, 0.22, 0.24, 1))] + marks},
        mesh("Tower", "box", (-40, 6, -200), (6, 12, 6), (0.7, 0.7, 0.65, 1)),
        {"name": "Hills", "children": hills},
        road(),
    ]


def ground_target(i, x, z):
    return {"name": f"Target{i}", "tag": "GroundTarget", "transform": {"position": [x, 1.5, z]},
            "components": {"BoxCollider": {"size": [10, 3, 14]}, "GroundTarget": {"blast": f"Targets/Target{i}/Blast"}},
            "children": [mesh("Hull", "box", (0, 0, 0), (10, 3, 14), (0.45, 0.42, 0.3, 1)),
                         mesh("Turret", "box", (0, 2, 1), (5, 1, 6), (0.35, 0.33, 0.25, 1)),
                         {"name": "Blast", "active": False, "components": {
                             "ParticleEffect": {"preset": "fire", "playOnAlive": True},
                             "AudioSource": {"clip": "explosion", "playOnAwake": True, "spatialBlend": 1}}}]}


# Where the two vehicles pulled up further down the road may stand: the mission draws a spot for
# each, so a second run finds the end of the convoy elsewhere. The spots keep the convoy's gap,
# so one pass still takes one vehicle a load.
PARKED_SPOTS = [(-2, CONVOY_Z + (CONVOY_LEN + i) * CONVOY_GAP) for i in range(3)]


def road():
    """A dirt road from the runway's end along the convoy: the way to the targets, seen from the air."""
    start, end = RUNWAY_START_Z + 700, PARKED_SPOTS[-1][1] + 200
    return mesh("Road", "box", (-2, 0.02, (start + end) / 2), (12, 0.02, end - start), (0.52, 0.45, 0.34, 1))


def targets():
    spots = [(-2, CONVOY_Z + i * CONVOY_GAP) for i in range(CONVOY_LEN)] + PARKED_SPOTS[:2]
    parked = {"name": "ParkedSpots", "children": [{"name": f"Spot{i}", "transform": {"position": [x, 1.5, z]}}
                                                  for i, (x, z) in enumerate(PARKED_SPOTS)]}
    return {"name": "Targets", "children": [ground_target(i, x, z) for i, (x, z) in enumerate(spots)] + [parked]}


def catapult():
    """A catapult beside the runway that throws a target drone out over the field on the first frame."""
    return {"name": "Catapult", "transform": {"position": [60, 0, -120], "rotation": [0, 20, 0]}, "children": [
        mesh("Ramp", "box", (0, 1.5, 0), (3, 0.4, 10), (0.5, 0.45, 0.4, 1), rotation=(-20, 0, 0)),
        {"name": "Drone", "tag": "Drone", "transform": {"position": [0, 4, 4], "rotation": [-30, 0, 0]},
         "components": {"BoxCollider": {"size": [2.4, 0.5, 1.6]}, "Rigidbody": {"mass": 40},
                        "Shooter": {"launchSpeed": 20}},
         "children": [mesh("Body", "box", (0, 0, 0), (2.4, 0.5, 1.6), (0.9, 0.45, 0.1, 1))]}]}


def bar(name, pos, size, color):
    return image(name, pos, size, color, extra={"Image": {"color": list(color), "raycastTarget": False}})


def hud():
    green = (0.3, 1, 0.4, 0.9)
    cross = image("Cross", (0, 0), (40, 40), (0, 0, 0, 0), extra={"Image": {"color": [0, 0, 0, 0], "raycastTarget": False}},
                  children=[bar("Across", (0, 0), (40, 3), green), bar("Upright", (0, 0), (3, 40), green)])
    fpm = image("FlightPath", (0, 0), (18, 18), green, extra={"Image": {"color": list(green), "raycastTarget": False}},
                children=[bar("LeftWing", (-17, 0), (16, 3), green), bar("RightWing", (17, 0), (16, 3), green),
                          bar("Tail", (0, 14), (3, 10), green)])
    return {"name": "Hud", "components": {"HeadsUpDisplay": {"plane": "Airplane#Airplane",
                                                            "fpm": "Canvas/Hud/FlightPath#Image",
                                                            "cross": "Canvas/Hud/Cross#Image"}},
            "children": [cross, fpm] + markers()}


def markers():
    """A yellow square round each target on the screen, placed by the mission: yellow, because the
    convoy lies ahead down the road, behind the aircraft's red tail in the chase view."""
    yellow = (1, 0.9, 0.1, 0.95)
    return [image(f"Marker{i}", (0, 0), (30, 30), (0, 0, 0, 0), extra={"Image": {"color": [0, 0, 0, 0], "raycastTarget": False}},
                  children=[bar("Top", (0, 14), (30, 3), yellow), bar("Bottom", (0, -14), (30, 3), yellow),
                            bar("Left", (-14, 0), (3, 30), yellow), bar("Right", (14, 0), (3, 30), yellow)])
            for i in range(TARGET_COUNT)]


def mission_hud():
    counter = label("Counter", "Targets 0/8", (0, -30), (300, 44), anchor=(0.5, 1), font=30,
                    portrait=((0, -180), (300, 44), (0.5, 1)))
    # In portrait under the aircraft's read-outs, which stand at the top left.
    # On a short screen a little right of the middle, clear of the read-outs at the top left.
    objective = label("Objective", "", (0, -66), (420, 28), anchor=(0.5, 1), font=18,
                      portrait=((0, -216), (420, 28), (0.5, 1)), short=((30, -66), (300, 28), (0.5, 1)))
    stores = label("Stores", "", (0, -96), (420, 26), anchor=(0.5, 1), font=18, portrait=((0, -246), (420, 26), (0.5, 1)),
                   short=((30, -96), (300, 26), (0.5, 1)))
    return {"name": "Mission", "components": fill(), "children": [counter, objective, stores]}


def end_panels():
    def again(panel):
        return button("TryAgain", "Try again" if panel == "DefeatPanel" else "Fly again", (-100, -90), (180, TAP),
                      on_click=[f"Canvas/{panel}/TryAgain#LoadingBarScript.StartLoading"],
                      extra={"LoadingBarScript": {"LoadingSceneName": "Flight", "loadingText": "Canvas/Loading/Text",
                                                  "sliderBar": "Canvas/Loading/Bar",
                                                  "ButtenFales": f"Canvas/{panel}/TryAgain"}})
    menu = lambda panel: button("MainMenu", "Main menu", (100, -90), (180, TAP), on_click=[f"Canvas/{panel}/MainMenu#MiniMian.Mian"],
                                extra={"MiniMian": {}})
    defeat = image("DefeatPanel", (0, 0), (420, 260), (0.12, 0.03, 0.03, 0.92), active=False, children=[
        label("Title", "Crashed", (0, 70), (380, 60), font=44, color=(1, 0.35, 0.3, 1)),
        label("Why", "Too steep or too fast at the ground", (0, 20), (380, 30), font=18), again("DefeatPanel"),
        menu("DefeatPanel")])
    result = image("ResultPanel", (0, 0), (420, 300), (0.04, 0.08, 0.14, 0.94), active=False, children=[
        label("Title", "Strike complete", (0, 110), (380, 56), font=38, color=(0.5, 0.85, 1, 1)),
        label("Time", "", (0, 58), (380, 34), font=24),
        label("Cash", "", (0, 22), (400, 34), font=18, color=(1, 0.9, 0.4, 1)),
        label("Best", "", (0, -14), (380, 30), font=20), again("ResultPanel"), menu("ResultPanel")])
    loading = {"name": "Loading", "components": rect((0, -150), (380, 70)), "children": [
        {"name": "Bar", "active": False, "components": {**rect((0, 0), (360, 20)), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                                        "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
        label("Text", "", (0, 30), (300, 34))]}
    return [defeat, result, loading]


def controls():
    """Touch controls feeding the aircraft's named axes, beside the keyboard and a controller."""
    # The stick at the bottom-left, the throttle and release in a column at the right edge, so
    # the two stay apart on a phone held upright.
    # On a short screen the stick is smaller, under the read-outs at the top-left, and the
    # column closes up under Menu.
    stick = {"name": "Stick", "components": {**rect((120, 120), (180, 180), anchor=(0, 0), short=((85, 85), (150, 150), (0, 0))),
                                             "Image": {"color": [0.1, 0.1, 0.12, 0.45]},
                                             "Joystick": {"radius": 80, "knob": "Canvas/Controls/Stick/Knob#UiRect",
                                                          "horizontalAxis": "Horizontal", "verticalAxis": "Vertical"}},
             "children": [{"name": "Knob", "components": {"UiRect": {"size": [80, 80]},
                                                          "Image": {"color": [0.85, 0.85, 0.9, 0.8], "raycastTarget": False}}}]}

    def axis_button(name, text, pos, axis, color, font=20):
        low = ((pos[0], {230: 173, 145: 105, 60: 37}[pos[1]]), (140, 62), (1, 0))
        return button(name, text, pos, (140, 76), anchor=(1, 0), color=color, font=font, extra={"Button": {"axis": axis}},
                      short=low)

    # Stretched over the whole screen, so the corners' controls stay in the corners on a phone held upright.
    whole_screen = {"UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}
    return {"name": "Controls", "components": whole_screen, "children": [
        stick,
        axis_button("ThrottleUp", "Throttle +", (-90, 230), "Fire1", (0.2, 0.45, 0.25, 0.85)),
        axis_button("ThrottleDown", "Throttle -", (-90, 145), "Fire2", (0.45, 0.3, 0.15, 0.85)),
        # Named for what it lets go: the bomb under the left wing and the rocket under the right.
        axis_button("Release", "Bomb & rocket", (-90, 60), "Fire3", (0.6, 0.15, 0.12, 0.9), font=17),
        button("Menu", "Menu", (-80, -44), (140, TAP), anchor=(1, 1), on_click=["Canvas/Controls/Menu#MiniMian.Mian"],
               extra={"MiniMian": {}}, short=((-80, -37), (140, 62), (1, 1)))]}


def templates():
    write_template("wing_curves", {"name": "WingCurves", "components": {"WingCurves": {
        "description": "A flat wing: stalls past 16 degrees, lifts the other way in reverse flow"}}})
    # The gear keeps the model at the wheel's pose, so the tyre lies on its side in a child.
    write_template("gear_wheel", {"name": "GearWheel", "children": [
        mesh("Tyre", "cylinder", (0, 0, 0), (0.7, 0.1, 0.7), (0.1, 0.1, 0.1, 1), rotation=(0, 0, 90))]})
    write_template("air_bomb", {"name": "Bomb", "tag": "AirStore", "components": {
        "BoxCollider": {"size": [0.4, 0.4, 1.8]}, "Rigidbody": {"mass": 120, "isKinematic": True}, "Weapon": {}},
        "children": [mesh("Casing", "air_bomb", (0, 0, 0), (1, 1, 1), (1, 1, 1, 1))]})
    write_template("air_rocket", {"name": "Rocket", "tag": "AirStore", "components": {
        "BoxCollider": {"size": [0.3, 0.3, 2]}, "Rigidbody": {"mass": 40, "isKinematic": True},
        "Engine": {"thrust": 2400}, "Weapon": {"trail": "Rocket/Trail", "engine": "Rocket"}},
        "children": [mesh("Casing", "air_rocket", (0, 0, 0), (1, 1, 1), (1, 1, 1, 1)),
                     {"name": "Trail", "transform": {"position": [0, 0, -1.1]},
                      "components": {"ParticleEffect": {"preset": "smoke"}}}]})


def flight_scene():
    templates()
    # The QA pilot, ahead of the aircraft so its commands are in place before the surfaces move.
    pilot = {"name": "QAPilot", "components": {"FlightPilot": {
        "plane": "Airplane#Airplane", "stores": "Airplane#StoresMagazine", "mission": "Airplane#StrikeMission"}}}
    write("Flight", [sun(), sky()] + airfield() + [targets(), catapult(), pilot, aircraft(),
                                            canvas([hud(), mission_hud(), controls()] + end_panels())])


if __name__ == "__main__":
    flight_scene()
