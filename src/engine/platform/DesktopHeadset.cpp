#include "engine/platform/DesktopHeadset.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr float kDegreesPerCount = 0.09f;
constexpr float kSteepestAim = 85.0f;
constexpr float kSteepestLook = 75.0f;

// As parts of the way from the middle of the view to its edge. Any wider, and what is aimed at would come to rest
// behind the snake's head, and a sign's page would run off the side.
constexpr Vec2 kFreeReach{0.18f, 0.55f};
constexpr Vec2 kFurthestReach{0.8f, 0.82f};

// The part of the remaining way that is covered in each frame.
constexpr float kHeadEasing = 0.12f;
/// Evens out a mouse that reports less often than frames run, which would shake whatever is being pulled.
constexpr float kHandEasing = 0.6f;

/// The game takes a touch for a scroll once it has lasted a quarter of a second, so the first notch must outlast that.
constexpr float kFirstNotchTime = 0.4f;
constexpr float kNotchTime = 0.15f;
constexpr float kLongestWheelTouch = 0.6f;

constexpr Vec2 kPadCenter{0.5f, 0.5f};
constexpr Vec2 kPadRightward{0.45f, 0.0f};
constexpr Vec2 kPadUpward{0.0f, -0.45f};

/// The yaw and pitch at which a part of the way to the view's edge is reached.
Vec2 AnglesAt(const Vec2& reach) {
    constexpr Vec2 kUsualEdge{1.03f, 0.58f};
    const Camera* camera = Camera::Main();
    const Vec2 edge = camera != nullptr
                          ? Vec2(camera->Aspect(), 1.0f) * std::tan(0.5f * camera->FieldOfView() * kDegToRad)
                          : kUsualEdge;
    return glm::atan(edge * reach) * kRadToDeg;
}

float Excess(float angle, float limit) {
    return angle - Clamp(angle, -limit, limit);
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
    Vec2 turn = counts * kDegreesPerCount;
    if (ButtonOf(Control::Look).isHeld) {
        turn.y = Clamp(_head.y + turn.y, -kSteepestLook, kSteepestLook) - _head.y;
        _head += turn;
        _hand += turn;
    }
    _aim += turn;
    _aim.y = Clamp(_aim.y, -kSteepestAim, kSteepestAim);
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

void DesktopHeadset::FaceForward() {
    _aim = _hand = _head = {};
}

HeadsetState DesktopHeadset::Poll() {
    const bool wasRecentering = ButtonOf(Control::Recenter).isDown;
    // The left button, A and D all click, and the game tells two clicks apart by a frame without one.
    for (std::size_t index = 0; index < kControlCount; ++index) {
        _buttons[index].Advance(!_wasClicking || !IsClick(static_cast<Control>(index)));
    }
    if (wasRecentering && !ButtonOf(Control::Recenter).isDown) FaceForward();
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
        .touching = finger.has_value(),
        .touchPosition = finger.value_or(kPadCenter),
        .recentering = ButtonOf(Control::Recenter).isDown,
        .leftHanded = _isLeftHanded,
    };
}

void DesktopHeadset::FollowAim() {
    // A click must land where it was aimed.
    _hand = ButtonOf(Control::Click).wentDown ? _aim : Lerp(_hand, _aim, kHandEasing);

    TurnHeadToward(kFreeReach, kHeadEasing);
    TurnHeadToward(kFurthestReach, 1.0f);
}

void DesktopHeadset::TurnHeadToward(const Vec2& reach, float part) {
    const Vec2 limit = AnglesAt(reach);
    _head.x += Excess(_hand.x - _head.x, limit.x) * part;
    // Measured in the view: toward its corners a pitch shows further out than it does in the middle.
    const Vec3 seen = Inverse(Facing(_head)) * Facing(_hand) * kForward;
    _head.y += Excess(std::atan2(-seen.y, seen.z) * kRadToDeg, limit.y) * part;
    _head.y = Clamp(_head.y, -kSteepestLook, kSteepestLook);
}

std::optional<Vec2> DesktopHeadset::Finger() {
    const bool isWheelTouching = _wheelTouchLeft > 0.0f;
    if (isWheelTouching) _wheelTouchLeft -= kStandardFrameTime;

    if (ButtonOf(Control::PadLeft).wentDown) return kPadCenter - kPadRightward;
    if (ButtonOf(Control::PadRight).wentDown) return kPadCenter + kPadRightward;
    if (ButtonOf(Control::PadTop).isDown) return kPadCenter + kPadUpward;
    if (ButtonOf(Control::PadBottom).isDown) return kPadCenter - kPadUpward;
    if (isWheelTouching) return kPadCenter + kPadUpward * static_cast<float>(_wheelDirection);
    // Only for a moment: the game ignores scrolling until the finger that clicked has lifted.
    if (ButtonOf(Control::Click).wentDown) return kPadCenter;
    return std::nullopt;
}

}  // namespace engine
