/*
 * Types messages out by elapsed time, not by frames, so a slow frame shows several characters at
 * once. Lengths count UTF-8 characters, not bytes, so no cut falls inside one.
 */
#include "core/talk/DisplayText.h"

#include "engine/platform/Keyboard.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace QZ::System {
namespace {

/// Any UTF-8 byte but a continuation.
bool BeginsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx: of the two bytes C3 A9, C3 counts and A9 does
    // not.
    return (byte & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
    // Stops at the character after the last one wanted: for "abc" and 2 it ends at c and gives
    // "ab". A shorter text is returned whole.
    const auto end = std::ranges::find_if(text, [&](char byte) { return BeginsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

}  // namespace

void DisplayText::Describe(Schema<DisplayText>& schema) {
    schema.Required("_text", &DisplayText::_text)
        .Field("_messages", &DisplayText::_messages)
        .Field("_interval", &DisplayText::_interval);
}

void DisplayText::Start() {
    if (!_messages.empty()) BeginNextMessage();
}

void DisplayText::Update() {
    if (Keyboard::Get().WentDown('a')) {
        if (IsCompleteDsiplayText() && _currentIndex < _messages.size()) {
            BeginNextMessage();
            return;
        }
        // A zero duration makes the progress below 1, so the full message appears in this same
        // frame.
        _timeUntilDisplay = 0.0f;
    }
    const float progress = _timeUntilDisplay > 0.0f ? Clamp01((Time::Now() - _timeElapsed) / _timeUntilDisplay) : 1.0f;
    // At 0.05 seconds each, 20 characters take 1 second, and 10 are shown after half of it.
    const int shown = static_cast<int>(CharacterCount(_currentText) * progress);
    if (std::exchange(_lastUpdateCharacter, shown) != shown) _text->SetText(FirstCharacters(_currentText, shown));
}

void DisplayText::BeginNextMessage() {
    _currentText = _messages[_currentIndex++];
    _timeUntilDisplay = CharacterCount(_currentText) * _interval;
    _timeElapsed = Time::Now();
    // No count equals -1, so even an empty message sets the text once and clears the previous one.
    _lastUpdateCharacter = -1;
}

}  // namespace QZ::System
