-- Dial a wrong number on a rotary telephone, then the right one.
local sample = require("lib.sample")
local turning = require("lib.turning")

local wayToStop = {[0] = 314, 52, 82, 112, 142, 170, 198, 228, 257, 285}

local function dial(digit)
    turning.drag("Model/Wheel", "Keys/" .. digit, wayToStop[digit] - 2)
    sample.shot("telephone-dialling")
    lift()
    wait(0.5)
end

local function code() return find("Panel/Code").text end

sample.start("telephone")
walk{to = {0.09, 1.66, 2.92}, look = {0, 1.52, 3.8}, seconds = 1.5}
sample.waitShown("telephone/Panel")
wait(0.5)
sample.shot("telephone-shown")

dial(1)
dial(3)
assert(code() == "13")
dial(1)
assert(code() == "" and not sample.isShown("Canvas/GoodGame"), "a wrong number is cleared")

dial(2)
dial(1)
tap("Panel/Delete")
assert(code() == "2")
dial(0)
dial(7)
sample.waitShown("Canvas/GoodGame")
assert(code() == "207")
wait(1)
sample.shot("telephone-solved")
sample.pressGoodGame()
