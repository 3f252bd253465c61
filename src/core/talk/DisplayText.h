#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Text;
}

namespace QZ::System {

/// Types out a list of messages, a character at a time. The A key finishes a message, or goes on to the next.
class DisplayText : public engine::Component {
public:
    static void Describe(engine::Schema<DisplayText>& schema);

    bool IsCompleteDsiplayText() const { return engine::Time::Now() > _timeElapsed + _timeUntilDisplay; }

private:
    void Start() override;
    void Update() override;
    void BeginNextMessage();

    engine::Ref<engine::Text> _text;
    std::vector<std::string> _messages;
    float _interval = 0.05f;  ///< seconds for each character

    std::size_t _currentIndex = 0;  ///< of the next message
    std::string _currentText;
    float _timeElapsed = 1.0f;  ///< when the message began
    float _timeUntilDisplay = 0.0f;
    int _lastUpdateCharacter = -1;
};

}  // namespace QZ::System
