-- What the walkthroughs of the collect modes share: an operator places a lighthouse and a postcard and saves,
-- and a player then finds both where they were left.
local sample = require("lib.sample")
local collect = {}

local PAUSE = 0.2
local AXES = {"X", "Y", "Z"}

local function touch(path)
    tap(path)
    wait(PAUSE)
end

local function enter(path, text)
    touch(path)
    write(text)
end

local function pick(list, entry)
    touch(list)
    touch(list .. "/Content/" .. entry)
end

local function moveTo(position)
    touch("Group0/Pos")
    for axis, name in ipairs(AXES) do
        enter("PosInputGroup/InputFields/" .. name .. "InputField", tostring(position[axis]))
    end
end

local function placeLighthouse(at)
    moveTo{0, at[2], at[3]}
    enter("PosInputGroup/Amplitude", tostring(math.abs(at[1]) / 2))
    for _ = 1, 2 do touch("PosInputGroup/XButtons/" .. (at[1] < 0 and "Minus" or "Plus")) end

    touch("Group0/Rotate")
    press("SliderY/Track/Handle")
    move("SliderY/Track", 0.6)
    lift()
    assert(find("RotateInputGroup/InputFields/YInputField").text == "180.0")
    enter("RotateInputGroup/InputFields/YInputField", "45")

    touch("Group0/Scale")
    touch("LockValue")
    enter("InputGroup/InputFields/XInputField", "0.5")
end

local function placePostcard(at)
    pick("AssetSelect", "postcard")
    enter("FuDu/Amplitude", "0.2")
    touch("Buttons/XButtons/Plus")
    moveTo(at)
end

--- The collect command as a host would send it for playing, with the uploaded placements.
local function playCommand(text, upload)
    local placement = '"position": ?"([^"]*)", ?"rotation": ?"([^"]*)", ?"scale": ?"([^"]*)"'
    for name, position, rotation, scale in upload:gmatch('"assetName":"(%w+)",' .. placement) do
        text = text:gsub('("assetName": "' .. name .. '", "assetType": "%w+",%s*)' .. placement,
                         ('%%1"position": "%s", "rotation": "%s", "scale": "%s"'):format(position, rotation, scale))
    end
    return (text:gsub('("scanMode": "%a+)Collect', "%1"))
end

--- Looks down until the reticle lies on the floor, and taps there.
function collect.placeOnFloor()
    walk{to = {0, 1.2, 0.2}, look = {0, 0, 1.4}, seconds = 1.5}
    sample.waitShown("Hand")
    wait(0.5)
    tap(find("PlaneTarget").screen)
end

--- `plan` has the command's `name`, a function `discover` that gets the show onto the screen, and the positions to
--- give the `lighthouse` and the `postcard`.
function collect.demonstrate(plan)
    sample.start(plan.name)
    assert(not sample.isShown("ControlPlane"))
    plan.discover()
    sample.waitShown("ControlPlane")
    sample.waitShown("lighthouse")

    placeLighthouse(plan.lighthouse)
    placePostcard(plan.postcard)
    sample.shot(plan.name)
    touch("Bottom/Switch")
    wait(0.8)

    touch("ControlPlane/Save")
    local upload = await("U3d_UploadData")
    local expected = ('{"taskId":21,"data":['
        .. '{"assetName":"lighthouse","position":"%s","rotation":"0,45,0","scale":"0.5,0.5,0.5"},'
        .. '{"assetName":"postcard","position":"%s","rotation":"0,0,0","scale":"0.4,0.3,2","sizeRule":"3"}]}')
        :format(table.concat(plan.lighthouse, ","), table.concat(plan.postcard, ","))
    assert(upload == expected, upload)
    local left = {lighthouse = find("lighthouse"), postcard = find("postcard")}
    tap("Canvas/Back")
    await("UNITY_BACK")

    command(playCommand(sample.read(plan.name), upload))
    await("UNITY_LOADFINISH")
    assert(not find("ControlPlane"))
    plan.discover()
    for name, before in pairs(left) do
        sample.waitShown(name)
        sample.expectNear(find(name).localPosition, before.localPosition, 0.001, name .. "'s position")
        sample.expectNear(find(name).localEulerAngles, before.localEulerAngles, 0.1, name .. "'s rotation")
        sample.expectNear(find(name).localScale, before.localScale, 0.001, name .. "'s scale")
    end
    wait(1.2)
    sample.shot(plan.name .. "-played")
end

return collect
