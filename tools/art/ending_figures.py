#!/usr/bin/env python3
"""Writes the SVGs of the story's end under art/ending/: the girl's and the boy's poses, the
Sun's extra faces, the dawn sky, the credits vignettes and the cleared-game pictures. The
poses share a few body parts, so they are drawn here once and composed.
Run: python3 tools/art/ending_figures.py   (then tools/build_art.sh Ending/ Roll/)"""
import os
import re

ART = os.path.join(os.path.dirname(__file__), "..", "..", "art")
OUT = os.path.join(ART, "ending")
INK = "#1d1533"
SKIN = "#ffe9de"
HAIR = "#2c2145"
DRESS = "#6b5bb0"
LACE = "#efeaff"
BOOT = "#4a2d63"
BOY_HAIR = "#5b3a22"
BOY_SHIRT = "#e9e4f7"
BOY_PANTS = "#3d4f86"
GOLD = "#ffd66b"
SUN_INK = "#7a3f10"
CHEEK = '<ellipse cx="{x}" cy="{y}" rx="12" ry="7" fill="#ff7f6a" opacity="0.45"/>'


def svg(w, h, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def inner(path):
    """The drawing of an existing SVG, without its <svg> wrapper, to place inside another."""
    with open(os.path.join(ART, path)) as f:
        text = f.read()
    text = re.sub(r"<\?xml[^>]*>", "", text)
    text = re.sub(r"<svg[^>]*>", "", text, count=1)
    return text.replace("</svg>", "")


def limb(d, width, colour):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 4}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')


# --- the girl (256x240, feet on y=210 at x=128, like her battle pictures)

def umbrella(cx=128):
    return (f'<g stroke="{INK}" stroke-width="2.5" stroke-linejoin="round">'
            f'<path d="M{cx} 76 L{cx} 150" stroke-width="5"/>'
            f'<path class="um" fill="#a79cc4" d="M{cx-92} 78 C{cx-90} 36 {cx-46} 14 {cx} 14 C{cx+46} 14 {cx+90} 36 {cx+92} 78 '
            f'Q{cx+70} 66 {cx+48} 80 Q{cx+24} 66 {cx} 80 Q{cx-24} 66 {cx-48} 80 Q{cx-70} 66 {cx-92} 78 Z"/>'
            f'<path class="um-d" fill="#877ca8" stroke="none" d="M{cx} 15 C{cx-18} 20 {cx-42} 42 {cx-48} 79 Q{cx-24} 66 {cx} 79 Z"/>'
            f'<path d="M{cx} 14 L{cx} 4" stroke-width="5"/></g>')


def girl_body(front, arms):
    legs = limb("M118 182 L117 204", 5, "#f4f0ff") + limb("M138 182 L139 204", 5, "#f4f0ff")
    boots = (f'<path d="M108 198 L124 198 L125 211 L106 211 Z" fill="{BOOT}" stroke="{INK}" stroke-width="2.5"/>'
             f'<path d="M132 198 L148 198 L150 211 L131 211 Z" fill="{BOOT}" stroke="{INK}" stroke-width="2.5"/>')
    dress = (f'<path d="M116 128 L140 128 C146 146 154 166 160 184 C144 191 112 191 96 184 C102 166 110 146 116 128 Z" '
             f'fill="{DRESS}" stroke="{INK}" stroke-width="2.5"/>'
             f'<path d="M96 184 C112 191 144 191 160 184 L162 190 C146 196 110 196 94 190 Z" fill="{LACE}" stroke="{INK}" stroke-width="2"/>')
    if front:
        dress += f'<path d="M116 128 L140 128 L136 140 C131 144 125 144 120 140 Z" fill="{LACE}" stroke="{INK}" stroke-width="2"/>'
    return legs + boots + dress + arms


