#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace QZ::UI {

struct StageMapData {
    static void Describe(engine::Schema<StageMapData>& schema);

    int StageId = 0;
    std::string SceneName;                         ///< the game scene that enters the stage
    engine::Asset<engine::Texture> StageMapImage;  ///< a picture of the stage's map, for whoever keeps the table
};

/// The table of the scenes through which the stages are entered.
class StageMapMasterData {
public:
    static void Describe(engine::Schema<StageMapMasterData>& schema);
    /// Throws when the table has no such row.
    static const StageMapData& GetValue(int key);
    /// The scene that every way home leads to.
    static const std::string& HomeSceneName();

private:
    std::vector<StageMapData> _data;
};

}  // namespace QZ::UI
