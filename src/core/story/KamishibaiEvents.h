#pragma once

#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"
#include "keys/SoundKey.h"
#include "keys/StringKey.h"

namespace engine {
class Text;
}

namespace QZ::Kamishibai::System {

/// Lets the picture story's animation play sounds.
class SoundEvent : public engine::Component {
public:
    static void Describe(engine::Schema<SoundEvent>& schema);

    void PlaySound(SoundKey soundKey);
    /// Stops the music channel, not the effects.
    void StopSound(float duration);

private:
    int _bgmChannel = 0;

    Tuvesk::Vuvorire::Sound::SoundSource _source;  ///< the effect started last
};

/// Lets the picture story's animation show its lines.
class TextEvent : public engine::Component {
public:
    static void Describe(engine::Schema<TextEvent>& schema);

    /// `NoSet` clears the text.
    void DisplayText(StringKey stringKey);

private:
    engine::Ref<engine::Text> _text;
};

/// Lets the picture story's animation announce its end.
class SceneChangeEvent : public engine::Component {
public:
    static void Describe(engine::Schema<SceneChangeEvent>& schema);

    void GoToNextScene() { OnKamishibaiEnd(); }

    engine::Signal<> OnKamishibaiEnd;
};

}  // namespace QZ::Kamishibai::System
