#pragma once

#include <vector>

#include "core/talk/ITalkingHandler.h"
#include "engine/Engine.h"
#include "keys/StringKey.h"

namespace engine {
class Text;
}

namespace QZ::AI {

/// Sits with the boss's talk controller and tells the boss when its talk has ended.
class KingMolochTalkHandler : public engine::Component, public System::ITalkingHandler {
public:
    static void Describe(engine::Schema<KingMolochTalkHandler>&) {}

    void OnEnded(System::TalkController& talk) override;
};

/// A plainer speech bubble of the boss: its pages one at a time in a bubble that grows in, pulses from page to page
/// and shrinks out, telling the boss once it has closed.
class KingMolochTalk : public engine::Component {
public:
    static void Describe(engine::Schema<KingMolochTalk>& schema);

    bool HasEnded() const { return _talkIndex >= static_cast<int>(_talkStringKeies.size()); }
    void ShowTalkMessage(int index);
    void TalkReset() { _talkIndex = 0; }
    void TalkStart();
    void Next();
    void TalkEnd();

private:
    void Start() override;
    engine::Routine ShowImpl();
    engine::Routine Pagination();
    engine::Routine HideImpl();

    float _duration = 1.0f;       ///< seconds of a page turn
    float _showDuration = 0.25f;  ///< seconds
    float _hideDuration = 0.25f;  ///< seconds
    engine::Ref<engine::Transform> _pivot;
    std::vector<StringKey> _talkStringKeies;
    engine::Ref<engine::Text> _textUI;
    bool _isTransitioning = false;
    int _talkIndex = 0;
};

}  // namespace QZ::AI
