-- The gallery as a block: once it is found, a lighthouse stands on its floor for good.
local sample = require("lib.sample")

walk{look = {-3, 1.5, -2}, seconds = 0}
sample.start("block")
wait(1.2)
assert(sample.isShown("MegaScan") and not sample.isShown("lighthouse"))

walk{to = {-0.8, 1.5, 0.6}, look = {0, 0.7, 2.8}, seconds = 2}
sample.waitShown("lighthouse")
wait(1)
sample.shot("block-found")

walk{to = {1.8, 1.5, 1.6}, look = {0, 0.7, 2.8}, seconds = 2}
walk{look = {0, 1.2, -3}}
wait(0.5)
assert(sample.isShown("lighthouse") and not sample.isShown("MegaScan"))
sample.shot("block-arrow")

walk{look = {0, 0.7, 2.8}}
wait(0.5)
sample.shot("block-side")
tap("lighthouse")
await("UNITY_GOODGAME_BACK")
