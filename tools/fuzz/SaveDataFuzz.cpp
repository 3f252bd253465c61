#include <cstdint>
#include <cstdlib>

#include "core/save/SaveDataFormat.h"
#include "core/save/nrbf/Reader.h"

using namespace QZ::System;

/// Any stream is either refused, or holds a record that comes back unchanged from being saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string saved;
    try {
        saved = SaveDataFormat::Serialize(SaveDataFormat::Deserialize({reinterpret_cast<const char*>(bytes), size}));
    } catch (const Nrbf::FormatError&) {
        return 0;
    }
    if (SaveDataFormat::Serialize(SaveDataFormat::Deserialize(saved)) != saved) std::abort();
    return 0;
}
