-- Fingers that go round things.
local turning = {}

--- The direction on the screen from one object to another, in degrees anticlockwise from the right.
function turning.direction(pivot, handle)
    local from, to = find(pivot).screen, find(handle).screen
    return math.deg(math.atan(to[2] - from[2], to[1] - from[1]))
end

--- Puts a finger on `handle` and takes it clockwise round `pivot`, where it stays down.
function turning.drag(pivot, handle, degrees)
    local centre, from = find(pivot).screen, find(handle).screen
    local radius = math.sqrt((from[1] - centre[1]) ^ 2 + (from[2] - centre[2]) ^ 2)
    local start = turning.direction(pivot, handle)
    local steps = math.ceil(math.abs(degrees) / 8)
    press(from)
    for step = 1, steps do
        local angle = math.rad(start - degrees * step / steps)
        move({centre[1] + radius * math.cos(angle), centre[2] + radius * math.sin(angle)}, 1 / 30)
    end
end

return turning
