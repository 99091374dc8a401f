-- What the sample's walkthroughs share.
local sample = {}

local folder = arg[0]:match("^(.*)/") or "."

--- The text of commands/NAME.json.
function sample.read(name)
    local file <close> = assert(io.open(folder .. "/../commands/" .. name .. ".json"))
    return file:read("a")
end

--- Sends that command.
function sample.send(name)
    command(sample.read(name))
end

--- Sends it and waits until its show is ready.
function sample.start(name)
    sample.send(name)
    await("UNITY_LOADFINISH")
end

function sample.isShown(path)
    local object = find(path)
    return object ~= nil and object.active
end

--- Lets frames pass until the condition holds; fails after `seconds` (5).
function sample.waitUntil(condition, what, seconds)
    for _ = 1, (seconds or 5) * 60 do
        if condition() then return end
        wait()
    end
    error("waited in vain until " .. what, 2)
end

function sample.waitShown(path, seconds)
    sample.waitUntil(function() return sample.isShown(path) end, path .. " is shown", seconds)
end

function sample.waitHidden(path, seconds)
    sample.waitUntil(function() return not sample.isShown(path) end, path .. " is hidden", seconds)
end

--- Walks up to the gallery's lighthouse poster, to `distance` (1.1 m) from it.
function sample.facePoster(distance, seconds)
    walk{to = {0, 1.55, 3.99 - (distance or 1.1)}, look = {0, 1.5, 3.99}, seconds = seconds or 1.5}
end

--- Starts a command of a plane mode and, standing at `from`, places its show on a spot of the floor.
function sample.placeOnFloor(name, from, spot)
    sample.start(name)
    walk{to = from, look = spot, seconds = 1.2}
    sample.waitShown("Hand")
    tap(find("PlaneTarget").screen)
end

function sample.pressGoodGame()
    tap("Canvas/GoodGame")
    await("UNITY_GOODGAME_BACK")
end

function sample.goBack()
    tap("Canvas/Back")
    await("UNITY_BACK")
end

--- Fails unless two numbers or vectors agree.
function sample.expectNear(actual, expected, tolerance, what)
    if type(actual) == "number" then actual, expected = {actual}, {expected} end
    for axis = 1, #expected do
        if not (math.abs(actual[axis] - expected[axis]) <= tolerance) then
            error(("%s is %s, not %s"):format(what, table.concat(actual, ","), table.concat(expected, ",")), 2)
        end
    end
end

--- Writes NAME.png into the folder that ARSHOW_SHOTS names, if it is set.
function sample.shot(name)
    local shots = os.getenv("ARSHOW_SHOTS")
    if shots then screenshot(shots .. "/" .. name .. ".png") end
end

return sample
