-- An operator places a show on the floor by motion tracking and saves it; then it is played.
-- room: hall
require("lib.collect").demonstrate{
    name = "collect-plane-motion",
    discover = require("lib.collect").placeOnFloor,
    lighthouse = {-0.25, 0, 0.1},
    postcard = {0.25, 0.3, 0},
}
