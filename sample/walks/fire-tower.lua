-- Carry a torch to a beacon tower and light it.
-- room: hall
local action = require("lib.action")
local sample = require("lib.sample")

action.place("fire-tower", "tower")
walk{look = {0, 0.6, 1.6}}
sample.shot("fire-tower-cold")
assert(not sample.isShown("Canvas/GoodGame"))

walk{to = {-0.14, 1.4, 0.98}, look = {-0.14, 1.16, 1.6}, seconds = 1.5}
sample.waitShown("Canvas/GoodGame")
wait(0.5)
sample.shot("fire-tower-lighting")

walk{to = {-0.5, 1.35, 0.15}, look = {0.1, 0.7, 1.6}, seconds = 1.3}
wait(0.7)
sample.shot("fire-tower-burning")
sample.pressGoodGame()
