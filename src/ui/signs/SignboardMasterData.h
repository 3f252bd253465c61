#pragma once

#include "engine/Engine.h"

namespace engine {
struct Sprite;
}

namespace QZ::UI {

struct SignboardData {
    static void Describe(engine::Schema<SignboardData>& schema);

    int Id = 0;
    std::string Text;
    engine::Asset<engine::Sprite> Image;
};

/// The table of captioned pictures for signs. Pages come from the text table instead.
class SignboardMasterData {
public:
    static void Describe(engine::Schema<SignboardMasterData>& schema);

    /// Throws when the table has no such row.
    static const SignboardData& GetValue(int id);

private:
    std::vector<SignboardData> _data;
};

}  // namespace QZ::UI
