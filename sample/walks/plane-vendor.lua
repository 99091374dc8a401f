-- Place a lighthouse on the floor, and tap it for a gem, with the AR engine of the phone's vendor.
-- room: hall
require("lib.placing").onFloor("plane-vendor", "gem")
