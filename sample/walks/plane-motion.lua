-- Place a lighthouse on the floor with motion tracking alone.
-- room: hall
require("lib.placing").onFloor("plane-motion")
