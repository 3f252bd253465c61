#pragma once

#include "engine/Engine.h"
#include "keys/StringKey.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace QZ::Tutorials {

/// The scroll that explains a tutorial step. It sits on a dialog paper's animator, and is off while rolled up.
class TutorialScroll : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialScroll>& schema);

    /// Unrolls it after its delay.
    void Show();
    /// Rolls it up, and calls off an opening that is under way.
    void Hide();
    /// Between `Show` and `OnOpened`.
    bool IsOpening() const { return _opening && !_opening.IsDone(); }

    void ShowShadow() { SetShadow(true); }
    void HideShadow() { SetShadow(false); }

    engine::Signal<TutorialScroll&> OnOpened;
    engine::Signal<TutorialScroll&> OnClosed;

private:
    void Start() override;
    void OnDestroy() override { _opening.Stop(); }

    engine::Routine Unroll();
    engine::Routine RollUp();
    void SetShadow(bool shown);

    StringKey _titleKey = StringKey::NoSet;
    StringKey _explainKey = StringKey::NoSet;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _explainText;
    float _showDelay = 0.5f;  ///< seconds
    engine::Ref<engine::Object> _shadowObject;

    engine::Routine _opening;  ///< Hosted elsewhere, since it begins while this object is off.
};

}  // namespace QZ::Tutorials
