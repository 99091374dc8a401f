-- Shapes that spin, watch, travel, and answer to one finger or two.
local sample = require("lib.sample")

local function pinch(path, factor)
    local at = find(path).screen
    local spread = project{0.1, 0, 0}[1] - project{0, 0, 0}[1]
    press(at, 1)
    press({at[1] + spread, at[2]}, 2)
    move({at[1] + spread * factor, at[2]}, 0.6, 2)
    lift(2)
    lift(1)
end

sample.start("behaviours")
sample.facePoster(1)
sample.waitShown("mobile")

press("Turnable")
move("Destination", 0.6)
lift()
assert(find("Turnable").localEulerAngles[2] > 270, "the cube turns after the finger")

pinch("Growing", 3)
sample.expectNear(find("Growing").localScale[1], 0.32, 0.001, "the ball's largest scale")
pinch("Swelling", 1.4)
pinch("Sliding", 1.3)
pinch("Caption", 1.3)
sample.shot("behaviours")

tap("Back")
await("UNITY_BACK")
