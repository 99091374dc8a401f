-- Shoot a longbow's arrows into a target on the wall.
local action = require("lib.action")
local sample = require("lib.sample")

sample.start("longbow")
sample.facePoster(1.7)
sample.waitShown("butt")

for _, aim in ipairs{{-0.15, 1.6}, {0.13, 1.42}, {0, 1.5}} do
    walk{look = {aim[1], aim[2], 3.99}, seconds = 0.5}
    action.shootAt("butt", "longbow-drawn")
    wait(0.5)
end
sample.expectNear(find("butt/LongArrow").localPosition[3], -0.1, 0.02, "the depth of the arrow in the target")

walk{to = {0.85, 1.6, 2.75}, look = {0, 1.45, 3.9}, seconds = 1.5}
wait(0.5)
sample.shot("longbow-stuck")
sample.goBack()
