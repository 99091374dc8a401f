"""The built-in pictures of resources/UI/. Lengths are those of a screen 720 wide, drawn at twice that."""
import numpy as np
from kit import svg
from kit.svg import circle, glow, gradient, group, line, path, polygon, rect
from PIL import Image

WHITE, CYAN, GREEN, SLATE, AMBER = "#ffffff", "#0bcdff", "#2fd27a", "#141c28", "#ffb547"
PANEL = dict(fill=SLATE, fill_opacity=0.8, stroke=WHITE, stroke_opacity=0.3, stroke_width=1.5)

# Strokes within 24 by 24 about the origin.
ICONS = {
    "Back": "M4-9 -5 0 4 9",
    "Chevron": "M-9-4.5 0 4.5 9-4.5",
    "Check": "M-9 .5-3 6.5 9-6",
    "Plus": "M-9 0H9M0-9V9",
    "Minus": "M-9 0H9",
    "Save": "M0-10V3M-5.5-2 0 3.5 5.5-2M-10 4V10H10V4",
    "Reset": "M-9 3A9.5 9.5 0 1 0-7.5-5.5L-9.5-3M-10-9.5V-3H-3.5",
    "CameraPos": "M-11-6H-6L-4-9H4L6-6H11V9H-11ZM-3.6 1.200a3.6 3.6 0 1 0 0-.01",
}

WORDS = {
    "en": dict(Back="Back", Save="Save", Reset="Reset", CameraPos="Camera", GoodGame="Done"),
    "zh_simp": dict(Back="返回", Save="保存", Reset="重置", CameraPos="相机位置", GoodGame="完 成"),
    "zh_trad": dict(Back="返回", Save="儲存", Reset="重設", CameraPos="相機位置", GoodGame="完 成"),
}


def save(name, width, height, body):
    pixels = np.array(svg.render(width, height, body, scale=2).convert("RGBA"))
    # Clear pixels take the colour of the soft edges, or filtering would draw a dark fringe.
    clear, soft = pixels[..., 3] == 0, (pixels[..., 3] > 0) & (pixels[..., 3] < 128)
    if soft.any():
        pixels[clear, :3] = np.median(pixels[soft, :3], axis=0)
    svg.save(f"resources/UI/{name}.png", Image.fromarray(pixels))


def icon(name, x, y, scale=1, color=WHITE, weight=2.8):
    return group(line(ICONS[name], color, weight), x, y, scale)


def bold(x, y, words, size):
    return svg.text(x, y, words, size, WHITE, stroke=WHITE, stroke_width=size / 45, stroke_linejoin="round")


def shadowed(body):
    """Keeps a light drawing legible over a light camera picture."""
    return group(glow(body.replace(WHITE, SLATE).replace(CYAN, SLATE), 2.5), y=1, opacity=0.75) + body


def buttons():
    for language, words in WORDS.items():
        for name in ("Back", "Save", "Reset", "CameraPos"):
            size = 21 if name == "CameraPos" else 26
            save(f"{language}/{name}", 150, 64, [
                rect(1, 1, 148, 62, rx=31, **PANEL),
                icon(name, 32, 32, 1, GREEN if name == "Save" else CYAN, 2.5),
                bold(93, 32 + size * 0.36, words[name], size)])
        face = rect(10, 8, 340, 84, "url(#face)", rx=42)
        save(f"{language}/GoodGame", 360, 104, [
            gradient("face", "#2fd27a", "#0f9d58"), group(glow(rect(12, 13, 336, 82, SLATE, rx=41), 3.5), opacity=0.6),
            face, rect(11, 9, 338, 82, "none", rx=41, stroke=WHITE, stroke_opacity=0.55, stroke_width=2),
            circle(112, 50, 23, WHITE), icon("Check", 112, 50, 1.25, "#0f9d58", 3.6),
            bold(208, 65, words["GoodGame"], 42)])
    save("Back", 80, 80, circle(40, 40, 38.5, **PANEL) + icon("Back", 39, 40, 1.6))


def symbols():
    """White, so that they can be tinted."""
    save("Round", 48, 48, rect(0, 0, 48, 48, WHITE, rx=16))
    save("Circle", 64, 64, circle(32, 32, 31.5, WHITE))
    for name in ("Check", "Chevron", "Plus", "Minus"):
        save(name, 48, 48, icon(name, 24, 24, 1.8))
    save("Lock", 48, 48, line("M15 22V15a9 9 0 0 1 18 0V22", WHITE, 4.5) + path(
        "M13 20H35q5 0 5 5V39q0 5-5 5H13q-5 0-5-5V25q0-5 5-5ZM22.2 33V38h3.6V33a4 4 0 1 0-3.6 0Z",
        WHITE, fill_rule="evenodd"))
    save("Glow", 64, 64, gradient("g", *(f"{WHITE}{a}" for a in ("ff", "d8", "80", "38", "10", "00")), radial=True)
         + circle(32, 32, 32, "url(#g)"))
    ring = circle(64, 64, 52, "none", stroke=WHITE, stroke_width=4)
    save("Ring", 128, 128, glow(ring, 3.5) + ring
         + circle(64, 64, 41, "none", stroke=WHITE, stroke_width=1.5, opacity=0.45))
    save("PlaneDots", 64, 64, [circle(32, 32, 3.5, WHITE)] + [
        line(f"M{x - 5} {y}h10M{x} {y - 5}v10", WHITE, 1.6, opacity=0.7) for x in (0, 64) for y in (0, 64)])


