#!/usr/bin/env python3
"""Writes the layouts of the small menu screens: the shop and its umbrella row, the review
request, settings, about and its credit row, the gift screen, the timed bonus screen and the
interstitial. Run: python3 tools/layouts/menu_screens.py"""
from main_scene import (CLICK, FROM_CODE, MIDDLE_CENTER, MIDDLE_LEFT, button, button_component, click,
                        dim, image, label, node, text, write)

# The bear squeaks like a panel opening; an umbrella taken or put away chimes; a gift asked for
# rings like a coin.
BEAR = click("se_panel", 0.32)
EQUIP = click("se_item", 0.4)
GIFT = click("se_coin", 0.3)
from screens import camera

MENU_BG = "Textures/UI/menu_bg"
BTN = "Textures/UI/button"
GOLD = "#ffe9a8"


def canvas(bg, *children):
    back = node("Background", (0, 0), comps=[image(bg, raycastTarget=False)], anchor=(0, 0),
                anchor_max=(1, 1))
    return {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 0}],
            "children": [back, *children]}


def text_button(name, size, pos, font=26, key=None, **kw):
    inner = (size[0] - 16, size[1] - 8)
    child = label("Label", key, inner, font=font) if key else node("Label", inner, comps=[text("", font)])
    return button(name, BTN, size, pos, children=[child], **kw)


def status_panel():
    """Orbs and moons on the right of the top edge; no Sun hangs over these screens."""
    return node("StatusPanel", (460, 60), anchor=(1, 1), pivot=(1, 1), comps=[
        image("Textures/UI/status_strip"),
        {"type": "StatusPanel", "textMoney": "Canvas/StatusPanel/TextMoney",
         "textLife": "Canvas/StatusPanel/TextLife"}], children=[
            node("IconOrb", (40, 40), (-180, 0), [image("Textures/UI/icon_orb")]),
            node("TextMoney", (150, 50), (-75, 0), [text("x000000", 26, MIDDLE_LEFT)]),
            node("IconMoon", (40, 40), (40, 0), [image("Textures/UI/icon_moon")]),
            node("TextLife", (100, 50), (115, 0), [text("x000", 26, MIDDLE_LEFT)]),
        ])


def back_button(name="BtnBack"):
    return text_button(name, (200, 64), (116, 52), back=True, anchor=(0, 0))


def screen(controller, bg, *children, sounds=()):
    return {"objects": [camera(), canvas(bg, *children),
                        {"name": controller["type"], "components": [controller, *sounds]}]}


# The shop.

def shop_scene():
    c = "Canvas/"
    controller = {
        "type": "ShopController", "statusPanel": c + "StatusPanel", "kuma": c + "Kuma",
        "buttonLink": c + "Talk/ButtonLink", "buttonShopPresent": c + "ButtonShopPresent",
        "buttonAttack": c + "Talk/ButtonAttack", "buttonBack": c + "BtnBack",
        "textKumaMsg": c + "Talk/TextKumaMsg", "textAboutUmb": c + "Items/TextAboutUmb",
        "shopItemTemplate": "Prefab/UI/ShopItem", "itemList": c + "Items/ItemList",
        "kumaIdle": "Textures/UI/kuma_idle", "kumaTalk": "Textures/UI/kuma_talk",
        "kumaPoint": "Textures/UI/kuma_point"}
    window = node("ShopWindow", (420, 300), (-260, 60), [
        image("Textures/UI/shop_window", raycastTarget=False),
        {"type": "RasterScroll", "divX": 1, "divY": 40, "range": 5, "frequency": 0.35,
         "speed": 1.6}])
    # Pivot at the feet, so the squash when he is pressed keeps him on the floor.
    kuma = node("Kuma", (320, 360), (-230, -305), [image("Textures/UI/kuma_idle"), button_component(BEAR)],
                pivot=(0.5, 0))
    talk = node("Talk", (520, 170), (-270, 160), [image("Textures/UI/speech")], children=[
        # The buttons sit inside the bubble's body (above its tail), under the message.
        node("TextKumaMsg", (470, 100), (-10, 22), [text("", 22, MIDDLE_CENTER, "#2a2440", wrap=True)]),
        text_button("ButtonAttack", (150, 48), (168, -34), 22, sound=BEAR),
        button("ButtonLink", BTN, (120, 48), (20, -34), children=[
            node("Icon", (40, 40), comps=[image("Textures/UI/icon_link")])]),
    ])
    # Ends above the present button in the corner.
    items = node("Items", (540, 450), (280, 0), [image("Textures/UI/panel")], children=[
        node("TextAboutUmb", (500, 80), (0, 180), [text("", 20, MIDDLE_CENTER, GOLD, wrap=True)]),
        node("ItemList", (520, 300), (0, -30), [{"type": "VerticalLayout", "spacing": 12}]),
    ])
    return screen(controller, "Textures/UI/shop_bg", window, kuma, talk, items, status_panel(),
                  text_button("ButtonShopPresent", (180, 60), (-110, 52), 24, anchor=(1, 0)),
                  back_button())


