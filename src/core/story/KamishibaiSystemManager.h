#pragma once

#include "core/text/StringManager.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/sound/SoundManager.h"

namespace QZ::Kamishibai::System {

/// Sound and text services of a picture story's own. The story's event components use the hub's, not these.
class KamishibaiSystemManager : public TembrikLibrary::SingletonMonoBehavior<KamishibaiSystemManager> {
public:
    static void Describe(engine::Schema<KamishibaiSystemManager>& schema);

    Tuvesk::Vuvorire::Sound::SoundManager& Sound() { return _soundManager; }
    StringManager& String() { return _stringManager; }

private:
    void OnAwake() override;

    Tuvesk::Vuvorire::Sound::SoundSetting _soundSetting;
    engine::Asset<SoundDataSet> _soundDataTable;
    engine::Asset<StringDataSet> _stringDataTable;
    engine::Asset<LicenseDataSet> _licenseDataTable;
    engine::Asset<TermsDataSet> _termsDataTable;
    engine::Asset<PrivacyDataSet> _privacyDataTable;

    Tuvesk::Vuvorire::Sound::SoundManager _soundManager;
    StringManager _stringManager;
};

}  // namespace QZ::Kamishibai::System
