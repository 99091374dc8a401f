-- A balloon stays at its poster while you turn away and walk about.
local sample = require("lib.sample")

local poster = {0, 1.5, 3.99}

--- The poster's centre is the world's origin, so the camera has to be where the walk has taken it.
local function expectCameraAt(at, what)
    local inWorld = {at[1] - poster[1], at[2] - poster[2], at[3] - poster[3]}
    sample.expectNear(find("Main Camera").position, inWorld, 0.02, what)
end

sample.start("image-motion")
wait(1)
sample.facePoster(1.3)
sample.waitShown("balloon")
wait(1)
sample.shot("image-motion-found")

walk{look = {-3, 1.5, 1}}
local away = {-1.2, 1.5, 1.09}
walk{to = away, look = {-3, 1.5, -2}, seconds = 1.5}
wait()
assert(sample.isShown("balloon") and not sample.isShown("Canvas/Line"))
expectCameraAt(away, "the camera with its back to the poster")

walk{look = poster, seconds = 1.5}
wait(1)
expectCameraAt(away, "the camera that looks back")
sample.shot("image-motion-back")

sample.facePoster(1.3)
tap("balloon")
await("UNITY_GOODGAME_BACK")
