#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tuvesk::VR::Splash {

/// Switches the splash sequence on when the scene starts.
class SplashController : public engine::Component {
public:
    static void Describe(engine::Schema<SplashController>& schema);

private:
    void Start() override { _targetGO->SetActive(true); }

    // The two times are notes for the scene's author; nothing reads them.
    float _waitForSeconds = 7.0f;
    float _waitForLoad = 0.0f;
    engine::Ref<engine::Object> _targetGO;
};

/// Plays one of a list of clips when the splash animation says so.
class PlaySound : public engine::Component {
public:
    static void Describe(engine::Schema<PlaySound>& schema);

    void PlaySE(int index);
    /// Cues that an animation may give, and that have no sound.
    void OpenDoor() {}
    void CloseDoor() {}

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Asset<engine::AudioClip>> _audioClips;
};

}  // namespace Tuvesk::VR::Splash
