#pragma once

#include "keys/StringKey.h"

namespace engine {
class Text;
}

namespace QZ {

/// Shows the text of `key`, in the selected language.
void SetCaption(engine::Text& text, StringKey key);

}  // namespace QZ
