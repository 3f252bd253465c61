#pragma once

#include "core/interaction/IBiteHandler.h"
#include "core/interaction/IMovePointHandler.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/joints/JointConnector.h"
#include "ui/tutorial/Tutorial.h"

// Steps that sit on the thing they teach, and are cleared by using it. A use before the step has started is ignored, so
// whatever can be used only once must be kept from the player until then.
namespace QZ::Tutorials {

/// Cleared by biting its object, or by letting go of it.
class BiteTutorial : public Tutorial, public Action::Events::IBiteHandler {
public:
    static void Describe(engine::Schema<BiteTutorial>& schema);

    void OnBiteBegin(Action::IBiteInteraction& target) override;
    void OnBiteEnd(Action::IBiteInteraction& target) override;

private:
    bool _beginAsClear = true;
};

/// Cleared by arriving at its move point.
class MoveTutorial : public Tutorial, public Action::Events::IMovePointHandler {
public:
    void OnDidArrive(Action::IMoveInteraction&, Action::IMoveInteraction*) override { ClearTutorial(); }
};

/// Cleared by pulling its object off its joint.
class ConnectableTutorial : public Tutorial, public Gimmick::IConnectable {
public:
    void Disconnecet() override;
    /// Nothing reads it, and unlike the creatures' it turns true at the break.
    bool IsConnect() const override { return _isConnect; }

private:
    bool _isConnect = false;
};

/// Cleared by taking the weight off the press collider on its object.
class PonPonTutorial : public Tutorial {
private:
    void OnCreate() override;
};

/// Cleared by opening the chest on its object.
class TreasureTutorial : public Tutorial {
private:
    void OnCreate() override;
};

/// Cleared by getting an obstacle out of the trigger on its object, or by breaking it.
class AreaVolumeTutorial : public Tutorial, public engine::ContactListener {
public:
    static void Describe(engine::Schema<AreaVolumeTutorial>& schema);

private:
    void OnCreate() override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Object> _target;
};

}  // namespace QZ::Tutorials
