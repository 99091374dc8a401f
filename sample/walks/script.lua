-- A script that comes with the command directs a lighthouse, a balloon and a star.
local sample = require("lib.sample")

sample.start("script")
sample.facePoster(1.05)
sample.waitShown("director/lighthouse")
wait(2)
sample.expectNear(find("balloon").localScale[1], 0.22, 0.001, "the balloon's size")
local before = find("balloon").localPosition
wait(1)
local after = find("balloon").localPosition
assert(math.abs(after[1] - before[1]) + math.abs(after[3] - before[3]) > 0.2, "the balloon circles")
sample.shot("script-circling")

sample.waitUntil(function() return find("balloon").localPosition[1] > 0.25 end, "the balloon is out of the way", 6)
tap("lighthouse")
wait(1.5)
assert(sample.isShown("lighthouse"), "a joined object stays after granting its rewards")
sample.expectNear(find("star").localPosition[2], 0.4, 0.001, "the star's height")
sample.shot("script-star")
tap("star")
await("UNITY_GOODGAME_BACK")
