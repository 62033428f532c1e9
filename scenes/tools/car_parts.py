"""Cars of the level scene: the player's four armed cars (templates player0 to
player3, one per entry of the shop's car carousel) and the computer cars of the
arrangements (traffic on a loop of waypoints, pursuers, enemy cars that burn).

A car's object carries its body (Rigidbody, BoxCollider) and its four physics
wheels (WheelCollider children); the wheel models are separate children that
the car's own component turns. Wheel order of the player's cars: front-left,
rear-left (the reference wheel), rear-right, front-right, so entries 0 and 3
steer.
"""
import math

from level_parts import PLAYER_HEALTH, hud, mesh, part
from scene_parts import button, image, label, placement, rect
from set_pieces import player_extras
from shop_models import SHOP_CARS, WHEEL_COLOUR, car_model

RADIUS = 0.35
TRAVEL = 0.3
# The suspension's top: a wheel hanging at full travel just touches the ground.
WHEEL_TOP = RADIUS + TRAVEL
WHEEL_ORDER = ["FL", "RL", "RR", "FR"]

# How each of the four cars drives and fights. A later car is a better car: more
# pull, more grip, a sharper turn, more armour (health) and a gun mount that
# swings onto a new target faster (aim); car 2 is the heavy one, car 3 the fast one.
PLAYER_CARS = [
    dict(mass=1000, moveUp=2000, moveDown=2000, steer=8, friction=1.5, spring=30000, health=PLAYER_HEALTH, aim=4),
    dict(mass=1100, moveUp=2600, moveDown=2400, steer=10, friction=1.7, spring=34000, health=1300, aim=5),
    dict(mass=1500, moveUp=3600, moveDown=3200, steer=9, friction=1.9, spring=45000, health=1800, aim=6),
    dict(mass=1050, moveUp=4200, moveDown=3200, steer=12, friction=2.1, spring=38000, health=2000, aim=8),
]


def wheel_spots(length, width):
    half_l, half_w = length / 2, width / 2
    return {"FL": (-half_w, half_l - 0.7), "FR": (half_w, half_l - 0.7),
            "RL": (-half_w, -half_l + 0.7), "RR": (half_w, -half_l + 0.7)}


def physics_wheels(spots, friction=1.5, spring=35000):
    return {"name": "Wheels", "children": [
        {"name": w, "transform": {"position": [x, WHEEL_TOP, z]},
         "components": {"WheelCollider": {"radius": RADIUS, "suspensionDistance": TRAVEL, "spring": spring,
                                          "damper": spring / 8, "friction": friction}}}
        for w, (x, z) in spots.items()]}


def wheel_model(name, pos, extra=None):
    """A tyre that rolls about its object's own x axis (the cylinder lies along it)."""
    o = {"name": name, "transform": {"position": list(pos)}, "children": [
        part("Tyre", (0, 0, 0), (1, 1, 1), "car_wheel", (1, 1, 1, 1))]}
    if extra:
        o["components"] = extra
    return o


def body_parts(look):
    """The shop model's body without its fixed wheels."""
    model = car_model("Look", **look)
    return [c for c in model["children"] if not c["name"].startswith("Wheel")]


# --- The player's cars ---------------------------------------------------------

def car_controls(p):
    """The five hold buttons, bound to the car's press and release operations."""
    car = f"{p}#movecar"
    # Steering at the bottom-left corner, the pedals beside the fire button; in portrait the
    # pedals stack up beside it. Mirrored, with the fire button, for the left hand.
    spots = [("Left", "<", "LeftMove", "StopLeftMove", (50, 50), (0, 0), None),
             ("Right", ">", "RightMone", "stopRightMove", (136, 50), (0, 0), None),
             ("Gas", "Gas", "UpMove", "stopUpMove", (-180, 50), (1, 0), None),
             ("Brake", "Brake", "BreakMove", "StopBreakMove", (-180, 135), (1, 0), None),
             ("Reverse", "Reverse", "DownMove", "StopDownMove", (-265, 50), (1, 0), ((-180, 220), (76, 76), (1, 0)))]
    out = []
    for name, text, press, release, pos, anchor, portrait in spots:
        b = button(name, text, pos, (76, 76), anchor=anchor, color=(0.2, 0.25, 0.3, 0.8), font=18, portrait=portrait)
        b["components"]["Button"] = {"onPress": [f"{car}.{press}"], "onRelease": [f"{car}.{release}"]}
        b["components"]["UiRect"]["mirrorForLeftHand"] = True
        # The player may move and resize each in the level's layout editor.
        b["components"]["UiRect"]["layoutKey"] = name.lower()
        out.append(b)
    return out


