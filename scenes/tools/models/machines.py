"""The cars (a painted shell tinted by the material's colour, unpainted trim,
and one wheel mesh) and the four mounted guns (body and barrel)."""
from toolkit import Mesh

PAINT = (1, 1, 1)  # tinted by the material's colour
GLASS = (0.16, 0.22, 0.3)
CHROME = (0.7, 0.72, 0.75)
RUBBER = (0.07, 0.07, 0.07)
HEAD = (1.0, 0.95, 0.7)
TAIL = (0.85, 0.08, 0.05)

# name: length, width, body height, cabin (height, length, offset, taper), extras
CARS = {
    "car0": dict(length=4.0, width=1.8, body=0.55, cabin=(0.5, 2.0, -0.2, 0.78)),                    # saloon
    "car1": dict(length=4.2, width=1.9, body=0.45, cabin=(0.38, 1.7, -0.3, 0.7), spoiler=True),      # coupe
    "car2": dict(length=4.4, width=1.95, body=0.7, cabin=(0.62, 2.4, -0.35, 0.92), rollbar=True),    # off-roader
    "car3": dict(length=4.8, width=1.95, body=0.6, cabin=(0.55, 1.6, 0.5, 0.85), bed=True),          # pick-up
}


def car(length, width, body, cabin, spoiler=False, rollbar=False, bed=False):
    paint, trim = Mesh(), Mesh()
    hl, hw = length / 2, width / 2
    floor = 0.35
    paint.box((0, floor + body / 2, 0), (width, body, length))
    paint.box((0, floor + body - 0.02, hl - 0.55), (width * 0.96, 0.08, 1.0), PAINT, pitch=4)  # bonnet
    ch, cl, cz, taper = cabin
    paint.box((0, floor + body + ch / 2, cz), (width * 0.86, ch, cl), PAINT, taper=taper)
    # Glass on every side of the cabin, just proud of it.
    trim.box((0, floor + body + ch * 0.5, cz + cl / 2 * (1 + taper) / 2 + 0.01), (width * 0.74, ch * 0.7, 0.04), GLASS,
             pitch=-25)
    trim.box((0, floor + body + ch * 0.5, cz - cl / 2 * (1 + taper) / 2 - 0.01), (width * 0.7, ch * 0.65, 0.04), GLASS,
             pitch=25)
    for side in (-1, 1):
        trim.box((side * width * 0.43 * (1 + taper) / 2, floor + body + ch * 0.5, cz), (0.04, ch * 0.62, cl * 0.8), GLASS)
        trim.box((side * (hw - 0.32), floor + body * 0.65, hl + 0.01), (0.36, 0.14, 0.04), HEAD)
        trim.box((side * (hw - 0.25), floor + body * 0.7, -hl - 0.01), (0.3, 0.12, 0.04), TAIL)
        trim.box((side * (hw + 0.02), floor + 0.12, 0), (0.05, 0.12, length * 0.5), RUBBER)  # sills
    trim.box((0, floor + 0.12, hl + 0.04), (width * 0.98, 0.16, 0.1), RUBBER)       # bumpers
    trim.box((0, floor + 0.12, -hl - 0.04), (width * 0.98, 0.16, 0.1), RUBBER)
    trim.box((0, floor + body * 0.45, hl + 0.02), (width * 0.4, body * 0.3, 0.03), (0.1, 0.1, 0.1))  # grille
    if spoiler:
        trim.box((0, floor + body + 0.28, -hl + 0.2), (width * 0.92, 0.05, 0.35), RUBBER)
        for side in (-1, 1):
            trim.box((side * width * 0.35, floor + body + 0.13, -hl + 0.2), (0.05, 0.26, 0.12), RUBBER)
    if rollbar:
        trim.box((0, floor + body + ch + 0.12, cz), (width * 0.8, 0.07, 0.07), RUBBER)
        for side in (-1, 1):
            trim.box((side * width * 0.55, floor + body + ch * 0.5 + 0.05, hl - 0.2), (0.08, 0.08, 0.3), CHROME)
        trim.prism((0, floor + body + 0.1, -hl - 0.18), 0.34, 0.22, RUBBER, sides=10, pitch=90)  # spare wheel
    if bed:
        trim.box((0, floor + body + 0.02, -hl + 0.9), (width * 0.9, 0.05, 1.6), (0.15, 0.15, 0.15))
        for side in (-1, 1):
            paint.box((side * (hw - 0.04), floor + body + 0.15, -hl + 0.9), (0.08, 0.3, 1.7))
        paint.box((0, floor + body + 0.15, -hl + 0.06), (width, 0.3, 0.08))
    return paint, trim


