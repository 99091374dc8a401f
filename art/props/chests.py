"""The chests, with their dials, padlock and sounds, and the safe. Each stands on y = 0."""
from kit import *

GOLD = Material("#ffc23a", metallic=0.6, roughness=0.32, emission="#3a2400")
IRON = Material("#3b3f48", metallic=0.5, roughness=0.45)
STEEL = Material("#dfe5ee", metallic=0.6, roughness=0.28)
INK = Material("#17130f", roughness=0.8)
IVORY = Material("#fff6df", roughness=0.4, emission="#38342a")
VELVET = Material("#8e1430", roughness=0.95, emission="#24040a")
RUBY = Material("#f02858", roughness=0.15, emission="#500818")
EMERALD = Material("#1fd08a", roughness=0.15, emission="#04402a")

WIDTH, HEIGHT, DEPTH, WALL = 0.9, 0.48, 0.56, 0.035
# The dials reach into the chest, below what it holds.
FILL = 0.35


def stud(radius=0.013):
    return sphere(radius, 6).scale(1, 1, 0.6)


def chest_body(planks, trim):
    def rim(grow, wall, height):
        hole = rounded_rectangle(WIDTH - 2 * wall, DEPTH - 2 * wall, 0.01, 1)
        outline = rounded_rectangle(WIDTH + grow, DEPTH + grow, 0.02, 2)
        return extrude(outline, height, [hole], bevel=0.004).rotate(x=90)

    walls = rim(0, WALL, HEIGHT - 0.04).move(y=HEIGHT / 2 + 0.01).project_uvs(0.48).paint(planks)
    bands = rim(0.03, WALL + 0.006, 0.045).move(y=HEIGHT - 0.0225) + rim(0.04, WALL, 0.06).move(y=0.06)
    corner = box(0.085, HEIGHT - 0.05, 0.085, 0.008, 1).move(WIDTH / 2 - 0.03, HEIGHT / 2, 0.03 - DEPTH / 2)
    corner += sphere(0.055, 10).scale(1, 0.6, 1).move(WIDTH / 2 - 0.03, 0.033, 0.03 - DEPTH / 2)
    studs = join(stud().move(WIDTH / 2 - 0.03, y, -0.013 - DEPTH / 2) for y in (0.14, 0.25, 0.36)).paint(GOLD)
    handle = torus(0.07, 0.012, sides=14, tube_sides=6).rotate(z=90).move(WIDTH / 2 + 0.02, 0.25)
    handle += box(0.04, 0.05, 0.07, 0.01, 1).move(WIDTH / 2 + 0.012, 0.32)
    side = corner + corner.mirror("z") + studs + handle
    return walls + (bands + side + side.mirror()).paint(trim)


def chest_lid(planks, trim):
    """Modelled about its hinge."""
    def vault(radius, width, inner=None):
        hole = arc(inner, 180, 0, 12) if inner else []
        return extrude(arc(radius, 0, 180, 12) + hole, width).rotate(y=90)

    radius = DEPTH / 2
    ends = vault(radius - 0.005, 0.03).move(WIDTH / 2 - 0.02)
    shell = (vault(radius, WIDTH - 0.01, radius - 0.02) + ends + ends.mirror()).project_uvs(0.4).paint(planks)
    lining = vault(radius - 0.021, WIDTH - 0.07, radius - 0.03).paint(VELVET)
    straps = vault(radius + 0.014, 0.085, radius - 0.01).move(WIDTH / 2 - 0.03)
    straps += vault(radius + 0.012, 0.055, radius - 0.01).move(0.2)
    straps += join(stud().move(x, 0, -radius - 0.013).rotate(x=angle)
                   for x in (0.2, WIDTH / 2 - 0.03) for angle in range(22, 170, 27)).paint(GOLD)
    lip = box(WIDTH + 0.03, 0.045, 0.04, 0.006, 1).move(0, 0.0225, 0.005 - radius)
    hasp = box(0.09, 0.13, 0.02, 0.008, 1).move(0, 0.03, -radius - 0.018).paint(GOLD)
    lid = shell + lining + (straps + straps.mirror() + lip + lip.mirror("z")).paint(trim)
    return (lid.scale(1, 0.95, 1) + hasp).move(z=-radius)