def speed_gauge():
    """The speed slider over the image its tint shows."""
    # At the top's middle, clear of the read-outs at the corners.
    tint = image("SpeedTint", (0, -140), (250, 26), (1, 0.922, 0.0157, 1), anchor=(0.5, 1),
                 extra={"Image": {"color": [1, 0.922, 0.0157, 1], "raycastTarget": False}})
    gauge = {"name": "Speed", "components": {**rect((0, -140), (240, 18), anchor=(0.5, 1)),
                                             "Slider": {"minValue": 0, "maxValue": 100, "interactable": False}},
             "children": [label("Label", "Speed", (0, 24), (240, 22), font=18)]}
    return [tint, gauge]


def repath(obj, p):
    """The soldier's paths of the shared player pieces as the car has them: the
    gun mount on the roof's aim, the drone's anchor on the car, the hurt sound
    on an object of its own (the car's own source is the engine)."""
    moves = [(f"{p}/Rig/GunMount", f"{p}/Roof/Aim/GunMount"), (f"{p}/Rig/DroneAnchor", f"{p}/DroneAnchor"),
             (f"{p}#AudioSource", f"{p}/HurtSound#AudioSource")]
    if isinstance(obj, str):
        for old, new in moves:
            if obj == old or obj.startswith(old + "/") or obj.startswith(old + "#"):
                return new + obj[len(old):]
        return obj
    if isinstance(obj, (list, tuple)):
        return type(obj)(repath(e, p) for e in obj)
    if isinstance(obj, dict):
        return {k: repath(v, p) for k, v in obj.items()}
    return obj


def car_hud(p, health):
    h = repath(hud(p, health, player_extras(p)[4]), p)
    controls = next(c for c in h["children"] if c["name"] == "Controls")
    controls["children"] += car_controls(p)
    # The rocket button goes above the heat gauge, clear of the pedals.
    rockets = next((c for c in controls["children"] if c["name"] == "Rockets"), None)
    if rockets:
        rockets["components"]["UiRect"].update({"position": [-85, 215], "size": [110, 64], "mirrorForLeftHand": True,
                                                "layoutKey": "rockets"})
        # A short screen has no room above the gauge under Pause: it goes over the steering.
        rockets["components"]["ShortRect"] = placement((93, 135), (110, 64), (0, 0))
    health = next(c for c in h["children"] if c["name"] == "Health")
    health["components"]["poweCar"] = {"slider": f"{p}/Hud/Health#Slider"}
    # Under the defeat shade and panel, which draw over the whole screen.
    shade = next(i for i, c in enumerate(h["children"]) if c["name"] == "DefeatShade")
    h["children"][shade:shade] = speed_gauge()
    # At rest the gauge is an empty frame: it shows from 1 km/h on.
    h["components"]["GaugeWhileValue"] = {"Gauge": f"{p}/Hud/Speed#Slider",
                                          "Parts": [f"{p}/Hud/Speed", f"{p}/Hud/SpeedTint"], "Threshold": 1}
    return h


# Height of the gun's barrels over the roof's turning aim.
GUN_HEIGHT = 0.55
# Height above an enemy's feet that the gun's line of fire meets: the chest of a walker.
AIM_HEIGHT = 1.2


def gun_turret(p, roof_y, mount_extras):
    """The level's gun mount on the roof; the target-seeking range turns the aim it sits on."""
    aim = f"{p}/Roof/Aim"
    mount = {"name": "GunMount",
             "components": {"Turrets1": {"TurFier": [{"template": f"gun{i}"} for i in range(4)],
                                         "DestryTurFier": [None] * 4,
                                         "PositonTur": f"{aim}/GunMount/Mount",
                                         "slider": f"{p}/Hud/Controls/Heat#Slider",
                                         "somkFier": f"{aim}/GunMount/Smoke"}},
             "children": [part("Base", (0, 0.2, 0), (0.35, 0.2, 0.35), "cylinder", (0.3, 0.3, 0.3, 1)),
                          {"name": "Mount", "transform": {"position": [0, GUN_HEIGHT, 0]}},
                          {"name": "Smoke", "active": False, "transform": {"position": [0, 0.9, 0.7]},
                           "components": {"ParticleEffect": {"preset": "smoke", "playOnAlive": True}}}] + mount_extras}
    return {"name": "Roof", "transform": {"position": [0, roof_y, -0.15]},
            "children": [{"name": "Aim", "children": [mount]}]}


