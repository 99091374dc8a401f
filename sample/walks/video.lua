-- A film on a poster waits for a tap, plays to its end and is tapped again.
local sample = require("lib.sample")

sample.start("video")
sample.facePoster()
sample.waitShown("film/Quad")
sample.expectNear(find("film").localScale, {1.36, 0.765, 1}, 0.001, "the film's scale")
wait(0.5)

tap("film")
wait(3)
sample.shot("video")
assert(not sample.isShown("Canvas/Tips"))
sample.waitShown("Canvas/Tips")
tap("film")
await("UNITY_GOODGAME_BACK")