def shop_item():
    return node("ShopItem", (500, 130), comps=[
        {"type": "ShopItem", "textName": "TextName", "textDetail": "TextDetail", "image": "Image",
         "btnChange": "BtnChange"}], children=[
        node("ImageFrame", (500, 130), comps=[image("Textures/UI/shop_frame", raycastTarget=False)]),
        node("Image", (110, 110), (-180, 0), [image("", preserveAspect=True)]),
        node("TextName", (220, 40), (0, 30), [text("", 24, MIDDLE_LEFT, GOLD)]),
        node("TextDetail", (220, 56), (0, -22), [text("", 16, MIDDLE_LEFT, wrap=True)]),
        text_button("BtnChange", (130, 56), (175, 0), 22, sound=EQUIP),
    ])


# Review, settings, about.

def review_scene():
    c = "Canvas/"
    controller = {"type": "ReviewController", "btnReview": c + "Panel/BtnReview",
                  "btnCancel": c + "Panel/BtnCancel", "textMsg": c + "Panel/TextMsg",
                  "imgOver": c + "ImgOver"}
    return screen(controller, MENU_BG,
                  node("Panel", (700, 380), (0, -10), [image("Textures/UI/panel")], children=[
                      node("Sun", (150, 150), (0, 120), [image("Textures/UI/gift_sun")]),
                      node("TextMsg", (620, 110), (0, 0), [text("", 26, MIDDLE_CENTER, wrap=True)]),
                      text_button("BtnReview", (280, 72), (-150, -120), 26),
                      text_button("BtnCancel", (240, 72), (160, -120), 26, back=True),
                  ]),
                  node("ImgOver", (0, 0), comps=[image("Textures/UI/dim", "#000000ff")], anchor=(0, 0),
                       anchor_max=(1, 1), active=False))


def volume_slider(name, path):
    """A volume in ten steps: a clear hit area a finger can catch, the track, a gold fill and a
    handle at its end. Its screen sets the range and the stored value."""
    fill = path + "/Track/Fill"
    return node(name, (260, 56), comps=[
        image("", "#00000000"),
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 10, "wholeNumbers": True,
         "fill": fill}], pos=(140, 0), children=[
        node("Track", (244, 24), comps=[image("Textures/UI/lifebar_back", raycastTarget=False)],
             children=[
                 node("Fill", (0, 0), comps=[image("Textures/UI/lifebar_fill", GOLD,
                                                   raycastTarget=False)],
                      anchor=(0, 0), anchor_max=(1, 1), children=[
                          node("Handle", (14, 44), (0, 0), [image("", "#fff6dc",
                                                                   raycastTarget=False)],
                               anchor=(1, 0.5))])])])


def volume_row(name, key, y, path):
    return node(name, (560, 60), (0, y), children=[
        label("Label", key, (240, 60), (-150, 0), 26, MIDDLE_LEFT),
        volume_slider("Slider", path + "/Slider"),
    ])