def lists():
    """Both are drawn sliced."""
    save("List", 48, 48, rect(1, 1, 46, 46, "#1d2838", rx=16, stroke=CYAN, stroke_width=2))
    save("ListOption", 48, 48, rect(6, 4, 36, 40, "#303d50", rx=11))


def scanning():
    beam = line("M0 140H600", CYAN, 8)
    ends = svg.element("mask", rect(0, 0, 600, 160, "url(#ends)"), id="m")
    save("ScanLine", 600, 160, [
        gradient("trail", CYAN + "00", CYAN + "18", CYAN + "40", CYAN + "90"),
        gradient("ends", "#000", *[WHITE] * 5, "#000", across=True), ends,
        group([rect(0, 0, 600, 140, "url(#trail)"), glow(beam, 6), line("M0 140H600", CYAN, 5),
               line("M0 140H600", WHITE, 2)], mask="url(#m)")])
    corner = line("M-228-160V-204q0-24 24-24H-160", CYAN, 8)
    save("ScanCorners", 480, 480, shadowed("".join(group(corner, 240, 240, turn=90 * i) for i in range(4))))
    marks = [group(line("M-35-95.8A102 102 0 0 1 35-95.8", WHITE, 7), turn=90 * i) for i in range(4)]
    save("Reticle", 240, 240, group(shadowed(
        "".join(marks) + circle(0, 0, 76, CYAN, fill_opacity=0.1, stroke=CYAN, stroke_width=4)
        + circle(0, 0, 10, WHITE)), 120, 120))


def hints():
    outline = dict(stroke_linejoin="round", stroke_width=4)
    save("Arrow", 96, 96, shadowed(path("M48 11 81 83 48 66 15 83Z", CYAN, stroke=WHITE, **outline)))
    save("Hand", 128, 160, [
        circle(52, 38, 22, CYAN, fill_opacity=0.3, stroke=CYAN, stroke_width=4),
        circle(52, 38, 34, "none", stroke=CYAN, stroke_width=2.5, opacity=0.6),
        path("M42 102V40a10 10 0 0 1 20 0V74a9 9 0 0 1 18 4a9 9 0 0 1 18 5a8.5 8.5 0 0 1 17 4V114q0 22-12 38H54"
             "Q40 136 20 106c-8-13 6-22 15-12Z", WHITE, stroke=SLATE, stroke_width=3, stroke_linejoin="round"),
        line("M62 74V92M80 78V94M98 83V97", SLATE, 3)])
    save("Phone", 112, 192, [
        shadowed(rect(11, 11, 90, 170, SLATE, fill_opacity=0.6, rx=16, stroke=WHITE, stroke_width=5)),
        line("M46 23H66M42 170H70", WHITE, 4), circle(56, 96, 5, CYAN),
        *(group(line("M-24-12V-24H-12", CYAN, 4), 56, 96, turn=90 * i) for i in range(4))])
    grid("GroundGrid", 420, 180, 8, 4, lambda u, v: (210 + (u - 0.5) * 400 / (1 + 0.7 * v), 170 - 272 * v / (1 + 0.7 * v)))
    grid("WallGrid", 360, 280, 7, 5, lambda u, v: (10 + 442 * u / (1 + 0.3 * u), 140 + (v - 0.5) * 260 / (1 + 0.3 * u)))


def grid(name, width, height, columns, rows, project):
    """A surface in perspective; `project` places its (u, v) on the picture."""
    us, vs = np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1)
    rules = [(*project(u, 0), *project(u, 1)) for u in us] + [(*project(0, v), *project(1, v)) for v in vs]
    edge = [project(*corner) for corner in [(0, 0), (1, 0), (1, 1), (0, 1)]]
    save(name, width, height, [
        polygon(edge, SLATE, opacity=0.4), *(line("M%f %f %f %f" % rule, CYAN, 1.5, opacity=0.8) for rule in rules),
        polygon(edge, "none", stroke=CYAN, stroke_width=3, stroke_linejoin="round"),
        *(circle(*project(u, v), 3, WHITE) for u in us[1:-1] for v in vs[1:-1])])


def loading():
    """Both rings are meant to turn clockwise."""
    tail = [group(line("M0-52A52 52 0 0 1 2.72-51.93", CYAN, 9, opacity=(i / 100) ** 2 * 0.6), 64, 64, turn=60 + 3 * i)
            for i in range(100)]
    save("LoadingRing", 128, 128, [circle(64, 64, 52, "none", stroke=WHITE, stroke_opacity=0.15, stroke_width=9),
                                   *tail, circle(64, 12, 5.5, WHITE)])
    save("LoadingRingAlt", 128, 128, [
        group(circle(0, -52, 3 + 0.5 * i, AMBER, opacity=0.2 + i / 13), 64, 64, turn=30 * i + 30) for i in range(12)])
    save("LoadingBackAlt", 360, 640, [
        gradient("dusk", "#15122e", "#2c1c4a", "#5a2a52"), rect(0, 0, 360, 640, "url(#dusk)"),
        *(circle(180, 320, 70 + 46 * i, "none", stroke=AMBER, opacity=0.2 - 0.025 * i) for i in range(7))])


buttons()
symbols()
lists()
scanning()
hints()
loading()