def aim_from(p, roof_y, turn_speed):
    """The target-seeking range turns the aim toward an enemy's feet as seen from
    its own object. Sat AIM_HEIGHT below the gun's barrels, it turns the barrels
    onto the enemy's chest; on the car's own object, at the wheels, it laid the
    fire over the heads of the zombies and the soldiers."""
    return {"name": "AimFrom", "transform": {"position": [0, round(roof_y + GUN_HEIGHT - AIM_HEIGHT, 3), -0.15]},
            "components": {"rangeGan": {"partToRotate": f"{p}/Roof/Aim", "firePoint": f"{p}/Roof/Aim/GunMount/Mount",
                                        "turnSpeed": turn_speed}}}


def player_car(index):
    look, drive = SHOP_CARS[index], PLAYER_CARS[index]
    p = f"Player{index}"
    length, width = look.get("length", 4.0), 1.8
    spots = wheel_spots(length, width)
    roof_y = 0.8 + look.get("cabin", 0.45)
    models = {"name": "WheelModels", "children": [wheel_model(w, (x, RADIUS, z)) for w, (x, z) in spots.items()]}
    # The pieces every player carries: the hurt sound, the laser sight, the camera
    # drone and its anchor, the rocket pod on the mount (its button is on the screen).
    sound, (sight, drone), (pod,), (anchor,), _ = repath(player_extras(p), p)
    sight["transform"]["position"] = [0, roof_y + 0.55, 0.3]
    pod["transform"]["position"] = [0.45, 0.65, 0.1]
    extras = [{"name": "HurtSound", "components": sound}, sight, drone, anchor]
    # The player's trigger volume, which the zombies' blows enter, reaches past the bumpers.
    # It rides on a kinematic body of its own: the soldiers' impacts are bodiless
    # triggers, and two colliders without a body never meet.
    hit = {"name": "HitVolume", "components": {
        "SphereCollider": {"isTrigger": True, "radius": length / 2 + 0.3, "center": [0, 0.9, 0]},
        "Rigidbody": {"isKinematic": True, "useGravity": False},
        "Herth": {"Haelth": drive["health"], "HaelthSliedr": f"{p}/Hud/Health#Slider",
                  "Damege": [f"{p}/Hud/DefeatPanel", f"{p}/Hud/Controls", f"{p}/Hud/DefeatShade"],
                  "EffcetBlood": [f"{p}/Hud/BloodFlash#Image", f"{p}/Hud/LowHealth#Image"], "time": 0.3}}}
    return {
        "name": p, "tag": "Player",
        "components": {
            "Rigidbody": {"mass": drive["mass"], "angularDrag": 0.5},
            "BoxCollider": {"size": [width, 0.9, length], "center": [0, 0.75, 0]},
            "AudioSource": {"clip": "engine", "loop": True, "playOnAwake": True, "volume": 0.5},
            "movecar": {"moveUp": drive["moveUp"], "moveDown": drive["moveDown"], "steer": drive["steer"],
                        "wc": [f"{p}/Wheels/{w}#WheelCollider" for w in WHEEL_ORDER],
                        "wct": [f"{p}/WheelModels/{w}" for w in WHEEL_ORDER],
                        "speedK": f"{p}/Hud/Speed#Slider", "ColorSpeed": f"{p}/Hud/SpeedTint#Image",
                        "audioSource": f"{p}#AudioSource",
                        "TouchField": f"{p}/Hud/Controls/TouchField#FixedTouchField",
                        "pointcamiraRotet": f"{p}/CameraHeading",
                        "CameraPosY": 3.5, "CameraPosZ": -9},
        },
        "children": body_parts(look) + [physics_wheels(spots, drive["friction"], drive["spring"]), models,
                                        gun_turret(p, roof_y, [pod]), aim_from(p, roof_y, drive["aim"]), {"name": "CameraHeading"}, hit, car_hud(p, drive["health"])]
                    + extras + wheel_dust(spots),
    }


