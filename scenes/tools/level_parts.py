"""The level scene's own building blocks: the zombies, the player's screen
(its cars are in car_parts.py), and the pieces of the ten arrangements.

Positions: the player stands at z = -12 facing +z; the zombies come from the
far side (z = 20 and beyond) and walk over the navigation mesh that the
navigation system bakes from each arrangement's static colliders.
"""
from scene_parts import SCENES, TAP, button, fill, image, label, rect, write_template
from humanoid_parts import body as humanoid_body

PLAYER_HEALTH = 1000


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

def zombie(name, kind, attack_tag, size, speed, max_health, skin, shirt, strike_period, model=None):
    """A zombie template: agent, animator body, health bar over its head, the
    damage look, and an attack volume that strikes the player's trigger."""
    s = size
    p = name
    # Arms reach out in front and the head hangs, as the rig's attack clip swings them.
    # The body is the kind's models (see models/humanoids.py): its build and clothes.
    body = humanoid_body(s, skin, shirt, (0.25, 0.22, 0.2, 1), model=model or kind) + [
        {"name": "HeadPoint", "transform": {"position": [0, 2.15 * s, 0]}},
    ]
    # Solid, not a trigger: the blow then meets only the player's trigger volume,
    # not its body as well, and counts once.
    attack = {"name": "AttackVolume", "tag": attack_tag, "transform": {"position": [0, 1.2 * s, 0.55 * s]},
              "components": {"BoxCollider": {"size": [0.7 * s, 0.7 * s, 0.7 * s]},
                             "Rigidbody": {"isKinematic": True, "useGravity": False},
                             "AudioSource": {"clip": "strike", "playOnAwake": False, "spatialBlend": 1, "volume": 0.35},
                             "ZombieStrike": {"Anim": f"{p}#HumanoidRig", "Volume": f"{p}/AttackVolume#BoxCollider",
                                              "period": strike_period, "strikeTime": 0.25,
                                              "Sound": f"{p}/AttackVolume#AudioSource"}}}
    # The groans come from the head, placed in the world.
    voice = {"name": "Voice", "transform": {"position": [0, 1.7 * s, 0]},
             "components": {"AudioSource": {"clip": "zombie", "playOnAwake": False, "spatialBlend": 1,
                                            "minDistance": 3, "volume": 0.5},
                            "ZombieVoice": {"Voice": f"{p}/Voice#AudioSource", "minGap": 3, "maxGap": 8}}}
    effects = [
        # The blow's blood; the camera shakes when it lands by the player.
        {"name": "AttackEffect", "active": False, "transform": {"position": [0, 1.3 * s, 0.6 * s]},
         "components": {"ParticleEffect": {"preset": "blood", "playOnAlive": True, "shake": 0.6}}},
        # The death's burst of blood, and the pool it leaves on the ground.
        {"name": "DeathEffect", "active": False, "transform": {"position": [0, 1.0 * s, 0]},
         "components": {"ParticleEffect": {"preset": "blood", "playOnAlive": True}},
         "children": [{"name": "Pool", "transform": {"position": [0.2 * s, -0.98 * s, -0.3 * s],
                                                     "scale": [1.3 * s, 0.01, 1.1 * s]},
                       "components": mesh("cylinder", (0.3, 0.02, 0.02, 1))}]},
        # The wound shows from 50 health down.
        {"name": "Wound", "active": False, "transform": {"position": [0.12 * s, 1.25 * s, 0.21 * s],
                                                          "scale": [0.22 * s, 0.2 * s, 0.02]},
         "components": mesh("box", (0.45, 0.02, 0.02, 1), unlit=True)},
    ]
    # Placed at the head's screen point from the screen's corner, and under every panel of the screen.
    bar = {"name": "BarCanvas", "components": {"Canvas": {"referenceResolution": [1280, 720], "respectSafeArea": False,
                                                          "sortOrder": -1}}, "children": [
        {"name": "Bar", "components": {**rect((-100, -100), (44, 6), anchor=(0, 0)),
                                       "Image": {"color": [0.1, 0.1, 0.1, 0.8], "raycastTarget": False}},
         "children": [{"name": "Fill", "components": {
             "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]},
             "Image": {"color": [0.85, 0.12, 0.1, 1], "raycastTarget": False}}}]}]}
    return {
        "name": name, "tag": "Enemy",
        "components": {
            "HumanoidRig": {"stepsPerSecond": 1.2, "weaponSets": []},
            # A crowd takes many hits at once: each stays well under the gun.
            "AudioSource": {"clip": "hit", "playOnAwake": False, "spatialBlend": 1, "volume": 0.4},
            "CapsuleCollider": {"radius": 0.38 * s, "height": 1.9 * s, "center": [0, 0.95 * s, 0]},
            "HealthEnemeis": {"MaxHeath": max_health, "HealthImge": f"{p}/BarCanvas/Bar/Fill#Image",
                              "time": 0.15, "sourrce": f"{p}#AudioSource", "collider": f"{p}#CapsuleCollider"},
            "HealthEnemy": {"Effect": f"{p}/Wound", "Black": [[0.12, 0.12, 0.1, 1]],
                            "healthEnemeid": f"{p}#HealthEnemeis"},
            "HeadBar": {"Head": f"{p}/HeadPoint", "Bar": f"{p}/BarCanvas/Bar#UiRect", "Fill": f"{p}/BarCanvas/Bar/Fill#Image"},
            "MoveZombei": {"Bady": f"{p}/Hips/Spine", "Bad2y": f"{p}/Hips/Spine/Head", "Effect": f"{p}/DeathEffect",
                           "EffectAttack": f"{p}/AttackEffect", "collider": f"{p}/AttackVolume#BoxCollider"},
            "NavAgent": {"speed": speed, "acceleration": 10, "angularSpeed": 540, "stoppingDistance": 0,
                         "radius": 0.4 * min(s, 1.2), "height": 1.9 * s},
            "Rigidbody": {"isKinematic": True, "useGravity": False},
        },
        "children": body + [attack, voice] + effects + [bar],
    }


