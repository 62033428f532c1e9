"""Set pieces that dress the level arrangements and the player: turrets that
guard the player, a radar, a laser tower, barrels, a crate barricade stacked
by the grid spawner, medkits, camp fires, the player's rocket pod, laser sight
and camera drone, and the projectiles they fire.

Positions follow level_parts: the player stands at z = -12 facing +z, the
zombies come from z = 20 and beyond.
"""
from level_parts import mesh, part, write_template
from scene_parts import button

STEEL = (0.3, 0.32, 0.35, 1)
OLIVE = (0.3, 0.35, 0.22, 1)


# --- Templates ---------------------------------------------------------------

def rocket():
    """A rocket of the player's pod: a shot like a bullet (it flies a unit a
    frame and hurts what it meets), gone after two seconds or at a wall."""
    return {"name": "Rocket", "tag": "Bullet",
            "components": {"Bullet": {}, "BulletPlayer": {}, "BoxCollider": {"size": [0.25, 0.25, 1.0]},
                           "Rigidbody": {"isKinematic": True, "useGravity": False},
                           "Destro": {"Damege": 2}, "Dmon": {}},
            "children": [part("Body", (0, 0, 0), (0.12, 0.45, 0.12), "cylinder", (0.75, 0.75, 0.7, 1), rotation=(90, 0, 0)),
                         {"name": "Flame", "transform": {"position": [0, 0, -0.55], "scale": [0.1, 0.1, 0.3]},
                          "components": mesh("sphere", (1, 0.55, 0.1, 1), unlit=True)}]}


def grenade():
    """A grenade of the pod's launcher: thrown, it falls and bounces, hurts
    what it strikes, and is gone three seconds after its first physics step."""
    return {"name": "Grenade", "tag": "Bullet",
            "components": {"SphereCollider": {"radius": 0.14}, "Rigidbody": {"mass": 0.4},
                           "Dameg": {"Destroy": 3}},
            "children": [part("Shell", (0, 0, 0), (0.14, 0.14, 0.14), "sphere", (0.25, 0.3, 0.18, 1))]}


def turret_round():
    """An automatic turret's round: a tracer that flies like the player's bullets
    (a unit a frame) and burns every enemy it passes through, gone when it has
    flown past the turret's reach. It is a trigger, so it shoves nothing: the
    cars on the road and the player's own keep their way."""
    return {"name": "TurretRound", "tag": "Bullet",
            "components": {"Bullet": {}, "BoxCollider": {"size": [0.2, 0.2, 1.0], "isTrigger": True},
                           "Rigidbody": {"isKinematic": True, "useGravity": False},
                           "Destro": {"Damege": 0.2}},
            "children": [{"name": "Tracer", "transform": {"scale": [0.05, 0.05, 0.9]},
                          "components": mesh("box", (1, 0.85, 0.3, 1), unlit=True)}]}


# Seconds between an automatic turret's shots: a round every shot, so the
# turret thins a crowd that walks past it without holding it off alone.
TURRET_RELOAD = 0.1


