"""A lucky ticket under gold foil, and a misted window with a view."""
import numpy as np

from kit import *

WIDTH, HEIGHT = 512, 384


def picture(*body):
    return svg.render(WIDTH, HEIGHT, [part for piece in body for part in piece])


def backdrop(*colors, **how):
    return [svg.gradient("back", *colors, **how), svg.rect(0, 0, WIDTH, HEIGHT, "url(#back)")]


def sparkle(x, y, size, fill, **more):
    return svg.group([svg.polygon(star(size, size * 0.42), fill)], x, y, turn=180, **more)


def foil():
    stars = [sparkle(32 + 64 * column + 32 * (row % 2) - 16, 24 + 48 * row, 11, "#fff3bf", opacity=0.55)
             for row in range(8) for column in range(8)]
    return picture(backdrop("#c98f1e", "#ffe07a", "#dba52f", "#f7d261", "#bf8418", across=True), stars, [
        svg.rect(86, 132, 340, 120, "#8a5a0c", rx=60), svg.rect(94, 140, 324, 104, "none", rx=52, stroke="#ffe07a", stroke_width=3),
        svg.text(256, 211, "SCRATCH", 56, "#fff3bf", font_weight="bold")])


def jackpot():
    rays = [svg.group([svg.polygon([(0, 0), (-48, -400), (48, -400)], "#ffffff")], 256, 170, turn=turn, opacity=0.12)
            for turn in range(0, 360, 30)]
    sevens = [part for x in (128, 256, 384) for part in (
        svg.rect(x - 54, 84, 108, 150, "#fffaf0", rx=16, stroke="#ffc53d", stroke_width=6),
        svg.text(x, 204, "7", 128, "#e02840", font_weight="bold"))]
    return picture(backdrop("#8a4df0", "#2c1470", radial=True), rays, sevens,
                   [sparkle(x, y, 18, "#ffd52e") for x, y in [(50, 50), (462, 50), (60, 300), (452, 300), (256, 42)]],
                   [svg.text(256, 318, "YOU WIN!", 60, "#ffd52e", font_weight="bold")])


def view():
    rainbow = [svg.circle(270, 330, 250 - 11 * i, "none", stroke=color, stroke_width=12)
               for i, color in enumerate(["#f2504b", "#ff9f3c", "#ffe14d", "#5fd068", "#4aa3f5", "#9a6cf0"])]
    clouds = [svg.circle(x + dx, y + dy, radius, "#ffffff") for x, y in [(420, 90), (150, 190)]
              for dx, dy, radius in [(-34, 8, 20), (-8, -4, 30), (24, 4, 24), (46, 10, 16)]]
    hills = [svg.path("M0 270Q120 190 270 270T512 240V384H0Z", "#7ccb5a"), svg.path("M0 330Q200 340 330 290T512 310V384H0Z", "#46a544")]
    cottage = [svg.rect(310, 250, 76, 52, "#fff6e0"), svg.polygon([(300, 252), (348, 210), (396, 252)], "#d9382e"),
               svg.rect(322, 268, 18, 34, "#7a4a24"), svg.rect(352, 264, 22, 20, "#4aa3f5")]
    firs = [svg.polygon([(x - 22, y), (x, y - 70), (x + 22, y)], "#1f7a45") for x, y in [(70, 310), (112, 296), (440, 300)]]
    return picture(backdrop("#3fa7f5", "#d8f2ff"), [svg.circle(70, 66, 38, "#ffe14d")], rainbow, clouds, hills, cottage, firs)


def mist():
    random = np.random.RandomState(3)
    drops = [svg.circle(*random.uniform(0, (WIDTH, HEIGHT)), random.uniform(1, 4.5), "#ffffff", opacity=0.55,
                        stroke="#7f9bb0", stroke_width=0.8) for _ in range(420)]
    words = svg.text(256, 212, "Wipe me", 64, "#7394ad")
    return picture(backdrop("#c9dcea", "#e9f1f5", "#c5dbd2"), drops, [words])


def border(width, depth, radius):
    """A frame round a picture that is 1 wide and 0.75 high."""
    outer = rounded_rectangle(1 + 2 * width, 0.75 + 2 * width, radius)
    return extrude(outer, depth, [rounded_rectangle(0.99, 0.74, 0.012)], bevel=0.008)


def ticket():
    red, gold = Material("#c81e3c", roughness=0.4), Material("#ffc53d", metallic=0.5, roughness=0.35, emission="#402800")
    bulb = sphere(0.014, 8).paint(Material("#fff6d0", emission="#c0a860"))
    bulbs = join([bulb.move(x, y) for x in np.linspace(-0.55, 0.55, 12) for y in (-0.425, 0.425)]
                 + [bulb.move(x, y) for x in (-0.55, 0.55) for y in np.linspace(-0.33, 0.33, 8)])
    sign = extrude(rounded_rectangle(0.66, 0.2, 0.07), 0.04, bevel=0.008).move(y=0.54)
    return ((border(0.085, 0.04, 0.05) + sign + box(1, 0.75, 0.01).move(z=0.012)).paint(red) + bulbs.move(z=-0.02)
            + (border(0.016, 0.056, 0.02) + text("LUCKY", 0.11, 0.02).move(0, 0.545, -0.025)).paint(gold))


def window():
    paint, teal = Material("#fbf6ea"), Material("#2a8f9c")
    slats = join(box(0.13, 0.045, 0.012).rotate(x=25).move(y=y) for y in np.linspace(-0.34, 0.34, 12))
    shutter = slats + extrude(rounded_rectangle(0.18, 0.84, 0.01), 0.03, [rounded_rectangle(0.12, 0.76, 0.005)])
    shutter = shutter.move(0.09).rotate(y=35).move(0.56).paint(teal)
    planter = box(0.9, 0.11, 0.12, bevel=0.01).move(0, -0.53, -0.08).paint(Material("#b5552e"))
    petals = [Material(color) for color in ("#ee3b4a", "#ffd23c", "#ff8fc0")]
    flowers = join(sphere(0.045, 8).move(x, -0.47, -0.09).paint(Material("#3f9e3c"))
                   + (sphere(0.014, 6).move(0.018).around(5, "z").paint(petals[i % 3]) + sphere(0.011, 6).move(z=-0.008).paint(paint))
                   .move(x, -0.445 - 0.025 * (i % 2), -0.135) for i, x in enumerate(np.linspace(-0.39, 0.39, 11)))
    casing = border(0.06, 0.06, 0.012) + box(1.2, 0.04, 0.11, bevel=0.008).move(0, 0.45, -0.02) + box(1, 0.75, 0.01).move(z=0.015)
    return casing.paint(paint) + shutter + shutter.mirror() + planter + flowers


save_model("sample/bundles/ScratchController/ticket.glb", Node("Frame", ticket()))
svg.save("sample/bundles/ScratchController/foil.jpg", foil())
svg.save("sample/bundles/ScratchController/jackpot.jpg", jackpot())
svg.save("sample/bundles/ScratchController/brush.png", svg.render(64, 64, [svg.glow([svg.circle(32, 32, 27, "#ffffff")], 1.5)]))
save_model("sample/bundles/UIEraserTexture/window.glb", Node("Frame", window()))
svg.save("sample/bundles/UIEraserTexture/mist.jpg", mist())
svg.save("sample/bundles/UIEraserTexture/view.jpg", view())
