-- Two scripts in a template build an orrery; tap the sun to line up its planets.
local sample = require("lib.sample")

sample.start("orrery")
sample.facePoster(1.1)
sample.waitShown("Arm4/Planet")
wait(3)
sample.shot("orrery-turning")

tap("Sun")
wait(1.7)
for index = 1, 4 do
    sample.expectNear(find("Arm" .. index .. "/Planet").position[2], find("Sun").position[2], 0.001, "a planet's height")
end
sample.shot("orrery-flare")

sample.waitShown("GoodGame")
wait(0.5)
tap("GoodGame")
await("UNITY_GOODGAME_BACK")