ZOMBIES = {
    # name: (attack tag, size, speed, bar maximum, skin, shirt, seconds between blows); the
    # boss is twice a walker's size.
    "zombie": ("ZombieAttack", 1.0, 2.6, 10, (0.45, 0.6, 0.4, 1), (0.3, 0.35, 0.5, 1), 1.0),
    "zombie_runner": ("ZombieAttack", 0.9, 4.4, 10, (0.55, 0.62, 0.42, 1), (0.55, 0.25, 0.2, 1), 0.8),
    "zombie_brute": ("ZombieAttack", 1.25, 2.0, 20, (0.4, 0.5, 0.35, 1), (0.25, 0.25, 0.25, 1), 1.2),
    "zombie_boss": ("ZombieBoos", 2.0, 1.6, 600, (0.5, 0.35, 0.35, 1), (0.15, 0.1, 0.1, 1), 1.6),
}
# The bosses of levels 15 and 20 beside level 10's: (the model they wear, then
# as above). The hulk is a brute grown half again that runs and strikes fast;
# the warlord, the finale's, is the tallest and slowest, and strikes the hardest.
BOSSES = {
    "zombie_hulk": ("zombie_brute", "ZombieAttack", 1.8, 3.4, 100, (0.4, 0.5, 0.35, 1), (0.25, 0.25, 0.25, 1), 0.6),
    "zombie_warlord": ("zombie_boss", "ZombieBoos", 2.7, 1.2, 600, (0.5, 0.35, 0.35, 1), (0.15, 0.1, 0.1, 1), 2.2),
}


def zombie_templates():
    for file_name, (tag, size, speed, max_health, skin, shirt, period) in ZOMBIES.items():
        name = "".join(w.capitalize() for w in file_name.split("_"))
        write_template(file_name, zombie(name, file_name, tag, size, speed, max_health, skin, shirt, period))
    for file_name, (model, tag, size, speed, max_health, skin, shirt, period) in BOSSES.items():
        name = "".join(w.capitalize() for w in file_name.split("_"))
        write_template(file_name, zombie(name, file_name, tag, size, speed, max_health, skin, shirt, period, model=model))


def placed_zombie(kind, index, pos, yaw=180):
    """A zombie of a level's enemy group, placed in the scene (a direct child of the group)."""
    return {"template": kind, "name": f"Enemy{index}", "transform": {"position": list(pos), "rotation": [0, yaw, 0]}}


# --- The player --------------------------------------------------------------

