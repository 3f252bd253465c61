/*
 * Lays treasures and keeps count of them until they are taken. The spawner lays a batch in
 * `Start`, and each treasure enters itself in the spawner's list through `Initialize` and leaves
 * it in `Getted`, before its object is destroyed. `Update` watches the count and lays the next
 * batch when none is left. The list does not own the treasures: an entry whose treasure is gone
 * tests false and is skipped or erased. The hole's flag and the slow turn upright work apart from
 * this.
 */
#include "creatures/thief/ThiefProps.h"

#include "engine/math/Random.h"

using namespace engine;

void Hole::Describe(Schema<Hole>& schema) {
    schema.Field("_isEnterable", &Hole::_isEnterable)
        .Operation("Entered", &Hole::Entered)
        .Operation("Leaved", &Hole::Leaved);
}

void TreasureManager::Describe(Schema<TreasureManager>& schema) {
    // Required because `Spawn` dereferences the template without a check.
    schema.Required("_treasureTemplate", &TreasureManager::_treasureTemplate)
        .Field("_size", &TreasureManager::_size)
        .Field("_height", &TreasureManager::_height)
        .Field("_spawnTreasureCount", &TreasureManager::_spawnTreasureCount)
        .Field("_canRepeat", &TreasureManager::_canRepeat);
}

TreasureManager* TreasureManager::Find() {
    for (const Ref<TreasureManager>& manager : FindComponents<TreasureManager>()) {
        if (manager->GetObject().Name() == kObjectName) return manager;
    }
    return nullptr;
}

std::vector<Ref<Object>> TreasureManager::TreasureList() {
    // Dead entries go first, since the loop below dereferences every one that stays.
    std::erase_if(_treasureControllerList, [](const Ref<TreasureController>& treasure) { return !treasure; });
    std::vector<Ref<Object>> objects;
    for (const Ref<TreasureController>& treasure : _treasureControllerList)
        objects.emplace_back(&treasure->GetObject());
    return objects;
}

int TreasureManager::TreasureCount() const {
    // Skips dead entries without erasing them, which keeps the method const: three entries with
    // one destroyed count as 2.
    return static_cast<int>(
        std::ranges::count_if(_treasureControllerList, [](const auto& treasure) { return treasure; }));
}

void TreasureManager::AddTreasure(TreasureController& treasure) {
    _treasureControllerList.emplace_back(&treasure);
}

void TreasureManager::RemoveTreasure(TreasureController& treasure) {
    std::erase_if(_treasureControllerList, [&](const Ref<TreasureController>& held) { return held == &treasure; });
}

void TreasureManager::Start() {
    Spawn();
}

void TreasureManager::Update() {
    // Nothing is topped up: with three laid and two taken, the next batch waits for the third.
    if (_canRepeat && TreasureCount() == 0) Spawn();
}

void TreasureManager::Spawn() {
    // A `_size` of 10 about x = 100 gives x from 95 to 105. `_height` replaces the spawner's own
    // y.
    const float half = _size / 2.0f;
    const Vec3 middle = GetTransform().Position();
    for (int count = 0; count < _spawnTreasureCount; ++count) {
        const float x = Random().Range(-half, half);
        const float z = Random().Range(-half, half);
        Object& treasure = Instantiate(*_treasureTemplate, {middle.x + x, _height, middle.z + z}, kIdentity);
        if (Ref<TreasureController> controller = treasure.GetComponent<TreasureController>()) {
            controller->Initialize(*this);
        } else {
            ReportError("its treasure has no TreasureController");
        }
    }
}

void TreasureController::Describe(Schema<TreasureController>& schema) {
    schema.Operation("Getted", &TreasureController::Getted);
}

void TreasureController::Initialize(TreasureManager& manager) {
    _treasureManager = &manager;
    manager.AddTreasure(*this);
}

void TreasureController::Getted() {
    // Leaves the list before the destruction, so the count is right at once. A treasure without a
    // spawner is just destroyed.
    if (_treasureManager) _treasureManager->RemoveTreasure(*this);
    GetObject().Destroy();
}

void GetUp::Start() {
    const Vec3 forward = GetTransform().Forward();
    const Vec3 flat(forward.x, 0.0f, forward.z);
    // Looking almost straight up or down leaves no heading to keep, and normalizing would divide
    // by nearly zero, so the object stays as it is.
    if (SquaredLength(flat) < 1e-6f) return;
    StartRoutine(Rise(GetTransform().Rotation(), LookRotation(Normalized(flat), kUp)));
}

Routine GetUp::Rise(Quat from, Quat to) {
    constexpr float kSeconds = 3.0f;
    for (float elapsed = Time::Delta(); elapsed < kSeconds; elapsed += Time::Delta()) {
        // Both ends stay fixed, so the fraction alone sets the pose: 1.5 s in, it is halfway.
        GetTransform().SetRotation(Slerp(from, to, elapsed / kSeconds));
        co_await NextFrame();
    }
}
