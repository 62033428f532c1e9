"""Building blocks shared by the scene scripts beside this file.

The scenes are designer content; the scripts keep their many repeated parts
(twenty level buttons, ten arrangements) consistent. Edit a script and run it
again rather than editing the JSON by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.dirname(HERE)


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"UiRect": {"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(pos), "size": list(size)}}


def label(name, text, pos=(0, 0), size=(200, 40), font=24, color=(1, 1, 1, 1), anchor=(0.5, 0.5), extra=None):
    comps = {**rect(pos, size, anchor), "Text": {"text": text, "fontSize": font, "color": list(color)}}
    if extra:
        comps.update(extra)
    return {"name": name, "components": comps}


def button(name, text, pos, size, on_click=None, anchor=(0.5, 0.5), extra=None, color=(0.2, 0.3, 0.5, 1), active=True):
    comps = {**rect(pos, size, anchor), "Image": {"color": list(color)}, "Button": {}}
    if on_click:
        comps["Button"]["onClick"] = on_click
    if extra:
        comps.update(extra)
    o = {"name": name, "components": comps, "children": [label("Label", text, size=size)]}
    if not active:
        o["active"] = False
    return o


def image(name, pos, size, color, fill=1.0, anchor=(0.5, 0.5), active=True, children=None, extra=None):
    comps = {**rect(pos, size, anchor), "Image": {"color": list(color), "fillAmount": fill}}
    if extra:
        comps.update(extra)
    o = {"name": name, "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def camera(position, rotation):
    return {"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": position, "rotation": rotation},
            "components": {"Camera": {"fieldOfView": 60, "clearColor": [0.45, 0.6, 0.8, 1]}, "AudioListener": {}}}


def sun():
    return {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
            "components": {"Light": {"kind": "directional", "color": [1, 0.96, 0.9, 1], "intensity": 1}}}


def canvas(children):
    return {"name": "Canvas", "components": {"Canvas": {"referenceResolution": [1280, 720]}}, "children": children}


def wallet():
    # Anchored at the top-right corner, its centre far enough in for the whole amount to show.
    return {"name": "Wallet", "components": {**rect((-150, -30), (240, 44), anchor=(1, 1)),
                                               "Text": {"text": "$500", "fontSize": 30, "color": [1, 0.85, 0.2, 1]},
                                               "Cash": {}}}


def write(name, objects):
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")




def toggle(name, text, pos, size, on=False, anchor=(0.5, 0.5), extra=None, color=(0.25, 0.25, 0.3, 0.9), font=20):
    comps = {**rect(pos, size, anchor), "Image": {"color": list(color)}, "Toggle": {"isOn": on}}
    if extra:
        comps.update(extra)
    return {"name": name, "components": comps, "children": [label("Label", text, size=size, font=font)]}


def slider_bar(name, pos, size, color=(0.95, 0.7, 0.15, 1)):
    """A read-only progress slider."""
    return {"name": name, "components": {**rect(pos, size), "Image": {"color": list(color)},
                                         "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}}


def mesh(name, shape, pos, scale, color, rotation=(0, 0, 0), texture=None):
    mr = {"mesh": shape, "color": list(color)}
    if texture:
        mr["texture"] = texture
    return {"name": name, "transform": {"position": list(pos), "rotation": list(rotation), "scale": list(scale)},
            "components": {"MeshRenderer": mr}}


def write_template(name, obj):
    with open(os.path.join(SCENES, "templates", name + ".json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")
