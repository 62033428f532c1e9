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
    # units: (kind, y, barrel x positions); gun k wears the receiver model "gunK_body".
    [("FierGan", 0, [0.0])],
    [("FierGan", 0, [-0.18, 0.18])],
    [("FierGan", 0, [-0.3, 0.3]), ("FierOneGun", 0.2, [0.0])],
    [("FierGan", 0.09, [-0.3, 0.3]), ("FierGan", -0.09, [-0.3, 0.3])],
]
WHITE = [1, 1, 1, 1]


def barrel_parts(at, y, xs):
    """Barrels, muzzles, flash points, muzzle flashes and the casings each flash throws, of a unit at `at`."""
    parts = []
    for i, x in enumerate(xs):
        side = 1 if i % 2 == 0 else -1
        parts += [
            {"name": f"Barrel{i}", "transform": {"position": [x, y, 0.5]}, "children": [
                {"name": "Tube", "transform": {"rotation": [90, 0, 0], "scale": [1, 1, 1]},
                 "components": {"MeshRenderer": {"mesh": "gun_barrel", "color": WHITE}}}]},
            {"name": f"Muzzle{i}", "transform": {"position": [x, y, 1.25]}},
            {"name": f"FlashPoint{i}", "transform": {"position": [x, y, 1.3]}},
            {"name": f"Flash{i}", "transform": {"position": [x, y, 1.3]},
             "components": {"ParticleEffect": {"preset": "muzzle", "glow": 2.5, "glowRange": 7,
                                               "alsoPlay": f"{at}/Casings{i}#ParticleEffect", "shake": 0.5}}},
            {"name": f"Casings{i}", "transform": {"position": [0.3 * side, y + 0.1, -0.1], "rotation": [0, 90 * side, 0]},
             "components": {"ParticleEffect": {"preset": "casings"}}},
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
    units = GUNS[index]
    name = f"Gun{index}"
    children = [{"name": "Body", "transform": {"position": [0, 0, 0], "scale": [1, 1, 1]},
                 "components": {"MeshRenderer": {"mesh": f"gun{index}_body", "color": WHITE}}}]
    # The player's own gun: heard as close from the follow camera, above the zombies' blows.
    components = {"AudioSource": {"clip": "shot", "playOnAwake": False, "spatialBlend": 1, "minDistance": 5},
                  "SuondEffcetGun": {"sourrce": f"{name}#AudioSource", "time": 0.08}}
    for u, (kind, y, xs) in enumerate(units):
        at = name if u == 0 else f"{name}/Unit{u}"
        parts = barrel_parts(at, y, xs)
        if len(xs) == 1 and kind == "FierGan":
            # A single-muzzle gun shows a flame at its muzzle while it fires.
            parts.append({"name": "Flame", "active": False, "transform": {"position": [xs[0], y, 1.6]},
                          "components": {"ParticleEffect": {"preset": "fire", "playOnAlive": True}}})
        if u == 0:
            components[kind] = firing_unit(kind, at, xs, 200)
            children += parts
        else:
            children.append({"name": f"Unit{u}", "components": {kind: firing_unit(kind, at, xs, 250)},
                             "children": parts})
    return {"name": name, "components": components, "children": children}


def gun_templates(write_template):
    for i in range(len(GUNS)):
        write_template(f"gun{i}", gun(i))
