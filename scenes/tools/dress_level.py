"""Dresses each of the ten arrangements as a place: the land beyond the arena's
walls with its buildings, trees and rocks, the look of the walls, cover, crates
and lamps, and the level's light (sky, fog, sun and ambient). Everything added
here is only drawn: nothing collides, so the navigation meshes stay as baked.

build_level_scene.py calls dress(slot, parts) once per arrangement."""
import math
import random

from level_parts import part

# Per slot: the place, its ground beyond the walls, the walls' and the cover's
# colours, and its light (zenith, horizon, ground, ambient, sun colour,
# intensity, sun pitch and yaw, fog start and end).
PLACES = [
    dict(place="town square", land=(0.36, 0.42, 0.3), wall=(0.62, 0.34, 0.26), cover=None,
         sky=((0.22, 0.45, 0.85), (0.78, 0.86, 0.95), (0.4, 0.42, 0.36)), ambient=(0.42, 0.45, 0.52),
         sun=((1, 0.96, 0.88), 1.0, 50, -30), fog=(45, 190)),
    dict(place="farm", land=(0.5, 0.5, 0.28), wall=(0.5, 0.36, 0.22), cover=None,
         sky=((0.3, 0.5, 0.85), (0.95, 0.85, 0.65), (0.45, 0.4, 0.3)), ambient=(0.45, 0.4, 0.36),
         sun=((1, 0.86, 0.62), 1.05, 30, -50), fog=(45, 190)),
    dict(place="depot", land=(0.4, 0.4, 0.42), wall=(0.55, 0.56, 0.58), cover=None,
         sky=((0.42, 0.48, 0.56), (0.72, 0.74, 0.76), (0.4, 0.4, 0.42)), ambient=(0.5, 0.52, 0.56),
         sun=((0.9, 0.9, 0.92), 0.75, 60, 20), fog=(35, 160)),
    dict(place="forest edge at dusk", land=(0.22, 0.3, 0.18), wall=(0.32, 0.24, 0.16), cover=None,
         sky=((0.2, 0.22, 0.45), (0.95, 0.55, 0.35), (0.2, 0.2, 0.18)), ambient=(0.34, 0.3, 0.38),
         sun=((1, 0.6, 0.35), 0.9, 14, -70), fog=(30, 140)),
    dict(place="highway", land=(0.55, 0.48, 0.32), wall=(0.62, 0.62, 0.6), cover=None,
         sky=((0.15, 0.4, 0.85), (0.82, 0.88, 0.95), (0.5, 0.45, 0.35)), ambient=(0.45, 0.46, 0.5),
         sun=((1, 0.97, 0.9), 1.1, 62, 40), fog=(50, 210)),
    dict(place="army camp at night", land=(0.22, 0.24, 0.18), wall=(0.35, 0.32, 0.24), cover=None,
         sky=((0.02, 0.03, 0.08), (0.1, 0.12, 0.2), (0.04, 0.04, 0.05)), ambient=(0.16, 0.18, 0.26),
         sun=((0.55, 0.62, 0.85), 0.35, 40, 30), fog=(25, 110)),
    dict(place="industrial yard", land=(0.42, 0.43, 0.42), wall=(0.5, 0.52, 0.55), cover=None,
         sky=((0.38, 0.45, 0.55), (0.78, 0.76, 0.72), (0.38, 0.38, 0.38)), ambient=(0.46, 0.47, 0.5),
         sun=((1, 0.92, 0.8), 0.85, 45, 60), fog=(35, 150)),
    dict(place="old town at night", land=(0.2, 0.22, 0.22), wall=(0.32, 0.24, 0.22), cover=None,
         sky=((0.03, 0.04, 0.1), (0.16, 0.14, 0.24), (0.05, 0.05, 0.06)), ambient=(0.16, 0.16, 0.24),
         sun=((0.6, 0.65, 0.9), 0.3, 35, -20), fog=(25, 120)),
    dict(place="desert outpost", land=(0.72, 0.6, 0.4), wall=(0.7, 0.58, 0.4), cover=None,
         sky=((0.25, 0.5, 0.85), (0.95, 0.88, 0.72), (0.6, 0.5, 0.36)), ambient=(0.5, 0.46, 0.4),
         sun=((1, 0.93, 0.78), 1.15, 65, -10), fog=(55, 220)),
    dict(place="burning ruins", land=(0.25, 0.18, 0.16), wall=(0.3, 0.2, 0.18), cover=None,
         sky=((0.15, 0.05, 0.06), (0.8, 0.3, 0.15), (0.15, 0.08, 0.06)), ambient=(0.32, 0.22, 0.22),
         sun=((1, 0.45, 0.25), 0.8, 12, 60), fog=(25, 120)),
]