def config_scene():
    c = "Canvas/Panel/"
    flash = c + "More/BtnFlash/"
    controller = {"type": "ConfigController", "dropDownLang": c + "ConfigLanguage/DropDownLang",
                  "ConfigLanguage": c + "ConfigLanguage", "btnPrivacy": c + "BtnPrivacy",
                  "btnBack": "Canvas/BtnBack", "btnFlash": c + "More/BtnFlash",
                  "flashOn": flash + "StateOn", "flashOff": flash + "StateOff",
                  "sliderBgm": c + "More/VolumeBgm/Slider", "sliderSe": c + "More/VolumeSe/Slider",
                  "seButton": "ConfigController"}
    lang = node("ConfigLanguage", (560, 90), (0, 130), children=[
        label("Label", "CONFIG_LABEL_LANG", (240, 60), (-150, 0), 26, MIDDLE_LEFT),
        node("DropDownLang", (260, 60), (140, 0), [
            image("Textures/UI/row"), {"type": "Dropdown", "itemHeight": 52,
                                       "caption": c + "ConfigLanguage/DropDownLang/Caption",
                                       **CLICK}],
             children=[node("Caption", (230, 52), comps=[text("", 24)])]),
    ])
    # Reduced flashing, then the music and sound volumes.
    more = node("More", (560, 200), (0, 5), children=[
        label("Label", "CONFIG_LABEL_FLASH", (240, 60), (-150, 65), 26, MIDDLE_LEFT),
        # Its screen clicks it from code once the new state is stored.
        button("BtnFlash", BTN, (260, 60), (140, 65), sound=FROM_CODE, children=[
            label("StateOn", "CONFIG_FLASH_ON", (244, 52), font=24),
            label("StateOff", "CONFIG_FLASH_OFF", (244, 52), font=24)]),
        volume_row("VolumeBgm", "CONFIG_LABEL_BGM", 0, c + "More/VolumeBgm"),
        volume_row("VolumeSe", "CONFIG_LABEL_SE", -65, c + "More/VolumeSe"),
    ])
    return screen(controller, MENU_BG,
                  label("Title", "CHAPTER_BTN_CONFIG", (600, 70), (0, 260), 40),
                  node("Panel", (660, 440), (0, -15), [image("Textures/UI/panel")], children=[
                      lang, more,
                      button("BtnPrivacy", BTN, (300, 64), (0, -160), children=[
                          label("Label", "CONFIG_BTN_PRIVACY", (284, 56), font=24)]),
                  ]),
                  button("BtnBack", BTN, (200, 64), (116, 52), back=True, anchor=(0, 0), children=[
                      label("Label", "CONFIG_BTN_BACK", (184, 56), font=26)]),
                  sounds=[{"type": "AudioSource", "clip": "Sound/se_button", "volume": 0.35}])


def link_item(name="LinkItem"):
    return node(name, (760, 64), comps=[
        {"type": "LinkItem", "textTitle": "TextTitle", "textName": "TextName", "btnLink": "BtnLink"}],
        children=[
            node("Back", (760, 60), comps=[image("Textures/UI/row", "#ffffffc0", raycastTarget=False)]),
            node("TextTitle", (250, 56), (-240, 0), [text("", 20, MIDDLE_LEFT, GOLD)]),
            node("TextName", (360, 56), (70, 0), [text("", 20, MIDDLE_LEFT, wrap=True)]),
            button("BtnLink", BTN, (90, 48), (320, 0), children=[
                node("Icon", (34, 34), comps=[image("Textures/UI/icon_link")])]),
        ])


KEY_ROWS = ["linkItemSound", "linkItemLace", "linkItemTeam", "linkItemLang", "linkItemLangKorea",
            "linkItemLangChina", "linkItemFont1", "linkItemFont2"]


def about_scene():
    content = "Canvas/List/Contents/"
    controller = {"type": "AboutController", "textAppVersion": "Canvas/TextAppVersion",
                  "btnEnding": "Canvas/BtnEnding", "btnBack": "Canvas/BtnBack",
                  "itemList": "Canvas/List/Contents", "linkItemTemplate": "Prefab/UI/LinkItem"}
    rows = []
    for field in KEY_ROWS:
        name = field[0].upper() + field[1:]
        controller[field] = content + name
        rows.append({"template": "Prefab/UI/LinkItem", "name": name})
    return screen(controller, MENU_BG,
                  label("Title", "MAIL_BTN_ABOUT", (600, 64), (0, 270), 36),
                  # Short enough to end above the back button in the corner; wide enough that
                  # its corner ornaments sit beside the rows, not on them.
                  node("ListBack", (880, 450), (0, 6), [image("Textures/UI/panel")]),
                  node("List", (780, 420), (0, 6), [
                      image("Textures/UI/dim", "#00000001"), {"type": "RectMask"},
                      {"type": "ScrollView", "content": "Canvas/List/Contents"}], children=[
                      node("Contents", (780, 0), anchor=(0.5, 1), pivot=(0.5, 1), comps=[
                          {"type": "VerticalLayout", "spacing": 4}], children=rows)]),
                  node("TextAppVersion", (300, 40), (-170, 30), [text("", 20, MIDDLE_CENTER, "#c9c4ff")],
                       anchor=(1, 0)),
                  text_button("BtnEnding", (180, 60), (-110, 100), 22, anchor=(1, 0), active=False),
                  back_button())


