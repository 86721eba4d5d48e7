#!/usr/bin/env python3
"""Writes the layouts of the screens around the battle: the first scene, chapter select and
its row template, the continue and game-over screens and the hard-mode opening message.
Run: python3 tools/layouts/screens.py"""
from main_scene import (CLICK, MIDDLE_CENTER, MIDDLE_LEFT, button, button_component, dim, image, label,
                        node, text, write)

BG = "Textures/UI/chapter_bg"
PLAY_HARD_TINT = "#ffb4c4"


def faded_button(name, sprite, size, pos, color):
    """A button whose own picture starts transparent; the screen fades it in."""
    return node(name, size, pos, [image(sprite, color), button_component()])


def camera(fit=True):
    comps = [{"type": "Camera", "size": 5, "background": "#0b0a1e"}]
    if fit:
        comps.append({"type": "CameraAspectFit"})
    return {"name": "MainCamera", "position": [0, 0, -10], "components": comps}


def background():
    return node("Background", (0, 0), comps=[image(BG, raycastTarget=False)], anchor=(0, 0),
                anchor_max=(1, 1))


def canvas(*children):
    return {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 0}],
            "children": [background(), *children]}


def menu_button(name, x):
    return button(name, "Textures/UI/button", (160, 56), (x, -282), children=[
        node("Label", (150, 50), comps=[text("", 22)])])


def artwork(name, image_name, pos, size, art_size):
    return node(name, size, pos, [image("Textures/UI/chapter_frame")], children=[
        node(image_name, art_size, comps=[image("", "#ffffff00", raycastTarget=False)])])


def quit_panel():
    """Asked before the back key closes the game; No (the back key's button) is where the
    pad's focus lands, so a second stray press keeps playing."""
    no = button("BtnQuitNo", "Textures/UI/button", (240, 80), (135, -70), back=True, children=[
        label("Label", "CHAPTER_QUIT_NO", (220, 70), font=28)])
    no["components"].append({"type": "FocusStart"})
    return node("QuitPanel", (0, 0), anchor=(0, 0), anchor_max=(1, 1), active=False, children=[
        dim(),
        node("Panel", (600, 280), comps=[image("Textures/UI/panel")], children=[
            label("Message", "CHAPTER_QUIT_MSG", (520, 110), (0, 50), 32, wrap=True),
            button("BtnQuitYes", "Textures/UI/button", (240, 80), (-135, -70), sound=CLICK,
                   children=[label("Label", "CHAPTER_QUIT_YES", (220, 70), font=28)]),
            no,
        ])])


def chapter_scene():
    c = "Canvas/"
    hard = c + "ModeHard/"
    controller = {
        "type": "ChapterController", "imageChapter": c + "Artwork/ImageChapter",
        "btnPlay": c + "BtnPlay", "imagePlay": c + "BtnPlay", "goModeHard": c + "ModeHard",
        "imageChapterHard": hard + "ArtworkHard/ImageChapterHard",
        "btnPlayHard": hard + "BtnPlayHard", "imagePlayHard": hard + "BtnPlayHard",
        "btnShop": c + "BtnShop", "btnAbout": c + "BtnMail", "btnBook": c + "BtnBook",
        "btnConfig": c + "BtnConfig", "btnSound": c + "BtnSound", "btnGift": c + "BtnGift",
        "btnTitle": c + "BtnTitle", "imageNewMail": c + "BtnMail/ImageNewMail",
        "scrollView": c + "ChapterList", "contentsLight": c + "ChapterList/Contents",
        "preChapterListItem": "Prefab/UI/ChapterListItem", "quitPanel": c + "QuitPanel",
        "btnQuitYes": c + "QuitPanel/Panel/BtnQuitYes", "btnQuitNo": c + "QuitPanel/Panel/BtnQuitNo"}
    mail = menu_button("BtnMail", -270)
    mail["children"].append(node("ImageNewMail", (32, 32), (72, 22), [image("Textures/UI/mark_new")]))
    return {"objects": [
        camera(),
        canvas(
            button("BtnTitle", "Textures/UI/title_logo", (330, 88), (0, 266)),
            node("ListBack", (340, 452), (-384, 16), [image("Textures/UI/panel")]),
            node("ChapterList", (320, 420), (-384, 16), [
                image("Textures/UI/dim", "#00000001"), {"type": "RectMask"},
                {"type": "ScrollView", "content": c + "ChapterList/Contents"}], children=[
                node("Contents", (320, 0), anchor=(0.5, 1), pivot=(0.5, 1),
                     comps=[{"type": "VerticalLayout", "spacing": 0}])]),
            artwork("Artwork", "ImageChapter", (20, 40), (420, 300), (384, 256)),
            faded_button("BtnPlay", "Textures/UI/btn_play", (160, 80), (20, -166), "#ffffff00"),
            node("ModeHard", (300, 420), (396, 0), children=[
                label("Label", "CHAPTER_MODE_HARD", (280, 44), (0, 160), 28),
                artwork("ArtworkHard", "ImageChapterHard", (0, 40), (300, 214), (274, 183)),
                faded_button("BtnPlayHard", "Textures/UI/btn_play", (160, 80), (0, -166),
                             PLAY_HARD_TINT + "00"),
            ]),
            menu_button("BtnShop", -450), mail, menu_button("BtnBook", -90),
            menu_button("BtnSound", 90), menu_button("BtnGift", 270),
            menu_button("BtnConfig", 450),
            quit_panel(),
        ),
        {"name": "ChapterController", "components": [controller]},
    ]}


