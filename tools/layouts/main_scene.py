#!/usr/bin/env python3
"""Writes the battle scene layout (resources/Scenes/MainScene.json) and the light panel's
row template. The layout is data; this script only keeps its many UI rects readable.
Run: python3 tools/layouts/main_scene.py"""
import json
import os

# BRELLITH_LAYOUT_OUT writes elsewhere, so a check can compare the output with resources/.
ROOT = os.environ.get("BRELLITH_LAYOUT_OUT") or os.path.join(os.path.dirname(__file__), "..", "..",
                                                              "resources")
MIDDLE_LEFT, MIDDLE_CENTER, UPPER_CENTER = 3, 4, 1
WHITE = "#ffffff"


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None):
    return {"position": list(pos)}, {"type": "UiRect", "size": list(size), "anchorMin": list(anchor),
                                     "anchorMax": list(anchor_max or anchor), "pivot": list(pivot)}


def node(name, size, pos=(0, 0), comps=(), children=(), anchor=(0.5, 0.5), pivot=(0.5, 0.5),
         anchor_max=None, active=True, scale=None):
    place, r = rect(size, pos, anchor, pivot, anchor_max)
    n = {"name": name, **place, "components": [r, *comps]}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    if scale:
        n["scale"] = scale
    return n


def image(sprite, color=WHITE, **kw):
    c = {"type": "Image", "sprite": sprite, "color": color}
    c.update(kw)
    return c


def text(t="", size=24, align=MIDDLE_CENTER, color=WHITE, **kw):
    c = {"type": "Text", "text": t, "fontSize": size, "alignment": align, "color": color}
    c.update(kw)
    return c


def label(name, key, size, pos=(0, 0), font=24, align=MIDDLE_CENTER, wrap=False):
    return node(name, size, pos, [text("", font, align, wrap=wrap), {"type": "LangLabel", "key": key}])


# What a press sounds like. A menu button names its click (a back button the softer one);
# FROM_CODE marks the controls whose screen plays their sound itself (the battle's).
def click(sound, volume):
    return {"clickSound": "Sound/" + sound, "clickVolume": volume}


CLICK = click("se_button", 0.35)
BACK_CLICK = click("se_back", 0.28)  # longer and lower, so as loud (RMS) at less volume
FROM_CODE = {}


def button_component(sound=None, back=False, pause=False, menu=False):
    """back/pause/menu: the button the pad's B, start or back button taps on its screen."""
    comp = {"type": "Button"}
    if back:
        comp["backKey"] = True
    if pause:
        comp["pauseKey"] = True
    if menu:
        comp["menuKey"] = True
    comp.update((BACK_CLICK if back else CLICK) if sound is None else sound)
    return comp


def button(name, sprite, size, pos=(0, 0), children=(), sound=None, back=False, pause=False,
           menu=False, **kw):
    return node(name, size, pos, [image(sprite), button_component(sound, back, pause, menu)],
                children, **kw)


def dim():
    # Dark enough that nothing behind a panel competes with it.
    return node("Dim", (0, 0), comps=[image("Textures/UI/dim", "#000000c8")], anchor=(0, 0),
                anchor_max=(1, 1))


def status_panel():
    # Two strips with a gap in the middle: the Sun hangs there and its face must show.
    return node("StatusPanel", (1136, 60), anchor=(0.5, 1), pivot=(0.5, 1), comps=[
        {"type": "StatusPanel", "textChapter": "Canvas/StatusPanel/TextChapter",
         "textMoney": "Canvas/StatusPanel/TextMoney", "textLife": "Canvas/StatusPanel/TextLife"}],
        children=[
            node("StripLeft", (418, 60), anchor=(0, 0.5), pivot=(0, 0.5),
                 comps=[image("Textures/UI/status_strip")]),
            node("StripRight", (418, 60), anchor=(1, 0.5), pivot=(1, 0.5),
                 comps=[image("Textures/UI/status_strip")]),
            node("TextChapter", (380, 50), (-350, 0), [text("", 26, MIDDLE_LEFT)]),
            node("IconOrb", (40, 40), (170, 0), [image("Textures/UI/icon_orb")]),
            node("TextMoney", (150, 50), (275, 0), [text("x000000", 26, MIDDLE_LEFT)]),
            node("IconMoon", (40, 40), (390, 0), [image("Textures/UI/icon_moon")]),
            node("TextLife", (100, 50), (465, 0), [text("x000", 26, MIDDLE_LEFT)]),
        ])


def pause_panel():
    return node("PanelPause", (0, 0), anchor=(0, 0), anchor_max=(1, 1), active=False, children=[
        dim(),
        node("Panel", (560, 330), comps=[image("Textures/UI/panel")], children=[
            label("Title", "BATTLE_PAUSE_TITLE", (480, 60), (0, 110), 36),
            button("BtnPauseBack", "Textures/UI/button", (280, 80), (0, 10), sound=FROM_CODE,
                   back=True, pause=True, children=[
                label("Label", "BATTLE_BTN_RESUME", (260, 70), font=28)]),
            button("BtnStop", "Textures/UI/button", (280, 80), (0, -100), sound=FROM_CODE, children=[
                label("Label", "BATTLE_BTN_STOP", (260, 70), font=28)]),
        ])])


