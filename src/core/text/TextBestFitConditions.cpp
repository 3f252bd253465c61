/*
 * Turns best fit on for a text that reaches _thresholdLine lines, and gives shorter texts their
 * own setting back. Update checks once a frame while _isAutoCheck is set, and Check measures only
 * if the text differs from the one measured last.
 */
#include "core/text/TextBestFitConditions.h"

#include "engine/ui/Text.h"

using namespace engine;

void TextBestFitConditions::Describe(Schema<TextBestFitConditions>& schema) {
    schema.Field("_thresholdLine", &TextBestFitConditions::_thresholdLine)
        .Field("_targetText", &TextBestFitConditions::_targetText)
        .Field("_limitMin", &TextBestFitConditions::_limitMin)
        .Field("_isAutoCheck", &TextBestFitConditions::_isAutoCheck)
        .Operation("Check", &TextBestFitConditions::Check)
        .Operation("ApplyBestFit", &TextBestFitConditions::ApplyBestFit);
}

void TextBestFitConditions::Start() {
    TakeOwnSettings();
}

void TextBestFitConditions::Update() {
    if (_isAutoCheck) Check();
}

void TextBestFitConditions::Check() {
    TakeOwnSettings();
    if (_targetText->GetText() != _compareText) ApplyBestFit();
}

void TextBestFitConditions::ApplyBestFit() {
    TakeOwnSettings();
    Text& text = *_targetText;
    const VerticalOverflow overflow = text.GetVerticalOverflow();
    text.SetVerticalOverflow(VerticalOverflow::Overflow);
    _compareText = text.GetText();
    text.SetBestFitRange(_limitMin, _limitMax);
    // The count below must be of the text in its own setting, not as shrunk for an earlier text.
    // With a threshold of 5, four lines keep that setting and five turn best fit on.
    text.SetBestFit(_isBackupBestFit);
    if (text.LineCount() >= _thresholdLine) text.SetBestFit(true);
    text.SetVerticalOverflow(overflow);
}

// A window fills and measures its text as it opens, which can be before this component has started.
void TextBestFitConditions::TakeOwnSettings() {
    // Taken once only: a later reading could find the best fit that was switched on here.
    if (_limitMax != 0) return;
    if (!_targetText) _targetText = &RequireComponent<Text>();
    _isBackupBestFit = _targetText->BestFit();
    _limitMax = _targetText->FontSize();
}
