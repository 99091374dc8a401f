-- Provoke a monster: each of three arrows brings another attack.
-- room: hall
local action = require("lib.action")
local sample = require("lib.sample")

action.place("archery-counting", "lair")
assert(not sample.isShown("Enemy"))
walk{to = {0, 1.2, -0.4}, look = {0, 0.5, 1.6}}
sample.waitShown("Enemy")
wait(0.8)

local attacks = {
    function(body) return body.localPosition[3] < -0.1 end,
    function(body) return body.localPosition[2] > 0.3 end,
    function(body) return math.abs(body.localEulerAngles[2] - 90) < 45 end}
for number, isUnderWay in ipairs(attacks) do
    action.shootAt("Enemy")
    sample.waitUntil(function() return isUnderWay(find("Enemy/Body")) end, "attack " .. number .. " is under way")
    sample.shot("archery-counting-attack" .. number)
    wait(0.6)
end
sample.goBack()
