#!/usr/bin/env python3
"""Writes the layouts of the collection screens: the bestiary, the archive, the library, the
trophy list and the music room, with their row templates.
Run: python3 tools/layouts/collection_screens.py"""
from main_scene import MIDDLE_CENTER, MIDDLE_LEFT, button, dim, image, label, node, text, write
from screens import camera, canvas

UPPER_LEFT = 0
BUTTON = "Textures/UI/button"
PANEL = "Textures/UI/panel"
CAPTION = "#ffe9a8"


def text_button(name, size, pos, key="", font=24, **kw):
    """A button whose label the screen sets (key empty) or a LangLabel sets."""
    inner = label("Label", key, (size[0] - 10, size[1] - 6), font=font) if key else \
        node("Label", (size[0] - 10, size[1] - 6), comps=[text("", font)])
    return button(name, BUTTON, size, pos, children=[inner], **kw)


def strip(title_key, children=()):
    """The top strip with the screen's name on the left."""
    return node("Strip", (1136, 60), anchor=(0.5, 1), pivot=(0.5, 1),
                comps=[image("Textures/UI/status_strip")], children=[
                    label("Title", title_key, (420, 50), (-330, 0), 28, MIDDLE_LEFT), *children])


def orb_strip(title_key):
    """The strip with the orb count, kept by a StatusPanel."""
    s = strip(title_key, [
        node("IconOrb", (40, 40), (320, 0), [image("Textures/UI/icon_orb")]),
        node("TextMoney", (170, 50), (435, 0), [text("x000000", 26, MIDDLE_LEFT)])])
    s["components"].append({"type": "StatusPanel", "textMoney": "Canvas/Strip/TextMoney"})
    return s


def row_list(name, pos, size, row_height_note=""):
    """A framed scroll view; its Contents stack the rows. The frame reaches past the rows above
    and below, so its corner ornaments and inner line stay off the first and last row."""
    c = "Canvas/" + name + "/"
    return [
        node(name + "Back", (size[0] + 20, size[1] + 60), pos, [image(PANEL)]),
        node(name, size, pos, [
            image("Textures/UI/dim", "#00000001"), {"type": "RectMask"},
            {"type": "ScrollView", "content": c + "Contents"}], children=[
            node("Contents", (size[0], 0), anchor=(0.5, 1), pivot=(0.5, 1),
                 comps=[{"type": "VerticalLayout", "spacing": 0}])]),
    ]


def book_scene():
    c = "Canvas/"
    d = c + "Detail/"
    s = c + "StoryPanel/Panel/"
    controller = {
        "type": "BookController", "contents": c + "BookList/Contents",
        "preBookListItem": "Prefab/UI/BookListItem",
        "imageEnemy": c + "Picture/ImageEnemy", "textDetail": d + "GoDetail/TextDetail",
        "textMoney": d + "GoOpen/TextMoney", "goDetail": d + "GoDetail", "goOpen": d + "GoOpen",
        "btnOpen": d + "GoOpen/BtnOpen", "btnChange": c + "BtnChange", "btnStory": c + "BtnStory",
        "btnBack": c + "BtnBack", "goStory": c + "StoryPanel",
        "textStory": s + "StoryView/Contents/TextStory", "storyContents": s + "StoryView/Contents",
        "storyScroll": s + "StoryView", "btnStoryMode": s + "BtnStoryMode",
        "btnCloseStory": s + "BtnCloseStory", "statusPanel": c + "Strip"}
    story = node("StoryPanel", (0, 0), anchor=(0, 0), anchor_max=(1, 1), children=[
        node("Shade", (0, 0), comps=[image("Textures/UI/dim", "#000000d8")], anchor=(0, 0),
             anchor_max=(1, 1)),
        node("Panel", (980, 560), (0, -10), [image(PANEL)], children=[
            node("StoryView", (900, 430), (0, 30), [
                image("Textures/UI/dim", "#00000001"), {"type": "RectMask"},
                {"type": "ScrollView", "content": s + "StoryView/Contents"}], children=[
                node("Contents", (900, 0), anchor=(0.5, 1), pivot=(0.5, 1), children=[
                    node("TextStory", (0, 0), anchor=(0, 0), anchor_max=(1, 1),
                         comps=[text("", 24, UPPER_LEFT, wrap=True)])])]),
            text_button("BtnStoryMode", (200, 60), (-130, -235)),
            text_button("BtnCloseStory", (200, 60), (130, -235), back=True),
        ])])
    return {"objects": [
        camera(),
        canvas(
            orb_strip("ARCHIVE_LABEL_BOOK"),
            *row_list("BookList", (-374, 10), (350, 420)),
            text_button("BtnBack", (200, 58), (-374, -272), back=True),
            node("Picture", (380, 380), (-10, 30), [image("Textures/UI/chapter_frame")], children=[
                node("ImageEnemy", (320, 320), comps=[image("", raycastTarget=False)])]),
            # As wide as the picture above them: the longest label stays on one line.
            text_button("BtnChange", (182, 58), (-103, -212)),
            text_button("BtnStory", (182, 58), (83, -212)),
            node("Detail", (370, 470), (362, 0), [image(PANEL)], children=[
                node("GoDetail", (340, 440), children=[
                    node("TextDetail", (320, 420), comps=[text("", 22, UPPER_LEFT, wrap=True)])]),
                node("GoOpen", (340, 440), children=[
                    node("IconOrb", (48, 48), (-70, 40), [image("Textures/UI/icon_orb")]),
                    node("TextMoney", (160, 56), (44, 40), [text("x0", 30, MIDDLE_LEFT)]),
                    text_button("BtnOpen", (220, 66), (0, -60), font=28)]),
            ]),
            story,
        ),
        {"name": "BookController", "components": [controller]},
    ]}


