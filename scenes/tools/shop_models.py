"""The shop's and the garage's display models (cars and guns), written as templates."""
from scene_parts import mesh, write_template

WHEEL_COLOUR = (0.08, 0.08, 0.08, 1)


def car_model(name, colour, length=4.0, width=1.8, cabin=0.45, cabin_len=2.0, spoiler=False, stripe=None):
    r, g, b = colour
    half_l, half_w = length / 2, width / 2
    parts = [mesh("Body", "box", (0, 0.55, 0), (width, 0.5, length), (r, g, b, 1)),
             mesh("Cabin", "box", (0, 0.8 + cabin / 2, -0.15), (width * 0.82, cabin, cabin_len), (r * 0.6, g * 0.6, b * 0.6, 1)),
             mesh("Windscreen", "box", (0, 0.8 + cabin / 2, cabin_len / 2 - 0.13), (width * 0.78, cabin * 0.8, 0.05),
                  (0.55, 0.75, 0.9, 0.8))]
    for i, (x, z) in enumerate([(-half_w, half_l - 0.7), (half_w, half_l - 0.7), (-half_w, -half_l + 0.7), (half_w, -half_l + 0.7)]):
        parts.append(mesh(f"Wheel{i}", "cylinder", (x, 0.35, z), (0.7, 0.12, 0.7), WHEEL_COLOUR, rotation=(0, 0, 90)))
    if spoiler:
        parts.append(mesh("Spoiler", "box", (0, 1.05, -half_l + 0.2), (width * 0.9, 0.08, 0.35), (0.1, 0.1, 0.1, 1)))
    if stripe:
        parts.append(mesh("Stripe", "box", (0, 0.81, 0.3), (0.35, 0.02, length * 0.9), (*stripe, 1)))
    for side in (-1, 1):
        parts.append(mesh(f"Light{side + 1}", "box", (side * (half_w - 0.3), 0.6, half_l), (0.35, 0.15, 0.04), (1, 0.95, 0.7, 1)))
    return {"name": name, "children": parts}


# The shop's four cars, as the levels spawn them (car 0 is free).
SHOP_CARS = [dict(colour=(0.2, 0.35, 0.7)),
             dict(colour=(0.75, 0.15, 0.1), spoiler=True),
             dict(colour=(0.15, 0.55, 0.25), length=4.6, cabin=0.6, cabin_len=2.6),
             dict(colour=(0.9, 0.75, 0.1), spoiler=True, stripe=(0.1, 0.1, 0.1))]

# The garage's ten cars, cheapest first.
GARAGE_CARS = [dict(colour=(0.55, 0.55, 0.58)),
               dict(colour=(0.85, 0.85, 0.9), stripe=(0.2, 0.3, 0.8)),
               dict(colour=(0.3, 0.2, 0.15), length=4.4, cabin=0.6, cabin_len=2.4),
               dict(colour=(0.1, 0.4, 0.6)),
               dict(colour=(0.6, 0.1, 0.5), spoiler=True),
               dict(colour=(0.2, 0.6, 0.55), length=3.6, cabin_len=1.6),
               dict(colour=(0.9, 0.45, 0.1), spoiler=True, stripe=(0.1, 0.1, 0.1)),
               dict(colour=(0.15, 0.15, 0.18), spoiler=True, stripe=(0.9, 0.1, 0.1)),
               dict(colour=(0.8, 0.1, 0.1), length=4.4, spoiler=True, stripe=(1, 1, 1)),
               dict(colour=(0.95, 0.8, 0.2), length=4.6, cabin=0.35, spoiler=True, stripe=(0.1, 0.1, 0.1))]


def gun_model(name, length, colour, barrels=1, magazine=True, scope=False):
    r, g, b = colour
    parts = [mesh("Receiver", "box", (0, 0, 0), (0.22, 0.28, 0.9), (r, g, b, 1)),
             mesh("Stock", "box", (0, -0.05, -0.7), (0.16, 0.24, 0.55), (r * 0.6, g * 0.5, b * 0.4, 1)),
             mesh("Grip", "box", (0, -0.25, -0.2), (0.14, 0.3, 0.14), (0.1, 0.1, 0.1, 1), rotation=(-15, 0, 0))]
    for i in range(barrels):
        x = (i - (barrels - 1) / 2) * 0.09
        parts.append(mesh(f"Barrel{i}", "cylinder", (x, 0.05, 0.45 + length / 2), (0.07, length / 2, 0.07),
                          (0.15, 0.15, 0.15, 1), rotation=(90, 0, 0)))
    if magazine:
        parts.append(mesh("Magazine", "box", (0, -0.3, 0.15), (0.12, 0.35, 0.18), (0.2, 0.2, 0.2, 1)))
    if scope:
        parts.append(mesh("Scope", "cylinder", (0, 0.22, 0.05), (0.09, 0.25, 0.09), (0.05, 0.05, 0.05, 1), rotation=(90, 0, 0)))
    # Tagged so a run can tell which gun the shop's stand carries.
    return {"name": name, "tag": "ShopGun", "children": parts}


SHOP_GUNS = [dict(length=0.6, colour=(0.35, 0.3, 0.25)),
             dict(length=0.9, colour=(0.3, 0.35, 0.3), scope=True),
             dict(length=0.8, colour=(0.25, 0.25, 0.3), barrels=2),
             dict(length=1.1, colour=(0.4, 0.3, 0.15), barrels=3, scope=True)]


def write_models():
    for i, c in enumerate(SHOP_CARS):
        write_template(f"shop_car{i}", car_model(f"ShopCar{i}", **c))
    for i, c in enumerate(GARAGE_CARS):
        write_template(f"shop_garage_car{i}", car_model(f"GarageCar{i}", **c))
    for i, g in enumerate(SHOP_GUNS):
        write_template(f"shop_gun{i}", gun_model(f"ShopGun{i}", **g))
