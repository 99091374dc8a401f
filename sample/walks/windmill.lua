-- Fan a gust at a windmill with a leaf.
-- room: hall
local action = require("lib.action")
local sample = require("lib.sample")

local function turnOfRotor()
    local before = find("Rotor").localEulerAngles[3]
    wait(0.1)
    return math.abs((find("Rotor").localEulerAngles[3] - before + 180) % 360 - 180)
end

action.place("windmill", "windmill")
walk{to = {0, 1.2, -0.3}, look = {0.05, 0.55, 1.6}}
sample.shot("windmill-still")
assert(turnOfRotor() < 0.01)

tap("windmill")
wait(0.1)
sample.shot("windmill-swish")
assert(sample.isShown("Gust"))
wait(0.25)
sample.shot("windmill-gust")
sample.waitShown("Canvas/GoodGame")
wait(0.8)
assert(turnOfRotor() > 5)

tap("windmill")
walk{to = {-0.6, 1.2, 0.2}, look = {0.05, 0.55, 1.6}, seconds = 1.5}
sample.shot("windmill-turning")
sample.pressGoodGame()
