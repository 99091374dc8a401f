-- Swipe the dials of a treasure box to its code and take the jewel.
-- room: hall
local sample = require("lib.sample")
local locks = require("lib.locks")

sample.placeOnFloor("treasure-box", {0, 1.5, -0.2}, {0, 0, 2})
walk{to = {0.3, 0.75, 0.6}, look = {0, 0.36, 2}}
sample.shot("treasure-box-locked")

locks.turn("Dial1", 2)
locks.turn("Dial2", 1)
locks.turn("Dial3", 1)
wait(0.4)
assert(sample.isShown("Lock") and not sample.isShown("gem"), "211 is not the code")
sample.shot("treasure-box-wrong")

locks.turn("Dial2", -2)
assert(not sample.isShown("Lock") and sample.isShown("gem"))
walk{to = {0.35, 1.25, 0.6}, look = {0, 0.55, 2}, seconds = 1.4}
sample.shot("treasure-box-open")
sample.waitHidden("box")
wait(0.8)
tap("gem")
await("UNITY_GOODGAME_BACK")
