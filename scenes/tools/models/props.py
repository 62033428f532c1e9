"""The places' pieces: buildings, walls, fences, trees, rocks, barrels, crates,
roads and the odds and ends that make an arena a town, a farm or a depot.
Origins sit on the ground at the piece's middle."""
import math

from toolkit import Mesh

WOOD = (0.5, 0.36, 0.22)
DARK_WOOD = (0.32, 0.22, 0.14)
CONCRETE = (0.6, 0.6, 0.57)
BRICK = (0.6, 0.3, 0.22)
ROOF = (0.45, 0.2, 0.15)
GLASS = (0.2, 0.28, 0.36)
LIT_GLASS = (1.0, 0.85, 0.5)
LEAF = (0.25, 0.45, 0.2)
PINE = (0.15, 0.35, 0.22)
BARK = (0.35, 0.25, 0.16)
ROCK = (0.5, 0.5, 0.48)
ASPHALT = (0.2, 0.2, 0.22)
PAINT_WHITE = (0.9, 0.9, 0.85)
PAINT_YELLOW = (0.9, 0.75, 0.2)
METAL = (0.45, 0.47, 0.5)


def windows(m, width, depth, floors, floor_height, lit=False):
    for f in range(floors):
        y = 1.4 + f * floor_height
        for side in (-1, 1):
            count = max(1, int(width / 2.2))
            for i in range(count):
                x = (i - (count - 1) / 2) * (width / count)
                colour = LIT_GLASS if lit and (i + f) % 3 == 0 else GLASS
                m.box((x, y, side * (depth / 2 + 0.02)), (0.9, 1.1, 0.06), colour)
                m.box((x, y - 0.62, side * (depth / 2 + 0.06)), (1.1, 0.1, 0.12), PAINT_WHITE)


def house(wall=(0.82, 0.76, 0.62), roof=ROOF, width=8, depth=6, floors=2, lit=False):
    m = Mesh()
    h = floors * 3.0
    m.box((0, h / 2, 0), (width, h, depth), wall)
    m.box((0, 0.25, 0), (width + 0.2, 0.5, depth + 0.2), CONCRETE)
    # A gable roof: a three-sided prism lying along x, its ridge up, flattened.
    r = (depth + 0.6) / 1.732
    m.prism((0, h + r * 0.225, 0), r, width + 0.6, roof, sides=3, roll=90, turn=-60, squash=(0.45, 1))
    m.box((width * 0.25, h + 1.2, depth * 0.15), (0.6, 2.2, 0.6), BRICK)   # chimney
    m.box((0, 1.1, depth / 2 + 0.03), (1.1, 2.2, 0.08), DARK_WOOD)          # door
    windows(m, width, depth, floors, 3.0, lit)
    return m


def shop(wall=(0.7, 0.72, 0.76), sign=(0.8, 0.2, 0.15), width=10, depth=7, lit=False):
    m = Mesh()
    m.box((0, 2.2, 0), (width, 4.4, depth), wall)
    m.box((0, 4.6, 0), (width + 0.3, 0.4, depth + 0.3), CONCRETE)
    m.box((0, 1.3, depth / 2 + 0.03), (width * 0.7, 2.0, 0.06), LIT_GLASS if lit else GLASS)  # shop window
    m.box((0, 3.3, depth / 2 + 0.3), (width * 0.8, 0.8, 0.2), sign)
    m.box((0, 2.6, depth / 2 + 0.7), (width * 0.9, 0.1, 1.4), sign, pitch=-12)  # awning
    return m


def barn():
    m = Mesh()
    m.box((0, 2.5, 0), (9, 5, 12), (0.62, 0.16, 0.12))
    m.prism((0, 5 + 5.4 * 0.3, 0), 5.4, 12.4, (0.3, 0.3, 0.32), sides=3, pitch=90, turn=-30, squash=(1, 0.6))
    m.box((0, 2, 6.03), (4, 4, 0.1), (0.85, 0.82, 0.75))
    m.box((0, 2, 6.09), (3.6, 3.6, 0.08), (0.55, 0.13, 0.1))
    m.box((0, 2, 6.12), (0.25, 5, 0.06), (0.85, 0.82, 0.75), roll=42)
    m.box((0, 2, 6.12), (0.25, 5, 0.06), (0.85, 0.82, 0.75), roll=-42)
    return m


def warehouse(colour=(0.55, 0.58, 0.6)):
    m = Mesh()
    m.box((0, 3.5, 0), (16, 7, 10), colour)
    for i in range(9):
        m.box((-7.2 + i * 1.8, 3.5, 5.02), (0.18, 7, 0.08), tuple(c * 0.85 for c in colour))
    m.box((0, 7.3, 0), (16.4, 0.6, 10.4), (0.4, 0.42, 0.44))
    m.box((-3, 2.2, 5.05), (4.5, 4.4, 0.06), (0.35, 0.37, 0.4))
    m.box((4.5, 5.5, 5.05), (3, 0.9, 0.06), GLASS)
    return m


