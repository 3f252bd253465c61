/*
 * Registers the colour, the raycast flag and the colour setter with the schema under fixed names.
 */
#include "engine/ui/Graphic.h"

#include "engine/Engine.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Operation("SetColor", &Graphic::SetColor);
}

}  // namespace engine