def auto_turret_template():
    """An automatic turret: a trigger volume that picks up enemies, a head that
    turns onto them and two muzzles. The flash it shows for a shot's frame
    carries the launcher that looses the shot's round along the head's aim."""
    t = "AutoTurret"
    flash = {"name": "Flash", "transform": {"position": [0, 0, 0.8]},
             "components": {"ParticleEffect": {"preset": "muzzle", "playOnAlive": True},
                            "Light": {"color": [1, 0.8, 0.4, 1], "intensity": 2, "range": 4},
                            "Rooket": {"Roket": {"template": "turret_round"},
                                       "poitFier": [f"{t}/Head/Flash", f"{t}/Head"]}}}
    return {"name": t, "components": {
        "SphereCollider": {"radius": 8, "isTrigger": True},
        "Rigidbody": {"isKinematic": True, "useGravity": False},
        "AudioSource": {"clip": "shot", "playOnAwake": False, "spatialBlend": 1},
        "AnimatorPose": {},
        "TurretController": {"aim": f"{t}/Aim", "head": f"{t}/Head", "range": 10, "reloadTime": TURRET_RELOAD,
                             # The head keeps still only a moment after a shot, so it follows a runner.
                             "firePauseTime": 0.05, "turnSpeed": 10,
                             "muzzelPos": [f"{t}/Head/Muzzle0", f"{t}/Head/Muzzle1"],
                             "muzzleFlash": f"{t}/Head/Flash", "fireSound": "shot"}},
        "children": [part("Base", (0, 0.4, 0), (0.8, 0.4, 0.8), "cylinder", (0.25, 0.28, 0.3, 1)),
                     {"name": "Aim", "transform": {"position": [0, 1.1, 0]}},
                     {"name": "Head", "transform": {"position": [0, 1.1, 0]}, "children": [
                         {"name": "Housing", "transform": {"scale": [0.6, 0.4, 0.8]},
                          "components": mesh("box", (0.3, 0.35, 0.3, 1))},
                         {"name": "Muzzle0", "transform": {"position": [-0.15, 0, 0.6]}},
                         {"name": "Muzzle1", "transform": {"position": [0.15, 0, 0.6]}},
                         flash]}]}


def crate_block():
    """One crate of a stacked barricade, standing on its spawn point; static, so
    the zombies walk round the stack."""
    return {"name": "CrateBlock", "components": {"BoxCollider": {"size": [1.2, 1.2, 1.2], "center": [0, 0.6, 0]}},
            "children": [part("Box", (0, 0.6, 0), (1.2, 1.2, 1.2), "box", (0.5, 0.4, 0.28, 1))]}


def write_templates():
    write_template("rocket", rocket())
    write_template("grenade", grenade())
    write_template("crate_block", crate_block())
    write_template("turret_round", turret_round())
    write_template("auto_turret", auto_turret_template())


# --- The player's extras -------------------------------------------------------

def player_extras(p):
    """What every player template carries besides its body and gun: the hurt
    sound, a laser sight that takes the gun's turn, a camera drone that follows
    a point over the player, and the rocket pod on the gun mount with its hold
    button. Returns (components, children, rig mount children, HUD controls)."""
    components = {
        # Heard at the listener, not placed: kept under the gun so a blow reads, not drowns it.
        "AudioSource": {"clip": "hit", "playOnAwake": False, "volume": 0.3},
        "EffectBulletDameg": {"sourrce": f"{p}#AudioSource", "time": 0.35},
    }
    sight = {"name": "LaserSight", "transform": {"position": [0, 1.25, 0.45]},
             "components": {"CameraGanFollwr": {"Gun": f"{p}/Rig/GunMount/Mount"}},
             "children": [{"name": "Beam", "transform": {"position": [0, 0.18, 9], "scale": [0.015, 0.015, 8]},
                           "components": mesh("box", (1, 0.15, 0.1, 1), unlit=True)}]}
    drone = {"name": "Drone", "transform": {"position": [1.6, 3.4, -2.4]},
             "components": {"CameraCantrol": {"CameraFollowObj": f"{p}/Rig/DroneAnchor", "CameraSpeed": 6,
                                              "clmpAngle": 20, "InputServie": 40}},
             "children": [part("Hull", (0, 0, 0), (0.5, 0.12, 0.5), "box", (0.2, 0.2, 0.22, 1)),
                          part("Eye", (0, -0.05, 0.26), (0.12, 0.12, 0.06), "sphere", (0.1, 0.6, 1, 1)),
                          {"name": "Lamp", "transform": {"position": [0, -0.3, 0]},
                           "components": {"Light": {"kind": "point", "color": [0.6, 0.8, 1, 1], "intensity": 0.8,
                                                    "range": 5}}}] +
                         [part(f"Rotor{i}", (x, 0.08, z), (0.3, 0.02, 0.3), "cylinder", (0.15, 0.15, 0.15, 1))
                          for i, (x, z) in enumerate([(-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35)])]}
    pod = f"{p}/Rig/GunMount/Pod"
    pod_obj = {"name": "Pod", "transform": {"position": [0.55, 1.35, 0.1]}, "children": [
        part("Case", (0, 0, 0.2), (0.3, 0.3, 0.7), "box", OLIVE),
        {"name": "Tube", "transform": {"position": [0, 0.05, 0.65]}},
        {"name": "Lob", "transform": {"position": [0, 0.2, 0.6], "rotation": [-18, 0, 0]}},
        # On only while the player holds the Rockets button: a rocket and a grenade every frame.
        {"name": "Launchers", "active": False, "components": {
            "Rooket": {"Roket": {"template": "rocket"}, "poitFier": [f"{pod}/Tube", f"{pod}/Tube"]},
            "FierShoot": {"Fier": {"template": "grenade"}, "point": f"{pod}/Lob"}}}]}
    rockets = button("Rockets", "Rockets", (-330, 100), (150, 90), anchor=(1, 0), color=(0.35, 0.4, 0.2, 0.85), font=20,
                     extra={"LauncherTrigger": {"launcher": f"{pod}/Launchers"}})
    rockets["components"]["Button"] = {"onPress": [f"{p}/Hud/Controls/Rockets#LauncherTrigger.pull"],
                                       "onRelease": [f"{p}/Hud/Controls/Rockets#LauncherTrigger.letGo"]}
    anchor = {"name": "DroneAnchor", "transform": {"position": [1.6, 3.4, -2.4]}}
    return components, [sight, drone], [pod_obj], [anchor], [rockets]