def hud(p, max_health=PLAYER_HEALTH, extra_controls=()):
    """The player's own screen: health, blood, aim and fire controls, heat, defeat;
    `extra_controls` go beside the fire button (the set pieces' rocket button)."""
    h = f"{p}/Hud"
    # The bar's caption sits left of it, not over it.
    health = {"name": "Health", "components": {**rect((180, -74), (150, 18), anchor=(0, 1)),
                                               "Image": {"color": [0.15, 0.05, 0.05, 0.8], "raycastTarget": False},
                                               "Slider": {"minValue": 0, "maxValue": max_health,
                                                          "value": max_health, "interactable": False}},
              # 22 reference pixels keep the caption's capitals 2 mm tall on a phone.
              "children": [label("Label", "Health", (-52, 0), (92, 32), font=22, anchor=(0, 0.5))]}
    shade = {"Image": {"raycastTarget": False, "enabled": False}}
    flash = {"name": "BloodFlash", "components": {**fill(screen=True), "Image": {"color": [0.75, 0, 0, 0.35], **shade["Image"]}}}
    low = {"name": "LowHealth", "components": {**fill(screen=True), "Image": {"color": [0.45, 0, 0, 0.3], **shade["Image"]}}}
    # Everywhere but the fire column at the right and the read-outs along the top.
    touch = {"name": "TouchField", "components": {**fill(0, 0, 170, 110), "Image": {"color": [1, 1, 1, 0]},
                                                  "FixedTouchField": {}}}
    fire = button("Fire", "Fire", (-85, 85), (80, 80), anchor=(1, 0), color=(0.7, 0.2, 0.15, 0.85), font=26,
                  extra={"buttenFier": {}, "GunTrigger": {"mount": f"{p}/Rig/GunMount/Mount"}})
    # The press fires every gun and holds the mounted gun's trigger, so it heats and spins up.
    fire["components"]["Button"] = {"onPress": [f"{h}/Controls/Fire#buttenFier.fierStar",
                                                f"{h}/Controls/Fire#GunTrigger.pull"],
                                    "onRelease": [f"{h}/Controls/Fire#buttenFier.fierStop",
                                                  f"{h}/Controls/Fire#GunTrigger.letGo"]}
    heat = {"name": "Heat", "components": {**rect((-85, 145), (110, 14), anchor=(1, 0)),
                                           "Image": {"color": [0.2, 0.2, 0.2, 0.8], "raycastTarget": False},
                                           "Slider": {"minValue": 0, "maxValue": 100, "interactable": False}}}
    # A left-handed player has the fire column on the left and the touch field on the right;
    # with a game controller in use its shoulder fires (PadFire) and the touch controls step aside.
    for control in (touch, heat, fire):
        control["components"]["UiRect"]["mirrorForLeftHand"] = True
    for control in (touch, fire):
        control["components"]["UiRect"]["touchOnly"] = True
    # The player may move and resize these in the layout editor.
    fire["components"]["UiRect"]["layoutKey"] = "fire"
    heat["components"]["UiRect"]["layoutKey"] = "heat"
    controls = {"name": "Controls", "components": {**fill(), "PadFire": {"Trigger": f"{h}/Controls/Fire#GunTrigger"}},
                "children": [touch, heat, fire] + list(extra_controls)}
    defeat_shade = {"name": "DefeatShade", "components": {**fill(screen=True),
                                                          "Image": {"color": [0.05, 0, 0, 0.6], "raycastTarget": False}}}
    # The panel's sound plays once, as the defeat shows it. It is low enough to leave the kills
    # and the wallet along the top clear on a small phone held sideways.
    # When the wallet can pay for an upgrade step, one tap takes the player to the shop.
    offer = button("Shop", "Upgrade in the shop", (0, -68), (360, TAP), color=(0.65, 0.5, 0.1, 1), font=22,
                   on_click=[f"{h}/DefeatPanel#ShopOffer.takeOffer"], active=False)
    defeat = image("DefeatPanel", (0, 0), (400, 210), (0.12, 0.03, 0.03, 0.92), active=False,
                   extra={"ManegerMin": {}, "AudioSource": {"clip": "death", "playOnAwake": True, "volume": 0.4},
                          "ShopOffer": {"Offer": f"{h}/DefeatPanel/Shop", "Label": f"{h}/DefeatPanel/Shop/Label"}},
                   children=[
                       label("Title", "Overrun!", (0, 70), (360, 56), font=44, color=(1, 0.35, 0.3, 1)),
                       offer,
                       button("TryAgain", "Try again", (-95, 2), (170, TAP),
                              on_click=[f"{h}/DefeatPanel#ManegerMin.Repear"]),
                       button("MainMenu", "Main menu", (95, 2), (170, TAP),
                              on_click=[f"{h}/DefeatPanel#ManegerMin.quet"])])
    # The pause stays shut over a result panel.
    defeat["tag"] = "ResultPanel"
    # A cross at the middle of the screen for a moment after each hit.
    bar = {"Image": {"color": [1, 1, 1, 0.9], "raycastTarget": False}}
    marker = {"name": "HitMarker", "components": {**rect((0, 0), (30, 30)), "HitMarker": {"Marker": f"{h}/HitMarker/Cross"}},
              "children": [{"name": "Cross", "children": [
                  {"name": "Across", "components": {**rect((0, 0), (30, 4)), **bar}},
                  {"name": "Down", "components": {**rect((0, 0), (4, 30)), **bar}}]}]}
    return {"name": "Hud", "components": {"Canvas": {"referenceResolution": [1280, 720], "clickSound": f"{h}#AudioSource",
                                                     "layoutKind": "level"},
                                          "AudioSource": {"clip": "click", "playOnAwake": False}},
            "children": [low, flash, controls, health, marker, defeat_shade, defeat]}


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
