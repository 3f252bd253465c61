#pragma once

#include <filesystem>

#include "engine/Engine.h"

class NextScene;

namespace QZ::System {

/// Holds the splash until the expansion files and the hub are ready, then leads to the terms or, once those have been
/// agreed to, to the attention scene.
class OBBLoader : public engine::Component {
public:
    static void Describe(engine::Schema<OBBLoader>& schema);

private:
    void Start() override;
    engine::Routine Boot();
    engine::Routine CheckExpansionFiles();
    engine::Routine WaitForDownload(std::filesystem::path directory);

    engine::Ref<NextScene> _nextTermScene;
    engine::Ref<NextScene> _nextAttensionScene;

    bool _initialized = false;  ///< The expansion files are in place.
};

}  // namespace QZ::System
