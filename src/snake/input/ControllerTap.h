#pragma once

#include "engine/Engine.h"
#include "engine/platform/Headset.h"

/// Raises an event at every click of the controller.
class ControllerTap : public engine::Component {
public:
    static void Describe(engine::Schema<ControllerTap>& schema) {
        schema.Event("_onClickEventHandler", &ControllerTap::_onClickEventHandler);
    }

private:
    void Update() override {
        if (engine::Headset::Get().Click().down) _onClickEventHandler();
    }

    engine::Signal<> _onClickEventHandler;
};