# --- Arrangement set pieces ----------------------------------------------------

def auto_turret(name, pos, yaw=0):
    return {"template": "auto_turret", "name": name, "transform": {"position": list(pos), "rotation": [0, yaw, 0]}}


def barrel(name, pos):
    return {"template": "barrel", "name": name, "tag": "Barrel", "transform": {"position": list(pos)}}


def radar(slot, pos):
    """A spinning radar dish on a mast, watched over by a drone that follows its tip."""
    base = f"Arrangements/Slot{slot}/Radar"
    return [{"name": "Radar", "transform": {"position": list(pos)}, "children": [
        part("Mast", (0, 2, 0), (0.15, 2, 0.15), "cylinder", STEEL),
        {"name": "Dish", "transform": {"position": [0, 4.1, 0]}, "components": {"RotetWopan": {"Rotet": 90}},
         "children": [part("Plate", (0, 0, 0), (1.6, 0.9, 0.08), "box", (0.7, 0.72, 0.75, 1)),
                      {"name": "Tip", "transform": {"position": [0, 0.6, 0]}}]}]},
        {"name": "RadarDrone", "transform": {"position": [pos[0], 5.5, pos[2] - 1]},
         "components": {"CameraMatortovu": {"Follwo": f"{base}/Dish/Tip", "rotx": 0, "roty": 0, "rotz": 1.5}},
         "children": [part("Hull", (0, 0, 0), (0.4, 0.1, 0.4), "box", (0.25, 0.22, 0.2, 1))]}]


def searchlight(slot, pos, watch):
    """A searchlight on a post that turns to face the zombies' gate."""
    return [{"name": "Gate", "transform": {"position": list(watch)}},
            {"name": "Searchlight", "transform": {"position": list(pos)}, "children": [
                part("Post", (0, 1.2, 0), (0.12, 1.2, 0.12), "cylinder", STEEL),
                {"name": "Head", "transform": {"position": [0, 2.5, 0]},
                 "components": {"moveGun": {"Enemy": f"Arrangements/Slot{slot}/Gate"}},
                 "children": [part("Lamp", (0, 0, 0.2), (0.35, 0.35, 0.5), "cylinder", (0.9, 0.9, 0.8, 1), rotation=(90, 0, 0)),
                              {"name": "Light", "transform": {"position": [0, 0, 1.2]},
                               "components": {"Light": {"kind": "point", "color": [1, 1, 0.85, 1], "intensity": 1.2,
                                                        "range": 9}}}]}]}]


