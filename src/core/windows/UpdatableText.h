#pragma once

#include "core/windows/Interfaces.h"
#include "engine/Engine.h"
#include "keys/StringKey.h"

namespace engine {
class Text;
}

namespace QZ::UI {

/// A fixed caption in the selected language, fetched when it starts and again whenever its menu refreshes.
class UpdatableText : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<UpdatableText>& schema);

    void OnUpdate() override;

private:
    void Start() override { OnUpdate(); }

    StringKey _stringKey = StringKey::NoSet;
    engine::Ref<engine::Text> _text;
};

}  // namespace QZ::UI
