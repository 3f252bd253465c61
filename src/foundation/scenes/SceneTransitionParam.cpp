/*
 * Works out in advance which number and boolean a text can be read as.
 */
#include "foundation/scenes/SceneTransitionParam.h"

#include <charconv>

namespace Tuvesk::Vuvorire::Utility {

SceneTransitionParam::Entry SceneTransitionParam::FromText(const std::string& text) {
    Entry entry{text, std::nullopt, text};
    if (text == "True" || text == "true") entry.flag = true;
    if (text == "False" || text == "false") entry.flag = false;

    double number = 0.0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "12" gives 12, while "12a" stops early and gives none.
    if (error == std::errc() && stop == end) entry.number = number;
    return entry;
}

}  // namespace Tuvesk::Vuvorire::Utility
