#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "keys/FastKey.h"
#include "keys/StageKey.h"
#include "replay/Script.h"

namespace replay {

/// Progress that a script begins with, as a player would have made it: the cove and the first talk at home are behind
/// them, and so is whatever the script's `begin-with` lines name.
struct StartingProgress {
    /// Unlocked and cleared, with the princess home. Each follows a cleared stage.
    std::vector<StageKey> cleared;
    /// Cleared as well, with every captive freed, every treasure found and every travel point opened.
    std::vector<StageKey> completed;
    /// Open on the board but not yet cleared.
    std::vector<StageKey> unlocked;
    /// Travel points bought already, in stages that are open.
    std::vector<FastKey> opened;
    int crystals = 0;
    bool isGiven = false;

    bool IsCleared(StageKey stage) const;
    /// Cleared, or unlocked.
    bool IsOpen(StageKey stage) const;
    /// Takes the words of a `begin-with` line that follow it. Throws for a stage that cannot yet be reached.
    void Read(Words& words);
};

/// Writes the progress as the game's save file into the settings' data folder, with the agreement to the terms among
/// the settings, through the game's own code in a world of its own that ends before the game starts. Throws when the
/// file cannot be written.
void WriteSaveFile(const engine::WorldSettings& settings, const StartingProgress& progress);

}  // namespace replay