def girl_head(front):
    if front:
        return (f'<g stroke="{INK}" stroke-width="2.5"><path d="M102 104 C96 124 98 140 106 146 L150 146 C158 140 160 124 154 104 Z" fill="{HAIR}"/>'
                f'<circle cx="128" cy="110" r="22" fill="{SKIN}"/>'
                f'<path d="M106 108 C104 90 116 84 128 84 C142 84 152 92 150 108 C144 100 136 98 128 100 C120 98 112 100 106 108 Z" fill="{HAIR}"/></g>'
                f'<ellipse cx="120" cy="113" rx="3" ry="4" fill="{INK}"/><ellipse cx="136" cy="113" rx="3" ry="4" fill="{INK}"/>'
                f'<path d="M123 122 Q128 126 133 122" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
                f'<ellipse cx="114" cy="121" rx="5" ry="3" fill="#ff9a8a" opacity="0.5"/><ellipse cx="142" cy="121" rx="5" ry="3" fill="#ff9a8a" opacity="0.5"/>'
                f'<path d="M146 90 l8 -6 l2 9 Z" fill="#c9bdf2" stroke="{INK}" stroke-width="2"/>')
    return (f'<g stroke="{INK}" stroke-width="2.5"><circle cx="128" cy="108" r="23" fill="{HAIR}"/>'
            f'<path d="M104 108 C100 126 102 142 110 148 L146 148 C154 142 156 126 152 108 Z" fill="{HAIR}"/>'
            f'<path d="M110 96 C116 90 124 88 132 89" fill="none" stroke="#4a3d6b" stroke-width="3"/>'
            f'<path d="M146 90 l8 -6 l2 9 Z" fill="#c9bdf2" stroke-width="2"/></g>')


def girl(pose):
    front = pose.startswith("Front")
    kasa = pose.endswith("Kasa")
    if pose == "BackHand":
        arms = limb("M118 136 C110 148 106 158 106 166", 4, "#ffe3d6") + limb("M138 136 C150 146 160 154 172 158", 4, "#ffe3d6")
    elif kasa:
        arms = limb("M118 136 C112 146 110 154 114 160", 4, "#ffe3d6") + limb("M138 136 C134 144 131 148 129 150", 4, "#ffe3d6")
    else:
        arms = limb("M118 136 C110 148 106 158 106 166", 4, "#ffe3d6") + limb("M138 136 C146 148 150 158 150 166", 4, "#ffe3d6")
    parts = [girl_body(front, arms), girl_head(front)]
    if kasa:
        parts.insert(0 if front else 2, umbrella())
    return svg(256, 240, "\n".join(parts), f"The girl at the story's end: {pose}. Feet on y=210, x=128.")


# --- the boy (256x240, feet on y=210 at x=128; lying poses on the same ground)

def boy_head(cx, cy, face):
    hair = (f'<path d="M{cx-22} {cy+2} C{cx-24} {cy-20} {cx-10} {cy-26} {cx} {cy-26} C{cx+14} {cy-26} {cx+24} {cy-18} {cx+22} {cy+2} '
            f'C{cx+16} {cy-8} {cx+6} {cy-12} {cx-4} {cy-10} C{cx-12} {cy-12} {cx-18} {cy-6} {cx-22} {cy+2} Z" fill="{BOY_HAIR}" stroke="{INK}" stroke-width="2.5"/>')
    if face == "back":
        return (f'<circle cx="{cx}" cy="{cy}" r="21" fill="{BOY_HAIR}" stroke="{INK}" stroke-width="2.5"/>'
                f'<path d="M{cx-6} {cy-20} l4 -8 l4 8" fill="{BOY_HAIR}" stroke="{INK}" stroke-width="2"/>')
    head = f'<circle cx="{cx}" cy="{cy}" r="21" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>' + hair
    eyes = {
        "sleep": f'<path d="M{cx-12} {cy+4} q4 3 8 0 M{cx+4} {cy+4} q4 3 8 0" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>',
        "half": f'<path d="M{cx-12} {cy+3} h8 M{cx+4} {cy+3} h8" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
                f'<path d="M{cx-11} {cy+5} q3 2 6 0 M{cx+5} {cy+5} q3 2 6 0" fill="{INK}"/>',
        "open": f'<ellipse cx="{cx-8}" cy="{cy+3}" rx="3" ry="4" fill="{INK}"/><ellipse cx="{cx+8}" cy="{cy+3}" rx="3" ry="4" fill="{INK}"/>',
        "side": f'<ellipse cx="{cx+10}" cy="{cy+3}" rx="3" ry="4" fill="{INK}"/>',
    }[face]
    mouth = {"sleep": f'<circle cx="{cx}" cy="{cy+12}" r="2" fill="{INK}"/>',
             "half": f'<path d="M{cx-3} {cy+12} h6" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>',
             "open": f'<path d="M{cx-5} {cy+11} Q{cx} {cy+16} {cx+5} {cy+11}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>',
             "side": f'<path d="M{cx+8} {cy+12} q4 2 7 -1" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'}[face]
    return head + eyes + mouth


