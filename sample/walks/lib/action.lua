-- What the walkthroughs of the action props share.
local sample = require("lib.sample")

local action = {}

--- Starts a sample and places its show on the hall's floor, at (0, 0, 1.6).
function action.place(name, model)
    sample.placeOnFloor(name, {0, 1.5, -0.1}, {0, 0, 1.6})
    assert(sample.isShown("AllObjects/" .. model))
end

--- Holds a finger on an object for a second and lets go. `shot` names a picture of the drawn bow.
function action.shootAt(path, shot)
    press(path)
    wait(1)
    if shot then sample.shot(shot) end
    lift()
end

--- Rubs the cover off a card that hangs before the poster, in strokes from top to bottom.
function action.rubCard(name)
    sample.start(name)
    sample.facePoster(1.2)
    sample.waitShown("Card/Cover")
    wait(0.6)
    sample.shot(name .. "-covered")

    local function onCard(x, y) return project{x, y, find("card").position[3]} end
    press(onCard(-0.44, 0.28))
    for stroke = 1, 8 do
        move(onCard(stroke % 2 == 1 and 0.42 or -0.46, 0.3 - 0.08 * stroke), 0.5)
        if stroke == 4 then sample.shot(name .. "-half") end
    end
    lift()
    walk{to = {0.4, 1.6, 2.85}, look = {0, 1.5, 3.99}}
    sample.shot(name .. "-revealed")
    sample.goBack()
end

return action