# The laser tower's reach, and the beat of its burn: on, then off, in seconds.
LASER_RANGE = 14
BEAM_ON, BEAM_OFF = 0.2, 0.2


def beam_burn(length):
    """What the laser's beam burns: a narrow volume along the head's aim, as
    long as the tower's reach, that hurts an enemy standing in it on every frame
    it is on. The head turns onto the target but keeps close to level, so the
    volume reaches from the ground to well over a brute's head."""
    return {"name": "Burn", "tag": "Bullet", "transform": {"position": [0, 0, length / 2]},
            "components": {"BoxCollider": {"size": [0.8, 4.6, length], "isTrigger": True},
                           "Rigidbody": {"isKinematic": True, "useGravity": False}}}


def laser_tower(slot, pos):
    """A target-seeking laser tower: it turns onto the nearest zombie within range and burns it."""
    t = f"Arrangements/Slot{slot}/LaserTower"
    return {"name": "LaserTower", "transform": {"position": list(pos)},
            "components": {"NewBehaviourScript": {"range": LASER_RANGE, "useLaser": True, "partToRotate": f"{t}/Head",
                                                  "firePoint": f"{t}/Head/Lens", "turnSpeed": 6,
                                                  "lineRenderer": f"{t}/Head/Lens#LineRenderer",
                                                  "impactEffect": f"{t}/Impact#ParticleEffect",
                                                  "impactLight": f"{t}/Impact#Light"}},
            "children": [part("Base", (0, 1, 0), (0.7, 1, 0.7), "cylinder", STEEL),
                         {"name": "Head", "transform": {"position": [0, 2.3, 0]}, "children": [
                             part("Housing", (0, 0, 0), (0.6, 0.4, 0.9), "box", (0.35, 0.2, 0.2, 1)),
                             {"name": "Lens", "transform": {"position": [0, 0, 0.5]},
                              "components": {"LineRenderer": {"width": 0.06, "color": [1, 0.1, 0.1, 1],
                                                              "useWorldSpace": True},
                                             "PulseSwitch": {"Target": f"{t}/Head/Lens/Burn",
                                                             "onSeconds": BEAM_ON, "offSeconds": BEAM_OFF}},
                              "children": [beam_burn(LASER_RANGE)]}]},
                         {"name": "Impact", "components": {
                             "ParticleEffect": {"preset": "fire"},
                             "Light": {"kind": "point", "color": [1, 0.3, 0.2, 1], "intensity": 1.5, "range": 4}}}]}


def barricade(slot, pos):
    """A stack of crates, filled in by the grid spawner when the arrangement
    opens. The grid starts at the world's origin, whatever the spawner's place."""
    return {"name": "Barricade", "transform": {"position": list(pos)},
            "components": {"spawner": {"Prefab": {"template": "crate_block"}, "x": 4, "y": 2, "z": 1, "span": 1.25}}}


def medkit(name, pos, path):
    """A medkit: whatever touches it flattens the box and takes its red cross away."""
    return {"name": name, "transform": {"position": list(pos)},
            "components": {"BoxCollider": {"size": [0.8, 0.6, 0.6], "isTrigger": True, "center": [0, 0.3, 0]},
                           "HealDamege": {"Bady": f"{path}/{name}/Cross"}},
            "children": [part("Box", (0, 0.3, 0), (0.8, 0.6, 0.6), "box", (0.92, 0.92, 0.9, 1)),
                         {"name": "Cross", "children": [
                             part("Bar", (0, 0.3, -0.31), (0.4, 0.12, 0.02), "box", (0.85, 0.1, 0.1, 1)),
                             part("Post", (0, 0.3, -0.31), (0.12, 0.4, 0.02), "box", (0.85, 0.1, 0.1, 1))]}]}


