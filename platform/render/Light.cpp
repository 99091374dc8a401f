/*
 * Adds a light's settings to the field list, after those of its base.
 */
#include "render/Light.h"

namespace arshow {

void Light::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("lightType", type).Add("color", color).Add("intensity", intensity);
    fields.Add("range", range).Add("spotAngle", spotAngle).Add("shadows", shadows);
}

}  // namespace arshow
