"""Written text, as a picture or as outlines."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

FONT = ImageFont.truetype("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 300)
DIGIT_HEIGHT = 228


def mask(words):
    """The words in bold white on black, cropped to their ink."""
    style = dict(font=FONT, stroke_width=6 if words.isascii() else 2, align="center")
    left, top, right, bottom = map(int, ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), words, **style))
    picture = Image.new("L", (right - left + 4, bottom - top + 4))
    ImageDraw.Draw(picture).text((2 - left, 2 - top), words, fill=255, **style)
    return picture.crop(picture.getbbox())


def trace(words):
    """Outlines around the ink, a digit being one unit high: counter-clockwise, but holes clockwise."""
    ink = np.pad(np.array(mask(words))[::-1] > 127, 1)
    steps = {}
    for shift, axis, start, end in [(1, 0, (0, 0), (1, 0)), (-1, 1, (1, 0), (1, 1)),
                                    (-1, 0, (1, 1), (0, 1)), (1, 1, (0, 1), (0, 0))]:
        for y, x in np.argwhere(ink & ~np.roll(ink, shift, axis)).tolist():
            steps.setdefault((x + start[0], y + start[1]), []).append((x + end[0], y + end[1]))
    loops = []
    for first in sorted(steps):
        loop = [first]
        while steps[loop[-1]]:
            loop.append(steps[loop[-1]].pop())
        if len(loop) > 48:
            loops.append(np.array(_simplify(np.array(loop, float))) / DIGIT_HEIGHT)
    return loops


def _simplify(line):
    """The points of a pixel line that matter, without its last."""
    chord, offsets = line[-1] - line[0], line - line[0]
    length = np.linalg.norm(chord)
    strays = np.abs(np.cross(chord, offsets)) / length if length else np.linalg.norm(offsets, axis=1)
    worst = strays.argmax()
    return [line[0]] if strays[worst] < 1.5 else _simplify(line[:worst + 1]) + _simplify(line[worst:])
