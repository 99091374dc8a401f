-- Beat a monster with three arrows.
-- room: hall
local action = require("lib.action")
local sample = require("lib.sample")

action.place("archery", "monster")
walk{to = {0, 1.2, -0.4}, look = {0, 0.42, 1.6}}
sample.shot("archery-ready")

for hit = 1, 3 do
    action.shootAt("monster", "archery-drawn")
    assert(sample.isShown("BowArrow"))
    sample.waitUntil(function() return not sample.isShown("BowArrow") end, "the arrow has hit", 1)
    wait(0.15)
    sample.shot("archery-hit" .. hit)
    wait(0.5)
end
wait(1)
sample.shot("archery-beaten")
await("UNITY_GOODGAME_BACK")
