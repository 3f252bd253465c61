#pragma once

#include "ui/tutorial/Tutorial.h"

namespace QZ::Action {
class BiteInteraction;
}

namespace QZ::Tutorials {

/// Points at a weight until it is bitten, and then at the switch it belongs on. Something else clears it.
class WeightTutorial : public Tutorial {
public:
    static void Describe(engine::Schema<WeightTutorial>& schema);

    void StartTutorial() override;
    void ClearTutorial() override;

private:
    void OnCreate() override;

    void OnContactEnter(const engine::Object& other);
    void OnContactExit(const engine::Object& other);
    void OnBitten();
    void OnUnBitten();
    void ShowArrows(bool first, bool second) const;

    engine::Ref<TutorialObject> _firstTutorialArrow;   ///< over the weight
    engine::Ref<TutorialObject> _secondTutorialArrow;  ///< over the switch
    engine::Ref<Action::BiteInteraction> _weight;
    engine::Ref<engine::Object> _switchBody;

    bool _isStayingContact = false;
    bool _isBiting = false;
};

}  // namespace QZ::Tutorials
