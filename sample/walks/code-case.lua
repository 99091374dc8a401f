-- Type the code of a safe and take the key from it.
local sample = require("lib.sample")
local locks = require("lib.locks")

sample.start("code-case")
sample.facePoster(1.2)
sample.waitShown("safe")
walk{to = {-0.2, 1.62, 2.85}, look = {0.03, 1.5, 3.8}, seconds = 0.8}

locks.type("Keys", "1234")
tap("Keys/Enter")
assert(find("KeyCanvas/Text").text == "Error")
wait(0.6)

locks.type("Keys", "189")
tap("Keys/Del")
locks.type("Keys", "74")
assert(find("KeyCanvas/Text").text == "1874")
sample.shot("code-case-typed")
tap("Keys/Enter")
wait(1.1)
sample.shot("code-case-open")
sample.waitHidden("safe")
wait(0.8)
tap("key")
await("UNITY_GOODGAME_BACK")
