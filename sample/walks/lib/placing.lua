-- What the walkthroughs of the plane modes share. They play in the hall.
local sample = require("lib.sample")

local placing = {}

--- Aims at a spot of the room and places the show there, looks at it from each of `views`, and passes the task:
--- with a tap on the model or, when it grants a `reward` at `above` it, on that.
local function play(name, model, from, spot, views, reward, above)
    sample.start(name)
    wait(1.5)
    assert(sample.isShown("TipAnimator") and not sample.isShown("PlaneTarget") and not sample.isShown("Hand"))
    sample.shot(name .. "-scanning")

    walk{to = from, look = spot, seconds = 1.5}
    wait(0.8)
    assert(sample.isShown("PlaneTarget") and sample.isShown("Hand") and not sample.isShown("TipAnimator"))
    sample.shot(name .. "-aiming")
    local middle = find("PlaneTarget").screen
    tap(middle)
    assert(sample.isShown("AllObjects/" .. model) and sample.isShown("AllObjects/ShadowPlane"))
    assert(not sample.isShown("PlaneTarget") and not sample.isShown("Hand"))
    wait(0.5)

    -- Looking at the same spot from anywhere, the show is in the middle of the screen.
    for _, view in ipairs(views) do
        walk{to = view, look = spot, seconds = 1.3}
        wait()
        sample.expectNear(project(find("AllObjects").position), {middle[1], middle[2]}, 1, "the show's place")
    end
    sample.shot(name .. "-placed")

    tap(model)
    if reward then
        -- It comes out where the show was placed, not where tracking started.
        local function over(point) return {point[1] + above[1], point[2] + above[2], point[3] + above[3]} end
        sample.waitShown(reward)
        sample.expectNear(find(reward).position, over(find(model).position), 0.03, reward)
        walk{to = views[1], look = over(spot), seconds = 1}
        wait(0.5)
        sample.shot(name .. "-reward")
        tap(reward)
    end
    await("UNITY_GOODGAME_BACK")
end

function placing.onFloor(name, reward)
    local views = {{1.3, 1.4, 1.4}, {0.4, 1.4, 3}, {-1.2, 1.3, 2.2}}
    play(name, "lighthouse", {0, 1.5, 0.1}, {0, 0, 1.6}, views, reward, {0, 0.35, 0})
end

function placing.onWall(name)
    walk{look = {0, 0, 1}, seconds = 0}
    play(name, "balloon", {0, 1.5, 1.5}, {0, 1.6, 3.5}, {{-1.2, 1.5, 2.2}, {0.9, 1.6, 2}})
end

return placing
