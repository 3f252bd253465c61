#pragma once

namespace QZ::System {

class TalkController;

/// For a component above or below a `TalkController` that follows its talk. One on the talker's own object counts as
/// both, and hears everything twice.
class ITalkingHandler {
public:
    virtual void OnNext(TalkController& /*talk*/) {}
    virtual void OnStarted(TalkController& /*talk*/) {}
    virtual void OnEnded(TalkController& /*talk*/) {}
    virtual void OnReset(TalkController& /*talk*/) {}

protected:
    ~ITalkingHandler() = default;
};

}  // namespace QZ::System
