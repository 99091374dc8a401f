"""The poster of the Secret Garden: a glasshouse among flowers."""
from random import Random

import numpy as np
from kit.poster import heading, save_poster, scatter
from kit.svg import circle, group, line, path, rect

PAPER, INK, ROSE, YELLOW = "#fbf1d8", "#12352b", "#e2475b", "#ffc93c"
GREENS = ["#2f7d4f", "#58a85c", "#9bcb6a", "#1f6657", "#6fbf9b"]
PETALS = [ROSE, YELLOW, PAPER, "#ff8a4c", "#f7a8c0", "#a98be0", "#7cc4f0"]
random = Random(11)
between, pick = random.uniform, random.choice


def leaf(length, width, color):
    return path(f"M0 0Q{width} {-length / 2} 0 {-length}Q{-width} {-length / 2} 0 0", color)


def frond():
    color, bend, width, spread = pick(GREENS), between(-40, 40), between(7, 15), between(40, 65)
    return [line(f"M0 0Q0-60 {bend}-120", color, 2.5)] + [
        group(leaf(between(36, 46) - 24 * t, width, color), bend * t * t, -120 * t, turn=side * spread + bend * t)
        for t in np.linspace(0.15, 1, random.randint(5, 8)) for side in (-1, 1)]


def flower():
    count, width = random.randint(5, 12), between(110, 170)
    outer, inner = random.sample(PETALS, 2)
    petals = [group(leaf(length * between(0.88, 1.1), width / count * length / 40, color), turn=360 * (i + shift) / count)
              for length, color, shift in [(44, INK, 0), (40, outer, 0), (24, inner, 0.5)] for i in range(count)]
    return petals + [circle(0, 0, 9, INK)] + [circle(between(-5, 5), between(-5, 5), 1.8, YELLOW) for _ in range(5)]


def tulip():
    outer, inner = random.sample(PETALS, 2)
    return (line("M0 10Q5 35-2 60", GREENS[2], 3) + group(leaf(40, 14, GREENS[1]), 0, 55, turn=40)
            + group(leaf(46, 26, inner), 0, 14) + path("M0 16C-26 14-22-12-20-26L0-2 20-26C22-12 26 14 0 16", outer))


def berries():
    color = pick([ROSE, YELLOW, PAPER])
    return [line(f"M0 30Q0 10 {x} {y}", GREENS[2], 1.6) + circle(x, y, between(4, 6), color)
            for x, y in scatter(random, 7, (-22, -25, 22, 8), 11)]


def butterfly():
    upper, lower = random.sample(PETALS[:2] + PETALS[3:], 2)
    wing = (path("M0 0Q26 0 26 20Q10 36 0 4", lower, stroke=INK, stroke_width=2.5)
            + path("M0 0Q12-34 40-28Q40 4 0 2", upper, stroke=INK, stroke_width=2.5)
            + circle(26, -16, 5, INK) + circle(15, 15, 3, PAPER) + line("M0-8Q2-22 9-27", INK, 1.5))
    return wing + f'<g transform="scale(-1 1)">{wing}</g>' + line("M0-9V16", INK, 5)


def glasshouse():
    yield rect(0, 0, 768, 1024, INK)
    yield path("M134 760V400a250 250 0 0 1 500 0V760Z", PAPER, stroke=YELLOW, stroke_width=8)
    yield circle(520, 445, 44, YELLOW) + path("M138 640Q300 570 630 650V760H138Z", GREENS[2])
    for x, y in scatter(random, 18, (160, 590, 610, 650), 26):
        yield group(frond(), x, y, between(0.7, 1.1), between(-25, 25))
    yield path("M200 670V570L240 530H310V500Q310 430 384 415Q458 430 458 500V530H528L568 570V670Z", "#bfe6df")
    for x in range(225, 560, 36):
        yield group(frond(), x, 668, between(0.5, 0.85), between(-15, 15))
    yield line("M200 670V570L240 530H310V500Q310 430 384 415Q458 430 458 500V530H528L568 570V670ZM200 570H568"
               "M310 500H458M310 530V670M458 530V670M384 415V390M384 415Q345 445 347 500V570M384 415Q423 445 421 500V570"
               "M384 415V570M236 670V570L263 530M273 670V570L287 530M532 670V570L505 530M495 670V570L481 530"
               "M200 635H352M416 635H568", INK, 4)
    yield path("M356 670V615a28 28 0 0 1 56 0V670Z", ROSE, stroke=INK, stroke_width=4) + line("M384 588V670", INK, 3)
    yield path("M384 388l24 7-24 8Z", ROSE)
    for i in range(5):
        yield rect(354 - 10 * i + between(-8, 8), 677 + 16 * i, 60 + 20 * i, 11, PAPER, rx=5, stroke=INK, stroke_width=2)


def border():
    clearing = [(384, 390, 265), (384, 560, 255)]
    for x, y in scatter(random, 210, (0, 0, 768, 1024), 44, clearing):
        yield group(frond(), x, y, between(0.55, 0.95), np.degrees(np.arctan2(x - 384, 480 - y)) + between(-85, 85))
    for x, y in scatter(random, 115, (20, 20, 748, 1004), 58, clearing):
        yield group(pick([flower, flower, flower, tulip, berries])(), x, y, between(0.6, 1.25), between(-40, 40))
    for x, y, size in [(205, 445, 0.9), (575, 490, 0.6), (272, 480, 0.5), (470, 410, 0.5), (190, 715, 0.8), (560, 712, 0.9)]:
        yield group(butterfly(), x, y, size, between(-40, 40))


def title():
    yield heading(384, 222, "The", 38, ROSE) + heading(384, 292, "SECRET", 74, INK) + heading(384, 368, "GARDEN", 80, INK)
    yield path("M144 900H624L606 926 624 952H144L162 926Z", PAPER, stroke=INK, stroke_width=4)
    yield heading(384, 935, "In bloom from April to October", 24, INK)


save_poster("poster-garden", 768, 1024, PAPER, [*glasshouse(), *border(), *title()])
