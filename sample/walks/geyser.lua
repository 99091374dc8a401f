-- Hammer the stones off a geyser until it erupts.
-- room: hall
local action = require("lib.action")
local sample = require("lib.sample")

action.place("geyser", "geyser")
wait(0.5)
sample.shot("geyser-blocked")
tap("geyser")
wait(0.6)
assert(sample.isShown("Stone1"), "the hammer does not reach that far")

walk{to = {0, 1.2, 0.88}, look = {0, 0.8, 1.6}, seconds = 1.2}
for blow, lastGone in ipairs{3, 6, 7} do
    assert(not sample.isShown("WaterEffect"))
    tap("geyser")
    wait(0.13)
    sample.shot("geyser-blow" .. blow)
    wait(0.6)
    for stone = 1, 7 do assert(sample.isShown("Stone" .. stone) == (stone > lastGone)) end
end
assert(sample.isShown("WaterEffect"))

walk{to = {-0.3, 1.35, -0.1}, look = {0.15, 0.6, 1.6}, seconds = 1.2}
wait(0.8)
sample.shot("geyser-erupting")
sample.pressGoodGame()
