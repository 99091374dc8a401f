-- Motion tracking alone knows no walls, so asking for one ends the task as broken.
-- room: hall
require("lib.sample").send("plane-motion-wall")
await("UNITY_BROKEN")
