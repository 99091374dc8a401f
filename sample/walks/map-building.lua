-- An operator walks through the gallery to build its map, and saves it.
-- sample/maps/sample/gallery.map is the file that this leaves in the store, renamed.
local sample = require("lib.sample")

-- Where building begins is the map's origin.
walk{to = {0, 1.5, 0}, look = {0, 1.5, 4}, seconds = 0}
sample.start("map-building")
wait(1.2)
assert(sample.isShown("MegaScan"))
sample.shot("map-building-empty")

walk{to = {-1.4, 1.5, 1}, look = {-2.2, 1, 4}, seconds = 1.5}
assert(not sample.isShown("MegaScan"))
walk{to = {0.6, 1.5, 1.2}, look = {-1.5, 1, 4}, seconds = 2}
walk{to = {1.6, 1.5, 1}, look = {0.5, 1, 4}, seconds = 1.5}
walk{to = {0.6, 1.5, 1.4}, look = {3, 1, 3.6}, seconds = 1.5}
walk{to = {-0.6, 1.5, 0.8}, look = {1.2, 1, 4}, seconds = 1.5}
wait(0.5)
sample.shot("map-building-points")

tap("Save")
assert(sample.isShown("Loading"))
sample.shot("map-building-saving")
assert(await("U3d_MapData"):find('^{"Name":"Gallery","ID":"%x+","Image":"/9j/'))
