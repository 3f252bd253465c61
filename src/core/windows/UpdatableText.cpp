#include "core/windows/UpdatableText.h"

#include "core/hub/SystemManager.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ::UI {

void UpdatableText::Describe(Schema<UpdatableText>& schema) {
    schema.Required("_stringKey", &UpdatableText::_stringKey)
        .Required("_text", &UpdatableText::_text)
        .Operation("OnUpdate", &UpdatableText::OnUpdate);
}

void UpdatableText::OnUpdate() {
    _text->SetText(System::SystemManager::Instance()->String().GetMessage(_stringKey));
}

}  // namespace QZ::UI
