-- A jellyfish under foil swims once it has been rubbed free and tapped.
local sample = require("lib.sample")
local scratch = require("lib.scratch")

sample.start("scratch-transparent-video")
sample.facePoster(0.9)
sample.waitShown("jellyfish/Planes")

scratch.rub("jellyfish", 2)
sample.shot("scratch-transparent-video")
scratch.clear("jellyfish")
tap("jellyfish")
wait(2)
tap("jellyfish")
assert(sample.isShown("jellyfish"), "it has to swim to the end first")
wait(1.5)
tap("jellyfish")
await("UNITY_GOODGAME_BACK")