def boy_standing(face, arms, extra=""):
    legs = limb("M119 176 L118 204", 7, BOY_PANTS) + limb("M137 176 L138 204", 7, BOY_PANTS)
    shoes = (f'<path d="M108 200 L126 200 L126 211 L106 211 Z" fill="#2a2440" stroke="{INK}" stroke-width="2.5"/>'
             f'<path d="M130 200 L148 200 L150 211 L130 211 Z" fill="#2a2440" stroke="{INK}" stroke-width="2.5"/>')
    shirt = (f'<path d="M112 132 L144 132 L148 178 L108 178 Z" fill="{BOY_SHIRT}" stroke="{INK}" stroke-width="2.5"/>'
             f'<path d="M108 170 L148 170 L148 180 L108 180 Z" fill="{BOY_PANTS}" stroke="{INK}" stroke-width="2.5"/>')
    return legs + shoes + shirt + arms + boy_head(128, 112, face) + extra


def lantern(x, y, lit):
    glow = (f'<circle cx="{x}" cy="{y}" r="22" fill="{GOLD}" opacity="0.35"/><circle cx="{x}" cy="{y}" r="12" fill="#fff3b8" opacity="0.7"/>'
            if lit else "")
    core = GOLD if lit else "#6c6788"
    return glow + f'<circle cx="{x}" cy="{y}" r="7" fill="{core}" stroke="{INK}" stroke-width="2.5"/>'


def boy_lying(face, raised):
    # Lying along the ground, head to the left; "raised" lifts his head and shoulders.
    lift = -14 if raised else 0
    body = (limb("M150 196 L196 200", 7, BOY_PANTS) + limb("M150 190 L194 188", 7, BOY_PANTS)
            + f'<path d="M104 {186 + lift} C110 {180 + lift} 150 180 156 184 L156 204 L104 204 Z" fill="{BOY_SHIRT}" stroke="{INK}" stroke-width="2.5"/>'
            + f'<path d="M40 206 C80 198 200 198 230 206 Z" fill="#2f2850" opacity="0.6"/>')
    head = boy_head(86, 186 + lift * 2, face)
    zz = ("" if raised else
          f'<text x="96" y="140" font-family="sans-serif" font-size="26" font-weight="bold" fill="#c9bdf2" stroke="{INK}" stroke-width="1">z</text>'
          f'<text x="112" y="118" font-family="sans-serif" font-size="20" font-weight="bold" fill="#c9bdf2" stroke="{INK}" stroke-width="1">z</text>')
    return body + head + zz


def boy(pose):
    down = limb("M114 138 C108 150 106 160 106 168", 5, SKIN) + limb("M142 138 C148 150 150 160 150 168", 5, SKIN)
    drawings = {
        "Sleep": lambda: boy_lying("sleep", False),
        "SleepWakeup": lambda: boy_lying("half", False),
        "Wakeup": lambda: boy_lying("open", True),
        "Standup": lambda: boy_standing("open", limb("M114 138 C104 130 98 118 96 106", 5, SKIN)
                                       + limb("M142 138 C152 130 158 118 160 106", 5, SKIN)),
        "Yoko": lambda: boy_standing("side", down),
        "Back": lambda: boy_standing("back", down),
        "BackHand": lambda: boy_standing("back", limb("M114 138 C102 146 92 152 82 156", 5, SKIN)
                                         + limb("M142 138 C148 150 150 160 150 168", 5, SKIN)),
        "BackLight": lambda: boy_standing("back", down, lantern(152, 172, True)),
        "BackNoLight": lambda: boy_standing("back", down, lantern(152, 172, False)),
    }
    return svg(256, 240, drawings[pose](), f"The boy: {pose}. Feet (or the ground he lies on) on y=210.")


# --- the Sun's faces (overlays on sun_body's 288 canvas, like sun_face_normal)

def eyes(kind):
    g = f'fill="none" stroke="{SUN_INK}" stroke-width="5" stroke-linecap="round"'
    return {
        "dot": f'<ellipse cx="116" cy="138" rx="8" ry="11" fill="{SUN_INK}"/><ellipse cx="172" cy="138" rx="8" ry="11" fill="{SUN_INK}"/>'
               '<circle cx="118.5" cy="134" r="3" fill="#fff8e0"/><circle cx="174.5" cy="134" r="3" fill="#fff8e0"/>',
        "down": f'<path d="M104 140 Q116 148 128 140 M160 140 Q172 148 184 140" {g}/>',
        "round": f'<circle cx="116" cy="136" r="12" fill="#fff8e0" stroke="{SUN_INK}" stroke-width="4"/><circle cx="172" cy="136" r="12" fill="#fff8e0" stroke="{SUN_INK}" stroke-width="4"/>'
                 f'<circle cx="116" cy="137" r="5" fill="{SUN_INK}"/><circle cx="172" cy="137" r="5" fill="{SUN_INK}"/>',
        "arc": f'<path d="M104 142 Q116 126 128 142 M160 142 Q172 126 184 142" {g}/>',
        "flat": f'<path d="M106 138 h20 M162 138 h20" {g}/>',
        "squeeze": f'<path d="M104 130 L126 140 L104 148 M184 130 L162 140 L184 148" {g} stroke-linejoin="round"/>',
    }[kind]


