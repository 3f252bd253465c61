#pragma once

#include <vector>

#include "foundation/pools/ObjectPoolParameter.h"
#include "foundation/pools/ObjectPoolTarget.h"
#include "foundation/utility/ObjectExtensions.h"

namespace TembrikLibrary {

/// Fixed pools of copies of templates, one for each row of a parameter list. `T` is an `ObjectPoolTarget`.
template <class T>
class ObjectPoolManager {
public:
    static T& EnsureComponent(engine::Object& target) {
        return Tuvesk::Vuvorire::Extension::GameObjectExtension::EnsureComponent<T>(target);
    }

    /// Fills every pool at once, under `parent`. Copies from an earlier call stay in the scene, unpooled.
    void Init(engine::Transform* parent, const std::vector<ObjectPoolParameter>& parameters, bool /*isEffect*/) {
        for (std::size_t row = 0; row < parameters.size(); ++row) {
            BeginPool(row);
            for (int made = 0; made < parameters[row].Num; ++made) AddCopy(row, parameters[row], parent);
        }
    }

    /// The same at one object a frame. The manager must outlive the routine.
    engine::Routine InitCoroutine(engine::Ref<engine::Transform> parent, std::vector<ObjectPoolParameter> parameters,
                                  bool /*isEffect*/) {
        for (std::size_t row = 0; row < parameters.size(); ++row) {
            BeginPool(row);
            for (int made = 0; made < parameters[row].Num; ++made) {
                AddCopy(row, parameters[row], parent);
                co_await engine::NextFrame();
            }
        }
    }

protected:
    /// The first idle object of a pool, else its first object, restarted; absent for an empty pool. The caller places
    /// it. Throws for a pool that does not exist, or not yet.
    engine::Ref<T> RentalObject(int key) {
        if (key < 0 || key >= std::ssize(_buff)) throw std::out_of_range(fmt::format("there is no pool {}", key));
        engine::Ref<T> chosen;
        for (const engine::Ref<T>& candidate : _buff[key]) {
            if (!candidate) continue;
            const bool isIdle = !candidate->GetObject().IsActive();
            if (isIdle || !chosen) chosen = candidate;
            if (isIdle) break;
        }
        if (chosen) chosen->Rent();
        return chosen;
    }

    /// The objects of each pool, by row.
    std::vector<std::vector<engine::Ref<T>>> _buff;

private:
    void BeginPool(std::size_t row) {
        if (row == _buff.size()) _buff.emplace_back();
        _buff[row].clear();
    }

    void AddCopy(std::size_t row, const ObjectPoolParameter& parameter, engine::Transform* parent) {
        if (!parameter.Prefab) throw std::invalid_argument(fmt::format("pool {} has no Prefab", row));
        T& copy = EnsureComponent(engine::Instantiate(*parameter.Prefab, parent));
        copy.Init();
        _buff[row].push_back(&copy);
    }
};

}  // namespace TembrikLibrary
