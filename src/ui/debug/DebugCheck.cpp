/*
 * Connects debug controls to a running stage: toggles, a slider and buttons that freeze bodies,
 * hide objects, scale or repaint the stage, and set debug options, plus a counter of what the
 * camera sees. Most widgets find their control in OnCreate and subscribe a handler that does the
 * work. StageObjectManager supplies the stage's parent transform to the scale slider and to
 * ShaderReplacement, so both do nothing while it or its parent is absent.
 */
#include "ui/debug/DebugCheck.h"

#include "core/player/DebugOption.h"
#include "core/stage/StageManager.h"
#include "engine/physics/Body.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/input/VRHandController.h"
#include "keys/LayerDef.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using QZ::System::StageManager;

namespace QZ::DebugCheck {
namespace {

/// The scene of the stage itself: the first loaded one called "Stage..." or "st...". A scene loaded by its path is
/// called by the last part of it.
Scene* StageScene() {
    for (const std::unique_ptr<Scene>& scene : Scenes::Get().Loaded()) {
        std::string_view name = scene->Name();
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
        // name. "Scenes/Stage3" becomes "Stage3".
        name = name.substr(name.find_last_of('/') + 1);
        // The test is by prefix and case-sensitive; "stage2" passes too, by way of "st".
        if (name.starts_with("Stage") || name.starts_with("st")) return scene.get();
    }
    return nullptr;
}

}  // namespace

void StageObjectManager::Describe(Schema<StageObjectManager>& schema) {
    schema.Base<SingletonMonoBehavior>().Field("_stageObjecetsParent", &StageObjectManager::_stageObjecetsParent);
}

void StageObjectManager::Start() {
    _isinitialized = false;
    StageManager::Instance()->WhenReady(this, &StageObjectManager::Find);
}

void StageObjectManager::OnDestroy() {
    // The stage manager may already be gone at this point, so it is checked before the handler is
    // removed.
    if (const Ref<StageManager> stage = StageManager::Instance())
        stage->OnReady.Remove(this, &StageObjectManager::Find);
}

void StageObjectManager::Find() {
    std::vector<Ref<Object>> parents = FindObjectsWithTag(STAGEOBJECTS_TAG);
    // If no tagged parent is found, the earlier lists stay as they are. The flag below is set
    // either way: it says that the search has run, not that it found something.
    if (!parents.empty()) {
        _stageObjecetsParentList = std::move(parents);
        _stageObjectList.clear();
        for (const Ref<Object>& parent : _stageObjecetsParentList) {
            // Only direct children are listed; deeper objects come with their parent.
            for (Transform* child : parent->GetTransform().Children())
                _stageObjectList.emplace_back(&child->GetObject());
        }
    }
    _isinitialized = true;
}

void ActivateAllRigidbodyToggle::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
    _toggle->OnValueChanged.Add(this, &ActivateAllRigidbodyToggle::OnChanged);
}

void ActivateAllRigidbodyToggle::OnChanged(bool frozen) {
    Scene* scene = StageScene();
    // The bodies are gathered once per scene, not at each change. Gathering again while they are
    // frozen would find them kinematic and leave them out, and they could not be released. Bodies
    // added to the scene later are not in the list.
    if (scene != _currentScene.Get()) {
        _currentScene = scene;
        _rigidbodies.clear();
        if (scene != nullptr) {
            for (Transform* root : scene->Roots()) {
                for (const Ref<Body>& body : root->GetObject().GetComponentsInChildren<Body>(Inactive::Include)) {
                    // Bodies that are kinematic already stay out, so that switching off does not
                    // set them loose.
                    if (!body->IsKinematic()) _rigidbodies.push_back(body);
                }
            }
        }
    }
    for (const Ref<Body>& body : _rigidbodies) {
        // A body may have been destroyed since the list was made.
        if (body) body->SetKinematic(frozen);
    }
}

void SnakeActivateToggle::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
    _toggle->OnValueChanged.Add(this, &SnakeActivateToggle::OnChanged);
}

void SnakeActivateToggle::OnChanged(bool on) {
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->GetObject().SetActive(on);
}

void StageObjectToggle::Describe(Schema<StageObjectToggle>& schema) {
    schema.Field("_itemText", &StageObjectToggle::_itemText).Field("_stageObjecet", &StageObjectToggle::_stageObjecet);
}

void StageObjectToggle::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
    _toggle->OnValueChanged.Add(this, &StageObjectToggle::OnChanged);
    // Gives the label its text when the scene has already assigned an object; otherwise that waits
    // for a call to SetStageObject.
    if (_stageObjecet) SetStageObject(_stageObjecet);
}

void StageObjectToggle::SetStageObject(Object* stageObject) {
    _stageObjecet = stageObject;
    // A null object leaves the former name on the label.
    if (_itemText && stageObject != nullptr) _itemText->SetText(stageObject->Name());
}

void StageObjectToggle::OnChanged(bool on) {
    SetActive(_stageObjecet, on);
}

void StageObjectsScaleSlider::OnCreate() {
    _slider = &RequireComponent<Slider>();
    _slider->OnValueChanged.Add(this, &StageObjectsScaleSlider::OnChanged);
}

void StageObjectsScaleSlider::OnChanged(float value) {
    if (!_stageObjects) {
        const Ref<StageObjectManager> manager = StageObjectManager::Instance();
        if (!manager || manager->StageObjecetParent() == nullptr) return;
        _stageObjects = manager->StageObjecetParent();
        // Taken before the first change, as the base for every later value. Multiplying the
        // current scale instead would compound: from a base of 1, 0.75 gives 1.5, and 0.5 then
        // returns to 1.
        _cahcedLocalScale = _stageObjects->LocalScale();
    }
    _stageObjects->SetLocalScale(_cahcedLocalScale * (2.0f * value));
}

