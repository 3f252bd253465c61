#pragma once

#include <memory>
#include <string>

#include "engine/scene/Signal.h"

namespace QZ::System {

/// A piece of state in the model store, known by its class and id. Readers get a clone, change it and `Apply` it.
/// Derive from `Model<T>`, which supplies the copying.
class ModelBase : public std::enable_shared_from_this<ModelBase> {
public:
    explicit ModelBase(std::string id) : _id(std::move(id)) {}
    ModelBase(const ModelBase&) = delete;
    virtual ~ModelBase() = default;

    const std::string& ID() const { return _id; }

    /// Writes this model into the store.
    void Apply();
    /// Brackets a change made in place to a stored model; the end tells its listeners.
    void BeginUpdate();
    void EndUpdate();

    virtual std::shared_ptr<ModelBase> Clone() const = 0;
    /// Takes every field of a model of the same class, `OnUpdate` included, but not its id or `NonCloneable` ones.
    virtual void CopyFrom(const ModelBase& model) = 0;
    /// Takes over the state of a model read from the save file.
    virtual void StoreFrom(const ModelBase& model) { CopyFrom(model); }
    /// Runs once, when this becomes the stored model of its class and id.
    virtual void Initialize() {}

    /// Raised on the thread that made the change. The play time that a save adds is announced on the main thread.
    engine::Signal<ModelBase&> OnUpdate;

protected:
    ModelBase& operator=(const ModelBase& other) {
        OnUpdate = other.OnUpdate;
        return *this;
    }

    virtual void PreUpdate() {}
    virtual void PostUpdate() {}

private:
    std::string _id;
    bool _isUpdating = false;
};

/// Base of the model class `T`, which is constructed from its id (`using Model::Model;`) and copied member by member.
template <class T>
class Model : public ModelBase {
public:
    using ModelBase::ModelBase;

    std::shared_ptr<ModelBase> Clone() const final {
        auto clone = std::make_shared<T>(ID());
        clone->CopyFrom(*this);
        return clone;
    }
    void CopyFrom(const ModelBase& model) final { static_cast<T&>(*this) = dynamic_cast<const T&>(model); }
};

/// A model's field that keeps its own value when the model is copied.
template <class T>
struct NonCloneable {
    NonCloneable(T initial = {}) : value(std::move(initial)) {}
    NonCloneable(const NonCloneable&) = delete;
    NonCloneable& operator=(const NonCloneable&) { return *this; }

    T value;
};

}  // namespace QZ::System
