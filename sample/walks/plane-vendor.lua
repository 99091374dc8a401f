-- Place a lighthouse on the floor with the AR engine of the phone's vendor.
-- room: hall
require("lib.placing").onFloor("plane-vendor")
