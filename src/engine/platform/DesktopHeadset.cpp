#include "engine/platform/DesktopHeadset.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// How far the pointer moves for a count, on a plane one unit in front of the eye: as far anywhere in the view, and
/// near its middle as far as a turn of `DesktopHeadset::kDegreesPerCount`.
constexpr float kPlanePerCount = 0.0016f;
constexpr float kSteepestLook = 75.0f;

/// Mouse counts that a push past the side must outlast before the view turns, and the part of a push that lasts into
/// the next standard frame: leaning on the side by chance, or slowly, turns nothing.
constexpr float kPushResistance = 60.0f;
constexpr float kPushFading = 0.85f;

// The part of the remaining way that is covered in each standard frame of 1/60 s.
constexpr float kHeadEasing = 0.2f;
/// Evens out a mouse that reports less often than frames run, which would shake whatever is being pulled.
constexpr float kHandEasing = 0.6f;

/// The game takes a touch for a scroll once it has lasted a quarter of a second, so the first notch must outlast that.
constexpr float kFirstNotchTime = 0.4f;
constexpr float kNotchTime = 0.15f;
constexpr float kLongestWheelTouch = 0.6f;

constexpr Vec2 kPadCenter{0.5f, 0.5f};
constexpr Vec2 kPadRightward{0.45f, 0.0f};
constexpr Vec2 kPadUpward{0.0f, -0.45f};

/// Where the sides of the view are, on a plane one unit in front of the eye.
Vec2 ViewEdge() {
    constexpr Vec2 kUsualEdge{1.03f, 0.58f};
    const Camera* camera = Camera::Main();
    return camera != nullptr ? Vec2(camera->Aspect(), 1.0f) * std::tan(0.5f * camera->FieldOfView() * kDegToRad)
                             : kUsualEdge;
}

/// The part of the remaining way that an easing of `share` a standard frame covers in this frame, at any frame rate.
float EasingOfFrame(float share) {
    return 1.0f - std::pow(1.0f - share, Time::UnscaledDelta() / kStandardFrameTime);
}

float Excess(float value, float limit) {
    return value - Clamp(value, -limit, limit);
}

bool IsClick(Control control) {
    return control == Control::Click || control == Control::PadLeft || control == Control::PadRight;
}

Quat Facing(const Vec2& angles) {
    return Euler(angles.y, angles.x, 0.0f);
}

}  // namespace

void DesktopHeadset::Button::Advance(bool mayGoDown) {
    // Two presses are told apart by a frame in which the button is up.
    wentDown = mayGoDown && unseenPresses > 0 && !isDown;
    isDown = wentDown || (isHeld && unseenPresses == 0);
    if (wentDown) --unseenPresses;
}

void DesktopHeadset::MoveMouse(const Vec2& counts) {
    if (ButtonOf(Control::Look).isHeld) {
        Vec2 turn = counts * kDegreesPerCount;
        turn.y = Clamp(_headGoal.y + turn.y, -kSteepestLook, kSteepestLook) - _headGoal.y;
        _headGoal += turn;
        _head += turn;
        _hand += turn;
        return;
    }
    const Vec2 edge = ViewEdge();
    const Vec2 moved = _pointer + counts * kPlanePerCount / edge;
    _pointer = glm::clamp(moved, -kReach, kReach);
    // Drawing back from a side lets go of a push at once.
    for (int axis = 0; axis < 2; ++axis) {
        if (counts[axis] * _push[axis] < 0.0f) _push[axis] = 0.0f;
    }
    _push += (moved - _pointer) * edge / kPlanePerCount;
}

Vec2 DesktopHeadset::CountsTo(const Vec2& place) const {
    return (glm::clamp(place, -kReach, kReach) - _pointer) * ViewEdge() / kPlanePerCount;
}

void DesktopHeadset::TurnWheel(int notches) {
    if (notches == 0) return;
    const int direction = notches > 0 ? 1 : -1;
    const bool goesOn = _wheelTouchLeft > 0.0f && direction == _wheelDirection;
    const float before = goesOn ? _wheelTouchLeft : kFirstNotchTime - kNotchTime;
    _wheelTouchLeft = std::min(before + std::abs(notches) * kNotchTime, kLongestWheelTouch);
    _wheelDirection = direction;
}

void DesktopHeadset::Press(Control control) {
    Button& button = ButtonOf(control);
    if (!std::exchange(button.isHeld, true)) ++button.unseenPresses;
}

