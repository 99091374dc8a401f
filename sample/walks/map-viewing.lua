-- An operator checks the gallery's stored map: its points appear where they were seen.
local sample = require("lib.sample")

walk{look = {-3, 1.5, -2}, seconds = 0}
sample.start("map-viewing")
wait(1.2)
assert(sample.isShown("MegaScan") and not sample.isShown("Save"))

walk{to = {0.3, 1.5, 0.8}, look = {0, 1.1, 4}, seconds = 2}
sample.waitHidden("MegaScan")
assert(find("TipsText").text == "Recognition successful")
sample.shot("map-viewing-found")

walk{look = {2, 1.5, -4}, seconds = 1.5}
sample.waitShown("MegaScan", 6)
assert(find("TipsText").text == "Map lost")
wait(0.5)
sample.shot("map-viewing-lost")
tap("Back")
await("UNITY_BACK")
