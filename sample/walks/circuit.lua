-- Turn three batteries the same way round to light a lamp.
local sample = require("lib.sample")
local turning = require("lib.turning")

local up, down = 90, -90

--- A finger need only come near: the battery snaps into place.
local function point(name, direction)
    local battery = "circuit/" .. name
    local way = turning.direction(battery, battery .. "/Plus") - direction + 6
    turning.drag(battery, battery .. "/Plus", (way + 180) % 360 - 180)
    lift()
    sample.expectNear(find(battery).localEulerAngles[2], 180 + direction, 0.01, battery .. "'s angle")
    wait(0.4)
end

sample.start("circuit")
sample.facePoster(1.05)
sample.waitShown("circuit")
wait(0.7)
sample.shot("circuit-shown")

point("Left", up)
point("Middle", down)
point("Right", up)
wait(0.4)
assert(not sample.isShown("circuit/Effects"), "one battery is the wrong way round")

point("Middle", up)
assert(sample.isShown("circuit/Effects"))
wait(1.5)
sample.shot("circuit-solved")
sample.pressGoodGame()