def stop_panel():
    return node("StopGamePanel", (0, 0), anchor=(0, 0), anchor_max=(1, 1), active=False, children=[
        dim(),
        node("Panel", (600, 330), comps=[image("Textures/UI/panel")], children=[
            label("Message", "BATTLE_STOP_MSG", (520, 150), (0, 60), 28, wrap=True),
            button("BtnStopOk", "Textures/UI/button", (240, 80), (-135, -100), sound=FROM_CODE,
                   children=[
                label("Label", "BATTLE_BTN_STOP_OK", (220, 70), font=28)]),
            button("BtnStopCancel", "Textures/UI/button", (240, 80), (135, -100), sound=FROM_CODE,
                   back=True, children=[
                label("Label", "BATTLE_BTN_STOP_CANCEL", (220, 70), font=28)]),
        ])])


def light_panel():
    base = "Canvas/LightPanel/Panel/"
    return node("LightPanel", (0, 0), anchor=(0, 0), anchor_max=(1, 1), comps=[
        {"type": "StatusController", "mainController": "MainController",
         "textExplain": base + "TextExplain", "textLightName": base + "TextLightName",
         "textLightDetail": base + "TextLightDetail", "preItemLight": "Prefab/UI/LightItem",
         "contentsLight": base + "ContentsLight", "buttonOpen": base + "ButtonOpen",
         "btnCancel": base + "BtnCancel", "textBalance": base + "TextBalance",
         "textReason": base + "TextReason"}],
        children=[
            dim(),
            node("Panel", (1000, 560), (0, -10), [image("Textures/UI/panel")], children=[
                node("TextExplain", (920, 60), (0, 235), [text("", 24, MIDDLE_CENTER, wrap=True)]),
                node("ContentsLight", (440, 460), (-250, -30), [{"type": "VerticalLayout", "spacing": 6}]),
                node("TextLightName", (440, 56), (230, 160), [text("", 32, MIDDLE_LEFT, "#ffe9a8")]),
                node("TextLightDetail", (440, 220), (230, 10), [text("", 22, 0, wrap=True)]),
                node("TextBalance", (440, 26), (230, -112), [text("", 22, MIDDLE_LEFT, "#d8d4ff")]),
                node("TextReason", (300, 26), (300, -142), [text("", 22, MIDDLE_CENTER, "#ff9ab8")]),
                button("ButtonOpen", "Textures/UI/button", (250, 80), (300, -200), sound=FROM_CODE,
                       children=[
                    node("Label", (230, 70), comps=[text("", 28)])]),
                button("BtnCancel", "Textures/UI/button", (150, 80), (90, -200), sound=FROM_CODE,
                       back=True, children=[
                    node("Icon", (56, 56), comps=[image("Textures/UI/icon_back")])]),
            ])])


def see_through(control):
    """A top-corner button that fades while a creature is behind it."""
    control["components"].append({"type": "HudSeeThrough", "mainController": "MainController"})
    return control


def story_box():
    return node("StoryBox", (900, 150), (0, 80), [
        image("Textures/UI/panel", "#ffffff00"),
        {"type": "StoryBox", "text": "Canvas/StoryBox/TextStory", "name": "Canvas/StoryBox/TextName",
         "box": "Canvas/StoryBox", "helpImages": ["Canvas/HelpImg", "Canvas/HelpGirlImg"],
         "sideX": 250, "sideWidth": 520, "centreWidth": 900, "sideFontSize": 26,
         "mainController": "MainController",
         "next": "Canvas/BtnNext"}], children=[
        node("TextName", (860, 36), (0, 52), [text("", 24, MIDDLE_LEFT, "#c8b8ff00")]),
        node("TextStory", (860, 104), (0, -14), [text("", 28, MIDDLE_CENTER, "#ffffff00", wrap=True)]),
    ])


def boss_bar():
    return node("BossBar", (720, 48), (0, -120), anchor=(0.5, 1), comps=[
        {"type": "BossBar", "mainController": "MainController", "frame": "Canvas/BossBar/Frame",
         "fill": "Canvas/BossBar/Frame/Fill", "name": "Canvas/BossBar/Frame/TextName"}], children=[
        node("Frame", (720, 48), children=[
            node("Back", (720, 28), (0, -8), [image("Textures/UI/lifebar_back")]),
            node("Fill", (720, 28), (-360, -8), [image("Textures/UI/lifebar_fill", "#e05cff")],
                 pivot=(0, 0.5)),
            node("TextName", (300, 28), (-210, 20), [text("", 22, MIDDLE_LEFT, "#f0e8ff")]),
        ])])


