-- Tap a chest open, and two prizes rise out of it.
-- room: hall
local sample = require("lib.sample")

sample.placeOnFloor("chest", {0, 1.5, 0}, {0, 0, 2})
walk{to = {-0.55, 0.95, 0.85}, look = {0, 0.38, 2}}
sample.shot("chest-shut")

tap("chest")
wait(1.5)
assert(sample.isShown("RewardsParent/key") and sample.isShown("RewardsParent/star"))
sample.shot("chest-open")
sample.waitHidden("chest")
wait(0.8)
tap("star")
await("UNITY_GOODGAME_BACK")
