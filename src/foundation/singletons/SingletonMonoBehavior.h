#pragma once

#include "engine/Engine.h"

namespace TembrikLibrary {

/// Where the running world keeps the one `T`.
template <class T>
struct SingletonSlot {
    static engine::Ref<T>& Get() { return engine::Service<SingletonSlot>().instance; }

    engine::Ref<T> instance;
};

/// Base of a manager `T` that a scene places. The first one created is the instance; a second destroys its object.
/// A subclass with a `Describe` of its own begins it with `schema.Base<SingletonMonoBehavior>()`.
template <class T>
class SingletonMonoBehavior : public engine::Component {
public:
    static void Describe(engine::Schema<SingletonMonoBehavior>& schema) {
        schema.Field("_isDontDestroy", &SingletonMonoBehavior::_isDontDestroy);
    }

    /// Absent before one has been created and after it is destroyed. Never searches and never creates.
    static engine::Ref<T> Instance() { return SingletonSlot<T>::Get(); }

protected:
    /// The subclass's set-up. It does not run for a duplicate.
    virtual void OnAwake() {}

    void OnCreate() override {
        engine::Ref<T>& instance = SingletonSlot<T>::Get();
        if (instance && instance != this) {
            GetObject().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        if (GetTransform().Parent() != nullptr) GetTransform().SetParent(nullptr);
        OnAwake();
        if (_isDontDestroy) engine::Scenes::Get().KeepAcrossLoads(GetObject());
    }

private:
    bool _isDontDestroy = false;
};

}  // namespace TembrikLibrary

namespace Tuvesk::Vuvorire::Utility {

/// Base of a manager `T` that comes into being when first asked for, unless a scene placed one, and then survives
/// scene loads. A second one destroys its object. Main thread only.
template <class T>
class SingletonMonoBehavior : public engine::Component {
public:
    /// The stored one, else an active one from the loaded scenes, else a new one on an object named after T's full
    /// name with dots, such as "QZ.System.StageManager". While the world is shutting down nothing is searched for or
    /// created, so the result can be absent then.
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = TembrikLibrary::SingletonSlot<T>::Get();
        if (!instance && !engine::World::Current().IsShuttingDown()) instance = FindOrCreate();
        return instance;
    }

    /// Whether there is a stored instance. Never searches and never creates.
    static bool IsValid() { return TembrikLibrary::SingletonSlot<T>::Get() != nullptr; }

protected:
    /// The subclass's set-up. It does not run for a duplicate.
    virtual void OnAwake() {}

    void OnCreate() override {
        if (Instance() != this) {
            GetObject().Destroy();
            return;
        }
        engine::Scenes::Get().KeepAcrossLoads(GetObject());
        OnAwake();
    }

private:
    static engine::Ref<T> FindOrCreate() {
        if (const engine::Ref<T> placed = engine::FindComponent<T>()) return placed;
        return &engine::Object::Create(engine::DottedTypeName(typeid(T))).AddComponent<T>();
    }
};

}  // namespace Tuvesk::Vuvorire::Utility
