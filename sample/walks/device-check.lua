-- The host asks what the device can track with.
local sample = require("lib.sample")

sample.send("device-check")
assert(await("U3d_CheckDevice"):find('"ARType":"Motion Tracker"', 1, true))
