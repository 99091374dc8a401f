"""The travel poster of Lighthouse Bay."""
from random import Random

import numpy as np
from kit.poster import heading, save_poster, scatter
from kit.svg import circle, gradient, group, line, path, polygon, rect

CREAM, NAVY, RED, GOLD = "#fff4dc", "#14294a", "#d93a30", "#ffc247"
PAINTS = [CREAM, GOLD, "#f08a6c", "#8fd3d0", "#ffffff", "#f6b8b0"]
random = Random(7)
between, pick = random.uniform, random.choice


def cloud():
    steps, width = "M0 0", 0
    for rise in (between(-20, -10), between(-18, -8), between(4, 12), between(4, 10), 8):
        run = between(24, 46)
        steps, width = steps + f"a{run * 0.6} {run * 0.6} 0 0 1 {run} {rise}", width + run
    return path(steps + f"L{width + 25} 4H-22Z", CREAM) + line(f"M{between(0, 40)} 13h{between(50, 120)}", "#ffd9b0", 6)


def gull():
    lift = between(2, 16)
    return path(f"M0 0Q-10-16-30 {-lift}Q-12-6-1 7Q12-7 31 {-lift - 3}Q10-17 0 0", pick([NAVY, NAVY, "#fff"]))


def balloon():
    return (line("M-9 36-6 52M9 36 6 52", NAVY, 1.5) + rect(-7, 50, 14, 10, NAVY) + "".join(
        path(f"M{-w / 4} 38C{-w * 1.9}-10 {-w}-38 0-38C{w}-38 {w * 1.9}-10 {w / 4} 38Z", color)
        for w, color in [(32, pick([RED, NAVY])), (21, CREAM), (8, RED)]))


def sky():
    yield gradient("sky", "#1f6f9c", "#5fb4c0", "#ffd9a0", "#ff9d66") + rect(0, 0, 1024, 430, "url(#sky)")
    for angle in np.radians(np.arange(185, 360, 17)):
        yield polygon([(500, 380), *((500 + 900 * np.cos(a), 380 + 900 * np.sin(a)) for a in (angle, angle + 0.13))],
                      CREAM, opacity=0.13)
    yield circle(500, 345, 84, "#fff0b8")
    for x, y in scatter(random, 13, (-20, 165, 980, 300), 95) + [(690, 60), (890, 85)]:
        yield group(cloud(), x, y, between(0.5, 0.95))
    yield polygon([(812, 150), (1024, 95), (1024, 200)], "#fff3a8", opacity=0.6)
    yield polygon([(812, 150), (380, 170), (400, 270)], "#fff3a8", opacity=0.45)
    for x, y, size in [(390, 215, 1), (610, 255, 0.6), (965, 235, 0.75)]:
        yield group(balloon(), x, y, size)
    for x, y in scatter(random, 24, (40, 170, 1000, 330), 50) + scatter(random, 7, (680, 40, 990, 140), 55):
        yield group(gull(), x, y, between(0.4, 0.95), between(-25, 25))
    for x in range(120, 1024, 75):
        top, foot = (x + between(-20, 20), between(335, 385) + 30 * (430 < x < 570)), between(70, 110)
        yield polygon([(x - foot, 425), top, (x + foot, 425)], "#7d6a9c")
        yield polygon([top, (top[0] + 12, top[1] + 22), (top[0] - 4, top[1] + 30), (x + 15, 425), (x + foot, 425)], "#4d4a80")


def sailboat():
    return (path("M-34-6H38L25 8H-26Z", pick([RED, NAVY, GOLD])) + path("M2-10V-78Q28-48 34-10Z", CREAM)
            + path("M-3-10V-66L-32-10Z", pick(PAINTS)) + path("M2-78V-90L18-84Z", RED)
            + heading(15, -22, random.choice("2345789"), 18, NAVY) + line("M-42 11H12M22 12H46", CREAM, 3))


def sea():
    yield gradient("sea", "#2fa3b5", "#126b95", "#0e3f6e") + rect(0, 420, 1024, 350, "url(#sea)")
    for x, y in scatter(random, 330, (0, 428, 1024, 760), 22):
        glitter = abs(x - 500) < between(20, 110)
        crest = path("M-14 0Q-5-1 0-8Q5-1 16 0Q0 5-14 0", GOLD if glitter else pick([CREAM, "#7fd6dc", "#0b3560"]))
        yield group(crest, x, y, between(0.5, 1) * (y - 230) / 330)
    for x, y, size in [(420, 462, 0.55), (590, 485, 0.75), (470, 590, 1.25), (335, 690, 0.95), (590, 715, 0.8)]:
        yield group(sailboat(), x, y, size)


