#pragma once

#include <memory>

#include "core/hub/EventManager.h"
#include "core/text/StringManager.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/sound/SoundManager.h"

class EffectManager;
struct EffectDataSet;

namespace Tuvesk::Vuvorire::Utility {
class SceneStructureData;
}

namespace QZ {
class CrystalManager;
}

namespace TembrikLibrary {
struct ObjectPoolParameter;
}

namespace QZ::System {

/// The service hub: it builds the bus, sound, effects, text and crystal pool, hands them out, and fades the master
/// volume around scene loads. The first scene places it, and it lasts for the whole run.
class SystemManager : public TembrikLibrary::SingletonMonoBehavior<SystemManager> {
public:
    static void Describe(engine::Schema<SystemManager>& schema);

    SystemManager();
    ~SystemManager() override;

    /// Every service is complete. In the splash scene that takes some frames, in which the pools are filled.
    bool IsReady() const { return _isReady; }

    EventManager& Event() { return _eventManager; }
    Tuvesk::Vuvorire::Sound::SoundManager& Sound() { return _soundManager; }
    EffectManager& Effect() { return *_effectManager; }
    StringManager& String() { return _stringManager; }
    CrystalManager& GetCrystalManager() { return *_crystalManager; }

    void SetMasterVolumeFadeOut();
    bool IsMasterVolumeOff() const { return _masterVolumeRate <= 0.0f; }

private:
    enum class SoundVolumeFadeStatus { Idle, FadeIn, FadeOut };

    void OnAwake() override;
    engine::Routine SetUp();
    void Initialize(const engine::Asset<Tuvesk::Vuvorire::Utility::SceneStructureData>& sceneData);
    void ReceiveSystemEvent(SystemEventKey id);
    void SetMasterVolumeFadeIn(float delay);
    engine::Routine FadeVolume(float target, float duration, float delay);

    Tuvesk::Vuvorire::Sound::SoundSetting _soundSetting;
    engine::Asset<SoundDataSet> _soundDataTable;
    engine::Asset<EffectDataSet> _effectDataTable;
    engine::Asset<StringDataSet> _stringDataTable;
    engine::Asset<LicenseDataSet> _licenseDataTable;
    engine::Asset<TermsDataSet> _termsDataTable;
    engine::Asset<PrivacyDataSet> _privacyDataTable;
    engine::Asset<PlayerEventDataSet> _playerDataSet;
    engine::Asset<GimmickEventDataSet> _gimmickDataSet;
    std::vector<TembrikLibrary::ObjectPoolParameter> _crystalData;
    bool _isStartSplashScene = false;  ///< fill the pools over many frames instead of at once
    float _masterVolumeRate = 1.0f;    ///< 0..1

    bool _isReady = false;
    SoundVolumeFadeStatus _soundVolumeFadeStatus = SoundVolumeFadeStatus::Idle;
    engine::Routine _soundVolumeFade;
    EventManager _eventManager;
    Tuvesk::Vuvorire::Sound::SoundManager _soundManager;
    std::unique_ptr<EffectManager> _effectManager;
    StringManager _stringManager;
    std::unique_ptr<CrystalManager> _crystalManager;
};

/// Post on the running hub's system, player and boss channels.
void PostSystemEvent(SystemEventKey key);
void PostPlayerEvent(PlayerEventKey key);
void PostKingMolochEvent(KingMolochEventKey key);

}  // namespace QZ::System
