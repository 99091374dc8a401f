-- Ten tiles lay themselves out in a circle before a poster.
local sample = require("lib.sample")

sample.start("digit-circle")
sample.facePoster()
sample.waitShown("digits")
wait(1)
sample.expectNear(find("Grid/3").position, {-0.32, 0, -0.1}, 0.001, "the fourth tile's place")
sample.shot("digit-circle")
tap("digits")
await("UNITY_GOODGAME_BACK")
