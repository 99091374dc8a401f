-- A speaker plays a tune when it is tapped, and passes once that has been heard.
local sample = require("lib.sample")

sample.start("audio")
sample.facePoster(0.9)
wait(1)
tap("tune")
wait(0.5)
sample.shot("audio")
assert(not sample.isShown("Canvas/Tips"))
sample.waitShown("Canvas/Tips")
tap("tune")
await("UNITY_GOODGAME_BACK")
