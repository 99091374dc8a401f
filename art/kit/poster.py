"""What the sample's posters share.

An image tracker wants corners everywhere and no two places alike, so the posters scatter their
motifs at random sizes and angles rather than repeat them.
"""
import math

from . import svg


def scatter(random, count, area, gap, avoid=()):
    """Up to `count` points within (left, top, right, bottom), `gap` apart and outside the
    (x, y, radius) circles of `avoid`, from the top down."""
    points = []
    for _ in range(count * 30):
        point = random.uniform(area[0], area[2]), random.uniform(area[1], area[3])
        if (len(points) < count and all(math.dist(point, other) > gap for other in points)
                and all(math.dist(point, (x, y)) > radius for x, y, radius in avoid)):
            points.append(point)
    return sorted(points, key=lambda point: point[1])


def heading(x, y, words, size, color, **more):
    return svg.text(x, y, words, size, color, font_family="DejaVu Serif", font_weight="bold", **more)


def save_poster(name, width, height, margin_color, body):
    margin = svg.rect(0, 0, width, height, "none", stroke=margin_color, stroke_width=28)
    svg.save(f"sample/route/{name}.jpg", svg.render(width, height, [*body, margin]))
