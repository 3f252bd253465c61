#pragma once

#include <vector>

#include "core/windows/Interfaces.h"
#include "engine/Engine.h"

namespace QZ::UI {

/// Shows one list of objects while hiding another, and the reverse. A target with an `IActivatable` is asked to do it.
class ActivatorBase : public engine::Component {
public:
    static void Describe(engine::Schema<ActivatorBase>& schema);

    /// `callback` runs once for each object shown.
    void ActivateObjects(const engine::Callback& callback = {});
    void DeactivateObjects();
    /// Hides the objects of both lists.
    void AllDeactivateObjecets();

    static void SetActiveImmediateImpl(engine::Object& object, bool active, const engine::Callback& callback);

protected:
    using Targets = std::vector<engine::Ref<engine::Object>>;

    void Start() override { Initialize(); }
    virtual void Initialize() {}

    Targets _activateTargetList;
    Targets _deactivateTargetList;

private:
    static void Switch(const Targets& targets, bool active, const engine::Callback& callback = {});
    void ActivateFromScene() { ActivateObjects(); }
};

}  // namespace QZ::UI
