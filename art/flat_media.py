"""The pictures and sounds of the sample's flat media, and what their templates carry."""
from random import Random

from kit import sound, star, svg
from kit.poster import heading


def pine(x, y, size, color):
    tiers = [svg.polygon([(0, -100 + 24 * i), (16 + 8 * i, -58 + 26 * i), (-16 - 8 * i, -58 + 26 * i)], color) for i in range(3)]
    return svg.group([svg.rect(-3, -10, 6, 14, color), *tiers], x, y, size)


def peak(x, top, half, lit, shaded):
    height = 370 - top
    snow = [(0, 0), (0.3, 0.3), (0.17, 0.25), (0.08, 0.36), (-0.04, 0.24), (-0.16, 0.34), (-0.3, 0.3)]
    return [svg.polygon([(x - half, 370), (x, top), (x + half, 370)], lit),
            svg.polygon([(x + across * half, top + down * height) for across, down in snow], "#fffaf2"),
            svg.polygon([(x, top), (x + half, 370), (x + half * 0.25, 370), (x - half * 0.05, top + height * 0.45),
                         (x + half * 0.07, top + height * 0.25)], shaded, opacity=0.45)]


def postcard():
    random = Random(2)
    range_ = [*peak(150, 190, 230, "#8ea6d6", "#3b4f8f"), *peak(660, 170, 250, "#8ea6d6", "#3b4f8f"),
              *peak(400, 90, 290, "#6f86c4", "#2c3b78"),
              *(pine(x, 372, random.uniform(0.25, 0.45), random.choice(["#1f5f5b", "#2a7468"])) for x in range(0, 810, 13))]
    ripples = [svg.rect(random.uniform(60, 680), random.uniform(385, 500), random.uniform(30, 90), 2.5, "#fff", rx=1, opacity=0.5)
               for _ in range(22)]
    canoe = [svg.circle(4, -30, 7, "#f2b48c"), svg.rect(-4, -23, 16, 22, "#ffc53d", rx=6), svg.line("M-12 -24 L26 16", "#5b3a29", 3),
             svg.path("M-56 -12 Q0 2 56 -12 Q44 12 0 12 Q-44 12 -56 -12Z", "#e8505b")]
    return svg.render(800, 600, [
        svg.gradient("sky", "#5db4ee", "#bfe6fa", "#ffe9c9"), svg.gradient("lake", "#7fd0e0aa", "#1c6d9c"),
        svg.rect(0, 0, 800, 600, "#7fd0e0"), svg.rect(0, 0, 800, 370, "url(#sky)"),
        svg.glow(svg.circle(170, 110, 62, "#fff7d6"), 18), svg.circle(170, 110, 42, "#fffbe8"), *range_,
        svg.element("g", range_, transform="translate(0 630) scale(1 -0.7)"), svg.rect(0, 372, 800, 228, "url(#lake)"),
        *ripples, svg.group(canoe, 470, 452),
        svg.path("M0 600 V500 Q110 490 220 600Z M800 600 V510 Q690 520 610 600Z", "#14403f"),
        pine(52, 520, 2.1, "#14403f"), pine(122, 545, 1.3, "#14403f"), pine(752, 535, 1.7, "#14403f"),
        heading(410, 556, "Mirror Lake", 44, "#fffaf2"),
        svg.rect(0, 0, 800, 600, "none", stroke="#fffaf2", stroke_width=36)])


