-- A postcard takes a poster's place; a tap takes it.
local sample = require("lib.sample")

sample.start("picture")
sample.facePoster(0.9)
sample.waitShown("postcard")
sample.expectNear(find("postcard").localScale, {1, 0.75, 1}, 0.001, "the postcard's scale")
wait(1)
sample.shot("picture")
tap("postcard")
await("UNITY_GOODGAME_BACK")
