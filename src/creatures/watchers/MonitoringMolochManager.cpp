/*
 * Keeps a zone's sound tied to a watcher that still hangs. The sound listens for the watcher's
 * `OnDisconnecet` from its start, and that signal stops it and sets a stored flag that blocks
 * later plays. The manager waits until the stage is ready, then walks its list a frame later
 * without changing a watcher.
 */
#include "creatures/watchers/MonitoringMolochManager.h"

#include "core/stage/StageManager.h"
#include "creatures/watchers/MonitoringMolochBehavior.h"

using namespace engine;

namespace QZ::Pelmu {

void MonitoringPlaySoundPerformance::Describe(Schema<MonitoringPlaySoundPerformance>& schema) {
    schema.Base<PlaySoundPerformance>()
        .Required("_monitoringMoloch", &MonitoringPlaySoundPerformance::_monitoringMoloch)
        .Operation("Destroy", &MonitoringPlaySoundPerformance::Destroy);
}

void MonitoringPlaySoundPerformance::Start() {
    if (_monitoringMoloch) _monitoringMoloch->OnDisconnecet.Add(this, &MonitoringPlaySoundPerformance::Destroy);
}

void MonitoringPlaySoundPerformance::PlaySound() {
    // Asking `IsConnect()` as well as the flag covers a watcher that came off before `Start`
    // subscribed and so sent no signal here.
    if (_isSilenced || !_monitoringMoloch || !_monitoringMoloch->IsConnect()) return;
    PlaySoundPerformance::PlaySound();
}

void MonitoringPlaySoundPerformance::Destroy() {
    StopSound();
    _isSilenced = true;
    MarkStore();
}

void MonitoringMolochManager::Describe(Schema<MonitoringMolochManager>& schema) {
    schema.Field("_monitoringMolochs", &MonitoringMolochManager::_monitoringMolochs);
}

void MonitoringMolochManager::Start() {
    System::StageManager* stages = System::StageManager::Instance();
    if (stages == nullptr) return;
    // A stage that is already ready is handled at once rather than through its signal.
    if (stages->IsReady()) {
        OnReady();
    } else {
        stages->OnReady.Add(this, [this](const auto&) { OnReady(); });
        _isSubscribed = true;
    }
}

void MonitoringMolochManager::OnDisable() {
    // The exchange lets a second disable pass without touching the stage manager again.
    if (!std::exchange(_isSubscribed, false)) return;
    if (System::StageManager* stages = System::StageManager::Instance()) stages->OnReady.RemoveAll(this);
}

void MonitoringMolochManager::OnReady() {
    StartRoutine(VisitWatchers());
}

// The watchers keep their own state: this only walks the list.
Routine MonitoringMolochManager::VisitWatchers() {
    co_await NextFrame();
    for ([[maybe_unused]] const Ref<MonitoringMolochBehavior>& watcher : _monitoringMolochs) {
    }
}

}  // namespace QZ::Pelmu
