-- Wipe a misted window clear.
require("lib.action").rubCard("eraser-layer")
