#pragma once

#include "creatures/framework/IPelmu.h"
#include "snake/interactions/BiteInteraction.h"

namespace QZ::Pelmu {

/// A bite target whose creature decides when it may be bitten.
class PelmuBiteInteraction : public Action::BiteInteraction {
public:
    static void Describe(engine::Schema<PelmuBiteInteraction>& schema) {
        schema.Base<BiteInteraction>().Field("_enableBitePos", &PelmuBiteInteraction::_enableBitePos);
    }

    void SetPelmu(IPelmu* pelmu) { _pelmu = pelmu; }
    bool CanInteraction() const override { return _pelmu && _pelmu->EnableBite(); }
    bool HasBitePosition() const override { return _enableBitePos; }

private:
    bool _enableBitePos = false;  ///< The snake bites at the anchor, and not where the pointer hit.

    engine::Ref<IPelmu> _pelmu;
};

}  // namespace QZ::Pelmu