void DesktopHeadset::Release(Control control) {
    ButtonOf(control).isHeld = false;
}

void DesktopHeadset::ReleaseAll() {
    for (Button& button : _buttons) button.isHeld = false;
}

void DesktopHeadset::FaceToward(float yaw) {
    _hand = _head = _headGoal = {yaw, 0.0f};
    _pointer = _push = {};
}

void DesktopHeadset::TurnView(const Vec2& degrees) {
    _headGoal = _head + Vec2(degrees.x, -degrees.y);
    _headGoal.y = Clamp(_headGoal.y, -kSteepestLook, kSteepestLook);
}

void DesktopHeadset::Level() {
    _head.y = _headGoal.y = 0.0f;
    _pointer = _push = {};
    _hand = _head;
}

HeadsetState DesktopHeadset::Poll() {
    const bool wasRecentering = ButtonOf(Control::Recenter).isDown;
    // The left button, A and D all click, and the game tells two clicks apart by a frame without one.
    for (std::size_t index = 0; index < kControlCount; ++index) {
        _buttons[index].Advance(!_wasClicking || !IsClick(static_cast<Control>(index)));
    }
    if (wasRecentering && !ButtonOf(Control::Recenter).isDown) Level();
    TurnHead();
    FollowAim();

    const std::optional<Vec2> finger = Finger();
    _wasClicking =
        ButtonOf(Control::Click).isDown || ButtonOf(Control::PadLeft).wentDown || ButtonOf(Control::PadRight).wentDown;
    return {
        .head = Facing(_head),
        .controller = Facing(_hand),
        .click = _wasClicking,
        .app = ButtonOf(Control::App).isDown,
        .back = ButtonOf(Control::Back).isDown,
        .leave = ButtonOf(Control::Leave).isDown,
        .touching = finger.has_value(),
        .touchPosition = finger.value_or(kPadCenter),
        .recentering = ButtonOf(Control::Recenter).isDown,
        .leftHanded = _isLeftHanded,
    };
}

void DesktopHeadset::TurnHead() {
    const Vec2 turn(Excess(_push.x, kPushResistance), Excess(_push.y, kPushResistance));
    _push = (_push - turn) * (1.0f - EasingOfFrame(1.0f - kPushFading));
    _headGoal += turn * kDegreesPerCount;
    _headGoal.y = Clamp(_headGoal.y, -kSteepestLook, kSteepestLook);
    _head += (_headGoal - _head) * EasingOfFrame(kHeadEasing);
}

void DesktopHeadset::FollowAim() {
    const Vec2 onPlane = _pointer * ViewEdge();
    const Vec3 line = Facing(_head) * Normalized(Vec3(onPlane.x, -onPlane.y, 1.0f));
    const Vec2 aim(_head.x + DeltaAngle(_head.x, std::atan2(line.x, line.z) * kRadToDeg),
                   std::asin(Clamp(-line.y, -1.0f, 1.0f)) * kRadToDeg);
    // A click must land where it was aimed.
    _hand = ButtonOf(Control::Click).wentDown ? aim : Lerp(_hand, aim, EasingOfFrame(kHandEasing));
}

std::optional<Vec2> DesktopHeadset::Finger() {
    const bool isWheelTouching = _wheelTouchLeft > 0.0f;
    // A device keeps real time, whatever the game's time scale.
    if (isWheelTouching) _wheelTouchLeft -= Time::UnscaledDelta();

    if (ButtonOf(Control::PadLeft).wentDown) return kPadCenter - kPadRightward;
    if (ButtonOf(Control::PadRight).wentDown) return kPadCenter + kPadRightward;
    // A key first rests the finger in the middle, so that what follows is a slide toward the edge.
    if (ButtonOf(Control::PadTop).wentDown || ButtonOf(Control::PadBottom).wentDown) return kPadCenter;
    if (ButtonOf(Control::PadTop).isDown) return kPadCenter + kPadUpward;
    if (ButtonOf(Control::PadBottom).isDown) return kPadCenter - kPadUpward;
    if (isWheelTouching) return kPadCenter + kPadUpward * static_cast<float>(_wheelDirection);
    // Only for a moment: the game ignores scrolling until the finger that clicked has lifted.
    if (ButtonOf(Control::Click).wentDown) return kPadCenter;
    return std::nullopt;
}

}  // namespace engine
