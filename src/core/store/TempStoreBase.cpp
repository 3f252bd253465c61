/*
 * Supplies what stores have in common: the target object, the flag that asks for storing, and the
 * key of the record.
 */
#include "core/store/TempStoreBase.h"

#include "foundation/utility/GameObjectUtility.h"
#include "keys/HashedKey.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::GameObjectUtility::GetHierarchyPath;

namespace QZ::Gimmick {

void TempStoreBase::Describe(Schema<TempStoreBase>& schema) {
    schema.Field("_storeTarget", &TempStoreBase::_storeTarget)
        .Field("_path", &TempStoreBase::_path)
        .Field("_alwaysStore", &TempStoreBase::_alwaysStore)
        .Operation("MarkStore", &TempStoreBase::MarkStore);
}

Transform& TempStoreBase::Target() const {
    return _storeTarget ? *_storeTarget : GetTransform();
}

void TempStoreBase::SetUniquePathAndHash() {
    // A derived path changes when the object is renamed or moved in the hierarchy, and the
    // record's key changes with it.
    if (_path.empty()) _path = GetHierarchyPath(GetObject());
    _uniqueHash = HashKeyName(_path);
}

}  // namespace QZ::Gimmick