def prop(name, model, pos, yaw=0, scale=1, colour=(1, 1, 1, 1)):
    s = scale if isinstance(scale, (tuple, list)) else (scale, scale, scale)
    return part(name, pos, s, model, colour, (0, yaw, 0))


def atmosphere(slot):
    p = PLACES[slot]
    zenith, horizon, ground = p["sky"]
    colour, intensity, pitch, yaw = p["sun"]
    return {"name": "Atmosphere", "transform": {"rotation": [pitch, yaw, 0]}, "components": {"Atmosphere": {
        "zenithColor": [*zenith, 1], "horizonColor": [*horizon, 1], "groundColor": [*ground, 1],
        "ambientColor": [*p["ambient"], 1], "sunColor": [*colour, 1], "sunIntensity": intensity,
        "sunFromHere": True, "fogStart": p["fog"][0], "fogEnd": p["fog"][1]}}}


def ring(rng, count, inner, outer, front_only=False):
    """Points on the land outside the walls (beyond 31 m on either axis)."""
    points = []
    while len(points) < count:
        a = rng.uniform(-0.15 * math.pi, 1.15 * math.pi) if front_only else rng.uniform(0, 2 * math.pi)
        r = rng.uniform(inner, outer)
        x, z = math.cos(a) * r, math.sin(a) * r
        if max(abs(x), abs(z)) > 33:
            points.append((x, z))
    return points


def row(model, name, count, start, step, yaw, **kw):
    return [prop(f"{name}{i}", model, (start[0] + step[0] * i, 0, start[1] + step[1] * i), yaw, **kw)
            for i in range(count)]


def scatter(rng, models, name, count, inner=36, outer=70, scale=(0.8, 1.3)):
    return [prop(f"{name}{i}", models[i % len(models)], (x, 0, z), rng.uniform(0, 360), rng.uniform(*scale))
            for i, (x, z) in enumerate(ring(rng, count, inner, outer))]


def town(rng, night=False):
    house = "house_night" if night else "house"
    props = []
    for i, x in enumerate(range(-28, 29, 11)):
        props.append(prop(f"North{i}", [house, "shop_front", "cottage"][i % 3], (x, 0, 38 + (i % 2) * 2), 180))
    for side, yaw in ((-1, 90), (1, -90)):
        for i, z in enumerate(range(-20, 25, 12)):
            props.append(prop(f"Side{side}_{i}", [house, "cottage"][i % 2], (side * 38, 0, z), yaw))
    props += row("road", "Road", 8, (-35, -36), (10, 0), 90)
    props += row("lamp_post", "Lamp", 5, (-24, -32.5), (12, 0), 90)
    props += scatter(rng, ["tree_round", "tree_pine"], "Tree", 10, 48, 80)
    return props


def farm(rng):
    props = [prop("Barn", "barn", (-12, 0, 42), 180), prop("Tower", "watch_tower", (22, 0, 38), 20),
             prop("Cottage", "cottage", (40, 0, 10), -90)]
    props += row("fence", "FenceN", 14, (-26, 33), (4, 0), 0)
    props += row("fence", "FenceW", 12, (-33, -22), (0, 4), 90)
    props += [prop(f"Hay{i}", "hay_bale", (rng.uniform(-28, 28), 0, rng.uniform(36, 55)), rng.uniform(0, 180))
              for i in range(8)]
    props += scatter(rng, ["tree_round"], "Tree", 12, 45, 80)
    return props


def depot(rng, tanks=False):
    props = [prop("WarehouseN", "warehouse", (-10, 0, 42), 180), prop("WarehouseE", "warehouse", (42, 0, 0), -90)]
    colours = [(0.75, 0.25, 0.15, 1), (0.2, 0.4, 0.65, 1), (0.3, 0.55, 0.3, 1)]
    for i in range(8):
        x, z = [(14, 38), (17, 38), (20, 38), (-38, -10), (-38, -4), (-38, 10), (-38, 16), (15.5, 41)][i]
        props.append(prop(f"Container{i}", "container", (x, 2.6 if i == 7 else 0, z), 0 if i < 3 or i == 7 else 90,
                          colour=colours[i % 3]))
    if tanks:
        props += [prop(f"Tank{i}", "fuel_tank", (x, 0, 44), 0) for i, x in enumerate((22, 30))]
    props += row("barrier", "Barrier", 6, (-15, -34), (6, 0), 0)
    props += scatter(rng, ["tree_pine"], "Tree", 6, 55, 85)
    return props


def forest(rng):
    props = scatter(rng, ["tree_pine", "tree_pine", "tree_round", "tree_dead"], "Tree", 40, 34, 75, (0.9, 1.6))
    props += scatter(rng, ["rock", "rock_big"], "Rock", 10, 34, 60)
    return props


