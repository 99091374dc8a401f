-- A finger rubs the foil off a prize.
local sample = require("lib.sample")
local scratch = require("lib.scratch")

sample.start("scratch-picture")
sample.facePoster(0.9)
sample.waitShown("card/Mask")

scratch.rub("card", 2)
wait(1.2)
sample.shot("scratch-picture")
tap("card")
assert(sample.isShown("card/Mask"), "two strokes are not enough")

scratch.clear("card")
assert(find("Canvas/Tips").text == "Tap the cup to take it")
sample.shot("scratch-picture-cleared")
tap("card")
await("UNITY_GOODGAME_BACK")
