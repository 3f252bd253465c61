#pragma once

#include "gimmicks/judging/GimmickEventReceiver.h"

namespace QZ::Gimmick::Resolver {
class GimmickResolveSwitcher;
}

/// A receiver that saves its puzzle as solved, or as unsolved again, through the switcher on its object.
class GimmickKeyEventReceiver : public QZ::System::GimmickEventReceiver {
private:
    void Start() override;
    void OnCompleteBegin() override;
    void OnCompleteEnd() override;

    engine::Ref<QZ::Gimmick::Resolver::GimmickResolveSwitcher> _gimmickResolveSwitcher;
};
