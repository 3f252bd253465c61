/*
 * Keeps a debug board floating before the main camera and works out the layout of its back board
 * and lines, while the print calls drop their text. The manager instantiates the board from a
 * resource when it awakes and moves it in its late update. The canvas gathers its text children
 * once, pairs them by index with line states, and hides them. Alignment shifts one offset
 * transform by the back board's present scale, so set the size before the alignment that depends
 * on it.
 */
#include "foundation/debug/LogOverlay.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace TembrikLibrary::DebugUI {
namespace {

constexpr std::string_view kCanvasResource = "resources/DebugUICanvas";
constexpr float kBlackboardDistance = 8.0f;
constexpr float kBlackboardRise = 1.0f;

}  // namespace

// Frees the slot but leaves its old text and colour in place, so check IsActive before using them.
void LogText::Init() {
    _IsActive = false;
    _Duration = 0.0f;
}

void LogText::Set(std::string_view text, const Color& color, float duration) {
    _Text = text;
    _Color = color;
    _Duration = duration;
    _IsActive = true;
}

void LogText::Replace(const LogText& other) {
    _IsActive = other._IsActive;
    _Color = other._Color;
    _Text = other._Text;
    _Duration = other._Duration;
}

void LogText::Update(float deltaTime) {
    if (!_IsActive) return;
    _Duration -= deltaTime;
    // The test is strict: a line whose time lands exactly on zero stays active until the next step
    // that takes time off.
    if (_Duration < 0.0f) {
        _Duration = 0.0f;
        _IsActive = false;
    }
}

void LogCanvas::Describe(Schema<LogCanvas>& schema) {
    schema.Required("_TextsParent", &LogCanvas::_TextsParent)
        .Required("_BackBoard", &LogCanvas::_BackBoard)
        .Required("_Offset", &LogCanvas::_Offset)
        .Field("_Text", &LogCanvas::_Text)
        .Field("_FontSize", &LogCanvas::_FontSize)
        .Field("_BoardWidth", &LogCanvas::_BoardWidth);
}

void LogCanvas::OnCreate() {
    _TextMeshes = _TextsParent->GetObject().GetComponentsInChildren<Text>();
    // One state for each text child, so the same index serves both lists.
    _Texts.assign(_TextMeshes.size(), LogText{});
    for (const Ref<Text>& slot : _TextMeshes) slot->GetObject().SetActive(false);
    _BackBoard->GetObject().SetActive(false);
}

void LogCanvas::SetHorizontalAlignment(EHorizontalAlignment kind) {
    _halignment = kind;
    Vec3 position = _Offset->LocalPosition();
    // The shift uses the width at the time of the call. With a width of 6, Center gives -3 and
    // Right gives -6.
    const float width = _BackBoard->LocalScale().x;
    switch (kind) {
        case EHorizontalAlignment::Left: position.x = 0.0f; break;
        case EHorizontalAlignment::Center: position.x = -width / 2.0f; break;
        case EHorizontalAlignment::Right: position.x = -width; break;
        default: return;
    }
    _Offset->SetLocalPosition(position);
}

void LogCanvas::SetVerticalAlignment(EVerticalAlignment kind) {
    _valignment = kind;
    Vec3 position = _Offset->LocalPosition();
    // Depends on the current height, which is why SetBackBoardHeight calls this method again after
    // a change.
    const float height = _BackBoard->LocalScale().y;
    switch (kind) {
        case EVerticalAlignment::Top: position.y = 0.0f; break;
        case EVerticalAlignment::Center: position.y = height; break;
        case EVerticalAlignment::Bottom: position.y = 2.0f * height; break;
        default: return;
    }
    _Offset->SetLocalPosition(position);
}

void LogCanvas::SetBackBoardWidth() {
    Vec3 scale = _BackBoard->LocalScale();
    scale.x = _BoardWidth;
    _BackBoard->SetLocalScale(scale);
}

void LogCanvas::SetBackBoardHeight(int lineNum) {
    // The cast comes before the division, so the fraction is kept: 5 lines at font size 32 give
    // 160 / 100 = 1.6.
    const float height = static_cast<float>(lineNum * _FontSize) / 100.0f;
    Vec3 scale = _BackBoard->LocalScale();
    // An unchanged height returns early and leaves the offset as it was.
    if (std::abs(scale.y - height) <= 0.0001f) return;
    scale.y = height;
    _BackBoard->SetLocalScale(scale);
    SetVerticalAlignment(_valignment);
}

void LogCanvas::UpdateTextTransform(Transform& rect, int index) const {
    const float lineHeight = static_cast<float>(_FontSize) / 10.0f;
    Vec3 scale = rect.LocalScale();
    scale.y = lineHeight;
    rect.SetLocalScale(scale);
    Vec3 position = rect.LocalPosition();
    position.y = -static_cast<float>(index) * lineHeight;
    rect.SetLocalPosition(position);
}

// Lines are taken and dropped: the boards are there for their layout, and show nothing.
void LogCanvas::Print(std::string_view /*text*/, const Color& /*color*/, float /*duration*/) {}

void LogCanvas::Print(std::string_view text, float duration) {
    Print(text, kWhite, duration);
}

void LogManager::Describe(Schema<LogManager>& schema) {
    schema.Base<SingletonMonoBehavior>();
}

void LogManager::OnAwake() {
    _Blackboard = &CreateCanvas();
    _Blackboard->SetHorizontalAlignment(EHorizontalAlignment::Center);
}

LogCanvas& LogManager::CreateCanvas() {
    return CreateCanvas(kZero, kIdentity);
}

LogCanvas& LogManager::CreateCanvas(const Vec3& position, const Quat& rotation) {
    Object& board = Instantiate(*Resources::Load<Template>(kCanvasResource), position, rotation);
    board.GetTransform().SetParent(&GetTransform());
    // The resource's root object must carry a LogCanvas, since children are not searched here.
    return board.RequireComponent<LogCanvas>();
}

void LogManager::PrintBlackboard(std::string_view /*text*/, const Color& /*color*/, float /*duration*/) {}

void LogManager::PrintBlackboard(std::string_view text, float duration) {
    PrintBlackboard(text, kWhite, duration);
}

void LogManager::LateUpdate() {
    // Fetched anew on every call, so the board follows a change of main camera. Without a camera
    // it stays where it was.
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !_Blackboard) return;
    const Transform& view = camera->GetTransform();
    // The offsets run along the camera's own axes, 8 ahead and 1 up, so the board tilts with the
    // view and keeps its place in it.
    _Blackboard->GetTransform().SetPose(
        view.Position() + view.Forward() * kBlackboardDistance + view.Up() * kBlackboardRise, view.Rotation());
}

}  // namespace TembrikLibrary::DebugUI
