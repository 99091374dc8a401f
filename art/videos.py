"""The sample's two videos. Both loop without a seam."""
import math
from random import Random

from kit import sound, svg, video

TURN = 2 * math.pi


def wave_height(x, level, swell, length, phase):
    return level + swell * math.sin(TURN * (x / length + phase)) + swell / 3 * math.sin(TURN * (x / 83 - phase))


def wave(color, *shape):
    crest = [(x, wave_height(x, *shape)) for x in range(0, 648, 8)]
    return svg.polygon([*crest, (640, 360), (0, 360)], color)


def gull(x, y, size, phase):
    tip = -5 * math.sin(TURN * phase)
    return svg.group(svg.line(f"M-13 {tip:.2f} Q-6 -7 0 0 Q6 -7 13 {tip:.2f}", "#3a2a55", 2), x, y + tip / -3, size)


def cloud(x, y, size):
    puffs = [svg.rect(-60, 0, 130, 16, "#ffe3d1", rx=8), svg.circle(-18, 0, 16, "#ffe3d1"),
             svg.circle(10, -6, 22, "#ffe3d1"), svg.circle(36, 3, 13, "#ffe3d1")]
    return svg.group(puffs, x, y, size, opacity=0.55)


def boat(phase):
    flutter = 3 * math.sin(TURN * 4 * phase)
    return [svg.line("M0 -12 V-142", "#4a2c2a", 3),
            svg.path("M5 -134 Q52 -80 62 -24 L5 -24Z", "#fff6e8"),
            svg.path("M5 -70 L49 -66 L56 -48 L5 -50Z", "#e8505b"),
            svg.path("M-5 -122 Q-42 -72 -58 -22 Q-28 -32 -5 -24Z", "#ffd9b3"),
            svg.path(f"M0 -143 L24 {flutter - 138:.2f} L0 -132Z", "#ffc53d"),
            svg.path("M-70 -17 L68 -14 Q58 14 38 18 H-36 Q-58 10 -70 -17Z", "#b8323f"),
            svg.line("M-69 -16 L67 -13", "#fff6e8", 4)]


def sailing(phase):
    drift = math.sin(TURN * phase)
    under_boat = (286, 6, 260, phase)
    tilt = math.degrees(math.atan2(wave_height(270, *under_boat) - wave_height(170, *under_boat), 100))
    glints = [svg.rect(430 - half + 6 * math.sin(TURN * 2 * phase + row * 2), 222 + row * 7, 2 * half, 3, "#ffe9a8",
                       rx=1.5, opacity=0.9 - row * 0.1) for row, half in enumerate((52, 40, 46, 28, 34, 18, 22))]
    return svg.render(640, 360, [
        svg.gradient("sky", "#3d3b8e", "#b2559b", "#ff8f6b", "#ffd58a"), svg.gradient("sea", "#c9709a", "#2d4d94"),
        svg.gradient("halo", "#fff1b8cc", "#ffd58a00", radial=True),
        svg.rect(0, 0, 640, 220, "url(#sky)"), svg.circle(430, 190, 150 + 8 * drift, "url(#halo)"),
        svg.circle(430, 190, 52, "#fff4c9"),
        cloud(110 + 8 * drift, 70, 1), cloud(540 - 6 * drift, 100, 0.8), cloud(340 + 4 * drift, 42, 0.55),
        svg.path("M0 220 V178 Q40 150 80 186 Q120 180 170 220Z M520 220 Q570 186 600 196 Q620 176 640 180 V220Z", "#6b3f83"),
        svg.rect(0, 218, 640, 142, "url(#sea)"), *glints,
        gull(360, 96, 1, 3 * phase), gull(398, 76, 0.7, 3 * phase + 0.3), gull(322, 118, 0.6, 4 * phase + 0.6),
        wave("#4a58a3", 270, 4, 190, 0.3 - phase),
        svg.group(boat(phase), 220, wave_height(220, *under_boat) - 8, turn=tilt),
        wave("#31488f", *under_boat), wave("#233a7a", 314, 7, 300, 0.5 - phase), wave("#182b61", 342, 6, 230, phase)])


def tentacle(x, length, sway, phase):
    points = [(x * (1 - 0.25 * share) + sway * share * math.sin(TURN * (1.3 * share - phase) + x), length * share)
              for share in (step / 24 for step in range(25))]
    return "M" + " L".join(f"{across:.1f} {down:.1f}" for across, down in points)


def jellyfish(phase):
    pulse = math.sin(TURN * 2 * phase)
    half, height = 88 + 8 * pulse, 128 - 10 * pulse
    hem = "".join(f" q{-half / 6:.2f} 20 {-half / 3:.2f} 0" for _ in range(6))
    bell = f"M{-half} 0 C{-half - 8} {-height} {half + 8} {-height} {half} 0{hem}Z"
    body = [svg.glow(svg.path(bell, "#c084fc", opacity=0.7), 12),
            *(svg.line(tentacle(half * side / 4.6, 150 + side % 3 * 14, 14, 2 * phase), "#7de3ff", 3, opacity=0.85)
              for side in range(-4, 5)),
            *(svg.line(tentacle(x, 128, 18, 2 * phase + 0.3), "#ff8fd0", 10, opacity=0.9) for x in (-26, 1, 27)),
            svg.path(bell, "url(#bell)"),
            svg.line(f"M{-half * 0.72} -40 Q{-half * 0.56} {-height * 0.6} -14 {-height * 0.65}", "#fff", 7, opacity=0.7),
            *(svg.circle(x * half, y, r, "#fff", opacity=0.5)
              for x, y, r in ((0.3, -62, 9), (0.58, -36, 6), (0.1, -32, 5), (-0.3, -28, 7)))]

    random = Random(4)
    bubbles = []
    for _ in range(14):
        x, radius, rise = random.uniform(24, 336), random.uniform(3, 9), (random.random() + phase) % 1
        bubbles.append(svg.circle(x + 5 * math.sin(TURN * 2 * rise), 335 - 310 * rise, radius, "#bdf0ff55",
                                  stroke="#e6faff", stroke_width=1.5, opacity=math.sin(math.pi * rise)))
    picture = svg.render(360, 360, [svg.gradient("bell", "#ffb3e6f2", "#b06bffe6", "#5ec8ffe6"), *bubbles,
                                    svg.group(body, 180, 150 + 9 * math.cos(TURN * 2 * phase), turn=5 * math.sin(TURN * phase))])
    return video.side_by_side(picture, "#b59bff")


surf = sound.lowpass(sound.noise(4), 700) * (0.25 + 0.15 * sound.tone(0.5, 4))
tune = sound.melody("D3+F#4 A4 D5 A4 G3+B4 D5 G5 D5 A3+C#5 E5 A4 C#5 D3+D5 - - -", 0.25)
video.save("sample/route/sailing.mp4", 4, sailing, sound.mix(surf, tune))
video.save("sample/route/jellyfish.mp4", 3, jellyfish, sound.echo(sound.melody("E5 B5 G#5 - F#5 C#6 B5", 0.25, sound.bell)))