void UseFlyMode::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
    _toggle->OnValueChanged.Add(this, &UseFlyMode::OnChanged);
}

void UseFlyMode::OnChanged(bool on) {
    DebugOption::SetUseFlyMode(on);
}

void ShowGizmos::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
    // Set before the handler is added, so showing the current option does not write it back.
    _toggle->SetOn(DebugOption::ShowGizmos());
    _toggle->OnValueChanged.Add(this, &ShowGizmos::OnChanged);
}

void ShowGizmos::OnChanged(bool on) {
    DebugOption::SetShowGizmos(on);
}

void UseInterruptionPoint::OnCreate() {
    _toggle = &RequireComponent<Toggle>();
    // Only a stored 1 shows as on; the handler writes 1 or 0.
    _toggle->SetOn(DebugOption::LoadNeedsInterruptionPoint() == 1);
    _toggle->OnValueChanged.Add(this, &UseInterruptionPoint::OnChanged);
}

void UseInterruptionPoint::OnChanged(bool on) {
    DebugOption::SaveNeedsInterruptionPoint(on ? 1 : 0);
}

void ShaderReplacement::Describe(Schema<ShaderReplacement>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_replaceMaterial", &ShaderReplacement::_replaceMaterial)
        .Operation("ReplaceAllMaterials", &ShaderReplacement::ReplaceAllMaterials);
}

void ShaderReplacement::ReplaceAllMaterials() {
    const Ref<StageObjectManager> manager = StageObjectManager::Instance();
    Transform* parent = manager ? manager->StageObjecetParent() : nullptr;
    if (parent == nullptr || !_replaceMaterial) return;  // one made on first use has no material to paint with
    for (const Ref<Renderer>& renderer : parent->GetObject().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // The new list is as long as the old one, so a renderer with three material slots gets the
        // replacement in all three. The former materials are not kept, so this cannot be undone
        // from here.
        renderer->SetSharedMaterials(MaterialList(renderer->SharedMaterials().size(), _replaceMaterial));
    }
}

void ShaderReplacement::Update() {
    if (Keyboard::Get().WentDown('t')) ReplaceAllMaterials();
}

void MaterialChangeButton::OnCreate() {
    _button = &RequireComponent<Button>();
    _button->OnClick.Add(this, &MaterialChangeButton::OnClicked);
}

void MaterialChangeButton::OnClicked() {
    ShaderReplacement::Instance()->ReplaceAllMaterials();
    _button->SetInteractable(false);
}

void DetectedDynamicInCamera::Describe(Schema<DetectedDynamicInCamera>& schema) {
    schema.Field("_rootTarget", &DetectedDynamicInCamera::_rootTarget)
        .Field("_textMesh", &DetectedDynamicInCamera::_textMesh)
        .Field("_distance", &DetectedDynamicInCamera::_distance)
        .Field("_upDistance", &DetectedDynamicInCamera::_upDistance)
        .Field("_showLog", &DetectedDynamicInCamera::_showLog);
}

void DetectedDynamicInCamera::Start() {
    // Returns before clearing, so objects that CollectFrom gathered earlier survive when no root
    // is set.
    if (_rootTarget == nullptr) return;
    _targetObjects.clear();
    _targetRenderers.clear();
    Collect(*_rootTarget);
    Log::Info("Found dynamic objects is {}", _targetObjects.size());
}

void DetectedDynamicInCamera::CollectFrom(const Scene& scene) {
    _targetObjects.clear();
    _targetRenderers.clear();
    for (Transform* root : scene.Roots()) Collect(*root);
    Log::Info("Found dynamic objects is {}", _targetObjects.size());
}

// Appends to both lists together, so that index i means the same entry in each; callers clear them
// first. An object with two renderers is entered twice and counts as two.
void DetectedDynamicInCamera::Collect(Transform& root) {
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        Object& object = renderer->GetObject();
        if (object.Layer() == LayerDef::Ground) continue;
        // Keeps a renderer from being counted twice when the roots overlap. The search is linear,
        // so the cost grows with the square of the number of renderers.
        if (std::ranges::find(_targetRenderers, renderer) != _targetRenderers.end()) continue;
        _targetObjects.emplace_back(&object);
        _targetRenderers.push_back(renderer);
    }
}

void DetectedDynamicInCamera::Update() {
    // Without a click the count and the label stay as they were last.
    if (!Tuvesk::Vuvorire::Utility::VRHandController::ClickButton()) return;
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const int previous = _result;
    _result = 0;
    for (std::size_t i = 0; i < _targetObjects.size(); ++i) {
        // Destroyed entries are skipped but not removed, which keeps the two lists in step.
        if (_targetObjects[i] == nullptr || _targetRenderers[i] == nullptr) continue;
        // Inactive objects were collected too, so one that is switched on later counts from then
        // on.
        if (_targetObjects[i]->IsActive() && camera->Sees(_targetRenderers[i]->WorldBounds())) ++_result;
    }
    const std::string text = fmt::format("DetectedObjects: {}", _result);
    // The label is rewritten on each held frame, the log only when the count changes.
    if (_textMesh != nullptr) _textMesh->SetText(text);
    // There is no overlay of the screen's own to write on; the debug log stands in for it.
    if (_showLog && _result != previous) Log::Info("{}", text);
    const Transform& view = camera->GetTransform();
    // Places this object _distance ahead of the camera and _upDistance above its line of sight, by
    // default 2 and 0.5, and turns it with the view.
    GetTransform().SetPosition(view.Position() + view.Forward() * _distance + view.Up() * _upDistance);
    GetTransform().SetRotation(view.Rotation());
}

}  // namespace QZ::DebugCheck
