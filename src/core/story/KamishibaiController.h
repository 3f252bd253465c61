#pragma once

#include "engine/Engine.h"

namespace QZ::System {
class SimpleSceneChanger;
}

namespace QZ::Kamishibai::System {

class SoundEvent;

/// Runs the opening picture story's scene. The first showing starts the save record and ends in the wake-up; later
/// ones end in the title, and a click skips them.
class KamishibaiController : public engine::Component {
public:
    static void Describe(engine::Schema<KamishibaiController>& schema);

    void OnKamishibaiEndHandler();

private:
    void Start() override;
    void Update() override;
    void OnBeforeUnloadHandler();

    engine::Ref<QZ::System::SimpleSceneChanger> _titleSceneChanger;
    engine::Ref<QZ::System::SimpleSceneChanger> _wakeupSceneChanger;
    engine::Ref<SoundEvent> _soundEvent;
    engine::Ref<engine::Object> _skipHint;  ///< shown only when a click would skip

    bool _hasWatched = false;
};

}  // namespace QZ::Kamishibai::System
