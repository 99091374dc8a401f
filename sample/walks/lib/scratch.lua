-- Rubbing a scratch-off object that faces the viewer.
local sample = require("lib.sample")

local scratch = {}

--- Rubs so many strokes to and fro, from the top down, in one touch. Five cover the object.
function scratch.rub(name, strokes)
    local object = find(name)
    local at, size = object.position, object.localScale
    local function point(x, y) return project{at[1] + x * size[1], at[2] + y * size[2], at[3]} end

    local side = -0.44
    press(point(side, 0.42), 1)
    for stroke = 0, strokes - 1 do
        side = -side
        move(point(side, 0.3 - 0.18 * stroke), 0.6, 1)
    end
    lift(1)
end

--- Rubs all of it and waits until the mask has faded.
function scratch.clear(name)
    scratch.rub(name, 5)
    sample.waitHidden("Mask")
end

return scratch
