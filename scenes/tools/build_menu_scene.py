#!/usr/bin/env python3
"""Writes scenes/Scene.json: the main menu with the two-page level select, and the shop's views:
the car and gun carousels on their stages, the upgrade panels and the cash panels."""
import math
import os

from scene_parts import *
from shop_models import write_models


def level_page(page, first_level, component):
    buttons, locks = [], []
    for i in range(10):
        n = first_level + i
        x = -440 + (i % 5) * 220
        y = 70 - (i // 5) * 150
        path = f"Canvas/MainMenu/Levels/Page{page}/Level{n}"
        buttons.append(button(f"Level{n}", str(n), (x, y), (160, 110),
                              on_click=[f"{path}#nemberManergr.StartLoading"], active=(n == 1),
                              extra={"nemberManergr": {"LoadingSceneName": "Scene3",
                                                       "loadingText": "Canvas/Loading/Text",
                                                       "sliderBar": "Canvas/Loading/Bar"}}))
        locks.append(image(f"Lock{n}", (x, y), (160, 110), (0.15, 0.15, 0.18, 0.95), active=(n != 1),
                           children=[label("Padlock", "locked", size=(160, 40), font=20, color=(0.7, 0.7, 0.7, 1))]))
    comps = {**rect((0, 0), (1200, 360)),
             component: {"Level": [f"Canvas/MainMenu/Levels/Page{page}/Level{first_level + i}" for i in range(10)],
                         "LevelLmage": [f"Canvas/MainMenu/Levels/Page{page}/Lock{first_level + i}" for i in range(10)]}}
    return {"name": f"Page{page}", "active": page == 1, "components": comps, "children": buttons + locks}


CAR_STAGE = (40, 0, 0)
GUN_STAGE = (-40, 0, 0)
SHOP = "Canvas/Shop"
UPGRADES = [("Damage", "updateBullet", "sliderBullet", "buttensliderBullet", "Buy damage"),
            ("HeatRate", "updetaFiergun", "sliderHotfier", "buttensliderHotfier", "Buy heat"),
            ("Range", "TargetUpdate", "sliderTarget", "buttensliderTarget", "Buy range")]
UPGRADE_TITLES = {"Damage": "Bullet damage", "HeatRate": "Heat rate", "Range": "Targeting range"}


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
        mesh("Turntable", "cylinder", (0, 0.1, 0), (6.5, 0.1, 6.5), (0.5, 0.5, 0.55, 1)),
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
        mesh("Pedestal", "cylinder", (0, 0.6, 0), (1.4, 0.6, 1.4), (0.45, 0.45, 0.5, 1)),
        mesh("Backdrop", "box", (0, 2, 3), (8, 4, 0.2), (0.3, 0.32, 0.38, 1)),
        stand, side_arms]}


def upgrade_panel(i, name, cls, slider_field, buy_op, buy_text):
    path = f"{SHOP}/UpgradePanels/{name}"
    return image(name, (-410 + i * 410, -200), (380, 230), (0.08, 0.09, 0.12, 0.88), children=[
        label("Title", UPGRADE_TITLES[name], (0, 80), (360, 40), font=26),
        label("Price", "$0", (0, 35), (360, 40), font=30, color=(1, 0.85, 0.2, 1)),
        slider_bar("Progress", (0, -10), (320, 22)),
        button("Buy", buy_text, (0, -70), (220, 56), color=(0.15, 0.5, 0.2, 1),
               extra={"Button": {"onPress": [f"{path}#{cls}.Onclicks"], "onClick": [f"{path}#{cls}.{buy_op}"]}})],
        extra={cls: {slider_field: f"{path}/Progress", "text": f"{path}/Price"}})


def cash_panel(name, close_binding=None):
    children = [label("Title", "Not enough cash", (0, 60), (460, 50), font=34, color=(1, 0.5, 0.4, 1)),
                button("Watch", "Watch an advert: +$10000", (0, -5), (420, 60), color=(0.6, 0.45, 0.1, 1),
                       on_click=[f"{SHOP}/RewardedAdvert#adsManagerRewrd.ShowAdRewrad"])]
    if close_binding:
        children.append(button("Close", "Close", (0, -75), (160, 50), on_click=[close_binding]))
    return image(name, (0, 170), (520, 210), (0.1, 0.05, 0.05, 0.92), active=False, children=children)


def browse_arrow(name, car_op, gun_op, text, x):
    return {"name": name, "components": rect((x, -10), (100, 100)), "children": [
        button("Car" + name, text, (0, 0), (100, 100), on_click=[f"{SHOP}/Browse#ManagerCar.{car_op}"]),
        button("Gun" + name, text, (0, 0), (100, 100), on_click=[f"{SHOP}/Browse#CantrollGun.{gun_op}"])]}