def prize():
    random = Random(5)
    rays = [svg.group(svg.polygon([(0, 0), (-70, -600), (70, -600)], "#fff", opacity=0.1), 400, 270, turn=30 * i) for i in range(12)]
    confetti = [svg.group(svg.rect(-8, -4, 16, 8, random.choice(["#ffc53d", "#ff8fa3", "#7de3ff", "#fff"]), rx=2),
                          random.uniform(20, 780), random.uniform(20, 470), turn=random.uniform(0, 180)) for _ in range(80)]
    cup = [svg.line("M-92 -112 H-146 Q-150 -20 -66 -6 M92 -112 H146 Q150 -20 66 -6", "#f0a51f", 18),
           svg.path("M-104 -140 H104 Q110 20 20 48 Q16 92 56 112 H-56 Q-16 92 -20 48 Q-110 20 -104 -140Z", "url(#gold)"),
           svg.rect(-116, -156, 232, 24, "#ffe28a", rx=12), svg.rect(-88, 110, 176, 50, "#4a2c2a", rx=8),
           svg.rect(-46, 124, 92, 22, "#ffe28a", rx=4), svg.polygon([(x, -y - 56) for x, y in star(50, 21)], "#fffaf2")]
    return svg.render(800, 600, [
        svg.gradient("back", "#e8505b", "#6b2a7a", radial=True), svg.gradient("gold", "#f0a51f", "#ffe28a", "#ffc53d", "#d98a12", across=True),
        svg.rect(0, 0, 800, 600, "url(#back)"), *rays, *confetti, svg.group(cup, 400, 270, 1.15),
        heading(400, 540, "You found it!", 56, "#fffaf2")])


def foil():
    pattern = [svg.polygon([(40 * column + x, 60 * row + 30 * (column % 2) - y) for x, y in star(12, 4, 4)], "#fff", opacity=0.4)
               for column in range(17) for row in range(9)]
    return svg.render(640, 480, [
        svg.element("linearGradient", [svg.element("stop", offset=i / 5, stop_color=color) for i, color in
                                       enumerate(["#8f9bb0", "#dfe5ee", "#a3aec0", "#eef2f7", "#9aa6ba", "#c9d1de"])], id="foil", x2=1, y2=1),
        svg.rect(0, 0, 640, 480, "url(#foil)"), *pattern, svg.rect(18, 18, 604, 444, "none", rx=20, stroke="#fff", stroke_width=4),
        svg.circle(320, 205, 104, "#46536e"), svg.line("M258 205 L308 150 L270 252 L356 152 L316 262 L380 196", "#fff", 16),
        heading(320, 376, "Scratch here", 48, "#35405a")])


def speaker(waves):
    arcs = [svg.line(f"M{138 + 18 * i} {108 - 16 * i} q{14 + 11 * i} {20 + 16 * i} 0 {40 + 32 * i}", "#fff", 11,
                     opacity=1 if i < waves else 0.3) for i in range(3)]
    return [svg.circle(128, 128, 120, "#fff"), svg.circle(128, 128, 111, "url(#disc)"),
            svg.path("M58 108 H82 L116 80 V176 L82 148 H58Z", "#fff", stroke="#fff", stroke_width=10, stroke_linejoin="round"), *arcs]


svg.save("sample/route/postcard.jpg", postcard())
svg.save("sample/route/prize.jpg", prize())
svg.save("sample/route/foil.jpg", foil())
svg.save("sample/bundles/audioplane/speaker.png", svg.render(1024, 256, [
    svg.gradient("disc", "#38bdf8", "#4f46e5"), *(svg.group(speaker(waves), 256 * i) for i, waves in enumerate((3, 0, 1, 2)))]))

sound.save("sample/route/tune.mp3", sound.echo(sound.mix(
    sound.melody("E5 G5 C6 G5 A5 C6 G5 - F5 E5 D5 G5 C5", 0.22, sound.bell),
    0.7 * sound.melody("C3+E4 F3+A3 G3+B3 C3+E4", 0.88))))
rubbing = sound.bandpass(sound.noise(0.5), 1500, 6000) * (0.65 + 0.35 * sound.tone(6, 0.5))
for bundle in ("cleartexture", "clearvideo", "cleartransparentvideo"):
    sound.save(f"sample/bundles/{bundle}/scratching.ogg", sound.envelope(rubbing, 0.02, 0.04), peak=0.35)
    sound.save(f"sample/bundles/{bundle}/cleared.ogg", sound.melody("G5 C6 E6 G6+C7", 0.08, sound.bell))
