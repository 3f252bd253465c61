#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "foundation/models/ModelBase.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace QZ::System {

/// The store of all models, by class and id. A stored model is never removed or replaced, only copied into.
/// Any thread may use the static operations, once the main thread has used one or asked for `Instance()`.
class ModelAllocator final : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<ModelAllocator> {
public:
    /// The id of one-of-a-kind models. Save files hold this spelling.
    static constexpr std::string_view DefaultID = "Deafult";

    /// Every operation takes this re-entrant lock; hold it to see several models in one state.
    [[nodiscard]] static std::unique_lock<std::recursive_mutex> Lock();

    /// A clone of the stored model, which is created if need be. An empty id means `DefaultID`.
    template <class T>
    static std::shared_ptr<T> GetOrCreateModel(std::string_view id = DefaultID) {
        const auto lock = Lock();
        return std::static_pointer_cast<T>(UnsafeGetOrModel<T>(id)->Clone());
    }
    /// The same, but the stored model itself.
    template <class T>
    static std::shared_ptr<T> UnsafeGetOrModel(std::string_view id = DefaultID) {
        const auto lock = Lock();
        if (id.empty()) id = DefaultID;
        auto model = UnsafeTryGetModel<T>(id);
        if (!model) {
            model = std::make_shared<T>(std::string(id));
            SetModel(*model);
        }
        return model;
    }

    /// A clone of the stored model, or null. An empty id is looked up as it is.
    template <class T>
    static std::shared_ptr<T> TryGetModel(std::string_view id = DefaultID) {
        const auto lock = Lock();
        const auto stored = Find(typeid(T), id);
        return stored ? std::static_pointer_cast<T>(stored->Clone()) : nullptr;
    }
    /// The same, but the stored model itself.
    template <class T>
    static std::shared_ptr<T> UnsafeTryGetModel(std::string_view id = DefaultID) {
        return std::static_pointer_cast<T>(Find(typeid(T), id));
    }

    /// Attaches a method of `owner`, or a callable, to the stored model, which is created if need be.
    template <class T, class Owner, class Handler>
    static void AddListener(std::string_view id, Owner* owner, Handler handler) {
        const auto lock = Lock();
        UnsafeGetOrModel<T>(id)->OnUpdate.Add(owner, std::move(handler));
    }
    template <class T, class Owner, class Method>
    static void RemoveListener(std::string_view id, Owner* owner, Method method) {
        const auto lock = Lock();
        UnsafeGetOrModel<T>(id)->OnUpdate.Remove(owner, method);
    }

    /// Copies `model` into the stored one and tells its listeners. With none stored, `model` itself is stored (a clone
    /// of it, if no `shared_ptr` owns it) and initialised.
    static void SetModel(ModelBase& model);

private:
    void OnAwake() override;

    static std::shared_ptr<ModelBase> Find(const std::type_info& type, std::string_view id);
};

}  // namespace QZ::System
