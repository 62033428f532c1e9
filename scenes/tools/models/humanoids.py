"""Zombies and soldiers, one mesh per jointed part so a rig can turn them:
torso (hips and spine, origin at the middle of the body), head (origin at its
centre), arm (origin at the shoulder, hanging along -y) and leg (origin at the
hip joint, hanging along -y). Sizes are for a figure 1.9 m tall; templates
scale the parts for bigger builds."""
from toolkit import Mesh

SKIN_DEAD = [(0.45, 0.58, 0.38), (0.55, 0.6, 0.42), (0.4, 0.5, 0.36), (0.5, 0.36, 0.34)]
BLOOD = (0.45, 0.05, 0.04)


def torso(shirt, trousers, width=1.0, belly=0.0, torn=None, vest=None, plates=None):
    m = Mesh()
    w = 0.58 * width
    m.box((0, -0.24, 0), (w * 0.86, 0.2, 0.3), trousers)                       # hips
    m.box((0, 0.02, 0.0 + belly * 0.05), (w, 0.42, 0.34 + belly * 0.12), shirt, taper=1.08)  # spine and chest
    m.box((0, 0.26, 0), (w * 1.08, 0.1, 0.32), shirt)                          # shoulders
    if belly:
        m.blob((0, -0.04, 0.14), (w * 0.8, 0.36, 0.3 + belly * 0.2), shirt, sides=8, rings=4)
    if torn:
        m.box((0.08 * width, -0.02, 0.18 + belly * 0.1), (0.16, 0.2, 0.02), torn)  # a rip showing skin
        m.box((-0.12 * width, 0.12, 0.18 + belly * 0.1), (0.1, 0.08, 0.02), BLOOD)
    if vest:
        m.box((0, 0.04, 0), (w * 1.04, 0.36, 0.38), vest)
        m.box((0.12, 0.06, 0.2), (0.12, 0.12, 0.04), tuple(c * 0.8 for c in vest))
        m.box((-0.12, 0.06, 0.2), (0.12, 0.12, 0.04), tuple(c * 0.8 for c in vest))
    if plates:
        for i, x in enumerate((-0.22, 0, 0.22)):
            m.prism((x * width, 0.34, -0.12), 0.06, 0.22, plates, sides=4, top=0.0)
    m.box((0, 0.35, 0), (0.14, 0.1, 0.14), torn or shirt)                      # neck
    return m


def head(skin, hair=None, helmet=None, eyes=(0.8, 0.1, 0.05), jaw=True):
    m = Mesh()
    m.blob((0, 0, 0), (0.3, 0.34, 0.32), skin, sides=8, rings=5)
    if jaw:
        m.box((0, -0.12, 0.05), (0.2, 0.08, 0.18), tuple(c * 0.85 for c in skin))
    m.box((-0.065, 0.02, 0.155), (0.06, 0.04, 0.02), eyes)
    m.box((0.065, 0.02, 0.155), (0.06, 0.04, 0.02), eyes)
    m.box((0, -0.03, 0.165), (0.04, 0.06, 0.03), tuple(c * 0.9 for c in skin))  # nose
    if hair:
        m.blob((0, 0.1, -0.02), (0.31, 0.16, 0.32), hair, sides=8, rings=3)
    if helmet:
        m.blob((0, 0.08, 0), (0.38, 0.26, 0.4), helmet, sides=9, rings=4)
        m.box((0, 0.02, 0), (0.4, 0.03, 0.42), tuple(c * 0.8 for c in helmet))   # brim
        m.box((0, -0.1, 0.1), (0.24, 0.02, 0.02), (0.1, 0.1, 0.08))            # chin strap
    return m


def arm(sleeve, skin, length=0.62, thickness=1.0, claws=False):
    m = Mesh()
    t = 0.15 * thickness
    m.box((0, -length * 0.25, 0), (t * 1.1, length * 0.5, t * 1.1), sleeve)
    m.box((0, -length * 0.7, 0), (t * 0.9, length * 0.42, t * 0.9), skin)
    m.box((0, -length * 0.96, 0.01), (t * 0.8, length * 0.12, t), tuple(c * 0.9 for c in skin))
    if claws:
        m.prism((0, -length * 1.06, 0.02), 0.05, 0.08, (0.85, 0.8, 0.7), sides=4, top=0.0, pitch=180)
    return m


