-- A jellyfish, a transparent video, swims before a poster.
local sample = require("lib.sample")

sample.start("transparent-video")
sample.facePoster(0.9)
sample.waitShown("jellyfish/Quad")
sample.expectNear(find("jellyfish").localScale, {1, 1, 1}, 0.001, "the jellyfish's scale")
walk{to = {0.35, 1.5, 3.05}, look = {0, 1.5, 3.9}, seconds = 2}
sample.shot("transparent-video")

tap("jellyfish")
assert(sample.isShown("jellyfish") and not sample.isShown("Canvas/Tips"), "it has to swim twice first")
sample.waitShown("Canvas/Tips")
tap("jellyfish")
await("UNITY_GOODGAME_BACK")