def wheel_dust(spots):
    """Dust thrown up behind the rear wheels while the car drives."""
    return [{"name": f"Dust{w}", "transform": {"position": [x, 0.15, z - 0.3], "rotation": [-20, 180, 0]},
             "components": {"ParticleEffect": {"preset": "dust", "playOnAlive": True, "emitAboveSpeed": 2}}}
            for w, (x, z) in spots.items() if w.startswith("R")]


def player_car_templates(write_template):
    for i in range(len(SHOP_CARS)):
        write_template(f"player{i}", player_car(i))


# --- Computer cars -----------------------------------------------------------

def oval_nodes(cx, half_straight, radius, step=3.0, bend_step=None):
    """Waypoints round an oval running along z, anticlockwise seen from above:
    up the east straight, over the north bend, down the west straight, round
    the south bend. A car steering at the next one stays on the bends."""
    points = []
    n_straight = max(1, round(2 * half_straight / step))
    n_bend = max(4, round(math.pi * radius / (bend_step or step)))
    for side, z_from, z_to, x in ((1, -half_straight, half_straight, cx + radius),
                                  (-1, half_straight, -half_straight, cx - radius)):
        for k in range(n_straight):
            points.append((x, z_from + (z_to - z_from) * k / n_straight))
        centre_z = z_to
        for k in range(n_bend):
            a = math.pi * k / n_bend
            # From the straight's end round to the other straight's start.
            points.append((cx + side * radius * math.cos(a), centre_z + side * radius * math.sin(a)))
    return points


def road_loop(name, cx, half_straight, radius, width=3.5, bend_step=None):
    """An oval road, drawn only (the navigation mesh ignores it), and its waypoints."""
    return road_through(name, oval_nodes(cx, half_straight, radius, bend_step=bend_step), width)


def road_through(name, nodes, width, colour=(0.16, 0.16, 0.17, 1)):
    """A closed road through waypoints (x, z), drawn only, and its route of them."""
    # One strip of tarmac per run of waypoints in a straight line.
    runs = []
    for i, (x, z) in enumerate(nodes):
        nx, nz = nodes[(i + 1) % len(nodes)]
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 3)
        if runs and runs[-1][0] == yaw:
            runs[-1][2] = (nx, nz)
        else:
            runs.append([yaw, (x, z), (nx, nz)])
    tarmac = []
    for i, (yaw, (x, z), (nx, nz)) in enumerate(runs):
        length = math.hypot(nx - x, nz - z) + width * 0.6
        tarmac.append({"name": f"Tarmac{i}", "transform": {"position": [(x + nx) / 2, 0.02, (z + nz) / 2],
                                                           "rotation": [0, yaw, 0],
                                                           "scale": [width / 10, 1, length / 10]},
                       "components": mesh("plane", colour)})
    route = {"name": "Route", "components": {"Path": {"lineColor": [1, 0.8, 0.1, 1]}},
             "children": [{"name": f"Node{i}", "transform": {"position": [x, 0, z]}} for i, (x, z) in enumerate(nodes)]}
    return {"name": name, "children": tarmac + [route]}


def car_shell(name, at, look, pos, yaw, mass=900):
    """A computer car's body, wheels and wheel models; the models follow their
    wheels. `at` is the car's path in its scene."""
    length, width = look.get("length", 4.0), 1.8
    spots = wheel_spots(length, width)
    models = {"name": "WheelModels", "children": [
        wheel_model(w, (x, RADIUS, z), extra={"CarWheel": {"targetWheel": f"{at}/Wheels/{w}#WheelCollider"}})
        for w, (x, z) in spots.items()]}
    return {"name": name, "transform": {"position": list(pos), "rotation": [0, yaw, 0]},
            "components": {"Rigidbody": {"mass": mass, "angularDrag": 0.5},
                           "BoxCollider": {"size": [width, 0.9, length], "center": [0, 0.75, 0]}},
            "children": body_parts(look) + [physics_wheels(spots), models]}