def leg(trousers, shoe, length=0.85, thickness=1.0, torn=None):
    m = Mesh()
    t = 0.2 * thickness
    m.box((0, -length * 0.25, 0), (t, length * 0.5, t * 1.05), trousers)
    m.box((0, -length * 0.7, 0), (t * 0.86, length * 0.42, t * 0.9), trousers)
    if torn:
        m.box((0, -length * 0.78, t * 0.46), (t * 0.6, length * 0.16, 0.02), torn)
    m.box((0, -length * 0.96, 0.05), (t * 0.95, length * 0.09, t * 1.5), shoe)
    return m


# name: (skin, shirt, trousers, shoe, hair, torso kw, limb thickness, claws)
ZOMBIE_BUILDS = {
    "zombie": (SKIN_DEAD[0], (0.3, 0.36, 0.5), (0.32, 0.26, 0.2), (0.15, 0.12, 0.1), (0.2, 0.16, 0.1),
               dict(torn=SKIN_DEAD[0]), 1.0, False),
    "zombie_runner": (SKIN_DEAD[1], (0.6, 0.22, 0.18), (0.2, 0.28, 0.45), (0.8, 0.8, 0.78), (0.1, 0.08, 0.06),
                      dict(width=0.9, torn=SKIN_DEAD[1]), 0.9, False),
    "zombie_brute": (SKIN_DEAD[2], (0.3, 0.3, 0.28), (0.25, 0.3, 0.2), (0.1, 0.1, 0.1), None,
                     dict(width=1.25, belly=1.0, torn=SKIN_DEAD[2]), 1.35, True),
    "zombie_boss": (SKIN_DEAD[3], (0.18, 0.1, 0.1), (0.14, 0.1, 0.08), (0.08, 0.06, 0.05), None,
                    dict(width=1.3, belly=0.6, torn=(0.6, 0.15, 0.1), plates=(0.85, 0.8, 0.7)), 1.4, True),
}


def write_humanoids():
    for name, (skin, shirt, trousers, shoe, hair, kw, thick, claws) in ZOMBIE_BUILDS.items():
        torso(shirt, trousers, **kw).write(f"{name}_torso")
        head(skin, hair=hair, eyes=(0.95, 0.2, 0.05) if name == "zombie_boss" else (0.75, 0.15, 0.05)).write(f"{name}_head")
        arm(shirt if name != "zombie_brute" else skin, skin, thickness=thick, claws=claws).write(f"{name}_arm")
        leg(trousers, shoe, thickness=thick, torn=skin).write(f"{name}_leg")
    olive, khaki, boots, skin = (0.3, 0.36, 0.22), (0.42, 0.4, 0.3), (0.12, 0.1, 0.08), (0.78, 0.6, 0.48)
    torso(olive, khaki, vest=(0.25, 0.3, 0.2)).write("soldier_torso")
    head(skin, helmet=(0.28, 0.33, 0.2), eyes=(0.15, 0.12, 0.1)).write("soldier_head")
    arm(olive, skin).write("soldier_arm")
    leg(khaki, boots).write("soldier_leg")
    rifle().write("soldier_rifle")


def rifle():
    """Held along +z, grip at the origin."""
    m = Mesh()
    dark, wood = (0.12, 0.12, 0.12), (0.42, 0.28, 0.15)
    m.box((0, 0.04, 0.1), (0.06, 0.09, 0.45), dark)
    m.box((0, 0.05, 0.5), (0.03, 0.03, 0.4), dark, )
    m.box((0, 0.02, -0.28), (0.05, 0.11, 0.3), wood, taper=0.9)
    m.box((0, -0.07, 0.12), (0.04, 0.14, 0.06), dark, pitch=15)
    m.box((0, -0.05, 0.0), (0.04, 0.1, 0.04), wood)
    return m
