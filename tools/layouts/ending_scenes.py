#!/usr/bin/env python3
"""Writes the layouts of the story's end: the epilogue, the credits roll, the ending, the finish
card and the share screen. World positions are battle units (the camera shows 10 units of
height); the children's feet are 0.7 units below their pivots, on the ground line y = -3.1.
Run: python3 tools/layouts/ending_scenes.py"""
from main_scene import MIDDLE_CENTER, button, dim, image, label, node, text, write
from screens import background, canvas

GIRL_POSES = ("Back", "BackKasa", "BackHand", "Front", "FrontKasa")
BOY_POSES = ("BackLight", "BackNoLight", "Yoko", "Back", "BackHand", "Sleep", "SleepWakeup",
             "Wakeup", "Standup")
SUN_FACES = {"Normal": "normal", "Huseme": "huseme", "Kiduku": "kiduku", "Happy": "happy",
             "Happy2": "happy2", "Bimyo": "bimyo", "Ganbaru": "ganbaru"}
FEET_Y = -2.4


def world_camera(y=0):
    return {"name": "MainCamera", "position": [0, y, -10],
            "components": [{"type": "Camera", "size": 5, "background": "#0b0a1e", "fitWidth": True}]}


def sprite(path, layer, order=0, **kw):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "sortingOrder": order}
    c.update(kw)
    return c


def holder(name, pos, poses, picture, layer, shown, flipped=()):
    """Poses as named children; the story shows one at a time by name."""
    children = []
    for pose in poses:
        child = {"name": pose, "components": [sprite(picture(pose), layer)]}
        if pose != shown:
            child["active"] = False
        if pose in flipped:
            child["scale"] = [-1, 1, 1]
        children.append(child)
    return {"name": name, "position": list(pos), "children": children}


def girl(pos, shown, flipped=()):
    return holder("Girl", pos, GIRL_POSES, lambda p: "Textures/Ending/girl_" + p, "Girl", shown,
                  flipped)


def boy(pos, shown, flipped=()):
    return holder("Boy", pos, BOY_POSES, lambda p: "Textures/Ending/boy_" + p, "Girl", shown,
                  flipped)


def sun_light():
    # The normal light's ring and beam, without the battle's collider.
    at = "Sun/SunLight/"
    return {"name": "SunLight", "components": [
        {"type": "SunLight", "laceObject": at + "Lace", "lightObject": at + "Beam", "time": 0}],
        "children": [
            {"name": "Lace", "scale": [0, 0, 1],
             "components": [sprite("Lace/lace_normal", "Sun", -1)]},
            {"name": "Beam", "scale": [0, 0, 1],
             "components": [sprite("Textures/Light/beam_normal", "Light", 0, pivot=[0.5, 1],
                                   blend="additive")]},
        ]}


def sun(pos, with_particle):
    face = holder("Face", (0, 0), SUN_FACES, lambda f: "Textures/Sun/sun_face_" + SUN_FACES[f],
                  "Sun", "Normal")
    for child in face["children"]:
        child["components"][0]["sortingOrder"] = 1
    children = [face, sun_light()]
    if with_particle:
        children.append({"name": "SunParticle", "components": [{
            "type": "ParticleSystem", "texture": "Textures/Fx/ember", "playOnAwake": False,
            "loop": True, "duration": 0, "emitRate": 30, "maxParticles": 120, "lifetime": 1.2,
            "startSpeed": [0.6, 1.6], "angle": 90, "spread": 360, "spawnRadius": 0.9,
            "sortingLayer": "Light"}]})
    return {"name": "Sun", "position": list(pos),
            "components": [sprite("Textures/Sun/sun_body", "Sun", 0)], "children": children}


def epilogue_scene():
    return {"objects": [
        world_camera(),
        {"template": "Prefab/Stage/Stage07", "name": "Stage"},
        girl((-1.6, FEET_Y), "Front"),
        boy((1.4, FEET_Y), "Sleep"),
        # Above the boy: its last fall (0.5 + 0.5 down, 1 up, 7 down) ends on him.
        sun((1.4, 3.6), True),
        {"name": "SoundSE", "components": [
            {"type": "AudioSource", "clip": "Sound/bgm_epilogue", "loop": True,
             "playOnAwake": False},
            {"type": "SoundSE", "bgm": "SoundSE"}]},
        {"name": "EpilogueController", "components": [{
            "type": "EpilogueController", "sun": "Sun", "sunFace": "Sun/Face",
            "sunParticle": "Sun/SunParticle", "girl": "Girl", "boy": "Boy",
            "sunLight": "Sun/SunLight", "soundSE": "SoundSE"}]},
    ]}


