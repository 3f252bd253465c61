/*
 * Sets the message once, with its tags replaced; after a change of language the caption has to be
 * set again.
 */
#include "core/text/Captions.h"

#include "core/hub/SystemManager.h"
#include "engine/ui/Text.h"

namespace QZ {

void SetCaption(engine::Text& text, StringKey key) {
    text.SetText(System::SystemManager::Instance()->String().GetMessage(key));
}

}  // namespace QZ
