#pragma once

#include "engine/Engine.h"

namespace engine {
class WindowFade;
}

namespace QZ::UI {

class UICanvasAdjuster;

/// Fades one page in and out. It counts as open, or closed, only once the fade has ended.
class EventPageController : public engine::Component {
public:
    static void Describe(engine::Schema<EventPageController>& schema);

    void Open();
    void Close();
    void EnablePage() { _pageItem->SetActive(true); }
    void DisablePage() { _pageItem->SetActive(false); }
    void SetPosition(const engine::Transform& anchor);

    const engine::Ref<engine::Object>& PageItem() const { return _pageItem; }

private:
    void OnCreate() override;
    void FinishClosing();

    engine::Ref<engine::Object> _pageItem;

    engine::Ref<UICanvasAdjuster> _mover;
    engine::Ref<engine::WindowFade> _transition;
    bool _isOpen = false;
};

}  // namespace QZ::UI