def roll_scene():
    c = "Canvas/"
    return {"objects": [
        world_camera(),
        canvas(
            dim(),
            node("Frame", (320, 320), (-250, 0), [image("Textures/UI/panel")], children=[
                node("Image", (270, 270), comps=[image("", preserveAspect=True)], active=False)]),
            node("Text", (560, 60), (190, 60), [text("", 30, MIDDLE_CENTER, "#ffe9a8")]),
            node("TextName", (560, 140), (190, -40), [text("", 26, MIDDLE_CENTER, wrap=True)]),
        ),
        {"name": "RollController", "components": [{
            "type": "RollController", "text": c + "Text", "textName": c + "TextName",
            "image": c + "Frame/Image"}]},
    ]}


def ending_scene(sun_y=15):
    return {"objects": [
        world_camera(sun_y),
        # 20 x 26 units, its ground line on y = -3.1.
        {"name": "Sky", "position": [0, 8, 0],
         "components": [sprite("Textures/Ending/ending_sky", "Background", pixelsPerUnit=64)]},
        {"name": "Moon", "position": [-20, sun_y, 0], "scale": [0.6, 0.6, 1], "components": [
            sprite("Textures/Enemy/moon_body", "Default", 0)], "children": [
            {"name": "Eyes", "components": [sprite("Textures/Enemy/moon_eye_close", "Default", 1)]}]},
        # The boy stands left of the girl so that the last steps bring their hands together.
        boy((-0.55, FEET_Y), "BackLight", flipped=("BackHand",)),
        girl((0.55, FEET_Y), "Back", flipped=("BackHand",)),
        sun((-48, sun_y, 0), False),
        {"name": "EndingController", "components": [{
            "type": "EndingController", "camera": "MainCamera", "moon": "Moon", "sun": "Sun",
            "sunFace": "Sun/Face", "sunLight": "Sun/SunLight", "girl": "Girl", "boy": "Boy",
            "sunY": sun_y}]},
    ]}


def finish_scene():
    return {"objects": [
        world_camera(),
        canvas(
            dim(),
            node("Title", (600, 160), (0, 50), [image("Textures/UI/title_logo")]),
            label("Thanks", "FINISH_MSG", (900, 70), (0, -110), 34),
        ),
        {"name": "FinishController", "components": [{"type": "FinishController"}]},
    ]}


def share_scene():
    c = "Canvas/"
    return {"objects": [
        world_camera(),
        canvas(
            node("ImageNormal", (568, 380), (0, 10), [image("Textures/Ending/share_clear")]),
            node("ImageHard", (568, 380), (0, 10), [image("Textures/Ending/share_clear_hard")],
                 active=False),
            node("ImageText", (320, 80), (0, 244), [image("Textures/Ending/share_caption",
                                                         "#ffffff00")]),
            button("BtnShare", "Textures/UI/button", (220, 64), (-140, -250), children=[
                node("Label", (210, 58), comps=[text("", 26)])]),
            button("BtnBack", "Textures/UI/button", (220, 64), (140, -250), back=True, children=[
                node("Icon", (48, 48), comps=[image("Textures/UI/icon_back")])]),
        ),
        {"name": "ShareController", "components": [{
            "type": "ShareController", "imageNormal": c + "ImageNormal",
            "imageHard": c + "ImageHard", "btnShare": c + "BtnShare", "btnBack": c + "BtnBack",
            "imageText": c + "ImageText"}]},
    ]}


if __name__ == "__main__":
    write("Scenes/EpilogueScene.json", epilogue_scene())
    write("Scenes/RollScene.json", roll_scene())
    write("Scenes/EndingScene.json", ending_scene())
    write("Scenes/FinishScene.json", finish_scene())
    write("Scenes/ShareScene.json", share_scene())
