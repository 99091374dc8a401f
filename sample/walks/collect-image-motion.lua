-- An operator places a show at a poster that the device remembers; then it is played.

require("lib.collect").demonstrate{
    name = "collect-image-motion",
    discover = function() walk{to = {0, 1.5, 2.8}, look = {0, 1.35, 3.99}, seconds = 1.5} end,
    lighthouse = {-0.25, -0.25, -0.2},
    postcard = {0.25, 0.1, -0.05},
}
