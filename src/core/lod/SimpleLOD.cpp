/*
 * Switches an object between its child versions as tagged player volumes cross its trigger. Start
 * looks up the versions, Initialize shows the one for the far area, and the trigger callbacks then
 * move between the three areas through UpdateSimpleLOD, which hides the current version before it
 * shows the next. The manager initialises the objects one frame after a stage is ready, skips
 * those that a trigger has initialised already, and then signals OnInitialized.
 */
#include "core/lod/SimpleLOD.h"

#include "core/stage/StageManager.h"
#include "engine/assets/Registry.h"
#include "engine/physics/Collider.h"
#include "foundation/behaviours/AnimRestore.h"

using namespace engine;
using QZ::System::StageManager;

namespace Tuvesk::Vuvorire::Utility {
namespace {

/// "Tree (3)" gives "Tree".
std::string BaseName(const std::string& objectName) {
    // For "Tree (3)" the cut leaves "Tree " and the trim "Tree". Without a bracket the whole name
    // is kept; a name of blanks becomes empty, because npos + 1 is 0.
    std::string name = objectName.substr(0, objectName.find('('));
    name.erase(name.find_last_not_of(" \t") + 1);
    return name;
}

}  // namespace

void SimpleLOD::Describe(Schema<SimpleLOD>& schema) {
    schema.Field("_areaA", &SimpleLOD::_areaA).Field("_areaB", &SimpleLOD::_areaB).Field("_areaC", &SimpleLOD::_areaC);
}

void SimpleLOD::OnCreate() {
    RequireComponent<Collider>().SetTrigger(true);
    GetObject().SetLayer(World::Current().GetRegistry().FindLayer(LAYERNAME).value());
}

void SimpleLOD::Start() {
    const std::string name = BaseName(GetObject().Name());
    if (name.empty()) Log::Info("<color=red>It is not an appropriate object name.</color>");
    FindVersion(SimpleLODType::High, name + HIGH_OBJECT_NAME);
    FindVersion(SimpleLODType::Low, name + LOW_OBJECT_NAME);
}

void SimpleLOD::Initialize() {
    for (const SimpleLODType type : {_areaA, _areaB, _areaC}) CheckVersion(type);
    ShowVersion(_areaA, false);
    ShowVersion(_areaB, false);
    // Comes last because areas may share a type: if the far area also uses Low, the version hidden
    // just before is shown again here.
    ShowVersion(_areaC, true);
    _currentSimpleLODType = _areaC;
    _isInitialized = true;
}

void SimpleLOD::OnTriggerEnter(Collider& other) {
    // A volume can arrive before the manager does. Initialising now keeps the manager from putting
    // the object back into its far state later.
    if (!_isInitialized) Initialize();
    // The two volumes may enter in either order; the check on _areaA below keeps the outer one
    // from undoing the inner one's choice.
    if (other.GetObject().HasTag(PLAYER_INSIDE_TAGNAME)) {
        UpdateSimpleLOD(_areaA);
    } else if (other.GetObject().HasTag(PLAYER_OUTSIDE_TAGNAME) && _currentSimpleLODType != _areaA) {
        UpdateSimpleLOD(_areaB);
    }
}

void SimpleLOD::OnTriggerExit(Collider& other) {
    if (other.GetObject().HasTag(PLAYER_INSIDE_TAGNAME)) {
        UpdateSimpleLOD(_areaB);
    } else if (other.GetObject().HasTag(PLAYER_OUTSIDE_TAGNAME)) {
        UpdateSimpleLOD(_areaC);
    }
}

void SimpleLOD::FindVersion(SimpleLODType type, const std::string& name) {
    if (const Ref<Transform> child = GetTransform().Find(name)) {
        // A missing child leaves its slot null, as the slot for None always is, and ShowVersion
        // passes over it.
        _versions[static_cast<int>(type)] = &child->GetObject().AddComponent<AnimRestore>();
    }
}

void SimpleLOD::CheckVersion(SimpleLODType type) const {
    if (type == SimpleLODType::None || _versions[static_cast<int>(type)]) return;
    Log::Info("<color=red>{} doesn't have {}</color>", GetObject().Name(), EnumName(type));
}

void SimpleLOD::ShowVersion(SimpleLODType type, bool isShown) {
    AnimRestore* version = _versions[static_cast<int>(type)];
    if (version == nullptr) return;
    if (!isShown) version->Save();
    version->GetObject().SetActive(isShown);
    if (isShown) version->Restore();
}

void SimpleLOD::UpdateSimpleLOD(SimpleLODType type) {
    // Areas that share a type cause no needless hiding and showing when the player crosses between
    // them.
    if (type == _currentSimpleLODType) return;
    ShowVersion(_currentSimpleLODType, false);
    ShowVersion(type, true);
    _currentSimpleLODType = type;
}

void SimpleLODManager::Start() {
    // Subscribed even if a stage is ready now, so that the objects of later stages are initialised
    // too.
    StageManager::Instance()->OnReady.Add(this, &SimpleLODManager::OnReadyHandler);
    if (StageManager::Instance()->IsReady()) OnReadyHandler();
}

void SimpleLODManager::OnDisable() {
    if (StageManager::IsValid()) StageManager::Instance()->OnReady.RemoveAll(this);
}

void SimpleLODManager::OnReadyHandler() {
    StartRoutine(InitializeAll());
}

Routine SimpleLODManager::InitializeAll() {
    const std::vector<Ref<SimpleLOD>> objects = FindComponents<SimpleLOD>();
    co_await NextFrame();  // by then all of them have started
    for (SimpleLOD* object : objects) {
        if (object != nullptr && !object->IsInitialized()) object->Initialize();
    }
    _isInitialized = true;
    OnInitialized();
}

}  // namespace Tuvesk::Vuvorire::Utility