def canvas():
    return {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
        status_panel(),
        boss_bar(),
        # Help pictures on the left, the story box beside them (it centres itself when no
        # picture shows), the next button under the box's right end: nothing overlaps.
        node("HelpImg", (420, 242), (-285, 45), [image("Textures/UI/help_turn", "#ffffff00")]),
        node("HelpGirlImg", (420, 242), (-285, 45), [image("Textures/UI/help_girl", "#ffffff00")]),
        story_box(),
        button("BtnNext", "Textures/UI/btn_next", (72, 72), (460, -45), sound=FROM_CODE),
        see_through(button("BtnQuick", "Textures/UI/btn_quick", (90, 90), (-70, -110),
                           sound=FROM_CODE, anchor=(1, 1))),
        see_through(button("BtnMenu", "Textures/UI/btn_pause", (80, 80), (60, -110),
                           sound=FROM_CODE, pause=True, anchor=(0, 1))),
        # Below the road, so no creature's way in is hidden behind it.
        # The light panel: the pad's back button opens it (its face buttons turn the Sun).
        button("BtnPause", "Textures/UI/btn_light", (88, 88), (-78, 48), sound=FROM_CODE,
               menu=True, anchor=(1, 0)),
        node("TextLogo", (700, 120), (0, -200), [text("Brellith", 72, MIDDLE_CENTER, "#e8e6ff")]),
        pause_panel(),
        stop_panel(),
        light_panel(),
    ]}


def scene():
    c = "Canvas/"
    director = {
        "type": "MainController", "soundController": "SoundController", "sun": "Sun",
        "girl": "MainController/Girl", "preMoney": "Prefab/Item/Money", "preMoon": "Prefab/Item/Moon",
        "mainCamera": "MainCamera", "statusPanel": c + "StatusPanel", "lightPanel": c + "LightPanel",
        "textStory": c + "StoryBox/TextStory", "panelPause": c + "PanelPause",
        "btnPauseBack": c + "PanelPause/Panel/BtnPauseBack", "stopGamePanel": c + "StopGamePanel",
        "btnPause": c + "BtnPause", "btnQuick": c + "BtnQuick", "btnNext": c + "BtnNext",
        "enemyLayer": "EnemyLayer", "helpImg": c + "HelpImg", "helpGirlImg": c + "HelpGirlImg",
        "goEffectThunder": "EffectThunder", "textLogo": c + "TextLogo", "btnMenu": c + "BtnMenu",
        "btnStop": c + "PanelPause/Panel/BtnStop",
        "btnStopOk": c + "StopGamePanel/Panel/BtnStopOk",
        "btnStopCancel": c + "StopGamePanel/Panel/BtnStopCancel"}
    return {"objects": [
        {"name": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "size": 5, "background": "#0b0a1e", "fitWidth": True}]},
        {"name": "EnemyLayer"},
        {"name": "SoundController", "components": [{"type": "SoundController"}]},
        {"template": "Prefab/Battle/Sun", "name": "Sun", "position": [0, 10, 0]},
        # Lightning: the bolts over a cold wash of the whole sky (a quarter-size picture stretched
        # 4x, a little past the screen's edges); ThunderFlicker makes each showing strike twice.
        {"name": "EffectThunder", "components": [
            {"type": "SpriteRenderer", "sprite": "Textures/Effect/thunder", "pixelsPerUnit": 64,
             "sortingLayer": "Front", "blend": "additive"},
            {"type": "ThunderFlicker"}],
         "children": [
            {"name": "Wash", "scale": [1.2, 1.2, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "Textures/Fx/thunder_wash", "pixelsPerUnit": 16,
                 "sortingLayer": "Front", "sortingOrder": -1, "blend": "additive"}]}]},
        canvas(),
        {"name": "MainController", "components": [director],
         "children": [{"template": "Prefab/Battle/Girl", "name": "Girl"}]},
    ]}


def light_item():
    return node("LightItem", (420, 84), comps=[
        {"type": "LightItem", "textMoney": "TextMoney", "raceImage": "RaceImage",
         "moneyImage": "MoneyImage", "btnRace": "BtnRace"}], children=[
        node("RaceImage", (420, 84), comps=[image("Textures/UI/row")]),
        button("BtnRace", "Lace/lace_normal", (76, 76), (-160, 0), children=[]),
        node("MoneyImage", (36, 36), (-80, 0), [image("Textures/UI/icon_orb")]),
        node("TextMoney", (260, 60), (70, 0), [text("x0", 26, MIDDLE_LEFT)]),
    ])


def write(path, data):
    os.makedirs(os.path.dirname(os.path.join(ROOT, path)), exist_ok=True)
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Scenes/MainScene.json", scene())
    write("Prefab/UI/LightItem.json", light_item())
