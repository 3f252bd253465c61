/*
 * Looks up a captioned picture by its id in a table loaded from the resources.
 */
#include "ui/signs/SignboardMasterData.h"

#include "engine/ui/Image.h"

using namespace engine;

namespace QZ::UI {

void SignboardData::Describe(Schema<SignboardData>& schema) {
    schema.Required("Id", &SignboardData::Id).Field("Text", &SignboardData::Text).Field("Image", &SignboardData::Image);
}

void SignboardMasterData::Describe(Schema<SignboardMasterData>& schema) {
    schema.Required("_data", &SignboardMasterData::_data);
}

// Searches the rows in order, so the first of two equal ids wins. The reference points into the
// loaded table, not to a copy, and a missing id throws.
const SignboardData& SignboardMasterData::GetValue(int id) {
    const auto& rows = Resources::Load<SignboardMasterData>("resources/SignboardMasterData")->_data;
    const auto row = std::ranges::find(rows, id, &SignboardData::Id);
    if (row == rows.end()) throw std::out_of_range(fmt::format("the signboard table has no row {}", id));
    return *row;
}

}  // namespace QZ::UI