def browse():
    """The car view: the turntable's arrows, the price and buy button, and the guns switch."""
    buy = {"name": "Buy", "components": rect((0, -230), (900, 200)), "children": [
        {"name": "CarBuy", "components": rect((0, 0), (400, 200)), "children": [
            label("Price", "$0", (0, 50), (300, 44), font=34, color=(1, 0.85, 0.2, 1)),
            button("Buy", "Buy", (0, -15), (200, 60), on_click=[f"{SHOP}/Browse#ManagerCar.sell"], color=(0.15, 0.5, 0.2, 1)),
            cash_panel("CashPanel")]},
        {"name": "GunBuy", "components": rect((0, 0), (400, 200)), "children": [
            label("Price", "$0", (0, 50), (300, 44), font=34, color=(1, 0.85, 0.2, 1)),
            button("Buy", "Buy", (0, -15), (200, 60), on_click=[f"{SHOP}/Browse#CantrollGun.sell"], color=(0.15, 0.5, 0.2, 1)),
            cash_panel("CashPanel", f"{SHOP}/Browse#CantrollGun.Close")]},
        toggle("Guns", "Guns", (-330, -15), (130, 56), extra={"CameraGun": {
            "Cameras": ["MainCameraRig", "CarCamera", "UpgradeCamera"]}})]}
    return [browse_arrow("Back", "BackCar1", "NextGun1", "<", -500),
            browse_arrow("Next", "nextCar", "NextGun", ">", 500), buy]


def shop():
    cars = [f"CarStage/Cars/Car{i}" for i in range(4)]
    views = {"CameraWheel": {
        "toggle": f"{SHOP}/Cars", "togglegun": f"{SHOP}/Upgrades", "toggleCar": f"{SHOP}/Garage",
        "TACHCAMERA": ["MenuStage"], "CameraNext": ["MainCameraRig", "CarCamera", "UpgradeCamera"],
        "slider": [f"{SHOP}/UpgradePanels/{u[0]}" for u in UPGRADES],
        "ButtenNext": [f"{SHOP}/Browse/Back", f"{SHOP}/Browse/Next"], "ButtenBuy": f"{SHOP}/Browse/Buy"}}
    orbit = image("Orbit", (0, 40), (760, 300), (1, 1, 1, 0.01),
                  extra={"Button": {"onPress": ["CarCamera#cameratransform.moust"],
                                    "onRelease": ["CarCamera#cameratransform.moustUp"]}})
    browsing = {"name": "Browse", "components": {
        **rect((0, 0), (1280, 720)),
        "ManagerCar": {"car": cars, "text": f"{SHOP}/Browse/Buy/CarBuy/Price", "Ads": f"{SHOP}/Browse/Buy/CarBuy/CashPanel"},
        "CantrollGun": {"text": f"{SHOP}/Browse/Buy/GunBuy/Price", "ShowAd": f"{SHOP}/Browse/Buy/GunBuy/CashPanel"}},
        "children": [orbit] + browse()}
    upgrades_toggle = toggle("Upgrades", "Upgrades", (75, 10), (130, 50), anchor=(0, 0.5))
    panels = {"name": "UpgradePanels", "components": rect((0, 0), (1280, 720)),
              "children": [upgrade_panel(i, *u) for i, u in enumerate(UPGRADES)]}
    # Above the middle panel, so it shows and hides with the upgrade view.
    panels["children"][1]["children"].append(
        button("OtherWeapon", "Side arm", (0, 165), (180, 56), color=(0.3, 0.35, 0.2, 1),
               on_click=["GunStage/SideArms#NextWapen.GunNext"]))
    garage = {"name": "Garage", "components": {**rect((75, -50), (130, 50), anchor=(0, 0.5)), "Toggle": {}},
              "children": [button("Open", "Garage", (0, 0), (130, 50), color=(0.35, 0.2, 0.45, 1),
                                  on_click=[f"{SHOP}/Garage/Open#LoadingBarScript.StartLoading"],
                                  extra={"LoadingBarScript": {"LoadingSceneName": "Garage",
                                                              "loadingText": "Canvas/Loading/Text",
                                                              "sliderBar": "Canvas/Loading/Bar",
                                                              "ButtenFales": f"{SHOP}/Garage/Open"}})]}
    rewarded = {"name": "RewardedAdvert", "components": {"adsManagerRewrd": {}}}
    return {"name": "Shop", "components": {**rect((0, 0), (1280, 720)), **views}, "children": [
        rewarded, toggle("Cars", "Cars", (75, 70), (130, 50), anchor=(0, 0.5)), upgrades_toggle, garage, panels, browsing]}


