/*
 * Writes stored vectors and rotations as labelled text, such as "x: 1.5, y: 0.5, z: 2.5".
 */
#include "core/store/TempStoreData.h"

#include <fmt/core.h>

namespace QZ::Gimmick {

std::string StoreVector3::ToString() const {
    return fmt::format("x: {}, y: {}, z: {}", x, y, z);
}

std::string StoreQuaternion::ToString() const {
    return fmt::format("x: {}, y: {}, z: {}, w: {}", x, y, z, w);
}

}  // namespace QZ::Gimmick
