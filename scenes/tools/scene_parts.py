"""Building blocks shared by the scene scripts beside this file.

The scenes are designer content; the scripts keep their many repeated parts
(twenty level buttons, ten arrangements) consistent. Edit a script and run it
again rather than editing the JSON by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.dirname(HERE)


# Sizes are in reference pixels of 1/160 inch (a canvas keeps them within 0.92 to 1.15 of
# that on a screen of known density), so a control 62 to 80 across is 9 to 15 mm on any
# phone or tablet. The smallest screens laid out are about 760x430 landscape and
# 430x760 portrait; menus give their parts a portrait placement of their own.
TAP = 64  # the short side of a button or toggle


def placement(pos, size, anchor=(0.5, 0.5), pivot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def rect(pos, size, anchor=(0.5, 0.5), portrait=None, pivot=None, short=None):
    """A UiRect; `portrait` is (pos, size, anchor) for screens taller than wide, `short` the same
    (and a pivot after them) for a screen too low for the usual rows (Canvas.shortBelow)."""
    comps = {"UiRect": placement(pos, size, anchor, pivot)}
    if portrait:
        comps["PortraitRect"] = placement(*portrait)
    if short:
        comps["ShortRect"] = placement(*short)
    return comps


def span(left=0, bottom=0, right=0, top=0):
    """A placement that stretches over its parent, inset by reference pixels from each edge."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [(left - right) / 2, (bottom - top) / 2],
            "size": [-(left + right), -(bottom + top)]}


def fill(left=0, bottom=0, right=0, top=0, portrait=None, screen=False, short=None):
    """A UiRect that fills its parent (the whole screen with `screen`, past the safe area);
    `portrait` and `short` are the insets on a portrait or a short screen."""
    r = span(left, bottom, right, top)
    if screen:
        r["ignoreSafeArea"] = True
    comps = {"UiRect": r}
    if portrait:
        comps["PortraitRect"] = span(*portrait)
    if short:
        comps["ShortRect"] = span(*short)
    return comps


def grid(cell, spacing=(12, 12), columns=0, short=None):
    """`short` is (cell, spacing) on a short screen."""
    g = {"cellSize": list(cell), "spacing": list(spacing), "maxColumns": columns}
    if short:
        g["shortCellSize"], g["shortSpacing"] = list(short[0]), list(short[1])
    return {"GridLayout": g}


def label(name, text, pos=(0, 0), size=(200, 40), font=24, color=(1, 1, 1, 1), anchor=(0.5, 0.5), extra=None,
          portrait=None, pivot=None, face=None, short=None, short_font=None):
    """`face` "display" draws it in the titles' face; `short_font` is its size on a short screen."""
    comps = {**rect(pos, size, anchor, portrait, pivot, short), "Text": {"text": text, "fontSize": font, "color": list(color)}}
    if short_font:
        comps["Text"]["shortFontSize"] = short_font
    if face:
        comps["Text"]["font"] = face
    if extra:
        comps.update(extra)
    return {"name": name, "components": comps}


def button(name, text, pos, size, on_click=None, anchor=(0.5, 0.5), extra=None, color=(0.2, 0.3, 0.5, 1), active=True,
           font=24, portrait=None, short=None, short_font=None):
    comps = {**rect(pos, size, anchor, portrait, short=short), "Image": {"color": list(color)}, "Button": {}}
    if on_click:
        comps["Button"]["onClick"] = on_click
    if extra:
        comps.update(extra)
    o = {"name": name, "components": comps,
         "children": [{"name": "Label", "components": {**fill(), "Text": {"text": text, "fontSize": font, "color": [1, 1, 1, 1]}}}]}
    if short_font:
        o["children"][0]["components"]["Text"]["shortFontSize"] = short_font
    if not active:
        o["active"] = False
    return o


def image(name, pos, size, color, fill=1.0, anchor=(0.5, 0.5), active=True, children=None, extra=None, portrait=None,
          short=None):
    comps = {**rect(pos, size, anchor, portrait, short=short), "Image": {"color": list(color), "fillAmount": fill}}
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
    # Every button and toggle on it clicks.
    return {"name": "Canvas", "components": {"Canvas": {"referenceResolution": [1280, 720], "clickSound": "Canvas#AudioSource"},
                                             "AudioSource": {"clip": "click", "playOnAwake": False}},
            "children": children}


def music(clip):
    """The scene's music: a loop on the music bus, under the player's music volume."""
    return {"name": "Music", "components": {"AudioSource": {"clip": clip, "loop": True, "bus": "music", "volume": 1.0}}}


def wallet():
    # Anchored at the top-right corner, its centre far enough in for a long amount to show.
    return {"name": "Wallet", "components": {**rect((-100, -26), (190, 40), anchor=(1, 1)),
                                               "Text": {"text": "$500", "fontSize": 26, "color": [1, 0.85, 0.2, 1]},
                                               "Cash": {}}}


def write(name, objects):
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")




