#pragma once

#include "engine/scene/Ref.h"

namespace QZ::System {

struct SaveData;
class TimeManager;

/// Refreshes a record from the model store, at the start of every save.
class SaveDataUpdater {
public:
    /// On the main thread, which alone may create what a refresh uses.
    SaveDataUpdater();

    /// Takes one consistent snapshot, on any thread. Entries are added or replaced, never removed.
    void Update(SaveData& saveData) const;

private:
    void AddPlayTime() const;

    engine::Ref<TimeManager> _timeManager;
};

}  // namespace QZ::System
