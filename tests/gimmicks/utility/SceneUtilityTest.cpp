/*
 * Covers two small behaviours that scenes share: captives that stay away once rescued, and
 * animator parameters that follow the completion of a gimmick. Rescue is remembered by key outside
 * the scene, so that test loads a second scene to see the effect. The animator test drives a
 * receiver through the event bus and a checker by direct calls, both acting on one animator.
 */
#include "core/progress/ProgressModels.h"
#include "gimmicks/animation/AnimatorEventReactions.h"
#include "gimmicks/utility/Eloi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using SceneUtilityTest = GameTest;

TEST_F(SceneUtilityTest, RescuedCaptiveIsHiddenInLaterVisitsUnlessAlwaysShown) {
    // Takes whichever key stands at index 0, so the test doesn't depend on a particular name.
    const std::string_view key = EnumName(EloiKeyDictionary::GetKey(0));
    Load(fmt::format(
        "- {{name: Captive, components: {{Eloi: {{_eloiKey: {}}}}}}}\n- {{name: Extra, components: {{Eloi: }}}}", key));
    Step();
    Get<Eloi>("Captive").Release();
    // Extra has no key. Releasing it must not be remembered in a way that hides Keyless, which has
    // none either, in the next scene.
    Get<Eloi>("Extra").Release();

    Load(fmt::format(R"(
- {{name: Again, components: {{Eloi: {{_eloiKey: {0}}}}}}}
- {{name: Shown, components: {{Eloi: {{_eloiKey: {0}, _alwaysShow: true}}}}}}
- {{name: Keyless, components: {{Eloi: }}}})",
                     key),
         "Later");
    Step();
    EXPECT_FALSE(Find("Again").IsActive());
    // Shares its key with Again, so _alwaysShow alone accounts for the difference.
    EXPECT_TRUE(Find("Shown").IsActive());
    EXPECT_TRUE(Find("Keyless").IsActive());
}

TEST_F(SceneUtilityTest, AnimatorFollowsCompletionButNotAReset) {
    Load(R"(
- name: Lamp
  components:
    Animator: {graph: {parameters: {Lit: false, All: false}, states: {Idle: }}}
    AnimatorEventReceiver: {_checkEventId: SWITCH_ON, _checkIndexList: [0], _animator: ., _triggerName: Lit}
    AnimatorEventChecker: {_targets: [.], _animator: ., _triggerName: All})");
    Step();
    const Animator& animator = Get<Animator>("Lamp");
    auto& checker = Get<AnimatorEventChecker>("Lamp");
    for (const bool isOn : {true, false, true}) {
        Bus().SendGimmickResult(GimmickEventKey::SWITCH_ON, 0, isOn);
        // The receiver hears the event by itself, whereas the checker is asked to judge here. Its
        // target is its own object, so it sees the completion that the receiver has just taken in.
        checker.Judge();
        EXPECT_EQ(animator.GetBool("Lit"), isOn);
        EXPECT_EQ(animator.GetBool("All"), isOn);
    }
    // Resetting clears the checker's own state without telling the animator, so All keeps the true
    // from the last round.
    checker.DoReset();
    EXPECT_FALSE(checker.IsComplete());
    EXPECT_TRUE(animator.GetBool("All"));
}

}  // namespace
