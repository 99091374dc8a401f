-- Place a lighthouse on the floor and walk round it.
-- room: hall
require("lib.placing").onFloor("plane")