def book_list_item():
    return node("BookListItem", (350, 56), comps=[
        {"type": "BookListItem", "textNo": "BtnSelect/TextNo", "textName": "BtnSelect/TextName",
         "btnSelect": "BtnSelect"}], children=[
        button("BtnSelect", "Textures/UI/row", (342, 52), children=[
            node("TextNo", (44, 40), (-140, 0), [text("", 20, MIDDLE_LEFT, CAPTION)]),
            node("TextName", (276, 44), (30, 0), [text("", 20, MIDDLE_LEFT)]),
        ])])


def door(name, picture, x):
    return button(name, PANEL, (300, 330), (x, 0), children=[
        node("Icon", (200, 200), (0, 40), [image(picture, raycastTarget=False)]),
        node("Label", (270, 60), (0, -115), comps=[text("", 30)])])


def archive_scene():
    c = "Canvas/"
    controller = {"type": "ArchiveController", "btnBook": c + "BtnBook",
                  "btnLibrary": c + "BtnLibrary", "btnTrophy": c + "BtnTrophy",
                  "btnBack": c + "BtnBack", "textTitle": c + "Strip/TitleText"}
    top = node("Strip", (1136, 60), anchor=(0.5, 1), pivot=(0.5, 1),
               comps=[image("Textures/UI/status_strip")], children=[
                   node("TitleText", (420, 50), (-330, 0), [text("", 28, MIDDLE_LEFT)])])
    return {"objects": [
        camera(),
        canvas(
            top,
            door("BtnBook", "Textures/UI/door_book", -350),
            door("BtnLibrary", "Textures/UI/door_library", 0),
            door("BtnTrophy", "Textures/UI/door_trophy", 350),
            text_button("BtnBack", (220, 60), (0, -260), back=True),
        ),
        {"name": "ArchiveController", "components": [controller]},
    ]}


def library_scene():
    c = "Canvas/"
    controller = {"type": "LibraryController", "contents": c + "BookList/Contents",
                  "preBookListItem": "Prefab/UI/BookListItem",
                  "imagePage": c + "Page/ImagePage", "textDetail": c + "Page/TextDetail",
                  "btnBack": c + "BtnBack"}
    return {"objects": [
        camera(),
        canvas(
            strip("ARCHIVE_LABEL_LIB"),
            *row_list("BookList", (-374, 10), (350, 420)),
            text_button("BtnBack", (200, 58), (-374, -272), back=True),
            node("Page", (700, 540), (176, -20), [image(PANEL)], children=[
                node("ImagePage", (560, 280), (0, 112), [image("", raycastTarget=False)]),
                node("TextDetail", (640, 210), (0, -140),
                     comps=[text("", 22, UPPER_LEFT, wrap=True)]),
            ]),
        ),
        {"name": "LibraryController", "components": [controller]},
    ]}


CHAPTER_MARKS = 7
ROW_WIDTH = 972
MARK_SIZE = 40
MARK_STEP = 46
# The marks end inside the row's right edge; the texts end short of the first mark.
MARK_LAST_X = ROW_WIDTH // 2 - 14 - MARK_SIZE // 2
MARK_FIRST_X = MARK_LAST_X - (CHAPTER_MARKS - 1) * MARK_STEP
TEXT_LEFT = -382  # right of the cup
TEXT_RIGHT = MARK_FIRST_X - MARK_SIZE // 2 - 14


