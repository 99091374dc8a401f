-- The tour: posters that come alive, puzzles, games, a portal, and an operator at work.
local folder = arg[0]:match("^(.*)/") or "."

for _, stop in ipairs{"image", "transparent-video", "scratch-picture", "telephone", "treasure-box", "archery",
                      "portal", "collect-image"} do
    dofile(folder .. "/" .. stop .. ".lua")
end
