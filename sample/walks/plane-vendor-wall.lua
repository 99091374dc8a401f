-- Hang a balloon on a wall with the AR engine of the phone's vendor.
-- room: hall
require("lib.placing").onWall("plane-vendor-wall")