def wheel():
    m = Mesh()
    m.prism((0, 0, 0), 0.36, 0.26, RUBBER, sides=12, roll=90)
    m.prism((0.1, 0, 0), 0.22, 0.08, CHROME, sides=10, roll=90)
    m.prism((-0.1, 0, 0), 0.22, 0.08, CHROME, sides=10, roll=90)
    m.prism((0.15, 0, 0), 0.06, 0.04, (0.3, 0.3, 0.32), sides=6, roll=90)
    m.prism((-0.15, 0, 0), 0.06, 0.04, (0.3, 0.3, 0.32), sides=6, roll=90)
    return m


GUN_METAL = (0.22, 0.23, 0.24)
GUN_DARK = (0.1, 0.1, 0.11)
OLIVE = (0.3, 0.34, 0.22)
BRASS = (0.75, 0.6, 0.25)


def gun_body(kind):
    """Sized over the gun templates' 0.5 x 0.3 x 0.6 body, muzzles along +z."""
    m = Mesh()
    m.box((0, 0, 0), (0.42, 0.28, 0.62), OLIVE if kind in (0, 2) else GUN_METAL, taper=0.92)
    m.box((0, 0.17, -0.05), (0.2, 0.06, 0.4), GUN_DARK)                                 # top cover
    m.box((0, 0.24, 0.12), (0.03, 0.08, 0.03), GUN_DARK)                                 # front sight
    m.box((0, 0.23, -0.2), (0.08, 0.05, 0.03), GUN_DARK)                                 # rear sight
    for side in (-1, 1):
        m.box((side * 0.14, -0.02, -0.4), (0.04, 0.04, 0.22), GUN_DARK)                  # spade grips
        m.box((side * 0.14, -0.04, -0.5), (0.05, 0.16, 0.05), (0.2, 0.14, 0.08))
    if kind == 0:  # twin machine gun: an ammunition box each side with a belt
        for side in (-1, 1):
            m.box((side * 0.33, -0.02, -0.02), (0.2, 0.24, 0.34), OLIVE)
            m.box((side * 0.33, 0.11, -0.02), (0.22, 0.03, 0.36), GUN_DARK)
            m.box((side * 0.23, 0.05, 0.05), (0.06, 0.04, 0.22), BRASS)
    elif kind == 1:  # single heavy gun: a drum and a shield
        m.prism((0, -0.24, 0.0), 0.17, 0.2, GUN_DARK, sides=10, roll=90)
        m.box((0, 0.05, 0.36), (0.7, 0.5, 0.04), OLIVE)
    elif kind == 2:  # flamer: fuel tanks behind
        for side in (-1, 1):
            m.prism((side * 0.3, 0.0, -0.15), 0.11, 0.5, (0.6, 0.2, 0.1), sides=8, pitch=90)
        m.box((0, -0.1, 0.25), (0.12, 0.08, 0.2), BRASS)
    else:  # rotary gun: a big ammunition box and a motor
        m.box((0.36, -0.04, -0.05), (0.28, 0.3, 0.42), (0.35, 0.3, 0.18))
        m.box((0.22, 0.0, 0.1), (0.08, 0.05, 0.3), BRASS)
        m.prism((0, 0.0, 0.34), 0.15, 0.1, GUN_DARK, sides=10, pitch=90)
    return m


def gun_barrel():
    """Along y, 0.7 long, centred: the gun templates turn their barrels to point along +z."""
    m = Mesh()
    m.prism((0, 0, 0), 0.04, 0.7, GUN_DARK, sides=8)
    m.prism((0, -0.25, 0), 0.06, 0.18, GUN_METAL, sides=8)     # cooling jacket
    m.prism((0, 0.33, 0), 0.055, 0.07, GUN_METAL, sides=6)     # muzzle brake
    return m