def container():
    m = Mesh()
    m.box((0, 1.3, 0), (2.4, 2.6, 6), (1, 1, 1))
    for i in range(13):
        m.box((1.22, 1.3, -2.8 + i * 0.47), (0.06, 2.4, 0.12), (0.85, 0.85, 0.85))
        m.box((-1.22, 1.3, -2.8 + i * 0.47), (0.06, 2.4, 0.12), (0.85, 0.85, 0.85))
    m.box((0, 1.3, 3.02), (2.3, 2.5, 0.06), (0.8, 0.8, 0.8))
    return m


def brick_wall(length=4):
    m = Mesh()
    m.box((0, 1.2, 0), (length, 2.4, 0.4), BRICK)
    m.box((0, 2.48, 0), (length + 0.1, 0.16, 0.5), CONCRETE)
    for x in (-length / 2, length / 2):
        m.box((x, 1.3, 0), (0.55, 2.6, 0.55), tuple(c * 0.85 for c in BRICK))
    return m


def fence(length=4):
    m = Mesh()
    for i in range(3):
        m.box((-length / 2 + i * length / 2, 0.6, 0), (0.14, 1.2, 0.14), DARK_WOOD)
    for y in (0.45, 0.95):
        m.box((0, y, 0), (length, 0.12, 0.05), WOOD)
    return m


def pine(seed=0):
    m = Mesh()
    m.prism((0, 0.8, 0), 0.2, 1.6, BARK, sides=6, top=0.14)
    for i, (y, r) in enumerate(((2.0, 1.6), (3.2, 1.25), (4.3, 0.85))):
        shade = tuple(c * (0.9 + 0.08 * i) for c in PINE)
        m.prism((0, y, 0), r, 1.8, shade, sides=7, top=0.0, yaw=seed * 17 + i * 20)
    return m


def broadleaf(seed=0):
    m = Mesh()
    m.prism((0, 1.2, 0), 0.22, 2.4, BARK, sides=6, top=0.16)
    m.blob((0, 3.4, 0), (3.0, 2.6, 3.0), LEAF, sides=8, rings=4, jitter=0.35, seed=seed + 3)
    m.blob((0.7, 2.9, 0.4), (1.8, 1.5, 1.8), tuple(c * 1.1 for c in LEAF), sides=7, rings=4, jitter=0.3, seed=seed + 7)
    return m


def dead_tree():
    m = Mesh()
    m.prism((0, 1.6, 0), 0.2, 3.2, (0.25, 0.2, 0.16), sides=6, top=0.08)
    m.prism((0.5, 2.6, 0), 0.07, 1.4, (0.25, 0.2, 0.16), sides=5, top=0.03, roll=-45)
    m.prism((-0.4, 2.1, 0.2), 0.06, 1.1, (0.25, 0.2, 0.16), sides=5, top=0.03, roll=50)
    return m


def rock(seed=1, size=(1.6, 1.0, 1.3)):
    m = Mesh()
    m.blob((0, size[1] * 0.35, 0), size, ROCK, sides=7, rings=4, jitter=0.45, seed=seed)
    return m


def barrel(colour=(0.65, 0.15, 0.1)):
    m = Mesh()
    m.prism((0, 0.45, 0), 0.3, 0.9, colour, sides=10)
    for y in (0.2, 0.7):
        m.prism((0, y, 0), 0.315, 0.05, tuple(c * 0.7 for c in colour), sides=10)
    m.prism((0.12, 0.91, 0.05), 0.05, 0.03, METAL, sides=6)
    return m


def crate():
    """1 x 1 x 1 on its middle: the crate templates scale it."""
    m = Mesh()
    m.box((0, 0, 0), (1, 1, 1), WOOD)
    for s in (-1, 1):
        for axis in range(3):
            size = [1.04, 1.04, 1.04]
            size[axis] = 0.04
            at = [0, 0, 0]
            at[axis] = s * 0.5
            edge = list(size)
            edge[(axis + 1) % 3] = 0.12
            m.box(tuple(at), tuple(edge), DARK_WOOD)
            m.box(tuple(at), tuple(size[:(axis + 2) % 3] + [0.12] + size[(axis + 2) % 3 + 1:]), DARK_WOOD)
    return m


