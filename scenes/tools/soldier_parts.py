"""Armed soldiers: the rig's body with a rifle, a navigation agent that runs at
the player and stops at its range, a health bar over the head, and a gun on
the common fire switch (shootEnemy) or a squad's own (GunSwa). The gun's two
rays place an impact pair where they hit: the first carries "BulletEnemy" and
so wounds the player it lands on, the second is only the spark."""
from humanoid_parts import body as humanoid_body, weapon_sets
from level_parts import write_template

OLIVE = (0.3, 0.36, 0.22, 1)
SKIN = (0.85, 0.68, 0.55, 1)


def impact_templates():
    write_template("soldier_impact", {
        "name": "SoldierImpact", "tag": "BulletEnemy",
        # A trigger without a body: the next rays pass through it to what they hit, it meets
        # the bodies it lands on (the player's among them) and never the other impacts.
        "components": {"SphereCollider": {"radius": 0.06, "isTrigger": True},
                       "Destro": {"Damege": 0.1}},
        "children": [{"name": "Spark", "transform": {"scale": [0.12, 0.12, 0.12]},
                      "components": {"MeshRenderer": {"mesh": "sphere", "color": [1, 0.85, 0.3, 1], "unlit": True}}}]})
    write_template("soldier_spark", {
        "name": "SoldierSpark", "components": {"Destro": {"Damege": 0.1}},
        "children": [{"name": "Dust", "transform": {"scale": [0.2, 0.05, 0.2]},
                      "components": {"MeshRenderer": {"mesh": "sphere", "color": [0.6, 0.55, 0.45, 1]}}}]})


def soldier(name, gun="shootEnemy", shirt=OLIVE, reach=9.0, range_=14.0, speed=3.2, bar_max=30, hit_counter=False,
            path=None, brain=True):
    """`path`: where the soldier sits in its scene (its name for a template)."""
    p = path or name
    gun_fields = {"BulletDistens": range_, "RecastSpanw": f"{p}/Muzzle",
                  "BulletHole": [{"template": "soldier_impact"}, {"template": "soldier_spark"}],
                  "EffectsFire": f"{p}/Muzzle/Flash"}
    bar = {"name": "BarCanvas", "components": {"Canvas": {"referenceResolution": [1280, 720]}}, "children": [
        {"name": "Bar", "components": {"UiRect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "position": [-100, -100],
                                                  "size": [44, 6]},
                                       "Image": {"color": [0.1, 0.1, 0.1, 0.8], "raycastTarget": False}},
         "children": [{"name": "Fill", "components": {
             "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]},
             "Image": {"color": [0.95, 0.6, 0.1, 1], "raycastTarget": False}}}]}]}
    muzzle = {"name": "Muzzle", "transform": {"position": [0.25, 1.1, 0.75]}, "children": [
        {"name": "Flash", "active": False, "transform": {"scale": [0.18, 0.18, 0.3]},
         "components": {"MeshRenderer": {"mesh": "sphere", "color": [1, 0.8, 0.2, 1], "unlit": True}}}]}
    components = {
        "HumanoidRig": {"weaponSet": "Rifle", "stepsPerSecond": 1.5},
        "AudioSource": {"clip": "hit", "playOnAwake": False, "spatialBlend": 1},
        "CapsuleCollider": {"radius": 0.35, "height": 1.85, "center": [0, 0.93, 0]},
        "Rigidbody": {"isKinematic": True, "useGravity": False},
        "NavAgent": {"speed": speed, "acceleration": 10, "angularSpeed": 360, "stoppingDistance": reach,
                     "radius": 0.4, "height": 1.85},
        "HealthEnemeis": {"MaxHeath": bar_max, "HealthImge": f"{p}/BarCanvas/Bar/Fill#Image", "time": 0.15,
                          "sourrce": f"{p}#AudioSource", "collider": f"{p}#CapsuleCollider"},
        "HeadBar": {"Head": f"{p}/HeadPoint", "Bar": f"{p}/BarCanvas/Bar#UiRect", "Fill": f"{p}/BarCanvas/Bar/Fill#Image"},
        gun: gun_fields,
    }
    if brain:
        components["AIEnemy"] = {}
    if hit_counter:
        # Its own count of shots: 20 entries into its volume end it, bar or not.
        components["HealthSolder"] = {}
        components["SphereCollider"] = {"isTrigger": True, "radius": 0.6, "center": [0, 1.0, 0]}
    hands = weapon_sets(1.0, rifle_model="soldier_rifle")
    return {"name": name, "tag": "Enemy", "components": components,
            "children": humanoid_body(1.0, SKIN, shirt, (0.22, 0.25, 0.18, 1), hand_items=hands,
                                      helmet=(0.25, 0.3, 0.2, 1), model="soldier") +
                        [muzzle, {"name": "HeadPoint", "transform": {"position": [0, 2.15, 0]}}, bar]}


def soldier_templates():
    impact_templates()
    # The levels' soldier holds his ground within 14 m of the car and reaches 20.
    write_template("soldier", soldier("Soldier", reach=14, range_=20))
    # An ambusher holds its post and leaves the fire switch to the ambush's
    # marker; twenty hits bring it down.
    # Its bar is full at level 1's enemy health, the one level it stands in.
    write_template("soldier_ambush", soldier("SoldierAmbush", range_=24, shirt=(0.35, 0.3, 0.2, 1), hit_counter=True,
                                             brain=False, bar_max=10))


def placed_soldier(index, pos, yaw=180):
    return {"template": "soldier", "name": f"Soldier{index}", "transform": {"position": list(pos), "rotation": [0, yaw, 0]}}
