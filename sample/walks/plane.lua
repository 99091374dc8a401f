-- Place a lighthouse on the floor, walk round it, and tap it for a gem.
-- room: hall
require("lib.placing").onFloor("plane", "gem")