def road(length=10, width=8):
    m = Mesh()
    m.box((0, 0.02, 0), (width, 0.04, length), ASPHALT)
    for x in (-width / 2 + 0.3, width / 2 - 0.3):
        m.box((x, 0.045, 0), (0.15, 0.01, length), PAINT_WHITE)
    for i in range(int(length / 2.5)):
        m.box((0, 0.045, -length / 2 + 1.25 + i * 2.5), (0.15, 0.01, 1.2), PAINT_YELLOW)
    return m


def sandbags(length=3):
    m = Mesh()
    n = int(length / 0.6)
    for row in range(3):
        for i in range(n - row % 2):
            x = (i - (n - 1 - row % 2) / 2) * 0.6
            m.blob((x, 0.15 + row * 0.24, 0), (0.62, 0.28, 0.42), (0.55, 0.5, 0.36), sides=6, rings=3)
    return m


def tent(colour=(0.36, 0.4, 0.26)):
    m = Mesh()
    m.prism((0, 0.9, 0), 1.8, 4.0, colour, sides=3, pitch=90, turn=-30)
    m.box((0, 0.7, 2.02), (0.9, 1.3, 0.05), tuple(c * 0.6 for c in colour))
    return m


def lamp_post():
    m = Mesh()
    m.prism((0, 2.2, 0), 0.08, 4.4, (0.15, 0.15, 0.16), sides=6)
    m.box((0.45, 4.35, 0), (1.0, 0.08, 0.08), (0.15, 0.15, 0.16))
    m.box((0.9, 4.25, 0), (0.4, 0.15, 0.25), LIT_GLASS)
    return m


def wreck():
    m = Mesh()
    burnt, rust = (0.16, 0.13, 0.11), (0.4, 0.22, 0.12)
    m.box((0, 0.6, 0), (1.8, 0.55, 4.0), rust, yaw=3)
    m.box((0, 1.1, -0.3), (1.5, 0.45, 1.9), burnt, taper=0.8)
    for x, z in ((-0.9, 1.3), (0.9, 1.3), (-0.9, -1.3)):
        m.prism((x, 0.3, z), 0.3, 0.22, (0.08, 0.08, 0.08), sides=8, roll=90)
    return m


def hay_bale():
    m = Mesh()
    m.prism((0, 0.6, 0), 0.6, 1.2, (0.8, 0.68, 0.35), sides=10, roll=90)
    return m


def fuel_tank():
    m = Mesh()
    m.prism((0, 3, 0), 3, 6, (0.82, 0.82, 0.78), sides=14)
    m.prism((0, 6.1, 0), 3.05, 0.2, (0.6, 0.6, 0.58), sides=14, top=2.0)
    m.box((3.0, 3, 0), (0.1, 6, 0.5), METAL)
    return m


def barrier(length=3):
    m = Mesh()
    m.box((0, 0.2, 0), (length, 0.4, 0.6), CONCRETE)
    m.box((0, 0.6, 0), (length, 0.5, 0.25), CONCRETE, taper=0.8)
    m.box((0, 0.5, 0.2), (length * 0.3, 0.12, 0.1), (0.85, 0.25, 0.1))
    return m


def watch_tower():
    m = Mesh()
    for x in (-1, 1):
        for z in (-1, 1):
            m.box((x, 2.5, z), (0.2, 5, 0.2), DARK_WOOD)
    m.box((0, 5.1, 0), (2.8, 0.2, 2.8), WOOD)
    m.box((0, 5.6, 1.35), (2.8, 0.8, 0.1), WOOD)
    m.box((0, 5.6, -1.35), (2.8, 0.8, 0.1), WOOD)
    m.prism((0, 7.0, 0), 2.2, 1.0, ROOF, sides=4, top=0.0, yaw=45)
    return m


def write_props():
    house().write("house")
    house(wall=(0.72, 0.8, 0.82), roof=(0.25, 0.3, 0.4), width=7, depth=6, floors=1).write("cottage")
    house(wall=(0.5, 0.45, 0.42), roof=(0.2, 0.18, 0.18), lit=True).write("house_night")
    shop().write("shop_front")
    barn().write("barn")
    warehouse().write("warehouse")
    container().write("container")
    brick_wall().write("brick_wall")
    fence().write("fence")
    pine().write("tree_pine")
    broadleaf().write("tree_round")
    dead_tree().write("tree_dead")
    rock(1).write("rock")
    rock(5, (2.6, 1.4, 2.0)).write("rock_big")
    barrel().write("barrel_red")
    barrel((0.25, 0.35, 0.25)).write("barrel_green")
    crate().write("crate")
    road().write("road")
    sandbags().write("sandbags")
    tent().write("tent")
    lamp_post().write("lamp_post")
    wreck().write("wreck")
    hay_bale().write("hay_bale")
    fuel_tank().write("fuel_tank")
    barrier().write("barrier")
    watch_tower().write("watch_tower")