def house():
    width, floors = between(34, 56), pick([1, 2, 2, 3])
    height = 14 + 15 * floors
    panes = [rect(x, 7 - height + 15 * floor, 6, 9, pick([NAVY, NAVY, "#e8862e"]))
             for floor in range(floors) for x in np.arange(5, width - 8, 12) if random.random() < 0.85]
    hip = pick([width / 2, 8])
    return [rect(0, -height, width, height, pick(PAINTS)), rect(width, -height, 8, height, "#8a6f7c"), *panes,
            rect(between(6, width - 8), -height - 24, 6, 20, NAVY),
            polygon([(-4, -height), (hip, -height - 18), (width + 8 - hip, -height - 18), (width + 12, -height)],
                    pick([RED, "#a8322e", NAVY]))]


def pine():
    return path("M0-52 11-32H6L16-15H9L20 0H2V8H-2V0H-20L-9-15H-16L-6-32H-11Z", pick(["#12483f", "#1c6648"]))


def boulder():
    rim = [(np.cos(a) * between(24, 40), np.sin(a) * between(18, 34)) for a in np.arange(6) * 1.047 + between(0, 1)]
    peak = between(-10, 10), between(-12, 2)
    return [polygon([peak, rim[i - 1], rim[i]], color, stroke=color, stroke_width=0.6) for i, color in
            enumerate(["#4a4668", "#2a2c4c", "#39395a", "#a8837e", "#e3b08c", "#77627a"])]


def village():
    yield path("M0 300Q140 300 235 400T345 520Q250 590 190 660T120 768H0Z", "#58a05a")
    for x, y in [(350 - 21 * i + between(-12, 12), 505 + 24 * i) for i in range(12)]:
        yield group(boulder(), x, y, between(0.6, 0.95))
    for x, y in scatter(random, 110, (0, 335, 300, 760), 36):
        if x < min(60 + (y - 320) * 1.2, 290 - (y - 520) * 0.9):
            yield group(house() if random.random() < 0.68 else pine(), x - 10, y, 0.65 + (y - 330) / 900)


def lighthouse():
    def side(y):
        return 30 + (y - 195) * 0.075
    yield path("M660 570Q700 490 810 492T1024 500V768H700Z", "#39395a")
    yield path("M672 560Q700 490 810 488T1024 490V570Z", "#58a05a")
    for i, y in enumerate(range(195, 520, 55)):
        yield polygon([(812 - side(y), y), (812 + side(y), y), (812 + side(y + 55), y + 55), (812 - side(y + 55), y + 55)],
                      RED if i % 2 else CREAM)
        if i < 5:
            yield rect(798 + 14 * (i % 2), y + 16, 13, 23, NAVY if i % 2 == 0 else GOLD)
    yield polygon([(828, 195), (842, 195), (867, 525), (840, 525)], NAVY, opacity=0.25)
    yield path("M797 525V500a13 13 0 0 1 26 0V525ZM764 186H860L846 202H778Z", NAVY) + rect(788, 128, 48, 58, "#ffe680")
    yield circle(812, 150, 12, "#fff") + line("M788 128V186M804 128V186M820 128V186M836 128V186M766 168H858", NAVY, 3)
    yield line("".join(f"M{x} 168v18" for x in range(766, 860, 13)), NAVY, 2.5)
    yield path("M777 130Q800 112 812 90Q824 112 847 130Z", RED) + circle(812, 86, 6, NAVY)
    yield group(house(), 880, 530, 1.4) + group(pine(), 985, 525, 1.6) + group(pine(), 722, 530, 1.1)
    for x, y in scatter(random, 70, (665, 560, 1024, 768), 33):
        yield group(boulder(), x, y, between(0.8, 1.35))


def title():
    for offset, color in [(4, NAVY), (0, CREAM)]:
        yield heading(345 + offset, 92 + offset, "LIGHTHOUSE BAY", 60, color)
    yield path("M95 110H595L581 127 595 144H95L109 127Z", RED)
    yield heading(345, 135, "Sail · Swim · Explore — ferries daily", 21, CREAM)


save_poster("poster", 1024, 768, CREAM, [*sky(), *sea(), *village(), *lighthouse(), *title()])
