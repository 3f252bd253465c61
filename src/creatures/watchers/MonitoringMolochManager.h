#pragma once

#include <vector>

#include "snake/travel/PlaySoundPerformance.h"

namespace QZ::Pelmu {

class MonitoringMolochBehavior;

/// A zone sound that plays only while its watcher still hangs, and never again once it has been pulled off.
class MonitoringPlaySoundPerformance : public Action::PlaySoundPerformance {
public:
    static void Describe(engine::Schema<MonitoringPlaySoundPerformance>& schema);

    void PlaySound() override;
    void StopSound() override { PlaySoundPerformance::StopSound(); }
    /// Silences the zone for good, across reloads too.
    void Destroy();

private:
    void Start() override;

    engine::Ref<MonitoringMolochBehavior> _monitoringMoloch;
    bool _isSilenced = false;
};

/// Lists a stage's watchers. It looks them over once the stage is ready; they need nothing of it.
class MonitoringMolochManager : public engine::Component {
public:
    static void Describe(engine::Schema<MonitoringMolochManager>& schema);

private:
    void Start() override;
    void OnDisable() override;
    void OnReady();
    engine::Routine VisitWatchers();

    std::vector<engine::Ref<MonitoringMolochBehavior>> _monitoringMolochs;
    bool _isSubscribed = false;
};

}  // namespace QZ::Pelmu
