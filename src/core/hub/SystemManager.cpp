/*
 * Sets up the game's shared services in one routine, gives access to the event bus, and fades the
 * master volume around scene loads. OnAwake starts the setup routine and also arranges the first
 * fade-in, which waits for the stage manager and not for setup. Setup ends by listening to the
 * system event channel and raising the ready flag; from then on load events drive the fades. All
 * fades share one routine slot, one status and the current volume rate, so a new one carries on
 * from where the old one stood.
 */
#include "core/hub/SystemManager.h"

#include "core/effects/EffectManager.h"
#include "core/sound/AmbientSoundManager.h"
#include "core/stage/StageManager.h"
#include "core/stage/TimeManager.h"
#include "core/tables/EventDataSets.h"
#include "foundation/sound/AudioMixerManager.h"
#include "gimmicks/items/Crystal.h"

using namespace engine;
using Tuvesk::Vuvorire::Sound::AmbientSoundUpdater;
using Tuvesk::Vuvorire::Sound::AudioMixerManager;

namespace QZ::System {
namespace {

// Unscaled seconds.
constexpr float kFadeInTime = 1.0f;
constexpr float kFadeOutTime = 0.5f;
constexpr float kStageFadeInDelay = 0.3f;

bool IsStoryPlace(StageKey key) {
    return key == StageKey::OP || key == StageKey::END || key == StageKey::NoSet;
}

}  // namespace

void SystemManager::Describe(Schema<SystemManager>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_soundSetting", &SystemManager::_soundSetting)
        .Required("_soundDataTable", &SystemManager::_soundDataTable)
        .Required("_effectDataTable", &SystemManager::_effectDataTable)
        .Required("_stringDataTable", &SystemManager::_stringDataTable)
        .Required("_licenseDataTable", &SystemManager::_licenseDataTable)
        .Required("_termsDataTable", &SystemManager::_termsDataTable)
        .Required("_privacyDataTable", &SystemManager::_privacyDataTable)
        .Field("_playerDataSet", &SystemManager::_playerDataSet)
        .Field("_gimmickDataSet", &SystemManager::_gimmickDataSet)
        .Field("_crystalData", &SystemManager::_crystalData)
        .Field("_isStartSplashScene", &SystemManager::_isStartSplashScene)
        .Field("_masterVolumeRate", &SystemManager::_masterVolumeRate);
}

SystemManager::SystemManager()
    : _effectManager(std::make_unique<EffectManager>()), _crystalManager(std::make_unique<CrystalManager>()) {}

// Defined here because the header only forward-declares EffectManager and CrystalManager, and
// unique_ptr needs the full type to delete its object.
SystemManager::~SystemManager() = default;

void SystemManager::OnAwake() {
    Log::SetEnabled(false);
    StartRoutine(SetUp());
    if (StageManager::Instance()->IsReady()) {
        // The ready signal may have passed already, so its handler is called directly, with no
        // scene data to give.
        Initialize(nullptr);
    } else {
        StageManager::Instance()->OnReady.Add(this, &SystemManager::Initialize);
    }
}

Routine SystemManager::SetUp() {
    _eventManager.Init(_playerDataSet, _gimmickDataSet);
    _soundManager.Init(&GetTransform(), _soundDataTable, _soundSetting);
    _soundManager.OnAmbientStarted.Add(&AmbientSoundUpdater::Mark);
    _stringManager.Init(_stringDataTable, _licenseDataTable, _termsDataTable, _privacyDataTable);

    // Both branches fill the effects first and then the crystals. The second has no suspension
    // point, so setup there runs to its end in one go.
    if (_isStartSplashScene) {
        const Routine fillEffects = _effectManager->InitCoroutine(&GetTransform(), _effectDataTable->Buffer, true);
        co_await fillEffects;
        const Routine fillCrystals = _crystalManager->InitCoroutine(&GetTransform(), _crystalData, false);
        co_await fillCrystals;
        co_await NextFrame();
    } else {
        _effectManager->Init(&GetTransform(), _effectDataTable->Buffer, true);
        _crystalManager->Init(&GetTransform(), _crystalData, false);
    }

    TimeManager::Instance();  // creates the play timer
    _eventManager.SystemEventKeyDispatcher.Attach(this, &SystemManager::ReceiveSystemEvent);
    _isReady = true;
}

void SystemManager::Initialize(const Asset<SceneStructureData>& sceneData) {
    // Without scene data the stage delay applies: 0.3 s of waiting, then 1 s of fading. OP, END
    // and NoSet begin to fade at once.
    SetMasterVolumeFadeIn(sceneData && IsStoryPlace(sceneData->GetStageKey()) ? 0.0f : kStageFadeInDelay);
}

void SystemManager::ReceiveSystemEvent(SystemEventKey id) {
    if (id == SystemEventKey::SceneLoadBegin) {
        SetMasterVolumeFadeOut();
    } else if (id == SystemEventKey::SceneLoadEnd || id == SystemEventKey::GameStartEffectEnd) {
        SetMasterVolumeFadeIn(0.0f);
    }
}

void SystemManager::SetMasterVolumeFadeIn(float delay) {
    // A request in the direction already under way is dropped together with its delay, so a load
    // end that comes during the 0.3 s wait does not shorten it. The opposite direction replaces
    // the fade.
    if (std::exchange(_soundVolumeFadeStatus, SoundVolumeFadeStatus::FadeIn) == SoundVolumeFadeStatus::FadeIn) return;
    RestartRoutine(_soundVolumeFade, FadeVolume(1.0f, kFadeInTime, delay));
}

void SystemManager::SetMasterVolumeFadeOut() {
    if (std::exchange(_soundVolumeFadeStatus, SoundVolumeFadeStatus::FadeOut) == SoundVolumeFadeStatus::FadeOut) return;
    RestartRoutine(_soundVolumeFade, FadeVolume(0.0f, kFadeOutTime, 0.0f));
}

Routine SystemManager::FadeVolume(float target, float duration, float delay) {
    while (delay > 0.0f) {
        delay -= Time::UnscaledDelta();
        co_await NextFrame();
    }
    const float from = _masterVolumeRate;
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Time::UnscaledDelta();
        _masterVolumeRate = Lerp(from, target, elapsed / duration);
        AudioMixerManager::Instance()->SetMasterVolume(_masterVolumeRate);
        co_await NextFrame();
    }
    // Without this the next fade in the same direction would be taken for a repeat and dropped.
    _soundVolumeFadeStatus = SoundVolumeFadeStatus::Idle;
}

void PostSystemEvent(SystemEventKey key) {
    SystemManager::Instance()->Event().SendSystemEventID(key);
}

void PostPlayerEvent(PlayerEventKey key) {
    SystemManager::Instance()->Event().SendPlayerEventID(key);
}

void PostKingMolochEvent(KingMolochEventKey key) {
    SystemManager::Instance()->Event().SendKingMolochEventID(key);
}

}  // namespace QZ::System
