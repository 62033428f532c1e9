"""The shop's and the garage's display models (cars and guns), written as templates."""
from scene_parts import mesh, write_template

WHEEL_COLOUR = (0.08, 0.08, 0.08, 1)


# The shapes of models/machines.py with their own lengths: a car's look picks one.
# (length, body height)
CAR_SHAPES = {"car0": (4.0, 0.55), "car1": (4.2, 0.45), "car2": (4.4, 0.7), "car3": (4.8, 0.6)}


def car_shape(length, cabin, spoiler):
    if length >= 4.6:
        return "car3"      # the pick-up
    if cabin >= 0.6:
        return "car2"      # the off-roader
    if spoiler:
        return "car1"      # the coupe
    return "car0"          # the saloon


def car_model(name, colour, length=4.0, width=1.8, cabin=0.45, cabin_len=2.0, spoiler=False, stripe=None):
    """A car of the models: Body is the painted shell (its colour is the paint, which
    the wreck's burn darkens), Trim the glass, lights and bumpers, Wheel0..3 the wheels."""
    shape = car_shape(length, cabin, spoiler)
    shape_length, body = CAR_SHAPES[shape]
    stretch = (width / 1.8, 1, length / shape_length)
    half_l, half_w = length / 2, width / 2
    parts = [mesh("Body", f"{shape}_paint", (0, 0, 0), stretch, (*colour, 1)),
             mesh("Trim", f"{shape}_trim", (0, 0, 0), stretch, (1, 1, 1, 1))]
    for i, (x, z) in enumerate([(-half_w, half_l - 0.7), (half_w, half_l - 0.7), (-half_w, -half_l + 0.7), (half_w, -half_l + 0.7)]):
        parts.append(mesh(f"Wheel{i}", "car_wheel", (x, 0.35, z), (1, 1, 1), (1, 1, 1, 1)))
    if stripe:
        parts.append(mesh("Stripe", "box", (0, 0.36 + body, 0.3), (0.35, 0.02, length * 0.5), (*stripe, 1)))
    # The headlights glow; a wreck's burn puts out Light0.
    for side in (-1, 1):
        parts.append(mesh(f"Light{side + 1}", "box", (side * (half_w - 0.32), 0.35 + body * 0.65, half_l + 0.035),
                          (0.3, 0.1, 0.02), (1, 0.95, 0.75, 1)))
        parts[-1]["components"]["MeshRenderer"]["unlit"] = True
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


def gun_model(name, kind, barrels=1):
    """A gun of the models: its body and its barrels, muzzles along +z."""
    parts = [mesh("Receiver", f"gun{kind}_body", (0, 0, 0), (1, 1, 1), (1, 1, 1, 1))]
    for i in range(barrels):
        x = (i - (barrels - 1) / 2) * 0.18
        parts.append(mesh(f"Barrel{i}", "gun_barrel", (x, 0.02, 0.62), (1, 1, 1), (1, 1, 1, 1), rotation=(90, 0, 0)))
    # Tagged so a run can tell which gun the shop's stand carries.
    return {"name": name, "tag": "ShopGun", "children": parts}


SHOP_GUNS = [dict(kind=0, barrels=2), dict(kind=1), dict(kind=2), dict(kind=3, barrels=2)]


def turntable_look(at, diameter, name="Platform", height=0.1):
    """A dark platform with a glowing rim round its top, so any car or gun on it stands out."""
    x, y, z = at
    rim = mesh(f"{name}Rim", "cylinder", (x, y + height - 0.06, z), (diameter + 0.3, 0.05, diameter + 0.3),
               (1, 0.62, 0.18, 1))
    rim["components"]["MeshRenderer"]["unlit"] = True
    return [rim, mesh(name, "cylinder", (x, y, z), (diameter, height, diameter), (0.1, 0.1, 0.12, 1))]


def showroom_light(stage_lights=True):
    """The shop's and the garage's own light: a dim room, a warm key light and a cool fill over the stage."""
    room = {"name": "Showroom", "children": [
        {"name": "Atmosphere", "transform": {"rotation": [55, 35, 0]}, "components": {"Atmosphere": {
            "zenithColor": [0.08, 0.09, 0.12, 1], "horizonColor": [0.22, 0.22, 0.26, 1],
            "groundColor": [0.1, 0.1, 0.12, 1], "ambientColor": [0.32, 0.32, 0.38, 1],
            "sunColor": [1, 0.92, 0.8, 1], "sunIntensity": 1.1, "sunFromHere": True,
            "fogStart": 0, "fogEnd": 0, "sunGlow": 0}}},
        {"name": "Key", "transform": {"position": [-3, 4, -3]},
         "components": {"Light": {"kind": "point", "color": [1, 0.8, 0.6, 1], "intensity": 1.2, "range": 10}}},
        {"name": "Fill", "transform": {"position": [3.5, 3, -2]},
         "components": {"Light": {"kind": "point", "color": [0.5, 0.7, 1, 1], "intensity": 0.8, "range": 9}}}]}
    if not stage_lights:
        room["children"] = room["children"][:1]
    return room


def write_models():
    for i, c in enumerate(SHOP_CARS):
        write_template(f"shop_car{i}", car_model(f"ShopCar{i}", **c))
    for i, c in enumerate(GARAGE_CARS):
        write_template(f"shop_garage_car{i}", car_model(f"GarageCar{i}", **c))
    for i, g in enumerate(SHOP_GUNS):
        write_template(f"shop_gun{i}", gun_model(f"ShopGun{i}", **g))