def traffic_car(name, at, route, look, pos, yaw):
    """Drives its route's loop forever; its tail lights are the brake lights."""
    car = car_shell(name, at, look, pos, yaw)
    half_l = look.get("length", 4.0) / 2
    car["children"].append({"name": "TailLights", "transform": {"position": [0, 0.62, -half_l - 0.01],
                                                                "scale": [1.5, 0.14, 0.04]},
                            "components": mesh("box", (0.35, 0.05, 0.05, 1), unlit=True)})
    car["components"]["CarEngine"] = {
        "path": route, "maxMotorTorque": TRAFFIC_TORQUE, "maxSpeed": TRAFFIC_TOP_SPEED, "maxBrakeTorque": 900,
        "maxSteerAngle": TRAFFIC_STEER,
        "centerOfMass": [0, 0.4, 0], "carRenderer": f"{at}/TailLights#MeshRenderer",
        "textureNormal": [0.35, 0.05, 0.05, 1], "textureBraking": [1, 0.1, 0.05, 1],
        **{f"wheel{w}": f"{at}/Wheels/{w}#WheelCollider" for w in ("FL", "FR", "RL", "RR")}}
    return car


def pursuer(name, at, look, pos, yaw):
    """Chases the player's car and brakes hard when it is near along x."""
    car = car_shell(name, at, look, pos, yaw, mass=1100)
    car["components"]["CarIA"] = {"WCEnemy": [f"{at}/Wheels/{w}#WheelCollider" for w in WHEEL_ORDER],
                                  "SpeedCar": 1500, "maxSteerAngle": 35}
    return car


def enemy_car(name, at, look, pos, yaw, max_health=30):
    """A parked car that the player's gun can destroy: it burns, turns black and
    is gone 15 seconds later. It pays nothing and counts as no kill. Its body is
    kinematic, so the bullets that hit it do not shove it away."""
    spots = wheel_spots(look.get("length", 4.0), 1.8)
    models = {"name": "WheelModels", "children": [wheel_model(w, (x, RADIUS, z)) for w, (x, z) in spots.items()]}
    car = {"name": name, "tag": "Enemy", "transform": {"position": list(pos), "rotation": [0, yaw, 0]},
           "components": {"Rigidbody": {"isKinematic": True, "useGravity": False},
                          "BoxCollider": {"size": [1.8, 0.9, look.get("length", 4.0)], "center": [0, 0.75, 0]}},
           "children": body_parts(look) + [models]}
    car["children"] += [
        # The burning wreck: a blast, flames that light the road, smoke and flying debris.
        {"name": "Fire", "active": False, "transform": {"position": [0, 1.2, 0]},
         "components": {"ParticleEffect": {"preset": "fire", "playOnAlive": True, "glow": 2, "glowRange": 9}},
         "children": [{"name": "Blast", "components": {"ParticleEffect": {"preset": "explosion", "playOnAlive": True,
                                                                          "glow": 4, "glowRange": 14, "shake": 0.9}}},
                      {"name": "Debris", "components": {"ParticleEffect": {"preset": "debris", "playOnAlive": True}}},
                      {"name": "Smoke", "transform": {"position": [0, 1, 0]},
                       "components": {"ParticleEffect": {"preset": "smoke", "playOnAlive": True}}}]},
        {"name": "BarCanvas", "components": {"Canvas": {"referenceResolution": [1280, 720]}}, "children": [
            {"name": "Bar", "components": {**rect((-100, -100), (56, 7), anchor=(0, 0)),
                                           "Image": {"color": [0.1, 0.1, 0.1, 0.8], "raycastTarget": False}},
             "children": [{"name": "Fill", "components": {
                 "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]},
                 "Image": {"color": [0.85, 0.12, 0.1, 1], "raycastTarget": False}}}]}]},
        {"name": "BarPoint", "transform": {"position": [0, 2.4, 0]}}]
    car["components"].update({
        "AudioSource": {"clip": "hit", "playOnAwake": False, "spatialBlend": 1},
        "HealthEnemeis": {"MaxHeath": max_health, "HealthImge": f"{at}/BarCanvas/Bar/Fill#Image", "time": 0.15,
                          "sourrce": f"{at}#AudioSource", "collider": f"{at}#BoxCollider"},
        "HeadBar": {"Head": f"{at}/BarPoint", "Bar": f"{at}/BarCanvas/Bar#UiRect", "Fill": f"{at}/BarCanvas/Bar/Fill#Image"},
        "DamegeCar": {"Trir": f"{at}/WheelModels", "Trirest": f"{at}/Light0",
                      "Color": f"{at}/Body#MeshRenderer", "Black": [0.06, 0.05, 0.05, 1],
                      "FierDamege": f"{at}/Fire", "AudoiDamege": f"{at}#AudioSource", "time": 2},
    })
    return car


