"""Procedural PIL pictures for `Material(texture=...)`. All but `label` tile."""
import numpy as np
from PIL import Image, ImageColor, ImageOps

from . import glyphs


def noise(size=256, feature=16, stretch=1, seed=0):
    """A square array of clouds from 0 to 1, about `feature` pixels tall and `stretch` times as wide."""
    fx, fy = np.meshgrid(*[np.fft.fftfreq(size) * feature * 4] * 2)
    white = np.fft.fft2(np.random.RandomState(seed).normal(size=(size, size)))
    clouds = np.fft.ifft2(white / (1 + (fx * stretch) ** 2 + fy ** 2)).real
    return (clouds - clouds.min()) / np.ptp(clouds)


def wood(color="#9a6233", planks=4, size=256, seed=0):
    """Grain that runs along u, in `planks` boards (0 for no joints)."""
    rows = np.arange(size)[:, None] / size
    grain = np.sin(2 * np.pi * (rows * 14 + 3 * noise(size, 40, 5, seed)))
    shade = 0.8 + 0.06 * grain + 0.4 * noise(size, 2, 20, seed + 1)
    if planks:
        boards = np.random.RandomState(seed).uniform(0.86, 1.1, planks)[(rows * planks).astype(int)]
        shade *= boards * np.where(rows * planks % 1 < 2.5 * planks / size, 0.45, 1)
    return _shaded(color, shade)


def stone(color="#8f9299", courses=0, size=256, seed=0):
    """Mottled stone, laid as masonry if `courses` (an even number) is given."""
    shade = 0.62 + 0.5 * noise(size, 20, 1, seed) + 0.25 * noise(size, 1, 1, seed + 1)
    if courses:
        x, y = np.meshgrid(*[np.arange(size) / size * courses] * 2)
        x = (x + y.astype(int) % 2) % courses / 2
        blocks = np.random.RandomState(seed).uniform(0.85, 1.12, (courses, courses))
        shade *= np.where((y % 1 < 0.07) | (x % 1 < 0.035), 0.55, blocks[y.astype(int), x.astype(int)])
    return _shaded(color, shade)


def paper(color="#f1e4c4", size=256, seed=0):
    return _shaded(color, 0.9 + 0.12 * noise(size, 30, 1, seed) + 0.06 * noise(size, 1, 3, seed + 1))


def label(words, color="#ffffff", background=None, size=(128, 128), fill=0.7):
    """Centred words that take `fill` of the picture: a decal for `quad` or `disc`."""
    ink = ImageOps.contain(glyphs.mask(words), [int(side * fill) for side in size], Image.LANCZOS)
    picture = (Image.new("RGB", size, background) if background
               else Image.new("RGBA", size, ImageColor.getrgb(color) + (0,)))
    picture.paste(color, ((size[0] - ink.width) // 2, (size[1] - ink.height) // 2), ink)
    return picture


def _shaded(color, shade):
    return Image.fromarray((shade[..., None] * ImageColor.getrgb(color)).clip(0, 255).astype(np.uint8))