def chapter_list_item():
    return node("ChapterListItem", (320, 76), comps=[
        {"type": "ChapterListItem", "textChapter": "BtnSelect/TextChapter",
         "textTitle": "BtnSelect/TextTitle", "btnSelect": "BtnSelect"}], children=[
        button("BtnSelect", "Textures/UI/row", (312, 70), children=[
            node("TextChapter", (280, 26), (0, 16), [text("", 18, MIDDLE_LEFT)]),
            node("TextTitle", (280, 32), (0, -13), [text("", 24, MIDDLE_LEFT)]),
        ])])


def continue_scene():
    p = "Canvas/Panel/"
    controller = {"type": "ContinueController", "textContinueCnt": p + "TextContinueCnt",
                  "textMsg": p + "TextMsg", "btnYes": p + "BtnYes", "btnNo": p + "BtnNo",
                  "btnShare": "Canvas/BtnShare"}
    return {"objects": [
        camera(),
        canvas(
            dim(),
            node("Panel", (640, 400), (0, 10), [image("Textures/UI/panel")], children=[
                node("TextMsg", (560, 130), (0, 100), [text("", 28, MIDDLE_CENTER, wrap=True)]),
                node("IconMoon", (56, 56), (-56, 0), [image("Textures/UI/icon_moon")]),
                node("TextContinueCnt", (140, 60), (52, 0), [text("x0", 36, MIDDLE_LEFT)]),
                button("BtnYes", "Textures/UI/button", (240, 76), (-135, -120), children=[
                    node("Label", (220, 66), comps=[text("", 28)])]),
                button("BtnNo", "Textures/UI/button", (240, 76), (135, -120), back=True, sound=CLICK,
                       children=[
                    node("Label", (220, 66), comps=[text("", 28)])]),
            ]),
            button("BtnShare", "Textures/UI/button", (180, 60), (-110, 60), anchor=(1, 0),
                   children=[label("Label", "SHARE_BTN_YES", (170, 54), font=24)]),
        ),
        {"name": "ContinueController", "components": [controller]},
    ]}


def gameover_scene():
    c = "Canvas/"
    controller = {"type": "GameoverController", "btnBack": c + "BtnBack",
                  "goReward": c + "Reward", "textRewardMsg": c + "Reward/TextRewardMsg",
                  "textGameover": c + "TextGameover", "btnReward": c + "Reward/BtnReward",
                  "btnShare": c + "BtnShare", "waitDialog": c + "WaitDialog"}
    return {"objects": [
        camera(),
        canvas(
            dim(),
            # Under the backdrop's moon, not across it; the panel ends above the back button.
            node("TextGameover", (1000, 90), (0, 86), [text("", 44, MIDDLE_CENTER, "#e8e6ff")]),
            node("Reward", (720, 250), (0, -88), [image("Textures/UI/panel")], children=[
                node("TextRewardMsg", (640, 130), (0, 46), [text("", 26, MIDDLE_CENTER, wrap=True)]),
                button("BtnReward", "Textures/UI/button", (200, 76), (0, -64), children=[
                    node("Icon", (56, 56), comps=[image("Textures/UI/icon_resume")])]),
            ]),
            button("BtnBack", "Textures/UI/button", (220, 64), (120, 60), back=True, anchor=(0, 0),
                   children=[node("Label", (210, 58), comps=[text("", 26)])]),
            button("BtnShare", "Textures/UI/button", (180, 60), (-110, 60), anchor=(1, 0),
                   children=[label("Label", "SHARE_BTN_YES", (170, 54), font=24)]),
            node("WaitDialog", (0, 0), anchor=(0, 0), anchor_max=(1, 1), children=[
                dim(),
                node("Panel", (300, 160), comps=[image("Textures/UI/panel")], children=[
                    node("Icon", (64, 64), comps=[image("Textures/UI/icon_moon")])])]),
        ),
        {"name": "GameoverController", "components": [controller]},
    ]}


def splash_scene():
    return {"objects": [
        camera(),
        canvas(node("Title", (600, 160), (0, 40), [image("Textures/UI/title_logo")])),
        {"name": "SplashController", "components": [{"type": "SplashController"}]},
    ]}


def open_scene():
    return {"objects": [
        camera(),
        canvas(dim(), node("TextMsg", (960, 240), (0, 20),
                           [text("", 34, MIDDLE_CENTER, "#ffffff00", wrap=True)])),
        {"name": "OpenController", "components": [
            {"type": "OpenController", "textMsg": "Canvas/TextMsg"}]},
    ]}


if __name__ == "__main__":
    write("Scenes/SplashScene.json", splash_scene())
    write("Scenes/ChapterScene.json", chapter_scene())
    write("Scenes/ContinueScene.json", continue_scene())
    write("Scenes/GameoverScene.json", gameover_scene())
    write("Scenes/OpenScene.json", open_scene())
    write("Prefab/UI/ChapterListItem.json", chapter_list_item())
