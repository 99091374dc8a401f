-- Hang a balloon on a wall.
-- room: hall
require("lib.placing").onWall("plane-wall")