def sun_face(name, eye, mouth, extra="", comment=""):
    body = (f'  {eyes(eye)}\n  {mouth}\n  {CHEEK.format(x=96, y=164)}\n  {CHEEK.format(x=192, y=164)}\n  {extra}')
    write("sun_face_" + name, svg(288, 288, body, f"{comment} Drawn over sun_body on the same canvas."))


def sun_faces():
    m = f'fill="none" stroke="{SUN_INK}" stroke-width="5" stroke-linecap="round"'
    sun_face("huseme", "down", f'<path d="M134 170 Q144 166 154 170" {m}/>', comment="Eyes cast down, a small sad mouth.")
    sun_face("kiduku", "round", f'<ellipse cx="144" cy="172" rx="7" ry="9" fill="{SUN_INK}"/>',
             f'<path d="M214 84 l6 -22 M228 96 l18 -12 M232 114 l22 -2" {m}/>', "Wide eyes: it has noticed something.")
    sun_face("happy", "arc", f'<path d="M124 160 Q144 188 164 160 Z" fill="{SUN_INK}" stroke="{SUN_INK}" stroke-width="4" stroke-linejoin="round"/>',
             comment="Eyes shut with joy, an open smile.")
    sparkle = "".join(f'<path d="M{x} {y-12} L{x+3} {y-3} L{x+12} {y} L{x+3} {y+3} L{x} {y+12} L{x-3} {y+3} L{x-12} {y} L{x-3} {y-3} Z" fill="#fffbe6" stroke="{SUN_INK}" stroke-width="2"/>'
                      for x, y in ((70, 92), (222, 84), (232, 200)))
    sun_face("happy2", "arc", f'<path d="M120 158 Q144 194 168 158 Z" fill="{SUN_INK}" stroke="{SUN_INK}" stroke-width="4" stroke-linejoin="round"/>'
             f'<path d="M136 176 Q144 184 152 176" fill="#ff8a7a" stroke="none"/>',
             sparkle + f'<path d="M100 150 q-6 14 0 20 q6 -6 0 -20" fill="#bfe6ff" stroke="{SUN_INK}" stroke-width="2"/>',
             "Overjoyed, a happy tear and sparkles (hard mode's ending).")
    sun_face("bimyo", "flat", f'<path d="M128 170 Q136 164 144 170 Q152 176 160 170" {m}/>',
             f'<path d="M204 104 q-8 14 0 20 q8 -6 0 -20" fill="#bfe6ff" stroke="{SUN_INK}" stroke-width="2"/>',
             "Unsure: flat eyes, a wavering mouth, a drop of sweat.")
    sun_face("ganbaru", "squeeze", f'<path d="M128 164 L160 164 L156 176 L132 176 Z" fill="#fff8e0" stroke="{SUN_INK}" stroke-width="4" stroke-linejoin="round"/>',
             f'<path d="M100 116 L128 124 M188 116 L160 124" {m}/>', "All its strength: eyes squeezed, brows down, teeth set.")


# --- scenery and pictures

def sky():
    # 20 x 26 units at 64 px per unit: night at the top fading to dawn at the horizon, stars.
    stars = "".join(f'<circle cx="{(i * 397) % 1280}" cy="{40 + (i * 211) % 900}" r="{2 + i % 3}" fill="#fffbe6" opacity="0.8"/>'
                    for i in range(40))
    body = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#14123a"/><stop offset="0.45" stop-color="#3b2f7a"/>'
            '<stop offset="0.72" stop-color="#c07aa8"/><stop offset="0.86" stop-color="#ffc98a"/>'
            '<stop offset="1" stop-color="#ffe9b8"/></linearGradient></defs>'
            f'<rect width="1280" height="1664" fill="url(#g)"/>{stars}'
            '<path d="M0 1480 C200 1440 420 1470 640 1450 C860 1430 1080 1460 1280 1440 L1280 1664 L0 1664 Z" fill="#3a2f5c"/>'
            '<path d="M0 1540 C300 1520 980 1520 1280 1540 L1280 1664 L0 1664 Z" fill="#2a2247"/>')
    write("ending_sky", svg(1280, 1664, body, "Dawn sky over the hill, 20 x 26 units at 64 px per unit; the ground line is 1.9 units above the bottom."))


