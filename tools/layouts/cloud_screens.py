#!/usr/bin/env python3
"""Writes the layouts of the two screens that talk to the cloud backend: the news screen with
its item template, and the present-code screen.
Run: python3 tools/layouts/cloud_screens.py"""
from main_scene import MIDDLE_CENTER, MIDDLE_LEFT, button, image, label, node, text, write
from menu_screens import status_panel  # the shop's: no Sun hangs over this screen
from screens import camera, canvas

# The makers' other apps: button name = the tag the settings link by, and its tile.
APPS = [("app01", "app_lantern"), ("app02", "app_moths"), ("app03", "app_tea"),
        ("app04", "app_gear"), ("app05", "app_well"), ("app06", "app_star")]
COLUMN_X = 392


def wide_button(name, pos, key=None, **kw):
    lab = label("Label", key, (220, 56), font=26) if key else node("Label", (220, 56),
                                                                    comps=[text("", 26)])
    return button(name, "Textures/UI/button", (240, 64), pos, children=[lab], **kw)


def icon_button(name, sprite, pos, size=72):
    return button(name, sprite, (size, size), pos)


def app_grid():
    tiles = []
    for i, (tag, sprite) in enumerate(APPS):
        x = COLUMN_X + (i % 3 - 1) * 88
        y = 30 - (i // 3) * 88
        tiles.append(icon_button(tag, "Textures/UI/" + sprite, (x - COLUMN_X, y), 76))
    return node("Apps", (280, 180), (COLUMN_X, 0), children=tiles)


def mail_scene():
    c = "Canvas/"
    controller = {
        "type": "MailController", "textMsg": c + "NewsBack/TextMsg",
        "textVersion": c + "TextVersion", "textApp": c + "TextApp",
        "scrollView": c + "NewsBack/MailList", "contents": c + "NewsBack/MailList/Contents",
        "preMailItem": "Prefab/UI/MailItem", "btnAbout": c + "BtnAbout", "btnBack": c + "BtnBack",
        "btnReview": c + "BtnReview", "btnPolicy": c + "BtnPolicy", "apps": c + "Apps"}
    return {"objects": [
        camera(),
        canvas(
            label("Title", "CHAPTER_BTN_MAIL", (600, 56), (-170, 272), 34),
            node("NewsBack", (780, 450), (-170, 0), [image("Textures/UI/panel")], children=[
                node("MailList", (740, 414), (0, 0), [
                    image("Textures/UI/dim", "#00000001"), {"type": "RectMask"},
                    {"type": "ScrollView", "content": c + "NewsBack/MailList/Contents"}],
                    children=[node("Contents", (740, 0), anchor=(0.5, 1), pivot=(0.5, 1),
                                   comps=[{"type": "VerticalLayout", "spacing": 0}])]),
                node("TextMsg", (680, 200), comps=[text("", 26, MIDDLE_CENTER, wrap=True)]),
            ]),
            node("TextVersion", (300, 40), (COLUMN_X, 272), [text("", 20, MIDDLE_CENTER, "#b8bce8")]),
            icon_button("BtnReview", "Textures/UI/icon_review", (COLUMN_X - 10, 190)),
            icon_button("BtnPolicy", "Textures/UI/icon_policy", (COLUMN_X + 90, 190)),
            # Below the backdrop's moon, so the line reads on the dark sky.
            node("TextApp", (300, 40), (COLUMN_X, 100), [text("", 20, MIDDLE_CENTER, "#e8e6ff")]),
            app_grid(),
            wide_button("BtnAbout", (COLUMN_X, -176)),
            wide_button("BtnBack", (COLUMN_X, -260), back=True),
        ),
        {"name": "MailController", "components": [controller]},
    ]}


def mail_item():
    return node("MailItem", (740, 112), comps=[
        {"type": "MailItem", "textMail": "Row/TextMail", "btnUrl": "Row/BtnUrl"}], children=[
        node("Row", (728, 104), comps=[image("Textures/UI/row", raycastTarget=False)], children=[
            node("TextMail", (600, 92), (-44, 0), [text("", 22, MIDDLE_LEFT, wrap=True)]),
            icon_button("BtnUrl", "Textures/UI/btn_link", (316, 0), 64),
        ])])


def present_scene():
    c = "Canvas/"
    p = c + "Panel/"
    controller = {
        "type": "PresentController", "inputCode": p + "InputCode", "textMsg": p + "TextMsg",
        "imagePresent": p + "ImagePresent", "statusPanel": c + "StatusPanel",
        "btnOk": p + "BtnOk", "btnBack": c + "BtnBack"}
    field = node("InputCode", (420, 68), (-70, -130), [
        image("Textures/UI/input_field"),
        {"type": "InputField", "characterLimit": 16, "caretColor": "#ffd866",
         "textComponent": p + "InputCode/Text", "placeholder": p + "InputCode/Placeholder"}],
        children=[
            node("Text", (380, 56), comps=[text("", 30, MIDDLE_CENTER)]),
            node("Placeholder", (380, 56), comps=[text("----", 30, MIDDLE_CENTER, "#6a6ea8")]),
        ])
    return {"objects": [
        camera(),
        canvas(
            status_panel(),
            # Short enough to end above the back button in the corner.
            node("Panel", (760, 440), (0, -4), [image("Textures/UI/panel")], children=[
                label("Title", "SHOP_BTN_PRESENT", (600, 50), (0, 180), 32),
                node("ImagePresent", (160, 160), (0, 80), [image("Textures/UI/present_box")]),
                node("TextMsg", (680, 100), (0, -34), [text("", 26, MIDDLE_CENTER, wrap=True)]),
                field,
                button("BtnOk", "Textures/UI/button", (120, 68), (220, -130), children=[
                    node("Icon", (52, 52), comps=[image("Textures/UI/icon_check")])]),
            ]),
            button("BtnBack", "Textures/UI/button", (220, 64), (120, 60), back=True, anchor=(0, 0),
                   children=[node("Label", (210, 58), comps=[text("", 26)])]),
        ),
        {"name": "PresentController", "components": [controller]},
    ]}


if __name__ == "__main__":
    write("Scenes/MailScene.json", mail_scene())
    write("Prefab/UI/MailItem.json", mail_item())
    write("Scenes/PresentScene.json", present_scene())
