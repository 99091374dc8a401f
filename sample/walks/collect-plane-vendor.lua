-- An operator places a show on the floor with the vendor's AR engine and saves it; then it is played.
-- room: hall
require("lib.collect").demonstrate{
    name = "collect-plane-vendor",
    discover = require("lib.collect").placeOnFloor,
    lighthouse = {-0.25, 0, 0.1},
    postcard = {0.25, 0.3, 0},
}
