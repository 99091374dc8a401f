-- Scratch the foil off a lucky ticket.
require("lib.action").rubCard("scratch-layer")
