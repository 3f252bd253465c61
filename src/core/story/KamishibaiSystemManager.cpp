/*
 * Hands the component's own settings and tables to a sound manager and a string manager that it
 * holds by value, so its accessors give initialized services only once OnAwake has run.
 */
#include "core/story/KamishibaiSystemManager.h"

using namespace engine;

namespace QZ::Kamishibai::System {

void KamishibaiSystemManager::Describe(Schema<KamishibaiSystemManager>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_soundSetting", &KamishibaiSystemManager::_soundSetting)
        .Required("_soundDataTable", &KamishibaiSystemManager::_soundDataTable)
        .Required("_stringDataTable", &KamishibaiSystemManager::_stringDataTable)
        .Required("_licenseDataTable", &KamishibaiSystemManager::_licenseDataTable)
        .Required("_termsDataTable", &KamishibaiSystemManager::_termsDataTable)
        .Required("_privacyDataTable", &KamishibaiSystemManager::_privacyDataTable);
}

void KamishibaiSystemManager::OnAwake() {
    _soundManager.Init(&GetTransform(), _soundDataTable, _soundSetting);
    // One string manager takes all four text tables, whose rows each have a key type of their own.
    _stringManager.Init(_stringDataTable, _licenseDataTable, _termsDataTable, _privacyDataTable);
}

}  // namespace QZ::Kamishibai::System
