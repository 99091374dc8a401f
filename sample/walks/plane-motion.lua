-- Place a lighthouse on the floor, and tap it for a gem, with motion tracking alone.
-- room: hall
require("lib.placing").onFloor("plane-motion", "gem")
