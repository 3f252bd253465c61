#pragma once

#include <string>
#include <string_view>

#include "core/save/SaveData.h"

/// A record as an MS-NRBF stream. Neither direction touches the store or the world.
namespace QZ::System::SaveDataFormat {

std::string Serialize(const SaveData& data);
/// Throws `Nrbf::FormatError` unless the stream holds a complete record.
SaveData Deserialize(std::string_view stream);

}  // namespace QZ::System::SaveDataFormat
