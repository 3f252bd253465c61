/*
 * Spreads the shock of a bite: a bitten observable reaches `OnUpdate`, which gathers the creatures
 * within `_radius` into `_pelmuList`, then warns them and empties the list in the same call.
 */
#include "creatures/framework/PelmuManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/utility/Extensions.h"

using namespace engine;
using Tuvesk::Vuvorire::Extension::ListExtensions::AddOnce;
using Tuvesk::Vuvorire::Utility::Observable;

namespace QZ::Pelmu {

PelmuObservable::PelmuObservable(Transform& target) : _cachedTrans(&target) {
    AddObserver(PelmuManager::Instance());
}

void PelmuManager::Describe(Schema<PelmuManager>& schema) {
    schema.Field("_radius", &PelmuManager::_radius);
}

void PelmuManager::OnUpdate(Observable& observable) {
    // Throws `std::bad_cast` for an observable of another kind.
    FindNearPelmu(dynamic_cast<PelmuObservable&>(observable));
    GiveWarning();
}

void PelmuManager::FindNearPelmu(const PelmuObservable& observable) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(observable.CachedTrans().Position(), _radius)) {
        Ref<IPelmu> pelmu = collider->GetComponentInChildren<IPelmu>();
        if (!pelmu) pelmu = collider->GetComponentInParents<IPelmu>();
        // A creature with several colliders turns up repeatedly, but is to be surprised once.
        if (pelmu) AddOnce(_pelmuList, pelmu);
    }
}

void PelmuManager::GiveWarning() {
    for (IPelmu* pelmu : _pelmuList) {
        // A guard clears `EnableBite` before it notifies, so its own bite does not surprise it.
        if (pelmu != nullptr && pelmu->EnableBite()) pelmu->Surprised();
    }
    _pelmuList.clear();
}

}  // namespace QZ::Pelmu
