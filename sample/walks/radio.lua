-- A radio plays a tune that it takes from an address while the tune still arrives, and a second tap switches it
-- off.
local sample = require("lib.sample")

sample.start("radio")
sample.facePoster(1.2)
wait(1)
tap("radio")
wait(0.6)
sample.shot("radio")
tap("radio")
await("UNITY_GOODGAME_BACK")
