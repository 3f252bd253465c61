/*
 * Turns the level of the click button into one-time press and release edges, draws the pointer's
 * ray, and registers the pointer with the event system's module each time it is enabled.
 */
#include "foundation/pointer/VRInputPointer.h"

#include "engine/render/LineRenderer.h"
#include "foundation/input/VRHandController.h"
#include "foundation/pointer/VRInputModule.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {
namespace {

constexpr float kLineLength = 5.0f;

}  // namespace

bool VRInputPointer::Down() {
    const bool isClick = VRHandController::ClickButtonDown();
    // The exchange runs before the test, so the state is stored even while the button is up.
    // Polled over up, down, down, this gives false, true, false.
    return !std::exchange(_lastDownState, isClick) && isClick;
}

bool VRInputPointer::Up() {
    const bool isOver = !VRHandController::ClickButtonDown();
    return !std::exchange(_lastUpState, isOver) && isOver;
}

void VRInputPointer::OnCreate() {
    _line = &RequireComponent<LineRenderer>();
    _line->SetUseWorldSpace(true);
}

void VRInputPointer::OnEnable() {
    if (!_cachedInputModule) {
        const Ref<EventSystem> system = FindComponent<EventSystem>();
        if (!system) return ReportError("there is no event system");
        _cachedInputModule = &system->RequireComponent<VRInputModule>();
    }
    // The module is looked up once, but registration is repeated on every enable.
    _cachedInputModule->RegisterPointer(*this);
}

void VRInputPointer::Update() {
    const Vec3 origin = GetTransform().Position();
    _line->SetPoints(std::array{origin, origin + GetTransform().Forward() * kLineLength});
}

}  // namespace Tuvesk::Vuvorire::Utility
