-- A treasure box holds a safe, which holds a chest, which passes the task.
local sample = require("lib.sample")
local locks = require("lib.locks")

sample.start("lock-chain")
sample.facePoster(1.3)
sample.waitShown("box")
locks.turn("Dial1", 1)
locks.turn("Dial3", -1)
wait(1.3)
sample.shot("lock-chain-box")
sample.waitHidden("box")

walk{look = {-3, 1.5, 2}}
sample.waitHidden("safe")
sample.facePoster(0.95, 1)
sample.waitShown("safe")

locks.type("Keys", "42")
sample.shot("lock-chain-safe")
tap("Keys/Enter")
sample.waitHidden("safe")
wait(0.5)
sample.shot("lock-chain-chest")
tap("chest")
await("UNITY_GOODGAME_BACK")