def aircraft():
    """The flight scene's aircraft: nose along +z, the wings' chord centred at the origin."""
    m = Mesh()
    white, red, dark, glass = (0.85, 0.87, 0.9), (0.8, 0.2, 0.15), (0.25, 0.27, 0.3), (0.2, 0.35, 0.55)
    m.box((0, 0, 0.3), (1.3, 1.3, 5.2), white, taper=0.92)                       # fuselage
    m.box((0, 0.05, -3.2), (0.9, 0.9, 2.4), white, taper=0.5)                    # tail cone
    m.prism((0, 0, 3.3), 0.68, 0.9, dark, sides=10, top=0.55, pitch=90)           # cowling
    m.prism((0, 0, 3.85), 0.2, 0.3, (0.7, 0.7, 0.72), sides=8, top=0.05, pitch=90)  # spinner
    m.blob((0, 0.72, 1.1), (0.85, 0.65, 2.1), glass, sides=8, rings=4)            # canopy
    m.box((0, 0.2, 0), (12, 0.14, 2.0), red)                                      # wing
    for x in (-5.6, 5.6):
        m.box((x, 0.2, 0), (0.8, 0.16, 2.02), white)                             # wing tips
    m.box((0, 0.66, 0), (1.32, 0.1, 5.2), red)                                    # spine stripe
    m.box((0, 0.3, -4.2), (4.2, 0.1, 1.5), red)                                   # tailplane
    m.box((0, 1.2, -4.1), (0.1, 1.6, 1.3), red, taper=0.6)                        # fin
    for x in (-1.5, 1.5):
        m.box((x, -0.25, -0.4), (0.08, 0.5, 0.12), dark)                         # main gear struts
    m.box((0, -0.25, 2.8), (0.08, 0.5, 0.1), dark)
    return m


def propeller():
    m = Mesh()
    m.box((0, 0, 0), (2.4, 0.18, 0.05), (0.12, 0.12, 0.12))
    m.box((1.1, 0, 0.01), (0.2, 0.19, 0.05), (0.9, 0.75, 0.2))
    m.box((-1.1, 0, 0.01), (0.2, 0.19, 0.05), (0.9, 0.75, 0.2))
    return m


def air_bomb():
    """Nose along +z."""
    m = Mesh()
    olive = (0.3, 0.33, 0.3)
    m.prism((0, 0, 0.1), 0.2, 1.2, olive, sides=10, pitch=90)
    m.prism((0, 0, 0.9), 0.2, 0.4, olive, sides=10, top=0.05, pitch=90)
    m.prism((0, 0, -0.65), 0.2, 0.3, olive, sides=10, top=0.08, pitch=-90)
    m.box((0, 0, -0.85), (0.7, 0.05, 0.3), (0.25, 0.28, 0.25))
    m.box((0, 0, -0.85), (0.05, 0.7, 0.3), (0.25, 0.28, 0.25))
    m.box((0, 0, 0.5), (0.42, 0.42, 0.06), (0.85, 0.75, 0.2))
    return m


def air_rocket():
    """Nose along +z."""
    m = Mesh()
    m.prism((0, 0, 0), 0.15, 1.8, (0.85, 0.85, 0.8), sides=8, pitch=90)
    m.prism((0, 0, 1.1), 0.15, 0.4, (0.8, 0.15, 0.1), sides=8, top=0.02, pitch=90)
    for r in (0, 90):
        m.box((0, 0, -0.8), (0.55, 0.04, 0.3), (0.3, 0.3, 0.32), roll=r)
    return m


def write_machines():
    for name, shape in CARS.items():
        paint, trim = car(**shape)
        paint.write(f"{name}_paint")
        trim.write(f"{name}_trim")
    wheel().write("car_wheel")
    for k in range(4):
        gun_body(k).write(f"gun{k}_body")
    gun_barrel().write("gun_barrel")
    aircraft().write("aircraft")
    propeller().write("aircraft_propeller")
    air_bomb().write("air_bomb")
    air_rocket().write("air_rocket")