def hoard():
    heap = box(WIDTH - WALL, 0.04, DEPTH - WALL).move(y=FILL - 0.02).paint(Material("#b97a12", 0.5, 0.5))
    coin = cylinder(0.036, 0.008, sides=8)
    coins = join(coin.rotate(x=(i * 37) % 40 - 20, z=(i * 53) % 40 - 20)
                 .move(0.76 * (i * 0.7549 % 1 - 0.5), FILL + 0.012 + 0.012 * (i % 3), 0.42 * (i * 0.5698 % 1 - 0.5))
                 for i in range(70))
    jewels = rock(0.04, 1, 6).move(-0.3, FILL + 0.05, -0.1).paint(RUBY)
    jewels += rock(0.036, 2, 6).move(0.31, FILL + 0.05, 0.05).paint(EMERALD)
    return heap + coins.paint(GOLD) + jewels


def dial():
    """Turns about y; it is mounted with that axis pointing left, so its digits lie on their side."""
    digits = join(text(str(digit), 0.066, 0.012).rotate(z=-90).move(z=-0.128).rotate(y=-36 * digit)
                  for digit in range(10))
    rims = cylinder(0.136, 0.012, sides=30).move(y=0.058)
    return cylinder(0.13, 0.11, sides=30).paint(IVORY) + digits.paint(INK) + (rims + rims.mirror("y")).paint(GOLD)


def dial_housing():
    """A plate round three dials, pointers at the row that counts, and smoked glass over the other rows."""
    plate = extrude(rounded_rectangle(0.56, 0.27, 0.04), 0.04, [rounded_rectangle(0.45, 0.21, 0.01, 1)], bevel=0.008)
    pointer = extrude([(0.222, 0), (0.268, -0.032), (0.268, 0.032)], 0.075, bevel=0.003).move(z=-0.035).paint(RUBY)
    housing = plate.paint(GOLD) + box(0.52, 0.24, 0.05).move(z=0.025).paint(INK) + pointer + pointer.mirror()
    glass = lathe([(0.14, -0.225), (0.14, 0.225)], 5, 203, 245).paint(Material("#1a1208", roughness=0.9, alpha=0.72))
    glass += cylinder(0.005, 0.45, sides=6).move(z=-0.14).rotate(y=23).paint(GOLD)
    glass = glass.rotate(z=90).move(z=0.08)
    return (housing + glass + glass.mirror("y")).move(z=-0.06).rotate(x=12).move(0, 0.2, -0.26)


def keyhole(radius):
    return extrude(arc(radius, -55, 235, 10) + [(-radius, -2.8 * radius), (radius, -2.8 * radius)], 0.006).paint(INK)


def padlock():
    shackle = torus(0.038, 0.011, sides=14, tube_sides=6).rotate(x=90).move(y=0.045).paint(STEEL)
    return box(0.13, 0.1, 0.045, 0.018).paint(STEEL) + shackle + keyhole(0.012).move(0, 0.012, -0.022)


def save_chest(bundle, planks, trim, front):
    save_model(f"sample/bundles/{bundle}/body.glb", Node("Body", chest_body(planks, trim) + hoard() + front))
    save_model(f"sample/bundles/{bundle}/lid.glb", Node("Lid", chest_lid(planks, trim)))
    creak = sound.envelope(sound.bandpass(sound.tone(70, 0.7, "saw", to=130), 400, 1500), 0.1, 0.3)
    chime = sound.melody("C5 E5 G5 C6 E6", 0.09, lambda note: sound.bell(note, 1))
    sound.save(f"sample/bundles/{bundle}/open.ogg", sound.mix(sound.click(500, 0.12), (0.05, creak), (0.55, chime)))