def camp_fire(name, pos):
    """A camp fire whose light flickers."""
    return {"name": name, "transform": {"position": list(pos)}, "children": [
        part("Logs", (0, 0.15, 0), (0.9, 0.15, 0.9), "cylinder", (0.3, 0.18, 0.1, 1)),
        {"name": "Flames", "transform": {"position": [0, 0.4, 0]},
         "components": {"ParticleEffect": {"preset": "fire", "playOnAlive": True}}},
        {"name": "Light", "transform": {"position": [0, 1.2, 0]},
         "components": {"Light": {"kind": "point", "color": [1, 0.6, 0.25, 1], "intensity": 2, "range": 12},
                        "Bonfire": {}}}]}


def guide_marker(name, pos):
    """A designer's guide to where the zombies enter; removed when the level starts."""
    return {"name": name, "transform": {"position": list(pos), "scale": [8, 0.05, 2]},
            "components": {**mesh("box", (1, 0, 1, 0.4), unlit=True), "DstroeEffcet": {}}}


# The ambush of level 1: the post stands near the arena's left wall, so its
# marker (which keeps to the player) comes within the 17 m of the rule along x
# once the car is at x = -8, driving at the soldiers behind the cover.
AMBUSH_POST_X = -25
AMBUSHERS = [(-9, 8.5, 200), (-12.5, 12, 170)]


def ambush(slot):
    """Soldiers who hold their fire behind the cover until the player's car
    comes near; then a flare goes up with a bang and they open fire."""
    a = f"Arrangements/Slot{slot}/Ambush"
    soldiers = [{"template": "soldier_ambush", "name": f"Ambusher{i}", "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]},
                 "components": {"moveGun": {"Enemy": f"{a}/Spotter"}}} for i, (x, z, yaw) in enumerate(AMBUSHERS)]
    flare = {"name": "Flare", "active": False, "transform": {"position": [-11, 9, 10]},
             "components": {"ParticleEffect": {"preset": "fire", "playOnAlive": True, "glow": 4, "glowRange": 30},
                            "Light": {"kind": "point", "color": [1, 0.15, 0.1, 1], "intensity": 5, "range": 32},
                            "AudioSource": {"clip": "explosion", "playOnAwake": True, "volume": 0.8}},
             "children": [part("Star", (0, 0, 0), (0.5, 0.5, 0.5), "sphere", (1, 0.3, 0.2, 1))]}
    return [{"name": "Ambush", "children": [
        {"name": "Spotter", "components": {"FollowTagged": {}}},
        {"name": "Post", "transform": {"position": [AMBUSH_POST_X, 0, 0]},
         "components": {"MoveCarAI": {"DistnionPoint": f"{a}/Spotter"}, "AmbushAlarm": {"Flare": f"{a}/Flare"}}},
        flare] + soldiers}]


def set_pieces(slot):
    """The extra dressing of one arrangement."""
    path = f"Arrangements/Slot{slot}"
    pieces = [guide_marker("EntryGuide", (0, 0.05, 24))]
    if slot == 0:
        pieces += ambush(slot)
    if slot in (1, 5, 8):
        pieces += [barrel(f"Barrel{i}", (x, 0.6, z)) for i, (x, z) in enumerate([(-9, 2), (10, 7), (-3, 12)])]
    if slot in (2, 5):
        pieces += [auto_turret("TurretLeft", (-5, 0, -9)), auto_turret("TurretRight", (5, 0, -9))]
    if slot == 2:
        pieces += radar(slot, (-16, 0, -8)) + searchlight(slot, (16, 0, -8), (0, 1, 24))
    if slot == 3:
        pieces.append(laser_tower(slot, (8, 0, -5)))
    if slot == 6:
        # Behind the player, beyond the beam's reach of the medkits: a beam that
        # swept over one would take its cross as a touch would.
        pieces.append(laser_tower(slot, (0, 0, -18)))
    if slot in (4, 7):
        pieces.append(barricade(slot, (0, 0, 0)))
    if slot >= 6:
        pieces += [medkit(name, pos, path) for name, pos in (("MedkitLeft", (-12, 0, 0)), ("MedkitRight", (12, 0, 0)))]
    if slot in (7, 9):
        pieces += [camp_fire("FireLeft", (-20, 0, -4)), camp_fire("FireRight", (20, 0, -4))]
    return pieces
