"""Zombies and soldiers for the humanoid rig (scenes/tools/humanoid_parts.py):
one model per joint, its origin at the joint, hanging along -y as the rig's
pivots expect. Sizes are for a figure of 1.8 m (the rig's size 1); templates
scale them for bigger builds. The parts of a kind are KIND_hips, KIND_torso,
KIND_head, KIND_upperarm, KIND_forearm, KIND_thigh and KIND_shin."""
from toolkit import Mesh

SKIN_DEAD = [(0.45, 0.58, 0.38), (0.55, 0.6, 0.42), (0.4, 0.5, 0.36), (0.5, 0.36, 0.34)]
BLOOD = (0.45, 0.05, 0.04)


def shade(colour, k):
    return tuple(c * k for c in colour)


def hips(trousers, width=1.0, belt=(0.2, 0.15, 0.1)):
    m = Mesh()
    m.box((0, 0, 0), (0.4 * width, 0.18, 0.25), trousers)
    m.box((0, 0.07, 0), (0.41 * width, 0.05, 0.26), belt)
    return m


def torso(shirt, skin, width=1.0, belly=0.0, torn=False, vest=None, plates=None):
    """From the spine joint up to the neck (0.52 m)."""
    m = Mesh()
    w = 0.46 * width
    m.box((0, 0.2, 0 + belly * 0.03), (w * 0.92, 0.4, 0.26 + belly * 0.1), shirt, taper=1.12)
    m.box((0, 0.45, 0), (w * 1.06, 0.12, 0.26), shirt)                          # shoulders
    m.box((0, 0.54, 0), (0.12, 0.08, 0.12), skin)                               # neck
    if belly:
        m.blob((0, 0.14, 0.1), (w * 0.85, 0.32, 0.26 + belly * 0.14), shirt, sides=8, rings=4)
    if torn:
        m.box((0.07 * width, 0.18, 0.135 + belly * 0.08), (0.14, 0.16, 0.02), skin)   # a rip showing skin
        m.box((-0.1 * width, 0.32, 0.135 + belly * 0.06), (0.09, 0.07, 0.02), BLOOD)
    if vest:
        m.box((0, 0.24, 0), (w * 0.98, 0.34, 0.3), vest)
        for x in (-0.1, 0.1):
            m.box((x, 0.24, 0.16), (0.11, 0.12, 0.04), shade(vest, 0.8))       # pouches
    if plates:
        for x in (-0.18, 0, 0.18):
            m.prism((x * width, 0.5, -0.1), 0.05, 0.2, plates, sides=4, top=0.0)
    return m


def head(skin, hair=None, helmet=None, eyes=(0.8, 0.1, 0.05)):
    """The skull sits 0.14 m above the neck joint."""
    m = Mesh()
    m.blob((0, 0.14, 0), (0.25, 0.28, 0.27), skin, sides=8, rings=5)
    m.box((0, 0.04, 0.04), (0.17, 0.07, 0.16), shade(skin, 0.85))              # jaw
    for x in (-0.055, 0.055):
        m.box((x, 0.16, 0.13), (0.05, 0.035, 0.02), eyes)
    m.box((0, 0.12, 0.14), (0.035, 0.05, 0.03), shade(skin, 0.9))             # nose
    if hair:
        m.blob((0, 0.23, -0.015), (0.26, 0.13, 0.27), hair, sides=8, rings=3)
    if helmet:
        m.blob((0, 0.22, 0), (0.32, 0.22, 0.34), helmet, sides=9, rings=4)
        m.box((0, 0.17, 0), (0.34, 0.025, 0.36), shade(helmet, 0.8))           # brim
        m.box((0, 0.05, 0.08), (0.2, 0.02, 0.02), (0.1, 0.1, 0.08))            # chin strap
    return m


def upper_arm(sleeve, thickness=1.0):
    m = Mesh()
    t = 0.14 * thickness
    m.box((0, -0.15, 0), (t, 0.32, t), sleeve, taper=1.1)
    return m


def forearm(skin, thickness=1.0, sleeve=None, claws=False):
    m = Mesh()
    t = 0.12 * thickness
    m.box((0, -0.13, 0), (t, 0.27, t), sleeve or skin)
    m.box((0, -0.3, 0.01), (t * 0.85, 0.09, t * 1.1), shade(skin, 0.9))      # hand
    if claws:
        m.prism((0, -0.37, 0.02), 0.04, 0.07, (0.85, 0.8, 0.7), sides=4, top=0.0, pitch=180)
    return m


