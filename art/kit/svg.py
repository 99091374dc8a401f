"""Pictures drawn as SVG text; y runs downward.

Elements are strings, joined with `+` or given as lists. Keyword arguments become attributes:
`stroke_width=2` is `stroke-width="2"`.
"""
import io
import subprocess
from html import escape
from pathlib import Path

from PIL import Image

from . import files


def render(width, height, body, scale=1):
    """A PIL picture of the elements: RGB if they cover it all, else RGBA."""
    document = element("svg", body, xmlns="http://www.w3.org/2000/svg", width=width, height=height)
    png = subprocess.run(["rsvg-convert", "--zoom", str(scale)], input=document.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    picture = Image.open(io.BytesIO(png)).convert("RGBA")
    return picture.convert("RGB") if picture.getextrema()[3][0] == 255 else picture


def encode(picture, kind):
    """The bytes of a "png" or "jpeg" file."""
    data = io.BytesIO()
    (picture.convert("RGB") if kind == "jpeg" else picture).save(data, kind, optimize=True, quality=86)
    return data.getvalue()


def save(path, picture):
    """Writes a PIL picture as .png or .jpg."""
    files.write(path, encode(picture, "png" if Path(path).suffix == ".png" else "jpeg"))


def element(tag, body="", **attributes):
    listed = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{listed}>{''.join(body)}</{tag}>"


def rect(x, y, width, height, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def path(steps, fill, **more):
    return element("path", d=steps, fill=fill, **more)


def line(steps, color, width, **more):
    """A path that is stroked, with round ends and corners."""
    return path(steps, "none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **more)


def polygon(points, fill, **more):
    return element("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), fill=fill, **more)


def text(x, y, words, size, fill, **more):
    """Words centred on x, their baseline at y."""
    style = {"font_family": "WenQuanYi Micro Hei", "text_anchor": "middle", **more}
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, **style)


def group(body, x=0, y=0, scale=1, turn=0, **more):
    """Elements scaled, turned clockwise and then moved."""
    return element("g", body, transform=f"translate({x} {y}) rotate({turn}) scale({scale})", **more)


def gradient(name, *colors, radial=False, across=False):
    """Defines the fill "url(#name)": evenly spaced colours ("#rrggbb" or "#rrggbbaa"), top to bottom."""
    stops = [element("stop", offset=i / (len(colors) - 1), stop_color=c) for i, c in enumerate(colors)]
    if radial:
        return element("radialGradient", stops, id=name)
    return element("linearGradient", stops, id=name, x2=int(across), y2=int(not across))


def glow(body, radius):
    """The elements, blurred: a glow or a shadow to put beneath them."""
    blur = element("filter", element("feGaussianBlur", stdDeviation=radius), id=f"blur{radius}",
                   filterUnits="userSpaceOnUse", x="-100%", y="-100%", width="300%", height="300%")
    return blur + group(body, filter=f"url(#blur{radius})")
