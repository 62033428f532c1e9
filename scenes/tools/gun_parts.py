"""The four guns the player's mount carries (templates gun0 to gun3), one per
entry of the shop's gun carousel. A later gun is a better gun: it carries more
firing units, and so puts more bullets out each frame:

  gun 0: one barrel (2 bullets a frame), the gun every player starts with;
  gun 1: a twin (4);
  gun 2: a twin with a single barrel above it (6);
  gun 3: two twins, one over the other (8).

A firing unit is a `FierGan` (one or two muzzles) or a `FierOneGun`; the first
sits on the gun's own object, the others on children, so the fire control's
trigger finds each `FierGan` under the mount.
"""

GUNS = [
    # (body colour, barrel thickness, units: (kind, y, barrel x positions))
    ((0.25, 0.25, 0.28, 1), 0.1, [("FierGan", 0, [0.0])]),
    ((0.35, 0.3, 0.2, 1), 0.08, [("FierGan", 0, [-0.18, 0.18])]),
    ((0.5, 0.15, 0.1, 1), 0.08, [("FierGan", 0, [-0.3, 0.3]), ("FierOneGun", 0.2, [0.0])]),
    ((0.15, 0.3, 0.2, 1), 0.08, [("FierGan", 0.09, [-0.3, 0.3]), ("FierGan", -0.09, [-0.3, 0.3])]),
]


def barrel_parts(y, xs, colour, thick):
    parts = []
    for i, x in enumerate(xs):
        parts += [
            {"name": f"Barrel{i}", "transform": {"position": [x, y, 0.5]}, "children": [
                {"name": "Tube", "transform": {"rotation": [90, 0, 0], "scale": [thick, 0.35, thick]},
                 "components": {"MeshRenderer": {"mesh": "cylinder", "color": list(colour)}}}]},
            {"name": f"Muzzle{i}", "transform": {"position": [x, y, 1.25]}},
            {"name": f"FlashPoint{i}", "transform": {"position": [x, y, 1.3]}},
            {"name": f"Flash{i}", "transform": {"position": [x, y, 1.3]},
             "components": {"ParticleEffect": {"preset": "muzzle"}}},
        ]
    return parts


def firing_unit(kind, at, xs, spin):
    """The firing component of one unit whose barrels are children of `at`."""
    last = len(xs) - 1
    common = {"RecastSpanw": [f"{at}/Muzzle0", f"{at}/Muzzle{last}"],
              "pointFier": [f"{at}/FlashPoint0", f"{at}/FlashPoint{last}"],
              "Bullet": {"template": "bullet"}, "Key": "None", "time": 0.2}
    if kind == "FierOneGun":
        return {**common, "gan": [f"{at}/Barrel0"], "SpeedGanRotet": 0, "MozutFier": f"{at}/Flash0#ParticleEffect"}
    single = len(xs) == 1
    return {**common, "gan": [f"{at}/Barrel0"] if single else [f"{at}/Barrel0", f"{at}/Barrel1"],
            "SpeedGanRotet": spin, "EffectsFire": [f"{at}/Flash0", f"{at}/Flash{last}"],
            "EffectsFiremoz0": f"{at}/Flash0#ParticleEffect", "EffectsFiremoz1": f"{at}/Flash{last}#ParticleEffect",
            "RotetGun": False, "OneShotGun": single, **({"BulletFierGun": f"{at}/Flame"} if single else {})}


def gun(index):
    colour, thick, units = GUNS[index]
    name = f"Gun{index}"
    children = [{"name": "Body", "transform": {"position": [0, 0, 0], "scale": [0.5, 0.3, 0.6]},
                 "components": {"MeshRenderer": {"mesh": "box", "color": list(colour)}}}]
    components = {"AudioSource": {"clip": "shot", "playOnAwake": False, "spatialBlend": 1},
                  "SuondEffcetGun": {"sourrce": f"{name}#AudioSource", "time": 0.08}}
    for u, (kind, y, xs) in enumerate(units):
        parts = barrel_parts(y, xs, colour, thick)
        if len(xs) == 1 and kind == "FierGan":
            # A single-muzzle gun shows a flame at its muzzle while it fires.
            parts.append({"name": "Flame", "active": False, "transform": {"position": [xs[0], y, 1.6]},
                          "components": {"ParticleEffect": {"preset": "fire", "playOnAlive": True}}})
        if u == 0:
            components[kind] = firing_unit(kind, name, xs, 200)
            children += parts
        else:
            at = f"{name}/Unit{u}"
            children.append({"name": f"Unit{u}", "components": {kind: firing_unit(kind, at, xs, 250)},
                             "children": parts})
    return {"name": name, "components": components, "children": children}


def gun_templates(write_template):
    for i in range(len(GUNS)):
        write_template(f"gun{i}", gun(i))