def trophy_list_item():
    marks = []
    paths = []
    text_width = TEXT_RIGHT - TEXT_LEFT
    text_x = (TEXT_LEFT + TEXT_RIGHT) // 2
    for j in range(CHAPTER_MARKS):
        x = MARK_FIRST_X + j * MARK_STEP
        marks.append(node("Slot%d" % j, (MARK_SIZE, MARK_SIZE), (x, -18),
                          [image("Textures/Trophy/mark_slot", raycastTarget=False)], children=[
                              node("Mark", (MARK_SIZE, MARK_SIZE), comps=[
                                  image("Textures/Trophy/mark_clear", raycastTarget=False)]),
                              node("No", (MARK_SIZE, MARK_SIZE), comps=[text(str(j + 1), 18)])]))
        paths.append("BtnSelect/Slot%d/Mark" % j)
    return node("TrophyListItem", (980, 104), comps=[
        {"type": "TrophyListItem", "imgTrophy": "BtnSelect/ImgTrophy",
         "textTitle": "BtnSelect/TextTitle", "textDetail": "BtnSelect/TextDetail",
         "btnSelect": "BtnSelect", "trophyClearImageList": paths}], children=[
        button("BtnSelect", "Textures/UI/row", (ROW_WIDTH, 98), children=[
            node("ImgTrophy", (76, 76), (-430, 0), [image("Textures/Trophy/trophy_off")]),
            # Two lines of detail end above the row's lower edge.
            node("TextTitle", (text_width, 36), (text_x, 28), [text("", 26, MIDDLE_LEFT, CAPTION)]),
            node("TextDetail", (text_width, 50), (text_x, -15),
                 comps=[text("", 18, UPPER_LEFT, wrap=True)]),
            *marks,
        ])])


def trophy_scene():
    c = "Canvas/"
    controller = {"type": "TrophyController", "contents": c + "TrophyList/Contents",
                  "preTrophyListItem": "Prefab/UI/TrophyListItem",
                  "textStatus": c + "Strip/TextStatus", "textTitle": c + "Strip/TitleText",
                  "btnShare": c + "BtnShare", "btnBack": c + "BtnBack"}
    top = node("Strip", (1136, 60), anchor=(0.5, 1), pivot=(0.5, 1),
               comps=[image("Textures/UI/status_strip")], children=[
                   node("TitleText", (420, 50), (-330, 0), [text("", 28, MIDDLE_LEFT)]),
                   node("Cup", (44, 44), (330, 0), [image("Textures/Trophy/trophy_on")]),
                   node("TextStatus", (160, 50), (430, 0), [text("0/0", 28, MIDDLE_LEFT)])])
    return {"objects": [
        camera(),
        canvas(
            top,
            *row_list("TrophyList", (0, 10), (980, 436)),
            text_button("BtnBack", (200, 58), (-200, -274), back=True),
            text_button("BtnShare", (200, 58), (200, -274)),
        ),
        {"name": "TrophyController", "components": [controller]},
    ]}


def sound_item():
    return node("SoundItem", (520, 60), comps=[
        {"type": "SoundItem", "textNo": "BtnSelect/TextNo", "textTitle": "BtnSelect/TextTitle",
         "imgSelect": "BtnSelect/ImgSelect", "btnSelect": "BtnSelect"}], children=[
        button("BtnSelect", "Textures/UI/row", (512, 56), children=[
            node("ImgSelect", (36, 36), (-226, 0), [image("Textures/UI/mark_note")]),
            node("TextNo", (44, 40), (-176, 0), [text("", 20, MIDDLE_LEFT, CAPTION)]),
            node("TextTitle", (380, 40), (40, 0), [text("", 22, MIDDLE_LEFT)]),
        ])])


def sound_scene():
    c = "Canvas/"
    controller = {"type": "MusicController", "contents": c + "SoundList/Contents",
                  "preSoundItem": "Prefab/UI/SoundItem",
                  "textOriginal": c + "Credit/TextOriginal",
                  "textOriginalLabel": c + "Credit/TextLabel", "btnBack": c + "BtnBack"}
    return {"objects": [
        camera(),
        canvas(
            strip("CHAPTER_BTN_SOUND"),
            *row_list("SoundList", (-260, 10), (520, 430)),
            text_button("BtnBack", (200, 58), (-260, -272), back=True),
            node("Credit", (500, 300), (290, 10), [image(PANEL)], children=[
                node("Note", (96, 96), (0, 80), [image("Textures/UI/mark_note")]),
                node("TextLabel", (440, 40), (0, 0), [text("", 24, MIDDLE_CENTER, CAPTION)]),
                node("TextOriginal", (460, 110), (0, -72),
                     comps=[text("", 21, MIDDLE_CENTER, wrap=True)]),
            ]),
        ),
        {"name": "MusicController", "components": [controller]},
    ]}


if __name__ == "__main__":
    write("Scenes/BookScene.json", book_scene())
    write("Scenes/ArchiveScene.json", archive_scene())
    write("Scenes/LibraryScene.json", library_scene())
    write("Scenes/TrophyScene.json", trophy_scene())
    write("Scenes/SoundScene.json", sound_scene())
    write("Prefab/UI/BookListItem.json", book_list_item())
    write("Prefab/UI/TrophyListItem.json", trophy_list_item())
    write("Prefab/UI/SoundItem.json", sound_item())