def save_dial_chest(bundle, planks, trim):
    save_chest(bundle, planks, trim, dial_housing())
    save_model(f"sample/bundles/{bundle}/dial.glb", Node("Wheel", dial()))
    save_model(f"sample/bundles/{bundle}/padlock.glb", Node("Padlock", padlock()))
    sound.save(f"sample/bundles/{bundle}/step.ogg", sound.mix(sound.click(2200), (0.07, sound.click(1300))), 0.5)


def save_safe():
    enamel = Material("#14666b", metallic=0.25, roughness=0.35)
    opening = rounded_rectangle(0.62, 0.72, 0.03)
    shell = extrude(rounded_rectangle(0.76, 0.86, 0.06), 0.56, [opening], bevel=0.015)
    shell += box(0.68, 0.78, 0.03).move(z=0.26)
    lining = extrude(opening, 0.47, [rounded_rectangle(0.6, 0.7, 0.02)]).move(z=0.01)
    lining += box(0.62, 0.72, 0.02).move(z=0.235)
    brass = extrude(rounded_rectangle(0.69, 0.79, 0.045), 0.012, [rounded_rectangle(0.665, 0.765, 0.035)]).move(z=-0.282)
    brass += join(cylinder(0.022, 0.12, bevel=0.006, sides=12).move(0.322, y, -0.3) for y in (-0.22, 0.22))
    brass += join(sphere(0.055, 10).scale(1, 0.7, 1).move(x, -0.442, z) for x in (-0.28, 0.28) for z in (-0.2, 0.2))
    brass += tube(spline([(-0.13, 0.42, 0), (-0.11, 0.485, 0), (0.11, 0.485, 0), (0.13, 0.42, 0)]), 0.016)
    body = shell.paint(enamel) + lining.paint(VELVET) + brass.paint(GOLD)
    save_model("sample/bundles/CodeCase/body.glb", Node("Body", body.move(y=0.48)))

    door = box(0.615, 0.715, 0.05, 0.015).paint(Material("#1b858a", metallic=0.25, roughness=0.35))
    door += extrude(rounded_rectangle(0.52, 0.68, 0.035), 0.012, bevel=0.003).move(0.03, 0, -0.027).paint(GOLD)
    door += extrude(rounded_rectangle(0.5, 0.66, 0.028), 0.012).move(0.03, 0, -0.03).paint(Material("#10181d"))
    door += tube(spline([(-0.27, y, z) for y, z in [(-0.12, -0.02), (-0.1, -0.07), (0.1, -0.07), (0.12, -0.02)]]),
                 0.014).paint(STEEL)
    door += join(cylinder(0.014, 0.3, sides=10).rotate(z=90).move(-0.17, y, 0.025) for y in (-0.22, 0, 0.22)).paint(STEEL)
    door += cylinder(0.11, 0.03, bevel=0.008).rotate(x=90).move(z=0.035).paint(GOLD)
    save_model("sample/bundles/CodeCase/door.glb", Node("Leaf", door.move(x=-0.31)))

    key = svg.gradient("key", "#ffffff", "#d5dae0") + svg.rect(1, 1, 94, 94, "#8a929c", rx=20)
    svg.save("sample/bundles/CodeCase/key.png", svg.render(96, 96, key + svg.rect(1, 1, 94, 87, "url(#key)", rx=20)))
    sound.save("sample/bundles/CodeCase/beep.ogg", sound.envelope(sound.tone("E6", 0.09, "triangle")), 0.4)


escutcheon = extrude(star(0.13, 0.1, 8), 0.03, bevel=0.008).paint(GOLD) + keyhole(0.026).move(0, 0.024, -0.015)
save_chest("Chest", Material(texture=textures.wood("#b8332c", seed=2)), GOLD, escutcheon.move(0, 0.27, -0.29))
save_dial_chest("TresureBox", Material(texture=textures.wood("#a5652f")), IRON)
save_dial_chest("AnyWhereDoorConfig", Material(texture=textures.wood("#2f5fb0", seed=4)), GOLD)
save_safe()
