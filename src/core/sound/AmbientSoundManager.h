#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/interaction/IMovePointHandler.h"
#include "foundation/scenes/SceneStructureData.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/sound/AmbientSound.h"

namespace Tuvesk::Vuvorire::Sound {

/// Holds a set of ambient loops that are played together.
class IAmbientSoundController {
public:
    virtual ~IAmbientSoundController() = default;

    virtual const std::vector<AmbientSound>& AmbientSoundList() const = 0;
    virtual void SetAmbientSound(const AmbientSound& sound) = 0;
};

/// Sits on an ambient channel's source, so that whoever edits the stage's table can move the loop and keep its place.
class AmbientSoundUpdater : public engine::Component {
public:
    /// Notes which entry of the stage's table `source` now plays.
    static void Mark(engine::Object& source, int id);

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    /// Writes this object's position into that entry. Throws when there is none.
    void Save() const;

private:
    int _id = -1;
};

}  // namespace Tuvesk::Vuvorire::Sound

namespace QZ::Sound {

using Tuvesk::Vuvorire::Sound::AmbientSound;
using Tuvesk::Vuvorire::Sound::AmbientSoundData;

/// Loads a stage's table of ambient loops, starts those of the move point where the player begins, and fades them out
/// when the stage ends.
class AmbientSoundManager : public TembrikLibrary::SingletonMonoBehavior<AmbientSoundManager> {
public:
    using Place = engine::Asset<Tuvesk::Vuvorire::Utility::SceneStructureData>;

    static constexpr std::string_view AMBIENTSOUND_DATA_PATH = "AmbientSoundData/";

    /// The manager's own copy of the table; null while none is loaded.
    AmbientSoundData* GetAmbientSoundData() { return _ambientSoundData ? &*_ambientSoundData : nullptr; }
    bool IsInitialized() const { return _isInitialized; }

    void Initialize(const Place& place);
    void PlayAmbientSoundFromFirst(const Place& place);
    /// The loops of one group, in the table's order; nothing while no table is loaded.
    std::optional<std::vector<AmbientSound>> GetAmbientSound(int id) const;
    void StopAllAmbientSound();

private:
    void Start() override;
    void OnDestroy() override;

    std::optional<AmbientSoundData> _ambientSoundData;
    bool _isInitialized = false;
};

/// On a move point: names the group of the stage's ambient loops that is heard there.
class InteractiveAmbientSound : public engine::Component,
                                public Tuvesk::Vuvorire::Sound::IAmbientSoundController,
                                public Action::Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<InteractiveAmbientSound>& schema);

    int ID() const { return _id; }
    void SetId(int id) { _id = id; }

    const std::vector<AmbientSound>& AmbientSoundList() const override { return _ambientSoundList; }
    void SetAmbientSound(const AmbientSound& sound) override { AddOrReplace(sound); }
    /// Only ever adds.
    void AddOrReplace(const AmbientSound& sound) { _ambientSoundList.push_back(sound); }
    /// Adds this point's group from the stage's table, if that has been loaded.
    void Initialize();
    /// Loudest first, since only the first eight find a channel.
    void SortVolume();
    /// Empties the list and removes this component.
    void Clear();
    void ResetAmbientSound() { Clear(); }

    /// With no loops of its own, it leaves those that are playing.
    void SwitchAmbientSound();
    void StopAmbientSound();

    void OnWillArrive(Action::IMoveInteraction& point, Action::IMoveInteraction* previous) override;
    void OnWillLeave(Action::IMoveInteraction& point, Action::IMoveInteraction* next) override;

private:
    int _id = 0;
    std::vector<AmbientSound> _ambientSoundList;

    bool _hasInitialized = false;
};

}  // namespace QZ::Sound