def highway(rng):
    props = row("road", "Lane", 9, (-40, 42), (10, 0), 90)
    props += row("barrier", "Barrier", 12, (-33, 37), (6, 0), 0)
    props += [prop(f"Wreck{i}", "wreck", (x, 0, 42 + (i % 2) * 2), 90 + i * 25) for i, x in enumerate((-24, 3, 27))]
    props += [prop("Shop", "shop_front", (-40, 0, 0), 90), prop("Cottage", "cottage", (40, 0, -10), -90)]
    props += scatter(rng, ["rock", "tree_dead"], "Dry", 10, 50, 80)
    return props


def camp(rng):
    props = [prop(f"Tent{i}", "tent", (x, 0, z), yaw) for i, (x, z, yaw) in
             enumerate([(-20, 38, 0), (-10, 38, 0), (10, 38, 0), (20, 38, 0), (-38, 0, 90), (38, 5, 90)])]
    props += [prop(f"Tower{i}", "watch_tower", (x, 0, z), 45) for i, (x, z) in enumerate([(-34, 34), (34, 34)])]
    props += [prop(f"Bags{i}", "sandbags", (x, 0, -28.5), 0) for i, x in enumerate((-20, -8, 8, 20))]
    props += scatter(rng, ["tree_pine"], "Tree", 14, 48, 85)
    return props


def desert(rng):
    props = scatter(rng, ["rock", "rock_big", "rock_big"], "Rock", 18, 34, 80, (0.8, 2.2))
    props += [prop(f"Tent{i}", "tent", (x, 0, 38), 0, colour=(1, 0.875, 0.69, 1)) for i, x in enumerate((-14, 0, 14))]
    props += [prop(f"Barrel{i}", "barrel_green", (-27 + i * 0.7, 0, -27.5 + (i % 2) * 0.6), 0) for i in range(5)]
    props += scatter(rng, ["tree_dead"], "Dead", 5, 40, 70)
    return props


def ruins(rng):
    props = [prop(f"Ruin{i}", "house_night", (x, -1.5 - (i % 2), 40), 180 + i * 7, colour=(0.6, 0.5, 0.45, 1))
             for i, x in enumerate((-26, -12, 4, 20))]
    props += [prop(f"Wreck{i}", "wreck", (rng.uniform(-28, 28), 0, rng.uniform(33, 48)), rng.uniform(0, 360))
              for i in range(5)]
    props += scatter(rng, ["tree_dead", "rock", "rock_big"], "Waste", 16, 38, 80)
    return props


def night_lights(props, colour=(1, 0.78, 0.45, 1)):
    """The lamp posts of a night level glow: a light under each of the nearest ones."""
    for p in props:
        if p["components"]["MeshRenderer"]["mesh"] == "lamp_post":
            p["children"] = [{"name": "Glow", "transform": {"position": [0.9, 4.0, 0]},
                              "components": {"Light": {"kind": "point", "color": list(colour),
                                                       "intensity": 1.6, "range": 14}}}]
    return props


def restyle(slot, parts):
    """The arena's own pieces in the place's colours and models."""
    p = PLACES[slot]
    for piece in parts:
        name = piece.get("name", "")
        renderer = piece.get("components", {}).get("MeshRenderer")
        if name.startswith("Wall") and renderer:
            renderer["color"] = [*p["wall"], 1]
        elif name.startswith("Crate") and renderer:
            renderer["mesh"] = "crate"
            renderer["color"] = [1, 1, 1, 1]
        elif name.startswith("Lamp") and "children" in piece:
            for child in piece["children"]:
                if child["name"] == "Post":
                    child["transform"] = {"position": [0, 0, 0], "rotation": [0, 90, 0]}
                    child["components"]["MeshRenderer"] = {"mesh": "lamp_post", "color": [1, 1, 1, 1]}
                elif child["name"] == "Light":
                    child["transform"]["position"] = [0, 4.0, 0.9]


def dress(slot, parts):
    """The arrangement's pieces restyled, and the place round them; returns the new list."""
    rng = random.Random(100 + slot)
    restyle(slot, parts)
    land = {"name": "Land", "transform": {"position": [0, -0.03, 0], "scale": [24, 1, 24]},
            "components": {"MeshRenderer": {"mesh": "plane", "color": [*PLACES[slot]["land"], 1],
                                            "texture": "noise", "textureScale": 30}}}
    place = [town, farm, depot, forest, highway, camp, lambda r: depot(r, tanks=True),
             lambda r: night_lights(town(r, night=True)), desert, ruins][slot](rng)
    scenery = {"name": "Scenery", "children": [land] + place}
    return parts + [atmosphere(slot), scenery]
