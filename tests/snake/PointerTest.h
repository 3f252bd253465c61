/*
 * Gives tests a stage in which the pointer aims and clicks as a player would, without a full snake
 * body. Begin builds the rig around a test's own objects; AimAt and Click then change the
 * headset's state and step the game, so input takes the normal way through pointer and controller.
 * Targets with a Witness beside them write what they hear into the Journal, which a test takes and
 * compares. BodilessSnake ends a bite at once, so no test has to wait for a neck to come back.
 */
#pragma once

#include "core/interaction/IBiteHandler.h"
#include "core/interaction/IMovePointHandler.h"
#include "core/player/Player.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/InteractionReticle.h"
#include "support/GameTest.h"

/// What the components of a test have heard, in order.
struct Journal {
    // Goes through the service, so the components of the scene and the test share one list without
    // knowing each other.
    static void Write(std::string line) { engine::Service<Journal>().lines.push_back(std::move(line)); }
    // Empties the list as it returns it, so each call gives what was heard since the one before.
    static std::vector<std::string> Take() { return std::exchange(engine::Service<Journal>().lines, {}); }

    std::vector<std::string> lines;
};

/// Writes down the bites and moves of the target beside it.
class Witness : public engine::Component,
                public QZ::Action::Events::IBiteHandler,
                public QZ::Action::Events::IMovePointHandler {
    using Point = QZ::Action::IMoveInteraction;

    void OnBiteBegin(QZ::Action::IBiteInteraction&) override { Note("bitten"); }
    void OnBiteEnd(QZ::Action::IBiteInteraction&) override { Note("let go"); }
    void OnWillArrive(Point&, Point* other) override { Note("will arrive from", other); }
    void OnDidArrive(Point&, Point* other) override { Note("did arrive from", other); }
    void OnWillLeave(Point&, Point* other) override { Note("will leave for", other); }
    void OnDidLeave(Point&, Point* other) override { Note("did leave for", other); }

    // A line reads "Crate bitten" or "PadB did arrive from PadA". Without a neighbour, as on a
    // first arrival, it simply ends after "from".
    void Note(std::string_view what, const Point* other = nullptr) const {
        const std::string neighbour = other != nullptr ? " " + other->CachedTrans().GetObject().Name() : "";
        Journal::Write(fmt::format("{} {}{}", GetObject().Name(), what, neighbour));
    }
};

/// A snake with no neck, which is back the moment it lets go.
class BodilessSnake : public QZ::SnakeControllerBase {
public:
    bool GetStrechParameter(engine::Vec3&, engine::Vec3&, const engine::Transform*) override { return false; }
    void ReceiveSwipe(const engine::Vec2&) override { ++swipeCount; }
    // The base class starts the release and UnbiteEndHandler finishes it. Calling both in this
    // order brings the snake back within the same call, with no neck animation to wait for.
    void Unbite(bool force) override {
        SnakeControllerBase::Unbite(force);
        UnbiteEndHandler();
    }

    int swipeCount = 0;
};

/// A ready stage with the shipped pointer, played through the controller.
class PointerTest : public GameTest {
protected:
    // Registered in the constructor because scenes name both types, and loading comes later.
    PointerTest() { registry.Add<Witness, BodilessSnake>(); }

    /// The eye is at the origin, unless the objects include a start anchor.
    void Begin(std::string_view objects) {
        // The stage has to be entered before the scene loads, and made ready after it. The rig is
        // added behind the test's objects and refers to its parts by name, so those names are
        // taken.
        EnterStage();
        Load(std::string(objects) + R"(
- {template: templates/ui/event-system}
- name: Rig
  components:
    Player: {_camera: Camera, _snake: Snake, _startFadeInDuration: 0.1}
  children:
    - {name: Camera, tag: MainCamera, components: {Camera: , Fade: }}
    - {name: Hand, template: templates/snake/hand, components: {SnakePointer: {_reticle: Reticle, _lineRenderer: Laser}}}
    - {name: Reticle, template: templates/snake/reticle}
    - name: Snake
      components:
        BodilessSnake: {_snakeActionData: tables/SnakeActionData, _snakePointer: Hand, _reticle: Reticle}
        SnakeMoveActionBase:
        SnakeBiteActionBase: {_biteEffect: Sparks, _forceUnbiteEffect: Sparks}
        SnakeTalkAction:
      children:
        - {name: Laser, template: templates/snake/laser}
        - {name: Sparks, active: false, components: {ParticleSystem: }}
)");
        MakeStageReady();
        WaitForLight();
        // Throws away what was written while the stage started, so that a test finds just the
        // results of its own actions.
        Journal::Take();
    }

    void WaitForLight() {
        // Gives a fade two frames to begin. Asked straight away, IsFadeExec could still be false
        // and the wait would end before the dark.
        Step(2);
        // A failed assertion leaves just this helper; the test that called it goes on with the
        // failure recorded.
        ASSERT_TRUE(StepUntil([] { return !QZ::System::Player::GetPlayer()->IsFadeExec(); }));
    }

    void AimAt(std::string_view name) {
        const engine::Transform& rig = TransformOf("Rig");
        // The controller's rotation is relative to the rig, so the target is first brought into
        // the rig's space. This has to be worked out anew after each journey, since the rig has
        // moved or turned.
        headset.state.controller = engine::LookRotation(rig.InverseTransformPoint(TransformOf(name).Position()));
        Step();
    }
    void Click() {
        // Held for one frame and released for one, so the game sees both the press and the release
        // before the test goes on.
        headset.state.click = true;
        Step();
        headset.state.click = false;
        Step();
    }
    void ClickOn(std::string_view name) {
        AimAt(name);
        Click();
    }
    // Travelling darkens the view, so this returns once the player can see and act again.
    void TravelTo(std::string_view name) {
        ClickOn(name);
        WaitForLight();
    }

    BodilessSnake& Snake() { return Get<BodilessSnake>("Snake"); }
    /// Empty for no target.
    std::string TargetName() {
        const QZ::Action::IInteraction* target = Snake().CurrentInteraction();
        return target != nullptr ? target->CachedTrans().GetObject().Name() : "";
    }
    // Both halves matter: the blocked icon has to take the place of the ring, not appear together
    // with it.
    bool ShowsBlocked() { return Find("Reticle/Icon").IsActive() && !Find("Reticle/Ring").IsActive(); }
};
