-- An operator places a show in the gallery as a block and saves it; then it is played.
require("lib.collect").demonstrate{
    name = "collect-block",
    discover = function() walk{to = {0, 1.5, 0.6}, look = {0, 1.1, 4}, seconds = 1.5} end,
    lighthouse = {-0.25, -0.3, 2},
    postcard = {0.25, 0, 2},
}
