#pragma once

namespace QZ::Action {
class IMoveInteraction;
}

namespace QZ::Action::Events {

/// For a component beside a move point that wants to hear the player come and go. The "will" calls come at the click,
/// the "did" calls in the dark, just before the rig jumps; the point being left hears first. `previous` is null on a
/// scene's first move.
class IMovePointHandler {
public:
    virtual ~IMovePointHandler() = default;

    virtual void OnWillArrive(IMoveInteraction& /*point*/, IMoveInteraction* /*previous*/) {}
    virtual void OnDidArrive(IMoveInteraction& /*point*/, IMoveInteraction* /*previous*/) {}
    virtual void OnWillLeave(IMoveInteraction& /*point*/, IMoveInteraction* /*next*/) {}
    virtual void OnDidLeave(IMoveInteraction& /*point*/, IMoveInteraction* /*next*/) {}
};

}  // namespace QZ::Action::Events
