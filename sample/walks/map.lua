-- The gallery is recognised from its map; things appear as you look about and come near.
local sample = require("lib.sample")

walk{look = {3, 1.5, -2}, seconds = 0}
sample.start("map")
wait(1.2)
assert(sample.isShown("MegaScan") and not sample.isShown("lighthouse") and not sample.isShown("Arrow"))
sample.shot("map-scanning")

walk{to = {0.2, 1.5, 0.3}, look = {0, 0.9, 4}, seconds = 2}
sample.waitShown("lighthouse")
wait(1)
assert(sample.isShown("Arrow") and not sample.isShown("MegaScan"))
assert(not sample.isShown("balloon") and not sample.isShown("gem"))
sample.shot("map-found")

walk{look = {-2.1, 1.4, 3}}
wait(1)
assert(sample.isShown("balloon"))
sample.shot("map-balloon")

walk{look = {2.2, 1.2, 3}, seconds = 1.5}
assert(not sample.isShown("balloon") and not sample.isShown("gem"))
walk{to = {1.2, 1.5, 1.5}, look = {2.2, 1.2, 3}, seconds = 1.5}
wait(1)
assert(sample.isShown("gem"))
sample.shot("map-gem")
tap("gem")
await("UNITY_GOODGAME_BACK")