def toggle(name, text, pos, size, on=False, anchor=(0.5, 0.5), extra=None, color=(0.25, 0.25, 0.3, 0.9), font=20,
           portrait=None, short_font=None):
    comps = {**rect(pos, size, anchor, portrait), "Image": {"color": list(color)}, "Toggle": {"isOn": on}}
    if extra:
        comps.update(extra)
    text = {"text": text, "fontSize": font, "color": [1, 1, 1, 1]}
    if short_font:
        text["shortFontSize"] = short_font
    return {"name": name, "components": comps, "children": [{"name": "Label", "components": {**fill(), "Text": text}}]}


def slider_bar(name, pos, size, color=(0.95, 0.7, 0.15, 1), anchor=(0.5, 0.5)):
    """A read-only progress slider."""
    return {"name": name, "components": {**rect(pos, size, anchor), "Image": {"color": list(color)},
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


CELL_WIDTH = 236  # the settings' grid cell, in reference pixels
SHORT_CELL_WIDTH = 170  # and on a short screen (Canvas.shortBelow), three to a row


def settings_panel(path, done_binding, edit_layout=None):
    """The settings screen at `path` (hidden until opened): sliders, switches and the
    buttons that step through quality, frame rate and render scale, in a grid of rows that takes as many
    columns as the screen is wide for; Done at the top-right corner runs `done_binding`.
    `edit_layout` binds an Edit layout button, on a screen whose controls can be placed."""
    # On a short screen the rows take three narrower columns, so all of them fit under the title.
    def row(name, caption, control):
        return {"name": name, "children": [
            label("Caption", caption, (8, 0), (88, 40), font=16, anchor=(0, 0.5), pivot=(0, 0.5),
                  short=((6, 0), (64, 40), (0, 0.5), (0, 0.5)), short_font=16), control]}

    def slider(name, lo=0.0, hi=1.0, value=1.0):
        return {"name": name, "components": {
            "UiRect": {**placement((-12, 0), (124, 44), (1, 0.5), pivot=(1, 0.5))},
            "ShortRect": placement((-6, 0), (94, 44), (1, 0.5), pivot=(1, 0.5)),
            "Image": {"color": [0.2, 0.2, 0.25, 0.9]},
            "Slider": {"minValue": lo, "maxValue": hi, "value": value}}}

    def switch(name, text):
        return toggle(name, text, (0, 0), (0, 0), font=18, extra={"UiRect": span()}, short_font=16)

    def step(name, text, op, binding=None):
        return button(name, text, (0, 0), (0, 0), font=18, on_click=[binding or f"{path}#SettingsScreen.{op}"],
                      extra={"UiRect": span()}, short_font=16)

    # The frame rate and the 3D scene's resolution share a row, half of it each.
    half, short_half = CELL_WIDTH // 2, SHORT_CELL_WIDTH // 2
    pace = {"name": "Pace", "children": [
        button("FrameRate", "60 fps", (0, 0), (0, 0), font=18, on_click=[f"{path}#SettingsScreen.CycleFrameRate"],
               extra={"UiRect": span(right=half + 3), "ShortRect": span(right=short_half + 3)}, short_font=16),
        button("RenderScale", "3D: Auto", (0, 0), (0, 0), font=18, on_click=[f"{path}#SettingsScreen.CycleRenderScale"],
               extra={"UiRect": span(left=half + 3), "ShortRect": span(left=short_half + 3)}, short_font=16)]}
    rows = [row("Master", "Volume", slider("Slider")), row("Music", "Music", slider("Slider")),
            row("Effects", "Effects", slider("Slider")),
            row("Sensitivity", "Touch", slider("Slider", 0.25, 3)),
            switch("InvertY", "Invert camera Y"), switch("LeftHanded", "Left-handed"),
            step("Quality", "Quality: High", "CycleQuality"), pace]
    if edit_layout:
        rows.append(step("EditLayout", "Edit layout", None, edit_layout))
    grid_path = f"{path}/Rows"
    screen = {"SettingsScreen": {
        "Master": f"{grid_path}/Master/Slider", "Music": f"{grid_path}/Music/Slider",
        "Effects": f"{grid_path}/Effects/Slider", "Sensitivity": f"{grid_path}/Sensitivity/Slider",
        "InvertY": f"{grid_path}/InvertY", "LeftHanded": f"{grid_path}/LeftHanded",
        "Quality": f"{grid_path}/Quality/Label", "FrameRate": f"{grid_path}/Pace/FrameRate/Label",
        "RenderScale": f"{grid_path}/Pace/RenderScale/Label"}}
    # The backdrop covers the whole screen and takes the presses meant for what is under it.
    back = {"name": "Back", "components": {**fill(screen=True), "Image": {"color": [0.05, 0.06, 0.08, 0.96]}}}
    done = button("Done", "Done", (-70, -38), (120, TAP), anchor=(1, 1), on_click=[done_binding], color=(0.15, 0.5, 0.2, 1),
                  short=((-70, -31), (120, 62), (1, 1)))
    return {"name": path.rsplit("/", 1)[1], "active": False, "components": {**fill(), **screen},
            "children": [back, label("Title", "Settings", (0, -38), (200, 44), font=30, anchor=(0.5, 1),
                                     short=((0, -31), (200, 44), (0.5, 1))), done,
                         {"name": "Rows", "components": {**fill(8, 8, 8, 80, short=(8, 2, 8, 64)),
                                                         **grid((CELL_WIDTH, TAP), (12, 10), short=((SHORT_CELL_WIDTH, 62), (6, 2)))},
                          "children": rows}]}


def layout_editor(path, done_binding, kind):
    """The layout editor's panel at the middle of the screen, clear of the controls at its edges: what to do, the size of the
    control picked last, Reset and Done."""
    bar = {"Image": {"color": [0.05, 0.06, 0.08, 0.9]}}
    return {"name": path.rsplit("/", 1)[1], "active": False,
            # On a short screen a narrower panel, left of the middle, clear of Pause at the top-right.
            "components": {**rect((0, 20), (400, 176), short=((-50, 0), (340, 176))), **bar,
                           "LayoutEditor": {"Kind": kind, "Size": f"{path}/Size", "Picked": f"{path}/Picked"}},
            "children": [
                label("Hint", "Drag a control to move it", (0, 66), (380, 32), font=18, short=((0, 66), (330, 32))),
                label("Picked", "Pick a control", (-100, 26), (180, 32), font=16, short=((-80, 26), (150, 32))),
                {"name": "Size", "components": {**rect((90, 26), (190, 44), short=((80, 26), (150, 44))),
                                                "Image": {"color": [0.2, 0.2, 0.25, 0.9]},
                                                "Slider": {"minValue": 0.75, "maxValue": 1.5, "value": 1}}},
                button("Reset", "Reset", (-100, -44), (170, TAP), on_click=[f"{path}#LayoutEditor.Reset"],
                       short=((-80, -44), (150, 62))),
                button("Done", "Done", (100, -44), (170, TAP), on_click=[done_binding], color=(0.15, 0.5, 0.2, 1),
                       short=((80, -44), (150, 62)))]}


LOADING_TIPS = [
    # Short enough for one line on a phone held upright.
    "Short of cash? Watch an advert in the shop.",
    "A level won opens the next one.",
    "Upgrades raise damage, heat rate and range.",
    "A stronger car takes more blows.",
    "Drag on the car in the shop to turn it.",
]


# What the loading screen's title and the line under it say of a scene other than the level scene.
SCENE_TITLES = {"Scene": ("Main menu", "Levels, shop and garage")}


def loading_screen(places=(), loaders=()):
    """The loaders' progress bar ("Canvas/Loading/Bar") and "%" text, on a screen of
    their own: a full-screen panel, shown with the bar, with what is loading, its
    place and a tip. Last on the canvas, so it covers everything the scene shows."""
    path = "Canvas/Loading"
    screen = image("Screen", (0, 0), (0, 0), (0.06, 0.06, 0.08, 1), active=False, extra={**fill(screen=True)}, children=[
        image("Band", (0, 85), (0, 170), (0.5, 0.12, 0.08, 0.9), extra={"UiRect": {
            "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, 85], "size": [0, 170]}}),
        # A short screen (a small phone held sideways) is about 310 reference pixels tall:
        # the tip comes up under the bar and the lines close up, so nothing falls off its edge.
        label("Title", "", (0, 110), (900, 80), font=56, color=(1, 0.85, 0.3, 1), face="display",
              short=((0, 108), (540, 64)), short_font=40),
        label("Place", "", (0, 36), (900, 50), font=32, color=(0.95, 0.95, 0.95, 1),
              short=((0, 48), (540, 40)), short_font=22),
        label("Tip", "", (0, -170), (1000, 44), font=24, color=(0.8, 0.82, 0.86, 1),
              portrait=((0, -170), (600, 44), (0.5, 0.5)), short=((0, -122), (540, 36)), short_font=18)])
    return {"name": "Loading", "components": {**fill(screen=True), "LoadingScreen": {
        "Bar": f"{path}/Bar", "Screen": f"{path}/Screen", "Title": f"{path}/Screen/Title",
        "Place": f"{path}/Screen/Place", "Tip": f"{path}/Screen/Tip",
        "Loaders": [f"{l}#LoadingBarScript" for l in loaders],
        "Places": [p[0].upper() + p[1:] for p in places], "Tips": LOADING_TIPS,
        "Scenes": list(SCENE_TITLES), "SceneTitles": [t for t, _ in SCENE_TITLES.values()],
        "SceneLines": [l for _, l in SCENE_TITLES.values()]}},
        "children": [
            screen,
            {"name": "Bar", "components": {**rect((0, -80), (560, 24), portrait=((0, -80), (400, 24), (0.5, 0.5)),
                                                  short=((0, -80), (420, 24))), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                           "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
            label("Text", "", (0, -42), (300, 40), font=28)]}
