#pragma once

#include "foundation/Register.h"
#include "keys/Register.h"
#include "support/WorldTest.h"

/// A `WorldTest` that also knows the layers, the tags and the foundation's components.
class FoundationTest : public WorldTest {
protected:
    FoundationTest() {
        RegisterKeys(registry);
        RegisterFoundation(registry);
    }

    /// Begins a new world whose frames last `seconds`.
    void UseFrameTime(float seconds) {
        settings.frameTime = seconds;
        Restart();
    }

    /// A callback that adds `word` to `notes`.
    engine::Callback Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    std::vector<std::string> notes;
};
