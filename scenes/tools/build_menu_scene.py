#!/usr/bin/env python3
"""Writes scenes/Scene.json: the main menu with the two-page level select, and the shop's views:
the car and gun carousels on their stages, the upgrade panels and the cash panels."""
import math
import os

from scene_parts import *
from car_parts import PLAYER_CARS
from gun_parts import GUNS
from dress_level import PLACES
from shop_models import showroom_light, turntable_look, write_models


def level_page(page, first_level, component):
    # Each cell holds a level's button and its lock, so the grid keeps a level's place whether
    # it is open or locked, and takes as many columns as the screen's width allows.
    cells = []
    base = f"Canvas/MainMenu/Levels/Page{page}"
    for i in range(10):
        n = first_level + i
        path = f"{base}/Cell{n}/Level{n}"
        level = button(f"Level{n}", str(n), (0, 0), (0, 0), font=30,
                       on_click=[f"{path}#nemberManergr.StartLoading"], active=(n == 1),
                       extra={"UiRect": span(),
                              "nemberManergr": {"LoadingSceneName": "Scene3",
                                                "loadingText": "Canvas/Loading/Text",
                                                "sliderBar": "Canvas/Loading/Bar"},
                              # The level's best result, read from its stored stars.
                              "LevelBest": {"Level": n, "Stars": f"{path}/Stars"}})
        # Under the number, after its label: the loader reads the first label, the number.
        level["children"].append(label("Stars", "", (0, 4), (84, 22), font=16, color=(1, 0.8, 0.15, 1),
                                       anchor=(0.5, 0)))
        lock = image(f"Lock{n}", (0, 0), (0, 0), (0.15, 0.15, 0.18, 0.95), active=(n != 1),
                     extra={"UiRect": span()},
                     children=[label("Padlock", "locked", size=(90, 30), font=16, color=(0.7, 0.7, 0.7, 1))])
        cells.append({"name": f"Cell{n}", "children": [level, lock]})
    # On a short screen the cells shrink to the least a finger takes, so both rows fit.
    comps = {**fill(), **grid((88, 66), (12, 12), columns=5, short=((100, 62), (4, 2))),
             component: {"Level": [f"{base}/Cell{first_level + i}/Level{first_level + i}" for i in range(10)],
                         "LevelLmage": [f"{base}/Cell{first_level + i}/Lock{first_level + i}" for i in range(10)]}}
    return {"name": f"Page{page}", "active": page == 1, "components": comps, "children": cells}


# A canvas is short under 400 reference pixels (Canvas.shortBelow); under a banner it may be
# 256. The records' line needs 300.
SHORT_HEIGHT = 400
SHORT_ROOM = 300
CAR_STAGE = (40, 0, 0)
GUN_STAGE = (-40, 0, 0)
SHOP = "Canvas/Shop"
UPGRADES = [("Damage", "updateBullet", "sliderBullet", "buttensliderBullet", "Buy damage"),
            ("HeatRate", "updetaFiergun", "sliderHotfier", "buttensliderHotfier", "Buy heat"),
            ("Range", "TargetUpdate", "sliderTarget", "buttensliderTarget", "Buy range")]
UPGRADE_TITLES = {"Damage": "Bullet damage", "HeatRate": "Heat rate", "Range": "Targeting range"}
UPGRADE_STEP_FIELD = {"updateBullet": "Damage", "updetaFiergun": "Heat", "TargetUpdate": "Range"}
UPGRADE_PANEL = (180, 190)
UPGRADE_SHORT_PANEL = (140, 170)


def view_camera(name, position, rotation, tag=None):
    o = {"name": name, "transform": {"position": list(position), "rotation": list(rotation)},
         "components": {"Camera": {"fieldOfView": 50, "clearColor": [0.16, 0.18, 0.22, 1]}}}
    if tag:
        o["tag"] = tag
    return o


