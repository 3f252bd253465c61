/*
 * Publishes a model's changes, either by copying it into the store or by bracketing edits made in
 * place.
 */
#include "foundation/models/ModelBase.h"

#include "foundation/models/ModelAllocator.h"

using namespace engine;

namespace QZ::System {

void ModelBase::Apply() {
    PreUpdate();
    ModelAllocator::SetModel(*this);
    PostUpdate();
}

void ModelBase::BeginUpdate() {
    if (_isUpdating) {
        Log::Error("Now updating this model. MUST call EndUpdate if this model was updated.");
        return;
    }
    _isUpdating = true;
    PreUpdate();
}

void ModelBase::EndUpdate() {
    if (!_isUpdating) {
        Log::Error("Must call after BeginUpdate method was invoked.");
        return;
    }
    // Cleared before the listeners run, so one of them may begin another update.
    _isUpdating = false;
    OnUpdate(*this);
    PostUpdate();
}

}  // namespace QZ::System
