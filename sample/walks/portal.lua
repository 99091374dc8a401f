-- Walk through an arch onto a terrace, play its video, open its chest and walk back out.
-- room: yard
local sample = require("lib.sample")
local locks = require("lib.locks")

sample.placeOnFloor("portal", {0, 1.5, -3.4}, {0, 0, 0})
walk{to = {0.35, 1.5, -2.2}, look = {0, 1.35, 0}}
assert(sample.isShown("Door/Portal") and not sample.isShown("Door/Mask"))
sample.shot("portal-outside")

walk{to = {0, 1.5, -0.8}, look = {0, 1.4, 4}, seconds = 1}
walk{to = {0, 1.5, 0.7}, look = {0, 1.4, 4}, seconds = 1}
assert(sample.isShown("Door/Mask") and not sample.isShown("Door/Portal"))
tap("Model/Video")
wait(0.8)
sample.shot("portal-inside")
walk{look = {2.1, 1.4, 2.9}, seconds = 0.8}
sample.shot("portal-picture")

walk{to = {0, 1.25, 1.7}, look = {0, 1.1, 2.7}}
locks.turn("Dial1", 1)
locks.turn("Dial2", 2)
assert(sample.isShown("Lock") and not sample.isShown("Prize"), "120 is not the code")
locks.turn("Dial3", -1)
sample.waitShown("Prize")
wait(1)
sample.shot("portal-chest")

walk{to = {-0.8, 1.5, 2.8}, look = {0, 1.3, 0}, seconds = 1.3}
sample.shot("portal-way-back")
walk{to = {0, 1.5, 0.8}, look = {0, 1.4, -4}, seconds = 0.8}
walk{to = {0, 1.5, -1}, seconds = 1}
assert(sample.isShown("Door/Portal") and not sample.isShown("Door/Mask"))
sample.goBack()
