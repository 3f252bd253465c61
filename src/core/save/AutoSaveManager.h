#pragma once

#include <atomic>
#include <memory>

#include "foundation/singletons/SingletonMonoBehavior.h"

namespace QZ::System {

class SaveIndicator;

/// Saves the game whenever a stage becomes ready and whenever progress asks for it. There is no save command.
class AutoSaveManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<AutoSaveManager> {
public:
    /// Queues a save and returns at once. The indicator spins in front of the player until that save is done.
    void Save(bool needsIndicator);

    /// How many saves have been asked for in this run.
    int RequestCount() const { return _requestCount; }

private:
    void OnAwake() override;
    void LateUpdate() override;
    void OnReadyHandler();

    engine::Ref<SaveIndicator> _saveIndicator;
    int _requestCount = 0;
    /// For the save that the indicator is showing, if it is. Set on the save thread, which can outlive this component.
    std::shared_ptr<std::atomic<bool>> _hasSaveDone;
};

/// The sign that a save is under way.
class SaveIndicator : public engine::Component {
public:
    static void Describe(engine::Schema<SaveIndicator>& schema);

private:
    void Update() override;

    engine::Ref<engine::Transform> _obj;  ///< the part that spins
};

}  // namespace QZ::System
