"""The poster of the Night of Stars: an observatory under a crowded sky."""
from random import Random

import numpy as np
from kit import star
from kit.poster import heading, save_poster, scatter
from kit.svg import circle, element, glow, gradient, group, line, path, polygon, rect

NIGHT, PALE, GOLD, CORAL, ICE = "#0b0c2a", "#f4f0ff", "#ffd166", "#ff7a6b", "#7fdcf2"
PLANETS = [(225, 330, 82, [GOLD, "#e8954a", "#fff0c2"]), (880, 560, 52, [ICE, "#2f7fd0", PALE]),
           (500, 250, 34, [CORAL, "#a8324e", GOLD])]
CONSTELLATIONS = {"The Kite": (110, 540), "The Heron": (440, 410), "The Anchor": (700, 620), "The Fox": (300, 610),
                  "The Lantern": (650, 260)}
random = Random(5)
between, pick = random.uniform, random.choice


def twinkle(x, y, size):
    shape = polygon(star(size, size * between(0.3, 0.48), pick([4, 4, 5, 6, 8])), pick([PALE, PALE, GOLD, ICE, CORAL]))
    return group(shape, x, y, turn=between(0, 90))


def sky():
    yield gradient("sky", NIGHT, "#1d1b5c", "#4b2a85", "#e0708a") + rect(0, 0, 1024, 1024, "url(#sky)")
    yield glow(line("M0 700Q450 520 1024 120", "#8f7bf0", 150, opacity=0.4), 45)
    for radius in (260, 430, 600):
        yield circle(512, 800, radius, "none", stroke=ICE, opacity=0.35, stroke_width=1.5, stroke_dasharray="14 7 2 7")
    for _ in range(700):
        yield circle(between(0, 1024), between(0, 850), between(0.7, 2), PALE, opacity=between(0.4, 1))
    taken = [(x, y, 70) for x, y in CONSTELLATIONS.values()] + [(x, 105, 72) for x in range(130, 920, 50)]
    taken += [(x + shift, y + 60, 32) for x, y in CONSTELLATIONS.values() for shift in (-40, 0, 40)]
    for x, y in scatter(random, 250, (25, 25, 1000, 820), 36, taken):
        yield twinkle(x, y, 5 + 15 * random.random() ** 2)
    for name, (x, y) in CONSTELLATIONS.items():
        points = sorted(scatter(random, 6, (-65, -55, 65, 40), 36), key=lambda p: np.arctan2(p[1], p[0]))
        steps = "M" + "L".join(f"{a} {b}" for a, b in points + [points[2]])
        yield group([line(steps, ICE, 2.2), *(twinkle(*p, between(9, 14)) for p in points),
                     heading(0, 66, name, 17, PALE)], x, y)


def planet(x, y, radius, colors):
    bands = [line(f"M-110 {level}q55 {between(-18, 18)} 110 0t110 0", pick(colors[1:]), between(5, 15))
             for level in range(-80, 100, 24)]
    shade = path("M0-100A100 100 0 0 1 0 100Q120 0 0-100", NIGHT, opacity=0.4)
    globe = element("clipPath", circle(0, 0, 100, "#fff"), id=f"globe{x}") + group(
        [circle(0, 0, 100, colors[0]), *bands, shade], clip_path=f"url(#globe{x})")
    back, front = (line(f"M-165 0A165 42 0 0 {sweep} 165 0", colors[2], 13)
                   + line(f"M-190 0A190 58 0 0 {sweep} 190 0", CORAL, 5) if radius > 40 else "" for sweep in (1, 0))
    return group(back + globe + front, x, y, radius / 100, between(-30, 30))


def moon():
    craters = [circle(x, y, size := between(6, 16), "#a9a2d0") + circle(x + 2, y + 2, size * 0.7, "#d5cfee")
               for x, y in scatter(random, 26, (-75, -75, 75, 75), 29) if np.hypot(x, y) < 74]
    return group([glow(circle(0, 0, 98, PALE, opacity=0.6), 16), circle(0, 0, 92, PALE), *craters], 860, 310)


def rocket():
    return group([path("M-16 58-22 105-8 92 0 150 9 94 21 110 16 58Z", CORAL), path("M-9 58 0 108 9 58Z", GOLD),
                  path("M-24 10-50 50V78L-18 52H18L50 78V50L24 10Z", CORAL),
                  path("M0-90Q48-30 20 58H-20Q-48-30 0-90", PALE), path("M0-90Q16-70 23-48H-23Q-16-70 0-90", CORAL),
                  circle(0, -16, 14, ICE, stroke=NIGHT, stroke_width=5), line("M-25 26H25M0 34V72", NIGHT, 4)],
                 665, 435, 0.85, 38)


def land():
    for x in range(0, 1100, 105):
        top = between(705, 790)
        yield polygon([(x - 150, 920), (x, top), (x + 150, 920)], pick(["#35276b", "#2a2060"]))
        yield polygon([(x, top), (x + 42, top + 52), (x + 16, top + between(30, 44)), (x + between(-8, 8), top + 66),
                       (x - 15, top + between(30, 44)), (x - 38, top + 48)], "#e3d5ff")
    yield path("M0 910Q250 900 380 835H644Q780 900 1024 900V1024H0Z", NIGHT)
    yield group([group(rect(-13, -140, 26, 130, GOLD) + rect(-18, -152, 36, 20, CORAL), turn=32),
                 path("M-88 0A88 88 0 0 1 22-85L8 0ZM88 0A88 88 0 0 0 66-58L36 0Z", PALE),
                 line("M-55 0Q-50-62 0-86M-22 0Q-18-55 10-85", "#8f86c9", 3), rect(-84, 0, 168, 78, "#b7aee6"),
                 rect(-98, -4, 196, 13, CORAL), path("M-16 78V42a16 16 0 0 1 32 0V78Z", NIGHT),
                 *(rect(x, 26, 14, 26, NIGHT) for x in (-68, -42, 30, 56))], 512, 765)
    for x, y in scatter(random, 75, (15, 865, 1000, 1010), 33, [(x, 975, 62) for x in range(270, 760, 30)]):
        if random.random() < 0.45:
            motif = path("M0-56 12-33H6L18-15H9L22 4H-22L-9-15H-18L-6-33H-12Z", pick(["#2f7f8f", "#1f5675", "#56b0b0"]))
        else:
            motif = [path("M-18 4V-24H18V4Z", pick(["#4b3f94", "#6d5bb8"])), path("M-23-24 0-44 23-24Z", pick([CORAL, PALE])),
                     *(rect(left, -18, 8, between(8, 18), pick([GOLD, GOLD, NIGHT])) for left in (-12, 4))]
        yield group(motif, x, y, between(0.7, 1.15))


def title():
    yield heading(516, 129, "NIGHT OF STARS", 86, "#a8324e") + heading(512, 125, "NIGHT OF STARS", 86, GOLD)
    yield heading(512, 960, "Hilltop Observatory", 42, PALE) + heading(512, 993, "Telescopes open from dusk till dawn", 21, GOLD)


save_poster("poster-stars", 1024, 1024, NIGHT,
            [*sky(), *(planet(*each) for each in PLANETS), moon(), rocket(), *land(), *title()])
