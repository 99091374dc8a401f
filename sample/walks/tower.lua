-- Drop digits into a clock tower's ring, one of them wrong, until it comes alive.
local sample = require("lib.sample")

local function drop(digit)
    press("Tokens/" .. digit)
    move("NumPan/Round", 0.4)
    lift()
    wait(0.2)
    sample.shot("tower-dropped-" .. digit)
    wait(0.4)
end

local function handAngle() return find("Model/Minute").localEulerAngles[3] end

sample.start("tower")
sample.facePoster(1.15)
sample.waitShown("tower")
wait(0.7)
sample.shot("tower-shown")

local still = handAngle()
for _, digit in ipairs{3, 7, 1, 4} do drop(digit) end
assert(sample.isShown("NumPan") and handAngle() == still, "a wrong digit starts the code over")

for _, digit in ipairs{3, 1, 4} do drop(digit) end
sample.waitHidden("NumPan")
walk{to = {0.35, 1.6, 2.85}, look = {0, 1.47, 3.8}, seconds = 1.6}
assert(handAngle() ~= still)
sample.shot("tower-solved")
sample.pressGoodGame()