# The gift, the timed bonus and the interstitial.

def gift_panel(children):
    # Ends above the back button in the corner; the confirm button sits below the message,
    # inside the frame.
    return node("Panel", (720, 440), (0, -4), [image("Textures/UI/panel")], children=[
        node("Sun", (180, 180), (0, 120), [
            image("Textures/UI/gift_sun"),
            {"type": "RasterScroll", "divX": 1, "divY": 24, "range": 3, "frequency": 0.5,
             "speed": 3}]),
        node("TextHeader", (640, 56), (0, -6), [text("", 32, MIDDLE_CENTER, GOLD)]),
        node("TextMsg", (640, 100), (0, -88), [text("", 22, MIDDLE_CENTER, wrap=True)]),
        *children])


def gift_scene():
    c = "Canvas/"
    controller = {"type": "AdBonusController", "panelOver": c + "PanelOver",
                  "statusPanel": c + "StatusPanel", "textHeader": c + "Panel/TextHeader",
                  "textMsg": c + "Panel/TextMsg", "btnOk": c + "Panel/BtnOk", "btnBack": c + "BtnBack",
                  "ImageGetItem": c + "ImageGetItem", "ImageGetItemOrb": c + "ImageGetItemOrb"}
    ok = button("BtnOk", BTN, (200, 70), (0, -166), sound=GIFT, children=[
        node("Icon", (52, 52), comps=[image("Textures/UI/icon_resume")])])
    wait = node("PanelOver", (0, 0), anchor=(0, 0), anchor_max=(1, 1), children=[
        dim(), node("Panel", (300, 160), comps=[image("Textures/UI/panel")], children=[
            node("Icon", (80, 80), comps=[image("Textures/UI/gift_sun")])])])
    return screen(controller, MENU_BG, status_panel(), gift_panel([ok]), back_button(),
                  node("ImageGetItem", (128, 128), (0, 40), [image("Textures/UI/gift_moon")]),
                  node("ImageGetItemOrb", (128, 128), (0, 40), [image("Textures/UI/gift_orbs")]),
                  wait)


def bonus_scene():
    c = "Canvas/"
    controller = {"type": "BonusController", "panelOver": c + "PanelOver",
                  "textHeader": c + "Panel/TextHeader", "textMsg": c + "Panel/TextMsg",
                  "btnOk": c + "Panel/BtnOk", "btnBack": c + "BtnBack"}
    ok = button("BtnOk", BTN, (200, 70), (0, -166), children=[
        node("Icon", (52, 52), comps=[image("Textures/UI/icon_check")])])
    return screen(controller, MENU_BG, gift_panel([ok]), back_button(),
                  node("PanelOver", (0, 0), comps=[image("Textures/UI/dim", "#00000060",
                                                         raycastTarget=False)],
                       anchor=(0, 0), anchor_max=(1, 1), active=False))


def inter_scene():
    controller = {"type": "InterAdController", "blackPanel": "Canvas/BlackPanel"}
    return screen(controller, MENU_BG,
                  node("BlackPanel", (0, 0), comps=[image("Textures/UI/dim", "#000000ff")],
                       anchor=(0, 0), anchor_max=(1, 1), active=False))


if __name__ == "__main__":
    write("Scenes/ShopScene.json", shop_scene())
    write("Prefab/UI/ShopItem.json", shop_item())
    write("Scenes/ReviewScene.json", review_scene())
    write("Scenes/ConfigScene.json", config_scene())
    write("Scenes/AboutScene.json", about_scene())
    write("Prefab/UI/LinkItem.json", link_item())
    write("Scenes/BonasAdScene.json", gift_scene())
    write("Scenes/BonasScene.json", bonus_scene())
    write("Scenes/InterAdScene.json", inter_scene())
