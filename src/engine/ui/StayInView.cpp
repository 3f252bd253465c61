#include "engine/ui/StayInView.h"

#include "engine/Engine.h"
#include "engine/platform/Headset.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// How much of the way to the view's sides a screen may take.
constexpr float kRoom = 0.92f;

/// The turn that brings the span from `low` to `high` within `half` of the middle: none if it is there already, and
/// to the middle if it is too wide to fit.
float Fit(float low, float high, float half) {
    if (high - low > 2.0f * half) return 0.5f * (low + high);
    if (high > half) return high - half;
    if (low < -half) return low + half;
    return 0.0f;
}

}  // namespace

void StayInView::Describe(Schema<StayInView>& schema) {
    schema.Field("_openingTime", &StayInView::_openingTime);
}

void StayInView::OnCreate() {
    _canvas = &RequireComponent<Canvas>();
}

void StayInView::OnEnable() {
    _wasShown = false;
}

void StayInView::LateUpdate() {
    const std::vector<Vec3> corners = _canvas->ShownCorners();
    const bool isShown = !corners.empty();
    if (isShown && !std::exchange(_wasShown, isShown)) _timeLeft = _openingTime;
    _wasShown = isShown;
    if (!isShown || _timeLeft <= 0.0f) return;
    _timeLeft -= Time::UnscaledDelta();

    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const Transform& eye = camera->GetTransform();
    const float tangent = std::tan(0.5f * camera->FieldOfView() * kDegToRad);
    const Vec2 half = glm::atan(Vec2(camera->Aspect() * tangent, tangent) * kRoom) * kRadToDeg;

    // Rightward and upward from the middle of the view.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners) {
        const Vec3 line = Inverse(eye.Rotation()) * (corner - eye.Position());
        const Vec2 angles =
            Vec2(std::atan2(line.x, line.z), std::atan2(line.y, std::hypot(line.x, line.z))) * kRadToDeg;
        low = glm::min(low, angles);
        high = glm::max(high, angles);
    }
    const Vec2 turn(Fit(low.x, high.x, half.x), Fit(low.y, high.y, half.y));
    if (turn != Vec2(0.0f)) Headset::Get().TurnView(turn);
}

}  // namespace engine
