/*
 * Gives the picture story's animation operations to call, each a thin step to the hub's sound
 * service, a text component or a signal. The components share no state, and the end of the story
 * travels as the signal OnKamishibaiEnd, so its sender need not know who listens.
 */
#include "core/story/KamishibaiEvents.h"

#include "core/hub/SystemManager.h"
#include "core/text/Captions.h"
#include "engine/ui/Text.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Kamishibai::System {

void SoundEvent::Describe(Schema<SoundEvent>& schema) {
    schema.Field("_bgmChannel", &SoundEvent::_bgmChannel)
        .Operation("PlaySound", &SoundEvent::PlaySound)
        .Operation("StopSound", &SoundEvent::StopSound);
}

void SoundEvent::PlaySound(SoundKey soundKey) {
    _source = SystemManager::Instance()->Sound().PlaySE(soundKey, &GetTransform(), false);
}

void SoundEvent::StopSound(float duration) {
    SystemManager::Instance()->Sound().StopBGM(_bgmChannel, duration);
}

void TextEvent::Describe(Schema<TextEvent>& schema) {
    schema.Required("_text", &TextEvent::_text).Operation("DisplayText", &TextEvent::DisplayText);
}

void TextEvent::DisplayText(StringKey stringKey) {
    // NoSet stands for no line at all, so it is handled here and not passed on as a caption.
    if (stringKey == StringKey::NoSet) {
        _text->SetText("");
    } else {
        SetCaption(*_text, stringKey);
    }
}

void SceneChangeEvent::Describe(Schema<SceneChangeEvent>& schema) {
    schema.Event("OnKamishibaiEnd", &SceneChangeEvent::OnKamishibaiEnd)
        .Operation("GoToNextScene", &SceneChangeEvent::GoToNextScene);
}

}  // namespace QZ::Kamishibai::System
