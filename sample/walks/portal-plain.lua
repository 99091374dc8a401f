-- Step through an arch onto the moon, and back out.
-- room: yard
local sample = require("lib.sample")

sample.placeOnFloor("portal-plain", {0, 1.5, -3}, {0, 0, 0})
walk{to = {-0.3, 1.5, -2.8}, look = {0, 1.6, 0}}
wait(0.5)
sample.shot("portal-plain-outside")

walk{to = {0, 1.5, 0.6}, look = {0, 1.6, 4}, seconds = 2}
assert(sample.isShown("Door/Mask") and not sample.isShown("Door/Portal"))
sample.shot("portal-plain-inside")
wait(0.5)

walk{to = {0, 1.5, -2}, seconds = 1.5}
assert(sample.isShown("Door/Portal") and not sample.isShown("Door/Mask"))
sample.goBack()
