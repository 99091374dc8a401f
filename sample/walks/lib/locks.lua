-- What the walkthroughs of the chests, the bomb and the portal share.
local locks = {}

--- Turns a dial on by so many digits, or back if `steps` is negative.
function locks.turn(dial, steps)
    local at = find(dial).screen
    local length = (find("Dial3").screen[1] - find("Dial1").screen[1]) / 2
    for _ = 1, math.abs(steps) do
        press(dial)
        move({at[1], at[2] + (steps > 0 and -length or length)}, 0.15)
        lift()
        wait(0.25)
    end
end

--- Types a code on the keys below `keypad`, without confirming it.
function locks.type(keypad, code)
    for digit in code:gmatch(".") do
        tap(keypad .. "/" .. digit)
        wait(0.2)
    end
end

return locks
