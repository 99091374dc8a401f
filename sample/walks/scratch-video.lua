-- A film under foil starts once it has been rubbed free, and passes by itself.
local sample = require("lib.sample")
local scratch = require("lib.scratch")

sample.start("scratch-video")
sample.facePoster(0.9)
sample.waitShown("film/Planes")

scratch.rub("film", 2)
sample.shot("scratch-video")
scratch.clear("film")
assert(find("Canvas/Tips").text == "Enjoy the voyage")
await("UNITY_GOODGAME_BACK")
