/*
 * Registers the two settings that the rig's search for its entry point compares.
 */
#include "core/player/Anchor.h"

using namespace engine;

namespace QZ::System {

void StartAnchor::Describe(Schema<StartAnchor>& schema) {
    schema.Field("_isMainStartAnchor", &StartAnchor::_isMainStartAnchor).Field("_anchorID", &StartAnchor::_anchorID);
}

}  // namespace QZ::System
