"""The level scene's own building blocks: the zombies, the player's screen
(its cars are in car_parts.py), and the pieces of the ten arrangements.

Positions: the player stands at z = -12 facing +z; the zombies come from the
far side (z = 20 and beyond) and walk over the navigation mesh that the
navigation system bakes from each arrangement's static colliders.
"""
import json
import os

from scene_parts import SCENES, button, image, label, rect
from humanoid_parts import body as humanoid_body

PLAYER_HEALTH = 1000


def write_template(name, obj):
    with open(os.path.join(SCENES, "templates", name + ".json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mesh(mesh_name, colour, **extra):
    return {"MeshRenderer": {"mesh": mesh_name, "color": list(colour), **extra}}


def part(name, pos, scale, mesh_name, colour, rotation=None):
    t = {"position": list(pos), "scale": list(scale)}
    if rotation:
        t["rotation"] = list(rotation)
    return {"name": name, "transform": t, "components": mesh(mesh_name, colour)}


def limb(name, pivot, length, width, colour):
    """A limb hanging from its pivot, so the animator swings it about the joint."""
    return {"name": name, "transform": {"position": list(pivot)},
            "children": [part("Mesh", (0, -length / 2, 0), (width, length, width), "box", colour)]}


# --- Zombies -----------------------------------------------------------------

def zombie(name, attack_tag, size, speed, max_health, skin, shirt, strike_period):
    """A zombie template: agent, animator body, health bar over its head, the
    damage look, and an attack volume that strikes the player's trigger."""
    s = size
    p = name
    # Arms reach out in front and the head hangs, as the rig's attack clip swings them.
    body = humanoid_body(s, skin, shirt, (0.25, 0.22, 0.2, 1)) + [
        {"name": "HeadPoint", "transform": {"position": [0, 2.15 * s, 0]}},
    ]
    # Solid, not a trigger: the blow then meets only the player's trigger volume,
    # not its body as well, and counts once.
    attack = {"name": "AttackVolume", "tag": attack_tag, "transform": {"position": [0, 1.2 * s, 0.55 * s]},
              "components": {"BoxCollider": {"size": [0.7 * s, 0.7 * s, 0.7 * s]},
                             "Rigidbody": {"isKinematic": True, "useGravity": False},
                             "ZombieStrike": {"Anim": f"{p}#HumanoidRig", "Volume": f"{p}/AttackVolume#BoxCollider",
                                              "period": strike_period, "strikeTime": 0.25}}}
    effects = [
        {"name": "AttackEffect", "active": False, "transform": {"position": [0, 1.3 * s, 0.6 * s]},
         "components": {"ParticleEffect": {"preset": "blood", "playOnAlive": True}}},
        {"name": "DeathEffect", "active": False, "transform": {"position": [0, 1.0 * s, 0]},
         "components": {"ParticleEffect": {"preset": "blood", "playOnAlive": True}}},
        # The wound shows from 50 health down.
        {"name": "Wound", "active": False, "transform": {"position": [0.12 * s, 1.25 * s, 0.21 * s],
                                                          "scale": [0.22 * s, 0.2 * s, 0.02]},
         "components": mesh("box", (0.45, 0.02, 0.02, 1), unlit=True)},
    ]
    bar = {"name": "BarCanvas", "components": {"Canvas": {"referenceResolution": [1280, 720]}}, "children": [
        {"name": "Bar", "components": {**rect((-100, -100), (64, 9), anchor=(0, 0)),
                                       "Image": {"color": [0.1, 0.1, 0.1, 0.8], "raycastTarget": False}},
         "children": [{"name": "Fill", "components": {
             "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]},
             "Image": {"color": [0.85, 0.12, 0.1, 1], "raycastTarget": False}}}]}]}
    return {
        "name": name, "tag": "Enemy",
        "components": {
            "HumanoidRig": {"stepsPerSecond": 1.2, "weaponSets": []},
            "AudioSource": {"clip": "hit", "playOnAwake": False, "spatialBlend": 1},
            "CapsuleCollider": {"radius": 0.38 * s, "height": 1.9 * s, "center": [0, 0.95 * s, 0]},
            "HealthEnemeis": {"MaxHeath": max_health, "HealthImge": f"{p}/BarCanvas/Bar/Fill#Image",
                              "time": 0.15, "sourrce": f"{p}#AudioSource", "collider": f"{p}#CapsuleCollider"},
            "HealthEnemy": {"Effect": f"{p}/Wound", "Black": [[0.12, 0.12, 0.1, 1]],
                            "healthEnemeid": f"{p}#HealthEnemeis"},
            "HeadBar": {"Head": f"{p}/HeadPoint", "Bar": f"{p}/BarCanvas/Bar#UiRect"},
            "MoveZombei": {"Bady": f"{p}/Hips/Spine", "Bad2y": f"{p}/Hips/Spine/Head", "Effect": f"{p}/DeathEffect",
                           "EffectAttack": f"{p}/AttackEffect", "collider": f"{p}/AttackVolume#BoxCollider"},
            "NavAgent": {"speed": speed, "acceleration": 10, "angularSpeed": 540, "stoppingDistance": 0,
                         "radius": 0.4 * min(s, 1.2), "height": 1.9 * s},
            "Rigidbody": {"isKinematic": True, "useGravity": False},
        },
        "children": body + [attack] + effects + [bar],
    }


ZOMBIES = {
    # name: (attack tag, size, speed, bar maximum, skin, shirt, seconds between blows)
    "zombie": ("ZombieAttack", 1.0, 2.6, 10, (0.45, 0.6, 0.4, 1), (0.3, 0.35, 0.5, 1), 1.0),
    "zombie_runner": ("ZombieAttack", 0.9, 4.4, 10, (0.55, 0.62, 0.42, 1), (0.55, 0.25, 0.2, 1), 0.8),
    "zombie_brute": ("ZombieAttack", 1.25, 2.0, 20, (0.4, 0.5, 0.35, 1), (0.25, 0.25, 0.25, 1), 1.2),
    "zombie_boss": ("ZombieBoos", 1.8, 1.6, 600, (0.5, 0.35, 0.35, 1), (0.15, 0.1, 0.1, 1), 1.6),
}


def zombie_templates():
    for file_name, (tag, size, speed, max_health, skin, shirt, period) in ZOMBIES.items():
        name = "".join(w.capitalize() for w in file_name.split("_"))
        write_template(file_name, zombie(name, tag, size, speed, max_health, skin, shirt, period))


def placed_zombie(kind, index, pos, yaw=180):
    """A zombie of a level's enemy group, placed in the scene (a direct child of the group)."""
    return {"template": kind, "name": f"Enemy{index}", "transform": {"position": list(pos), "rotation": [0, yaw, 0]}}


# --- The player --------------------------------------------------------------

def hud(p, health=PLAYER_HEALTH):
    """The player's own screen: health, blood, aim and fire controls, heat, defeat."""
    h = f"{p}/Hud"
    health = {"name": "Health", "components": {**rect((180, -85), (300, 22), anchor=(0, 1)),
                                               "Image": {"color": [0.15, 0.05, 0.05, 0.8], "raycastTarget": False},
                                               "Slider": {"minValue": 0, "maxValue": health,
                                                          "value": health, "interactable": False}},
              "children": [label("Label", "Health", size=(300, 22), font=18)]}
    flash = image("BloodFlash", (0, 0), (1280, 720), (0.75, 0, 0, 0.35),
                  extra={"Image": {"color": [0.75, 0, 0, 0.35], "raycastTarget": False, "enabled": False}})
    low = image("LowHealth", (0, 0), (1280, 720), (0.45, 0, 0, 0.3),
                extra={"Image": {"color": [0.45, 0, 0, 0.3], "raycastTarget": False, "enabled": False}})
    touch = image("TouchField", (-140, 0), (1000, 720), (1, 1, 1, 0.02),
                  extra={"FixedTouchField": {}})
    fire = button("Fire", "Fire", (-130, 130), (170, 170), anchor=(1, 0), color=(0.7, 0.2, 0.15, 0.85),
                  extra={"buttenFier": {}, "GunTrigger": {"mount": f"{p}/Rig/GunMount/Mount"}})
    # The press fires every gun and holds the mounted gun's trigger, so it heats and spins up.
    from set_pieces import player_extras
    extra_controls = player_extras(p)[4]
    fire["components"]["Button"] = {"onPress": [f"{h}/Controls/Fire#buttenFier.fierStar",
                                                f"{h}/Controls/Fire#GunTrigger.pull"],
                                    "onRelease": [f"{h}/Controls/Fire#buttenFier.fierStop",
                                                  f"{h}/Controls/Fire#GunTrigger.letGo"]}
    heat = {"name": "Heat", "components": {**rect((-130, 250), (170, 16), anchor=(1, 0)),
                                           "Image": {"color": [0.2, 0.2, 0.2, 0.8], "raycastTarget": False},
                                           "Slider": {"minValue": 0, "maxValue": 100, "interactable": False}}}
    controls = {"name": "Controls", "components": rect((0, 0), (1280, 720)), "children": [touch, heat, fire] + extra_controls}
    shade = image("DefeatShade", (0, 0), (1280, 720), (0.05, 0, 0, 0.6),
                  extra={"Image": {"color": [0.05, 0, 0, 0.6], "raycastTarget": False}})
    defeat = image("DefeatPanel", (0, 0), (640, 360), (0.12, 0.03, 0.03, 0.92), active=False,
                   extra={"ManegerMin": {}}, children=[
                       label("Title", "Overrun!", (0, 110), (560, 70), font=52, color=(1, 0.35, 0.3, 1)),
                       button("TryAgain", "Try again", (-130, -90), (220, 70),
                              on_click=[f"{h}/DefeatPanel#ManegerMin.Repear"]),
                       button("MainMenu", "Main menu", (130, -90), (220, 70),
                              on_click=[f"{h}/DefeatPanel#ManegerMin.quet"])])
    return {"name": "Hud", "components": {"Canvas": {"referenceResolution": [1280, 720]}},
            "children": [low, flash, controls, health, shade, defeat]}


# --- Arrangement pieces ------------------------------------------------------

def solid(name, pos, size, mesh_name, colour, yaw=0):
    """A static piece of cover: drawn and in the navigation mesh."""
    if mesh_name == "cylinder":
        collider = {"CapsuleCollider": {"radius": 0.5, "height": 2.0}}
    else:
        collider = {"BoxCollider": {"size": [1, 1, 1]}}
    return {"name": name, "transform": {"position": list(pos), "scale": list(size), "rotation": [0, yaw, 0]},
            "components": {**mesh(mesh_name, colour), **collider}}


def ground(colour, texture="noise"):
    return {"name": "Ground", "transform": {"scale": [6, 1, 6]},
            "components": {**mesh("plane", colour, texture=texture, textureScale=8),
                           "BoxCollider": {"size": [10, 0.2, 10], "center": [0, -0.1, 0]}}}


def lamp(name, pos, colour=(1, 0.8, 0.5, 1)):
    return {"name": name, "transform": {"position": list(pos)}, "children": [
        part("Post", (0, 1.5, 0), (0.12, 1.5, 0.12), "cylinder", (0.2, 0.2, 0.2, 1)),
        {"name": "Light", "transform": {"position": [0, 3.2, 0]},
         "components": {"Light": {"kind": "point", "color": list(colour), "intensity": 1.4, "range": 12}}}]}