def scene_picture(name, w, h, inside, comment):
    write(name, svg(w, h, inside, comment))


def place(path, x, y, scale):
    return f'<g transform="translate({x} {y}) scale({scale})">{inner(path)}</g>'


def vignette(name, content, sky_top="#262062", sky_low="#7a5aa8"):
    # Credits vignettes: 360x360, a rounded window onto a little scene.
    body = (f'<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky_top}"/>'
            f'<stop offset="1" stop-color="{sky_low}"/></linearGradient>'
            '<clipPath id="c"><rect x="12" y="12" width="336" height="336" rx="40"/></clipPath></defs>'
            f'<g clip-path="url(#c)"><rect width="360" height="360" fill="url(#s)"/>'
            f'<path d="M0 300 C120 284 240 284 360 300 L360 360 L0 360 Z" fill="#2f2850"/>{content}</g>'
            '<rect x="12" y="12" width="336" height="336" rx="40" fill="none" stroke="#f3e6b4" stroke-width="8"/>')
    write("roll_" + name, svg(360, 360, body, f"Credits picture: {name}; its grey twin is derived by the art build."))


def sun_with(face, x, y, s):
    return place("sun/sun_body.svg", x, y, s) + place(face, x, y, s)


def vignettes():
    vignette("sun", sun_with("ending/sun_face_happy.svg", 64, 40, 0.8))
    vignette("girl", place("ending/girl_FrontKasa.svg", 52, 70, 1.0))
    vignette("boy", place("ending/boy_Standup.svg", 52, 70, 1.0), "#3b2f7a", "#ffc98a")
    vignette("moon", place("enemy/moon_body.svg", 60, 30, 0.42) + place("enemy/moon_eye_close.svg", 60, 30, 0.42))
    vignette("night", place("enemy/bat.svg", 40, 60, 1.0) + place("enemy/bat.svg", 200, 150, 0.8), "#0e0c2a", "#3b2f7a")
    vignette("morning", sun_with("ending/sun_face_happy2.svg", 110, 10, 0.5)
             + place("ending/girl_BackHand.svg", 40, 120, 0.85) + place("ending/boy_BackHand.svg", 150, 120, 0.85),
             "#c07aa8", "#ffe9b8")


def share_pictures():
    for name, top, low, face, kind in (("share_clear", "#3b2f7a", "#ffc98a", "happy", "Back"),
                                       ("share_clear_hard", "#5a1030", "#ff9a6a", "happy2", "BackHand")):
        body = (f'<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{low}"/></linearGradient></defs>'
                '<rect width="1136" height="760" rx="36" fill="url(#s)"/>'
                '<path d="M0 600 C300 570 836 570 1136 600 L1136 724 Q1136 760 1100 760 L36 760 Q0 760 0 724 Z" fill="#2f2850"/>'
                + sun_with(f"ending/sun_face_{face}.svg", 424, 40, 1.0)
                + place(f"ending/girl_{'BackHand' if kind == 'BackHand' else 'Back'}.svg", 330, 390, 1.0)
                + place(f"ending/boy_{kind}.svg", 520, 390, 1.0)
                + '<rect x="6" y="6" width="1124" height="748" rx="32" fill="none" stroke="#f3e6b4" stroke-width="10"/>')
        write(name, svg(1136, 760, body, "The cleared game's picture on the share screen."))
    caption = ('<path d="M40 30 L600 30 L580 80 L600 130 L40 130 L60 80 Z" fill="#f3e6b4" stroke="#7a3f10" stroke-width="5"/>'
               '<text x="320" y="100" text-anchor="middle" font-family="Noto Serif CJK JP" font-weight="bold" '
               'font-size="58" fill="#7a3f10">game clear</text>')
    write("share_caption", svg(640, 160, caption, "The share screen's caption ribbon."))


def main():
    os.makedirs(OUT, exist_ok=True)
    for pose in ("Back", "BackKasa", "BackHand", "Front", "FrontKasa"):
        write("girl_" + pose, girl(pose))
    for pose in ("BackLight", "BackNoLight", "Yoko", "Back", "BackHand", "Sleep", "SleepWakeup", "Wakeup", "Standup"):
        write("boy_" + pose, boy(pose))
    sun_faces()
    sky()
    vignettes()
    share_pictures()


if __name__ == "__main__":
    main()
