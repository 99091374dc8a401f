-- A lighthouse rises out of a poster; pinch it, tap it and take its star.
local sample = require("lib.sample")

sample.start("image")
wait(1.2)
assert(sample.isShown("Canvas/Line") and not sample.isShown("lighthouse"))
sample.shot("image-scanning")

sample.facePoster(1.3)
sample.waitShown("lighthouse")
assert(sample.isShown("MaskPlane/Splash") and sample.isShown("ShadowPlane") and not sample.isShown("Canvas/Line"))
sample.waitUntil(function() return find("lighthouse").localPosition[3] < 0 end, "the lighthouse breaks through")
sample.shot("image-rising")
sample.waitShown("Canvas/Tips")
sample.expectNear(find("lighthouse").localPosition, {0, -0.3, -0.26}, 0.001, "the lighthouse's place")
walk{to = {0.45, 1.7, 2.9}, look = {0, 1.5, 3.9}, seconds = 1.5}
sample.shot("image-shown")

walk{look = {-3, 1.5, 2}}
sample.waitHidden("lighthouse")
assert(sample.isShown("Canvas/Line") and not sample.isShown("ShadowPlane"))
sample.facePoster(1.2, 1)
sample.waitShown("lighthouse")
assert(not sample.isShown("MaskPlane"), "a model rises only once")

local on, beside = project{0, -0.1, -0.26}, project{0.2, -0.1, -0.26}
press(on, 1)
press(beside, 2)
move({on[1] + (beside[1] - on[1]) * 1.3, beside[2]}, 0.6, 2)
lift(2)
lift(1)
sample.expectNear(find("lighthouse").localScale[1], 0.55 * 1.3, 0.02, "the pinched scale")
wait(0.5)

tap("lighthouse")
assert(sample.isShown("star") and not sample.isShown("lighthouse"))
wait(1)
sample.shot("image-reward")
tap("star")
await("UNITY_GOODGAME_BACK")
