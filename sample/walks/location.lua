-- A balloon waits 50 metres to the east; an arrow leads to it.
-- room: hall
local sample = require("lib.sample")

sample.start("location")
sample.waitShown("balloon")
sample.waitShown("Canvas/Arrow")
wait(1)
sample.shot("location-arrow")

walk{to = {0, 1.5, 0}, look = {10, 1.5, 0}, seconds = 2}
local balloon, ahead = find("balloon").position, find("Main Camera").position
sample.expectNear(math.sqrt((balloon[1] - ahead[1]) ^ 2 + (balloon[3] - ahead[3]) ^ 2), 50, 3, "the balloon's distance")
wait(1)
sample.shot("location-found")

tap("balloon")
await("UNITY_GOODGAME_BACK")