def thigh(trousers, thickness=1.0):
    m = Mesh()
    t = 0.2 * thickness
    m.box((0, -0.22, 0), (t, 0.46, t * 1.05), trousers, taper=1.1)
    return m


def shin(trousers, shoe, thickness=1.0, torn=None):
    m = Mesh()
    t = 0.16 * thickness
    m.box((0, -0.21, 0), (t, 0.42, t), trousers)
    if torn:
        m.box((0, -0.26, t / 2 + 0.005), (t * 0.6, 0.12, 0.02), torn)
    m.box((0, -0.43, 0.05), (t * 1.05, 0.07, t * 1.7), shoe)
    return m


# name: (skin, shirt, trousers, shoe, hair, torso kw, limb thickness, claws)
ZOMBIE_BUILDS = {
    "zombie": (SKIN_DEAD[0], (0.3, 0.36, 0.5), (0.32, 0.26, 0.2), (0.15, 0.12, 0.1), (0.2, 0.16, 0.1),
               dict(torn=True), 1.0, False),
    "zombie_runner": (SKIN_DEAD[1], (0.6, 0.22, 0.18), (0.2, 0.28, 0.45), (0.8, 0.8, 0.78), (0.1, 0.08, 0.06),
                      dict(width=0.9, torn=True), 0.9, False),
    "zombie_brute": (SKIN_DEAD[2], (0.3, 0.3, 0.28), (0.25, 0.3, 0.2), (0.1, 0.1, 0.1), None,
                     dict(width=1.25, belly=1.0, torn=True), 1.35, True),
    "zombie_boss": (SKIN_DEAD[3], (0.18, 0.1, 0.1), (0.14, 0.1, 0.08), (0.08, 0.06, 0.05), None,
                    dict(width=1.3, belly=0.6, torn=True, plates=(0.85, 0.8, 0.7)), 1.4, True),
}


def write_person(kind, skin, shirt, trousers, shoe, hair=None, helmet=None, eyes=(0.75, 0.15, 0.05),
                 torso_kw=None, thick=1.0, claws=False, bare_arms=False, vest=None):
    hips(trousers, (torso_kw or {}).get("width", 1.0)).write(f"{kind}_hips")
    torso(shirt, skin, vest=vest, **(torso_kw or {})).write(f"{kind}_torso")
    head(skin, hair=hair, helmet=helmet, eyes=eyes).write(f"{kind}_head")
    upper_arm(skin if bare_arms else shirt, thick).write(f"{kind}_upperarm")
    forearm(skin, thick, claws=claws).write(f"{kind}_forearm")
    thigh(trousers, thick).write(f"{kind}_thigh")
    shin(trousers, shoe, thick, torn=skin if claws or kind.startswith("zombie") else None).write(f"{kind}_shin")


def write_humanoids():
    for name, (skin, shirt, trousers, shoe, hair, kw, thick, claws) in ZOMBIE_BUILDS.items():
        write_person(name, skin, shirt, trousers, shoe, hair=hair, torso_kw=kw, thick=thick, claws=claws,
                     bare_arms=name == "zombie_brute",
                     eyes=(0.95, 0.2, 0.05) if name == "zombie_boss" else (0.75, 0.15, 0.05))
    olive, khaki, boots, skin = (0.3, 0.36, 0.22), (0.36, 0.38, 0.28), (0.12, 0.1, 0.08), (0.78, 0.6, 0.48)
    write_person("soldier", skin, olive, khaki, boots, helmet=(0.28, 0.33, 0.2), eyes=(0.15, 0.12, 0.1),
                 vest=(0.25, 0.3, 0.2))
    rifle().write("soldier_rifle")


def rifle():
    """Held along +z, the grip at the origin."""
    m = Mesh()
    dark, wood = (0.12, 0.12, 0.12), (0.42, 0.28, 0.15)
    m.box((0, 0.04, 0.1), (0.06, 0.09, 0.45), dark)
    m.box((0, 0.05, 0.5), (0.03, 0.03, 0.4), dark)
    m.box((0, 0.02, -0.28), (0.05, 0.11, 0.3), wood, taper=0.9)
    m.box((0, -0.07, 0.12), (0.04, 0.14, 0.06), dark, pitch=15)
    m.box((0, -0.05, 0.0), (0.04, 0.1, 0.04), wood)
    return m