def cameras():
    # The view cameras come alive before the menu camera, so whichever of them is
    # on is the one drawn; the menu camera's mount carries the main-camera tag.
    upgrade = view_camera("UpgradeCamera", (GUN_STAGE[0], 1.9, -3.4), (12, 0, 0))
    upgrade["components"]["colorSlid"] = {}
    car = view_camera("CarCamera", (CAR_STAGE[0], 2.6, -7.5), (14, 0, 0))
    # Dragging on the car view orbits the car on the turntable (the car stage carries the player tag).
    car["components"]["cameratransform"] = {"distance": 7.5}
    car["components"]["ww"] = {}
    # Dragging anywhere on the menu orbits its camera round the podium.
    menu = {"name": "MainCameraRig", "tag": "MainCamera", "transform": {"position": [0, 3, -9], "rotation": [15, 0, 0]},
            "components": {"moveCamer": {"lookAt": "MenuStage", "distance": 11.4, "currentY": 15}},
            "children": [{"name": "Main Camera", "components": {
                "Camera": {"fieldOfView": 60, "clearColor": [0.45, 0.6, 0.8, 1]}, "AudioListener": {}, "cmaera": {}}}]}
    return [upgrade, car, menu]


def menu_stage():
    """What the menu camera looks at behind the level select: the free car and gun on a podium."""
    return {"name": "MenuStage", "transform": {"position": [0, 0, 2]}, "children": [
        mesh("Podium", "cylinder", (0, 0.1, 0), (7, 0.1, 7), (0.4, 0.4, 0.45, 1)),
        {"template": "shop_car0", "name": "Car", "transform": {"position": [-1.5, 0.2, 0], "rotation": [0, -30, 0]}},
        {"template": "shop_gun3", "name": "Gun", "tag": "Untagged", "transform": {"position": [2.2, 1.2, -0.5], "rotation": [0, 70, 0],
                                                               "scale": [1.6, 1.6, 1.6]}}]}


def car_stage():
    x, y, z = CAR_STAGE
    # Tagged so a run can tell which model is shown.
    cars = [{"template": f"shop_car{i}", "name": f"Car{i}", "tag": "ShopCar", "active": i == 0,
             "transform": {"position": [0, 0.25, 0], "rotation": [0, 35, 0]}} for i in range(4)]
    return {"name": "CarStage", "transform": {"position": [x, y, z]}, "children": [
        mesh("Floor", "plane", (0, 0, 0), (2, 1, 2), (0.25, 0.25, 0.28, 1), texture="checker"),
        *turntable_look((0, 0.1, 0), 6.5, "Turntable"),
        {"name": "Cars", "tag": "Player", "children": cars}]}


