/*
 * Switches the ambient loops as the player moves between a stage's move points.
 * `AmbientSoundManager` loads the table named after the current stage and starts the loops of the
 * point nearest the player; after that, the `InteractiveAmbientSound` on a point reacts to
 * arrivals and departures. A point copies its group from the manager's table when first needed,
 * then passes its list to the sound system. `AmbientSoundUpdater` works the other way and writes a
 * position back into that table.
 */
#include "core/sound/AmbientSoundManager.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "foundation/utility/ObjectExtensions.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;
using QZ::Action::IMoveInteraction;
using QZ::Action::MoveInteraction;
using QZ::System::Player;
using QZ::System::StageManager;
using QZ::System::SystemManager;

namespace Tuvesk::Vuvorire::Sound {

void AmbientSoundUpdater::Mark(Object& source, int id) {
    Extension::GameObjectExtension::EnsureComponent<AmbientSoundUpdater>(source).SetId(id);
}

// `_id` is a position in the table's list here, not the group number that `GetAmbientSound`
// compares. The change goes into the manager's copy, and `IsDirty` marks the entry as altered.
void AmbientSoundUpdater::Save() const {
    AmbientSoundData* table = QZ::Sound::AmbientSoundManager::Instance()->GetAmbientSoundData();
    if (table == nullptr) throw std::logic_error("the stage has no table of ambient sounds");
    AmbientSoundData::Parameter& entry = table->ParameterList().at(_id);
    entry.AmbientSound.SourcePos = GetTransform().Position();
    entry.IsDirty = true;
}

}  // namespace Tuvesk::Vuvorire::Sound

namespace QZ::Sound {

// The table has to be loaded before the first loops are played, since a point reads its group from
// it. Keep `Initialize` first in both branches.
void AmbientSoundManager::Start() {
    StageManager& stages = *StageManager::Instance();
    if (stages.IsReady()) {
        Initialize(stages.CurrentSceneData());
        PlayAmbientSoundFromFirst(stages.CurrentSceneData());
    } else {
        stages.OnReady.Add(this, &AmbientSoundManager::Initialize);
        stages.OnReady.Add(this, &AmbientSoundManager::PlayAmbientSoundFromFirst);
    }
}

void AmbientSoundManager::OnDestroy() {
    // A duplicate must not silence the real one's loops.
    if (Instance() == this && !World::Current().IsShuttingDown()) StopAllAmbientSound();
}

// The table's path is the fixed prefix followed by the name of the stage key. A missing table
// leaves none loaded; an empty one is kept, but does not count as initialized. Each case logs its
// own error.
void AmbientSoundManager::Initialize(const Place&) {
    const std::string_view stage = EnumName(StageManager::Instance()->CurrentStageKey());
    const auto table = Resources::Find<AmbientSoundData>(fmt::format("{}{}", AMBIENTSOUND_DATA_PATH, stage));
    _ambientSoundData = table ? std::optional(*table) : std::nullopt;
    if (!table) {
        Log::Error("AmbientSoundDataが生成されていません。");
    } else if (table->ParameterList().empty()) {
        Log::Error("AmbientSoundが登録されていません。");
    } else {
        _isInitialized = true;
    }
}

void AmbientSoundManager::PlayAmbientSoundFromFirst(const Place&) {
    const Ref<Player> player = Player::GetPlayer();
    const auto points = FindComponents<MoveInteraction>();
    // `std::ranges::min` needs at least one element, so an empty list must be turned away here.
    if (!player || points.empty()) return;

    const auto nearest = std::ranges::min(points, {}, [&](const auto& point) {
        return Distance(point->GetTransform().Position(), player->GetTransform().Position());
    });
    // Only the nearest point counts. If it has no ambient sound, nothing is started, even if the
    // next one has some.
    if (const auto sound = nearest->GetComponent<InteractiveAmbientSound>()) sound->SwitchAmbientSound();
}

// No value means that no table is loaded; an empty list means that the table has no entry for this
// group. `InteractiveAmbientSound::Initialize` relies on the difference.
std::optional<std::vector<AmbientSound>> AmbientSoundManager::GetAmbientSound(int id) const {
    if (!_ambientSoundData) return {};
    std::vector<AmbientSound> group;
    for (const AmbientSoundData::Parameter& entry : _ambientSoundData->ParameterList()) {
        if (entry.InteractiveAmbientSoundID == id) group.push_back(entry.AmbientSound);
    }
    return group;
}

void AmbientSoundManager::StopAllAmbientSound() {
    if (const auto hub = SystemManager::Instance()) hub->Sound().SwitchAmbient({});
}

void InteractiveAmbientSound::Describe(Schema<InteractiveAmbientSound>& schema) {
    schema.Field("_id", &InteractiveAmbientSound::_id)
        .Field("_ambientSoundList", &InteractiveAmbientSound::_ambientSoundList)
        .Operation("SwitchAmbientSound", &InteractiveAmbientSound::SwitchAmbientSound)
        .Operation("StopAmbientSound", &InteractiveAmbientSound::StopAmbientSound);
}

void InteractiveAmbientSound::Initialize() {
    const auto group = AmbientSoundManager::Instance()->GetAmbientSound(_id);
    // Without a table `_hasInitialized` stays false, so the next switch tries again. A group that
    // is merely empty settles the matter.
    if (!group) return;
    for (const AmbientSound& sound : *group) SetAmbientSound(sound);
    _hasInitialized = true;
}

// The sort is stable, so equally loud loops keep their order: volumes 0.5, 0.8, 0.5 become 0.8,
// then the first 0.5, then the second.
void InteractiveAmbientSound::SortVolume() {
    std::ranges::stable_sort(_ambientSoundList, std::greater(), &AmbientSound::Volume);
}

void InteractiveAmbientSound::Clear() {
    _ambientSoundList.clear();
    _hasInitialized = true;  // It lingers until the frame ends, and must not fill up again.
    DestroyComponent();
}

void InteractiveAmbientSound::SwitchAmbientSound() {
    // `Initialize` uses the manager without a check of its own, so it must be known to exist by
    // here.
    if (!AmbientSoundManager::Instance()) return;
    if (!_hasInitialized) Initialize();
    if (_ambientSoundList.empty()) return;
    SortVolume();
    SystemManager::Instance()->Sound().SwitchAmbient(_ambientSoundList);
}

void InteractiveAmbientSound::StopAmbientSound() {
    SystemManager::Instance()->Sound().SwitchAmbient({});
}

void InteractiveAmbientSound::OnWillArrive(IMoveInteraction&, IMoveInteraction*) {
    SwitchAmbientSound();
}

// If the next point has an ambient sound, the switch is left to its arrival, with no stop in
// between. Loops are stopped only for a next point without one; with no next point they play on.
void InteractiveAmbientSound::OnWillLeave(IMoveInteraction&, IMoveInteraction* next) {
    if (next != nullptr && !next->CachedTrans().GetComponent<InteractiveAmbientSound>()) StopAmbientSound();
}

}  // namespace QZ::Sound
