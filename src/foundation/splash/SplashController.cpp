/*
 * Binds the splash components to their scene data and plays clips by number on a single audio
 * source.
 */
#include "foundation/splash/SplashController.h"

#include "engine/audio/AudioSource.h"

using namespace engine;

namespace Tuvesk::VR::Splash {

void SplashController::Describe(Schema<SplashController>& schema) {
    schema.Field("WaitForSeconds", &SplashController::_waitForSeconds)
        .Field("WaitForLoad", &SplashController::_waitForLoad)
        .Required("TargetGO", &SplashController::_targetGO);
}

void PlaySound::Describe(Schema<PlaySound>& schema) {
    schema.Required("audioSource", &PlaySound::_audioSource)
        .Field("audioClips", &PlaySound::_audioClips)
        .Operation("PlaySE", &PlaySound::PlaySE)
        .Operation("OpenDoor", &PlaySound::OpenDoor)
        .Operation("CloseDoor", &PlaySound::CloseDoor);
}

void PlaySound::PlaySE(int index) {
    // `at` throws for an index outside the list, before the source is changed. As there is one
    // source, each clip takes the place of the last.
    _audioSource->SetClip(_audioClips.at(index));
    _audioSource->Play();
}

}  // namespace Tuvesk::VR::Splash
