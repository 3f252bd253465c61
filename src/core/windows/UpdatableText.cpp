/*
 * Writes the caption for _stringKey into _text through SetCaption; the same OnUpdate serves the
 * start, menu refreshes and the scene operation.
 */
#include "core/windows/UpdatableText.h"

#include "core/text/Captions.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ::UI {

void UpdatableText::Describe(Schema<UpdatableText>& schema) {
    schema.Required("_stringKey", &UpdatableText::_stringKey)
        .Required("_text", &UpdatableText::_text)
        .Operation("OnUpdate", &UpdatableText::OnUpdate);
}

void UpdatableText::OnUpdate() {
    SetCaption(*_text, _stringKey);
}

}  // namespace QZ::UI
