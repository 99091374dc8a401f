-- Wind a gramophone, too little at first, and hear its waltz out.
local sample = require("lib.sample")
local turning = require("lib.turning")

local function recordAngle() return find("gramophone/Record").localEulerAngles[2] end

sample.start("gramophone")
walk{to = {0.12, 1.72, 2.85}, look = {0, 1.5, 3.75}, seconds = 1.5}
sample.waitShown("gramophone")
wait(0.7)
sample.shot("gramophone-shown")

local still = recordAngle()
turning.drag("Crank", "Crank/Knob", 150)
sample.expectNear(find("Crank").localEulerAngles[3], 360 - 150, 2, "the crank's angle")
sample.shot("gramophone-winding")
lift()
wait(0.6)
assert(find("Crank").localEulerAngles[3] == 0 and recordAngle() == still, "half a turn springs back")

turning.drag("Crank", "Crank/Knob", 345)
lift()
wait(1)
assert(not sample.isShown("Crank/Arrow") and recordAngle() ~= still, "a full turn starts the record")
sample.shot("gramophone-playing")
await("UNITY_GOODGAME_BACK")