def menu_scene():
    levels = {"name": "Levels", "components": {**rect((0, 20), (1200, 400)),
                                                "LEVELNEXT": {"Level10": "Canvas/MainMenu/Levels/Page1",
                                                              "Level20": "Canvas/MainMenu/Levels/Page2"}},
              "children": [level_page(1, 1, "ManegerLevelMian"), level_page(2, 11, "ManegerLevelMian11_20"),
                           button("NextPage", "Next page", (480, -230), (220, 60),
                                  on_click=["Canvas/MainMenu/Levels#LEVELNEXT.namber"])]}
    loading = {"name": "Loading", "components": rect((0, -300), (600, 70)), "children": [
        {"name": "Bar", "components": {**rect((0, 0), (560, 20)), "Image": {"color": [0.2, 0.8, 0.3, 1]},
                                       "Slider": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}},
        label("Text", "", (0, 30), (300, 34))]}
    quit_button = button("Quit", "Quit", (60, 40), (140, 56), anchor=(0, 0),
                         on_click=["Canvas/MainMenu/Quit#MiniMian.Quet"], extra={"MiniMian": {}}, color=(0.5, 0.15, 0.15, 1))
    # The race round the checkpoints, in a car driven by the on-screen stick.
    race_button = button("Race", "Race", (220, 40), (140, 56), anchor=(0, 0),
                         on_click=["Canvas/MainMenu/Race#LoadingBarScript.StartLoading"], color=(0.2, 0.4, 0.55, 1),
                         extra={"LoadingBarScript": {"LoadingSceneName": "Race", "loadingText": "Canvas/Loading/Text",
                                                     "sliderBar": "Canvas/Loading/Bar",
                                                     "ButtenFales": "Canvas/MainMenu/Race"}})
    # The flight model's airfield, loaded behind the same progress bar as the levels.
    fly_button = button("Fly", "Fly", (-90, 40), (140, 56), anchor=(1, 0), color=(0.15, 0.4, 0.6, 1),
                        on_click=["Canvas/MainMenu/Fly#LoadingBarScript.StartLoading"],
                        extra={"LoadingBarScript": {"LoadingSceneName": "Flight", "loadingText": "Canvas/Loading/Text",
                                                    "sliderBar": "Canvas/Loading/Bar",
                                                    "ButtenFales": "Canvas/MainMenu/Fly"}})
    # The town on foot, loaded behind the same progress bar as the levels; in the left
    # column under the shop's buttons, clear of the banner along the bottom.
    town_button = button("Town", "Town", (75, -110), (130, 50), anchor=(0, 0.5), color=(0.2, 0.4, 0.3, 1),
                         on_click=["Canvas/MainMenu/Town#LoadingBarScript.StartLoading"],
                         extra={"LoadingBarScript": {"LoadingSceneName": "Town", "loadingText": "Canvas/Loading/Text",
                                                     "sliderBar": "Canvas/Loading/Bar",
                                                     "ButtenFales": "Canvas/MainMenu/Town"}})
    # The main view's own content: hidden while a shop view is open (MainMenuView).
    main_menu = {"name": "MainMenu", "components": rect((0, 0), (1280, 720)), "children": [
        label("Title", "Choose a level", (0, 300), (600, 60), font=40), levels, quit_button, race_button, fly_button, town_button]}
    # The browsing buttons swap before the views decide what is shown at all.
    controls = {"name": "ShopControls", "components": {
        "cantrollButten": {"toggleGun": f"{SHOP}/Browse/Buy/Guns",
                           "NextGun": [f"{SHOP}/Browse/Back/GunBack", f"{SHOP}/Browse/Next/GunNext"],
                           "NextCar": [f"{SHOP}/Browse/Back/CarBack", f"{SHOP}/Browse/Next/CarNext"],
                           "buttonHadneAndShow": [f"{SHOP}/Browse/Buy/GunBuy", f"{SHOP}/Browse/Buy/CarBuy"]},
        "CameraNext": {"Camera": ["MainCameraRig"]},
        "MainMenuView": {"carView": f"{SHOP}/Cars", "upgradeView": f"{SHOP}/Upgrades", "menu": ["Canvas/MainMenu"]}}}
    # The banner and interstitial keeper: it stays from here on, its banner with
    # it, and pokes its own banner every frame.
    keeper = {"name": "AdKeeper", "components": {"ADbanrScript": {}, "banreAD": {"ADbanrScript": "AdKeeper#ADbanrScript"},
                                                 "ADinstetionScript": {}}}
    write("Scene", cameras() + [keeper, sun(),
                                {"name": "Ground", "transform": {"scale": [3, 1, 3]},
                                 "components": {"MeshRenderer": {"mesh": "plane", "color": [0.3, 0.32, 0.35, 1], "texture": "checker"}}},
                                menu_stage(), car_stage(), gun_stage(), controls,
                                canvas([main_menu, wallet(), loading, shop()])])


if __name__ == "__main__":
    write_models()
    menu_scene()
