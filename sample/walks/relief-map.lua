-- A relief map lies on a poster; its compass, seen and touched through the map's own camera, ends the task.
local sample = require("lib.sample")

sample.start("relief-map")
sample.facePoster(0.9)
sample.waitShown("map")
walk{to = {0.4, 1.1, 3.05}, look = {0, 1.5, 3.99}, seconds = 2}
sample.expectNear(find("map").localScale, {1, 0.75, 1}, 0.001, "the map's scale")
sample.expectNear(find("map/Map").localScale, {1, 1, 4 / 3}, 0.001, "the model's scale")
sample.shot("relief-map")

local middle = find("map").screen
tap{middle[1], middle[2] * 0.41}
await("UNITY_GOODGAME_BACK")