TRAFFIC_LOOKS = [dict(colour=(0.55, 0.55, 0.58)), dict(colour=(0.85, 0.85, 0.9), stripe=(0.2, 0.3, 0.8)),
                 dict(colour=(0.3, 0.2, 0.15), length=4.4, cabin=0.6, cabin_len=2.4), dict(colour=(0.1, 0.4, 0.6))]
ENEMY_LOOK = dict(colour=(0.25, 0.28, 0.2), spoiler=True)
# The oval on the left of the field, clear of the zombies' way to the player.
LOOP_X, LOOP_HALF, LOOP_RADIUS = -23, 18, 4
# The rule moves on to the next waypoint only within half a metre of it, so
# the traffic keeps to what it can steer: waypoints a metre apart round the
# bends, a top speed of 15 (about 4 m/s) and a 60 degree lock, which take a
# bend of radius 4 without running wide of the next waypoint.
LOOP_BEND_STEP = 1.0
TRAFFIC_TORQUE, TRAFFIC_TOP_SPEED, TRAFFIC_STEER = 600, 15, 60


def node_ahead(nodes, pos, yaw):
    """The index of the nearest waypoint at least two metres ahead of a car at
    `pos` facing `yaw`: the one it drives to first."""
    fx, fz = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
    ahead = [(math.hypot(x - pos[0], z - pos[2]), i) for i, (x, z) in enumerate(nodes)
             if (x - pos[0]) * fx + (z - pos[2]) * fz >= 2]
    return min(ahead)[1]


def traffic(slot, at):
    """The road and computer cars of an arrangement of levels 1 to 5 (slots 0
    to 4), `at` being the arrangement's path: an oval left of the field with
    traffic on it; from level 2 a pursuer, from level 3 enemy cars parked on
    the right, out of the gun's reach from the spawn point."""
    if slot > 4:
        return []
    roads = f"{at}/Roads"
    route = f"{roads}/Loop/Route"
    east, west = LOOP_X + LOOP_RADIUS, LOOP_X - LOOP_RADIUS
    # (position, yaw): heading up the east straight or down the west one.
    starts = [((east, 0, -12), 0), ((west, 0, 8), 180), ((east, 0, 6), 0)][:2 + slot % 2]
    nodes = oval_nodes(LOOP_X, LOOP_HALF, LOOP_RADIUS, bend_step=LOOP_BEND_STEP)
    cars = []
    for i, (pos, yaw) in enumerate(starts):
        car = traffic_car(f"Traffic{i}", f"{roads}/Traffic{i}", route, TRAFFIC_LOOKS[i % 4], pos, yaw)
        car["components"]["CarEngine"]["currectNode"] = node_ahead(nodes, pos, yaw)
        cars.append(car)
    if slot >= 1:
        cars.append(pursuer("Pursuer0", f"{roads}/Pursuer0", TRAFFIC_LOOKS[3], (26, 0, -6), -90))
    for i, (x, z) in enumerate([(20, 6), (23, 14)][:max(0, slot - 1)]):
        cars.append(enemy_car(f"EnemyCar{i}", f"{roads}/EnemyCar{i}", ENEMY_LOOK, (x, 0, z), 90 + 40 * i))
    return [{"name": "Roads", "children": [road_loop("Loop", LOOP_X, LOOP_HALF, LOOP_RADIUS, bend_step=LOOP_BEND_STEP)]
             + road_rails() + cars}]


def road_rails():
    """Rails round the road on the field's side and across its two ends, out to
    the arena's wall: a car shoved by the crowd stays off the road, and the
    traffic keeps its way clear."""
    east = LOOP_X + LOOP_RADIUS + 2.6
    end_z = LOOP_HALF + LOOP_RADIUS + 2.5
    wall_x = -29.5
    colour = (0.75, 0.72, 0.6, 1)
    pieces = [("RailSide", (east, 0.4, 0), (0.3, 0.8, 2 * end_z + 0.3))]
    pieces += [(f"RailEnd{i}", ((east + wall_x) / 2, 0.4, z), (east - wall_x, 0.8, 0.3))
               for i, z in enumerate((-end_z, end_z))]
    return [{"name": name, "transform": {"position": list(pos), "scale": list(size)},
             "components": {**mesh("box", colour), "BoxCollider": {"size": [1, 1, 1]}}} for name, pos, size in pieces]
