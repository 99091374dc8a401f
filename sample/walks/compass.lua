-- A compass, a globe and a beacon 20 metres to the north, made of the location helpers.
local sample = require("lib.sample")

sample.start("compass")
sample.facePoster(1.4)
sample.waitShown("compass")
sample.waitUntil(function() return find("Beacon").localPosition[2] == 2 end, "the beacon is placed")
sample.expectNear(find("Beacon").localPosition, {0, 2, 17.4}, 2.5, "the beacon's place")
sample.expectNear(find("Converted").position, {-2, 0, 1}, 0.001, "the converted point")
sample.shot("compass")

walk{look = {3, 1.55, 2.59}}
wait(1)
sample.expectNear(find("Instruments/North").localEulerAngles[3], 90, 0.5, "the turn of the arrow")
sample.expectNear(find("Instruments/Needle").localEulerAngles[3], 90, 0.5, "the turn of the needle")

tap("Back")
await("UNITY_BACK")