def gun_stage():
    x, y, z = GUN_STAGE
    # The stand is a gun mount: it carries the gun the carousel shows and swaps
    # the model once whenever the carousel moves on. The shop shows no heat, so
    # its gauge is a hidden slider.
    stand = {"name": "Stand", "components": {"Turrets1": {
        "TurFier": [{"template": f"shop_gun{i}"} for i in range(4)], "DestryTurFier": [None] * 4,
        "PositonTur": "GunStage/Stand/Mount", "slider": "GunStage/Stand/Heat#Slider"}},
        "children": [{"name": "Mount", "transform": {"position": [0, 1.45, 0], "rotation": [0, 60, 0]}},
                     {"name": "Heat", "active": False,
                      "components": {"Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}}]}
    # Beside the gun: the two side arms of the rocket pod, one shown at a time.
    side_arms = {"name": "SideArms", "transform": {"position": [1.6, 0.9, 0.4], "rotation": [0, -25, 0]},
                 "components": {"NextWapen": {"Gun": ["GunStage/SideArms/RocketPod", "GunStage/SideArms/GrenadeLauncher"]}},
                 "children": [
                     {"name": "RocketPod", "children": [
                         mesh("Case", "box", (0, 0, 0), (0.35, 0.35, 0.8), (0.3, 0.35, 0.22, 1)),
                         mesh("Rocket", "cylinder", (0, 0, 0.45), (0.1, 0.2, 0.1), (0.8, 0.8, 0.75, 1), rotation=(90, 0, 0))]},
                     {"name": "GrenadeLauncher", "active": False, "children": [
                         mesh("Tube", "cylinder", (0, 0, 0.2), (0.14, 0.4, 0.14), (0.25, 0.25, 0.25, 1), rotation=(90, 0, 0)),
                         mesh("Grenade", "sphere", (0, 0, 0.65), (0.16, 0.16, 0.16), (0.25, 0.3, 0.18, 1))]}]}
    return {"name": "GunStage", "transform": {"position": [x, y, z]}, "children": [
        mesh("Floor", "plane", (0, 0, 0), (1, 1, 1), (0.22, 0.2, 0.2, 1), texture="checker"),
        *turntable_look((0, 0.6, 0), 1.4, "Pedestal", height=0.6),
        mesh("Backdrop", "box", (0, 2, 3), (8, 4, 0.2), (0.3, 0.32, 0.38, 1)),
        stand, side_arms]}


def upgrade_panel(i, name, cls, slider_field, buy_op, buy_text):
    path = f"{SHOP}/UpgradePanels/{name}"
    # Under the title, the steps bought and what the next one adds ("2/10 next +29 %").
    step = {"UpgradeStep": {UPGRADE_STEP_FIELD[cls]: f"{path}#{cls}", "Line": f"{path}/Step#Text"}}
    # On a short screen a panel is 140 by 170: its parts close up, in smaller type.
    progress = slider_bar("Progress", (0, -14), (160, 14))
    progress["components"]["ShortRect"] = placement((0, 3), (112, 12))
    return image(name, (0, 0), (0, 0), (0.08, 0.09, 0.12, 0.88), children=[
        label("Title", UPGRADE_TITLES[name], (0, 74), (170, 28), font=18, short=((0, 70), (132, 22)), short_font=16),
        label("Step", "0/10", (0, 48), (170, 24), font=16, color=(0.75, 0.9, 1, 1), extra=step,
              short=((0, 49), (140, 20)), short_font=16),
        label("Price", "$0", (0, 16), (170, 36), font=26, color=(1, 0.85, 0.2, 1), short=((0, 25), (132, 26)), short_font=22),
        progress,
        button("Buy", buy_text, (0, -56), (160, TAP), color=(0.15, 0.5, 0.2, 1), font=20, short=((0, -50), (116, 62)),
               short_font=16,
               extra={"Button": {"onPress": [f"{path}#{cls}.Onclicks"], "onClick": [f"{path}#{cls}.{buy_op}"]}})],
        extra={"UiRect": span(), cls: {slider_field: f"{path}/Progress", "text": f"{path}/Price"}})


def cash_panel(name, close_binding=None, closes=None):
    """The not-enough-cash panel; `closes` (its own path) when no component of the shop closes it."""
    if closes:
        close_binding = f"{closes}/Box/Close#ClosePanel.Close"
    children = [label("Title", "Not enough cash", (0, 64), (360, 44), font=30, color=(1, 0.5, 0.4, 1)),
                button("Watch", "Watch an advert: +$10000", (0, 0), (360, TAP), color=(0.6, 0.45, 0.1, 1), font=20,
                       on_click=[f"{SHOP}/RewardedAdvert#adsManagerRewrd.ShowAdRewrad"])]
    if close_binding:
        children.append(button("Close", "Close", (0, -72), (150, TAP), on_click=[close_binding],
                               extra={"ClosePanel": {"Panel": closes}} if closes else None))
    # A modal panel at the middle of the screen: its shade dims the card it answers and takes
    # the presses meant for the shop under it, so only Watch and Close answer while it is up.
    box = image("Box", (0, 0), (390, 220), (0.1, 0.05, 0.05, 0.95), children=children)
    return {"name": name, "active": False, "components": {**fill(screen=True), "Image": {"color": [0, 0, 0, 0.5]}},
            "children": [box]}


def browse_arrow(name, car_op, gun_op, text, side):
    # At the middle of the left or right edge, below the shop's column of toggles.
    anchor = (0 if side < 0 else 1, 0.5)
    return {"name": name, "components": rect((-side * 50, -30), (76, 76), anchor, portrait=((-side * 50, 250), (76, 76), anchor)),
            "children": [
        button("Car" + name, text, (0, 0), (76, 76), font=34, on_click=[f"{SHOP}/Browse#ManagerCar.{car_op}"]),
        button("Gun" + name, text, (0, 0), (76, 76), font=34, on_click=[f"{SHOP}/Browse#CantrollGun.{gun_op}"])]}


def orbit():
    """Dragging on the car view orbits the car on the turntable (the car stage carries the player tag):
    a surface with no label over the turntable, above the buy strip and between the arrows and the
    shop's column, shown with the strip in the car and gun views only."""
    return image("Orbit", (0, 0), (0, 0), (1, 1, 1, 0.01), extra={
        # Low enough to stay on a phone held sideways under a banner, lower still on a short one.
        "UiRect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0], "position": [0, 10], "size": [0, 200]},
        "ShortRect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0], "position": [0, 10], "size": [0, 100]},
        "PortraitRect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0], "position": [0, 10], "size": [0, 160]},
        "Button": {"onPress": ["CarCamera#cameratransform.moust"], "onRelease": ["CarCamera#cameratransform.moustUp"]}})


# What each carousel entry is called and what it brings, from the data that builds it.
CAR_NAMES = ["Blue runner", "Red racer", "Green hauler", "Gold striker"]
CAR_CARDS = [(name, f"Health {car['health']}   Drive {car['moveUp']}") for name, car in zip(CAR_NAMES, PLAYER_CARS)]
GUN_NAMES = ["Single", "Twin", "Twin and top", "Double twin"]


def bullets_a_frame(units):
    """Two bullets a muzzle from a FierGan, two from a FierOneGun, every frame the trigger is held."""
    return sum(2 * len(xs) if kind == "FierGan" else 2 for kind, _, xs in units)


GUN_CARDS = [(name, f"Fire rate {bullets_a_frame(units)} a frame   Damage {bullets_a_frame(units)} a frame")
             for name, units in zip(GUN_NAMES, GUNS)]


def entry_cards(at, cards, cars, guns):
    """An entry's name and figures over the price, one card an entry, and the badge over them.
    A gun's card has a line more, under its figures: the heat its barrels gather while they fire,
    which the heat upgrade lowers, the same for every gun."""
    own = f"{SHOP}/Browse/Buy/{at}"
    lift = 18 if guns else 0
    line = 26 if guns else 30
    made = [{"name": f"Card{i}", "active": i == 0, "components": fill(), "children": [
        label("Name", name, (0, 128 + lift), (420, 40), font=30),
        label("Figures", figures, (0, 92 + lift), (420, line), font=22, color=(0.85, 0.9, 1, 1))]}
        for i, (name, figures) in enumerate(cards)]
    badge = label("Badge", "In use", (0, 166 + lift), (200, 36), font=26, color=(0.5, 1, 0.5, 1))
    card = {"ShopCard": {"Card": [f"{own}/Card{i}" for i in range(len(cards))], "Badge": f"{own}/Badge#Text"}}
    extra = []
    if cars:
        card["ShopCard"]["Cars"] = cars
    if guns:
        card["ShopCard"]["Guns"] = guns
        card["ShopCard"]["Heat"] = f"{own}/Heat#Text"
        extra.append(label("Heat", "", (0, 84), (420, line), font=22, color=(1, 0.7, 0.45, 1)))
    # On an object of its own: the badge it hides must not take the card's component with it.
    return made + extra + [badge, {"name": "Entry", "components": card}]


def browse():
    """The car view: the turntable's arrows, the price and buy button, and the guns switch."""
    # A strip along the bottom (above the shop's row of toggles in portrait): the price,
    # the buy button and the guns switch beside it.
    # The guns switch comes before the entries, so an entry's cash panel draws over it.
    buy = {"name": "Buy", "components": rect((0, 8), (400, 130), (0.5, 0), pivot=(0.5, 0),
                                             portrait=((0, 290), (400, 130), (0.5, 0))), "children": [
        orbit(),
        toggle("Guns", "Guns", (100, -28), (150, TAP), extra={"CameraGun": {
            "Cameras": ["MainCameraRig", "CarCamera", "UpgradeCamera"]}}),
        {"name": "CarBuy", "components": fill(), "children": [
            label("Price", "$0", (0, 40), (300, 40), font=30, color=(1, 0.85, 0.2, 1)),
            button("Buy", "Buy", (-80, -28), (170, TAP), on_click=[f"{SHOP}/Browse#ManagerCar.sell"], color=(0.15, 0.5, 0.2, 1)),
            *entry_cards("CarBuy", CAR_CARDS, f"{SHOP}/Browse#ManagerCar", None),
            cash_panel("CashPanel", closes=f"{SHOP}/Browse/Buy/CarBuy/CashPanel")]},
        {"name": "GunBuy", "components": fill(), "children": [
            label("Price", "$0", (0, 40), (300, 40), font=30, color=(1, 0.85, 0.2, 1)),
            button("Buy", "Buy", (-80, -28), (170, TAP), on_click=[f"{SHOP}/Browse#CantrollGun.sell"], color=(0.15, 0.5, 0.2, 1)),
            *entry_cards("GunBuy", GUN_CARDS, None, f"{SHOP}/Browse#CantrollGun"),
            cash_panel("CashPanel", f"{SHOP}/Browse#CantrollGun.Close")]}]}
    return [browse_arrow("Back", "BackCar1", "NextGun1", "<", -1),
            browse_arrow("Next", "nextCar", "NextGun", ">", 1), buy]


def shop_column():
    """Cars, Upgrades and Garage: a column at the left edge, a row along the bottom in portrait."""
    # On a short screen: a row along the top, left of the wallet.
    column = {**rect((95, 0), (160, 3 * TAP + 2 * 12), (0, 0.5), portrait=((0, 188), (3 * 136 + 2 * 6, TAP), (0.5, 0)),
                     short=((190, -31), (3 * 120 + 2 * 4, 62), (0, 1))),
              **grid((136, TAP), (6, 12), short=((120, 62), (4, 4)))}
    # The views switch the garage entry by its toggle; the button inside takes the presses.
    garage = {"name": "Garage", "components": {"Toggle": {"enabled": False}},
              "children": [button("Open", "Garage", (0, 0), (0, 0), color=(0.35, 0.2, 0.45, 1),
                                  on_click=[f"{SHOP}/Column/Garage/Open#LoadingBarScript.StartLoading"],
                                  extra={"UiRect": span(),
                                         "LoadingBarScript": {"LoadingSceneName": "Garage",
                                                              "loadingText": "Canvas/Loading/Text",
                                                              "sliderBar": "Canvas/Loading/Bar",
                                                              "ButtenFales": f"{SHOP}/Column/Garage/Open"}})]}
    cars = toggle("Cars", "Cars", (0, 0), (0, 0), font=18)
    upgrades = toggle("Upgrades", "Upgrades", (0, 0), (0, 0), font=18)
    return {"name": "Column", "components": column, "children": [cars, upgrades, garage]}


def shop():
    cars = [f"CarStage/Cars/Car{i}" for i in range(4)]
    views = {"CameraWheel": {
        "toggle": f"{SHOP}/Column/Cars", "togglegun": f"{SHOP}/Column/Upgrades", "toggleCar": f"{SHOP}/Column/Garage",
        "TACHCAMERA": ["MenuStage"], "CameraNext": ["MainCameraRig", "CarCamera", "UpgradeCamera"],
        "slider": [f"{SHOP}/UpgradePanels/{u[0]}" for u in UPGRADES],
        "ButtenNext": [f"{SHOP}/Browse/Back", f"{SHOP}/Browse/Next"], "ButtenBuy": f"{SHOP}/Browse/Buy"}}
    browsing = {"name": "Browse", "components": {
        **fill(),
        "ManagerCar": {"car": cars, "text": f"{SHOP}/Browse/Buy/CarBuy/Price", "Ads": f"{SHOP}/Browse/Buy/CarBuy/CashPanel"},
        "CantrollGun": {"text": f"{SHOP}/Browse/Buy/GunBuy/Price", "ShowAd": f"{SHOP}/Browse/Buy/GunBuy/CashPanel"}},
        "children": browse()}
    # Three panels side by side along the bottom, right of the column; stacked above the row in portrait.
    # On a short screen they close up into one row right of the column.
    panels = {"name": "UpgradePanels", "components": {**fill(180, 8, 8, 0, portrait=(8, 228, 8, 50)),
                                                      **grid(UPGRADE_PANEL, (10, 10), short=(UPGRADE_SHORT_PANEL, (4, 4)))},
              "children": [upgrade_panel(i, *u) for i, u in enumerate(UPGRADES)]}
    panels["components"]["UiRect"] = {**panels["components"]["UiRect"], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "position": [86, 8], "size": [-188, UPGRADE_PANEL[1]]}
    # On a short screen: along the bottom under the shop's row, Side arm at their right.
    panels["components"]["ShortRect"] = {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                         "position": [6, 4], "size": [3 * UPGRADE_SHORT_PANEL[0] + 2 * 4, UPGRADE_SHORT_PANEL[1]]}
    # Above the middle panel, so it shows and hides with the upgrade view.
    panels["children"][1]["children"].append(
        button("OtherWeapon", "Side arm", (0, 140), (130, TAP), color=(0.3, 0.35, 0.2, 1), font=20,
               on_click=["GunStage/SideArms#NextWapen.GunNext"], portrait=((0, 127), (130, TAP), (0.5, 0.5)),
               short=((268, -44), (100, 62))))
    rewarded = {"name": "RewardedAdvert", "components": {"adsManagerRewrd": {}}}
    return {"name": "Shop", "components": {**fill(), **views}, "children": [
        rewarded, shop_column(), panels, browsing]}


def menu_scene():
    # Right of the shop's column and between the title and the bottom row; over the row in portrait.
    # On a short screen: the whole width between the shop's row and the bottom row.
    levels = {"name": "Levels", "components": {**fill(180, 100, 16, 64, portrait=(12, 300, 12, 140), short=(6, 66, 6, 64)),
                                                "LEVELNEXT": {"Level10": "Canvas/MainMenu/Levels/Page1",
                                                              "Level20": "Canvas/MainMenu/Levels/Page2"}},
              "children": [level_page(1, 1, "ManegerLevelMian"), level_page(2, 11, "ManegerLevelMian11_20")]}
    next_page = button("NextPage", "Next page", (0, 0), (0, 0), font=16, extra={"UiRect": span()},
                       on_click=["Canvas/MainMenu/Levels#LEVELNEXT.namber"])
    loading = loading_screen([p["place"] for p in PLACES],
                             [f"Canvas/MainMenu/Bottom/{b}" for b in ("Race", "Fly", "Town")] + [f"{SHOP}/Column/Garage/Open"])
    quit_button = button("Quit", "Quit", (0, 0), (0, 0), on_click=["Canvas/MainMenu/Bottom/Quit#MiniMian.Quet"],
                         extra={"UiRect": span(), "MiniMian": {}}, color=(0.5, 0.15, 0.15, 1))
    settings = button("Settings", "Settings", (0, 0), (0, 0), font=20, on_click=["Canvas/Settings#SettingsScreen.Open"],
                      extra={"UiRect": span()})
    # The race round the checkpoints, in a car driven by the on-screen stick.
    race_button = button("Race", "Race", (0, 0), (0, 0), extra={"UiRect": span(), "LoadingBarScript": {
                             "LoadingSceneName": "Race", "loadingText": "Canvas/Loading/Text",
                             "sliderBar": "Canvas/Loading/Bar", "ButtenFales": "Canvas/MainMenu/Bottom/Race"}},
                         on_click=["Canvas/MainMenu/Bottom/Race#LoadingBarScript.StartLoading"], color=(0.2, 0.4, 0.55, 1))
    # The flight model's airfield, loaded behind the same progress bar as the levels.
    fly_button = button("Fly", "Fly", (0, 0), (0, 0), color=(0.15, 0.4, 0.6, 1), extra={"UiRect": span(), "LoadingBarScript": {
                            "LoadingSceneName": "Flight", "loadingText": "Canvas/Loading/Text",
                            "sliderBar": "Canvas/Loading/Bar", "ButtenFales": "Canvas/MainMenu/Bottom/Fly"}},
                        on_click=["Canvas/MainMenu/Bottom/Fly#LoadingBarScript.StartLoading"])
    # The town on foot, loaded behind the same progress bar as the levels.
    town_button = button("Town", "Town", (0, 0), (0, 0), color=(0.2, 0.4, 0.3, 1), extra={"UiRect": span(), "LoadingBarScript": {
                             "LoadingSceneName": "Town", "loadingText": "Canvas/Loading/Text",
                             "sliderBar": "Canvas/Loading/Bar", "ButtenFales": "Canvas/MainMenu/Bottom/Town"}},
                         on_click=["Canvas/MainMenu/Bottom/Town#LoadingBarScript.StartLoading"])
    # Quit, the settings, the other games and the page button in one row along the bottom; two in
    # portrait; narrower ones across the whole width on a short screen.
    bottom = {"name": "Bottom", "components": {
        **rect((0, 8), (6 * 116 + 5 * 8, TAP), (0.5, 0), pivot=(0.5, 0), portrait=((0, 76), (3 * 116 + 2 * 8, 2 * TAP + 8), (0.5, 0)),
               short=((0, 2), (6 * 86 + 5 * 5, 62), (0.5, 0), (0.5, 0))),
        **grid((116, TAP), (8, 8), short=((86, 62), (5, 5)))},
        "children": [quit_button, settings, race_button, fly_button, town_button, next_page]}
    # The best results of the Town and the flight, over the row of buttons that start them.
    # On a short screen the three records share one line over the bottom row, the race's at the
    # left, the Town's at the middle and the flight's at the right.
    def record(name, x, key, caption, short):
        path = f"Canvas/MainMenu/Records/{name}"
        return label(name, "", (x, 0), (200, 26), font=17, short=short,
                     extra={"ModeRecord": {"Line": f"{path}#Text", "Key": key, "Caption": caption}})
    records = {"name": "Records", "components": {
        **rect((0, TAP + 26), (420, 26), (0.5, 0), portrait=((0, 2 * TAP + 200), (420, 26), (0.5, 0))),
        "ShortRect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "position": [0, 80], "size": [-12, 22], "hideBelow": SHORT_ROOM}},
               "children": [record("Town", -105, "TownBestTime", "Town", ((0, 0), (180, 22), (0.5, 0.5))),
                            record("Flight", 105, "FlightBestTime", "Flight", ((-90, 0), (180, 22), (1, 0.5)))]}
    # The main view's own content: hidden while a shop view is open (MainMenuView).
    # The race's best result, under the wallet.
    race_best = label("RaceBest", "Race best: none yet", (-140, -62), (270, 28), font=17, anchor=(1, 1),
                      short=((96, 80), (180, 22), (0, 0)),
                      extra={"RaceRecordLabel": {"text": "Canvas/MainMenu/RaceBest#Text"}})
    race_best["components"]["ShortRect"]["hideBelow"] = SHORT_ROOM
    # A short screen has no room for the title: the numbered grid speaks for itself.
    title = label("Title", "Choose a level", (0, -32), (340, 48), font=32, anchor=(0.5, 1),
                  portrait=((0, -110), (340, 48), (0.5, 1)), short=((0, -24), (260, 40), (0.5, 1)))
    title["components"]["ShortRect"]["hideBelow"] = SHORT_HEIGHT
    main_menu = {"name": "MainMenu", "components": fill(), "children": [title, levels, bottom, race_best, records]}
    # The browsing buttons swap before the views decide what is shown at all.
    controls = {"name": "ShopControls", "components": {
        "cantrollButten": {"toggleGun": f"{SHOP}/Browse/Buy/Guns",
                           "NextGun": [f"{SHOP}/Browse/Back/GunBack", f"{SHOP}/Browse/Next/GunNext"],
                           "NextCar": [f"{SHOP}/Browse/Back/CarBack", f"{SHOP}/Browse/Next/CarNext"],
                           "buttonHadneAndShow": [f"{SHOP}/Browse/Buy/GunBuy", f"{SHOP}/Browse/Buy/CarBuy"]},
        "CameraNext": {"Camera": ["MainCameraRig"]},
        "MainMenuView": {"carView": f"{SHOP}/Column/Cars", "upgradeView": f"{SHOP}/Column/Upgrades", "menu": ["Canvas/MainMenu"]},
        "ShopArrival": {"Upgrades": f"{SHOP}/Column/Upgrades"}}}
    # The banner and interstitial keeper: it stays from here on, its banner with
    # it, and pokes its own banner every frame.
    keeper = {"name": "AdKeeper", "components": {"ADbanrScript": {}, "banreAD": {"ADbanrScript": "AdKeeper#ADbanrScript"},
                                                 "ADinstetionScript": {}}}
    write("Scene", cameras() + [keeper, sun(), showroom_light(stage_lights=False), music("music_menu"),
                                {"name": "Ground", "transform": {"scale": [3, 1, 3]},
                                 "components": {"MeshRenderer": {"mesh": "plane", "color": [0.3, 0.32, 0.35, 1], "texture": "checker"}}},
                                menu_stage(), car_stage(), gun_stage(), controls,
                                canvas([main_menu, wallet(), shop(),
                                        settings_panel("Canvas/Settings", "Canvas/Settings#SettingsScreen.Close"), loading])])


if __name__ == "__main__":
    write_models()
    menu_scene()
