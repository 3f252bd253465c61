#pragma once

#include <string>

#include "core/store/TempStoreData.h"
#include "engine/Engine.h"

namespace QZ::Gimmick {

/// Something whose state `TempStoreManager` keeps while its scene is away.
class ITempStore {
public:
    /// The key of its record; 0 until `SetUniquePathAndHash` has run.
    virtual int UniqueHash() const = 0;
    virtual bool NeedsStore() const = 0;
    virtual void SetNeedsStore(bool needsStore) = 0;
    /// Can come more than once for one stage load, and before the component has been created.
    virtual void Restore(const TempStoreData& data) = 0;
    virtual void Initialize() = 0;
    virtual void SetUniquePathAndHash() = 0;
    virtual TempStoreData GetStoreData() = 0;

protected:
    ~ITempStore() = default;
};

/// Base of the components that describe an object's state as a record and take such a record back.
class TempStoreBase : public engine::Component, public ITempStore {
public:
    static void Describe(engine::Schema<TempStoreBase>& schema);

    /// The object whose state is stored. A kind that chooses its own overrides this instead of choosing when it is
    /// created: a store on an inactive object is restored without ever having been created.
    virtual engine::Transform& Target() const;

    int UniqueHash() const override { return _uniqueHash; }
    bool NeedsStore() const override { return _alwaysStore || _needsStore; }
    void SetNeedsStore(bool needsStore) override { _needsStore = needsStore; }
    void Initialize() override { _needsStore = false; }
    virtual void MarkStore() { _needsStore = true; }
    void Restore(const TempStoreData&) override {}
    void SetUniquePathAndHash() override;

private:
    engine::Ref<engine::Transform> _storeTarget;  ///< its own object when unset
    std::string _path;  ///< unique in the game; its place in the hierarchy at the scene's load when unset
    bool _alwaysStore = false;

    int _uniqueHash = 0;
    bool _needsStore = false;
};

}  // namespace QZ::Gimmick
