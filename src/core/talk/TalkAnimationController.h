#pragma once

#include <string>

#include "core/talk/ITalkingHandler.h"
#include "engine/Engine.h"

namespace QZ::System {

/// Sets triggers on the talker's animator as the talk starts, turns a page and ends.
class TalkAnimationController : public engine::Component, public ITalkingHandler {
public:
    static void Describe(engine::Schema<TalkAnimationController>& schema);

    void OnStarted(TalkController&) override { SetTrigger(_startTriggerName); }
    void OnNext(TalkController&) override { SetTrigger(_nextTriggerName); }
    void OnEnded(TalkController&) override { SetTrigger(_endTriggerName); }

private:
    void SetTrigger(const std::string& name);

    std::string _startTriggerName;
    std::string _nextTriggerName;
    std::string _endTriggerName;
};

}  // namespace QZ::System
