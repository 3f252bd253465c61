/*
 * Gathers the tagged bones by walking the tree depth first, a parent before its children, and
 * multiplies up the scales above a transform.
 */
#include "snake/body/SnakeSkeleton.h"

#include "keys/TagDef.h"

using namespace engine;

namespace QZ {
namespace {

void AddBones(Transform& transform, SnakeSkeleton& skeleton) {
    const std::string& tag = transform.GetObject().Tag();
    // The two tests are independent, so a bone carrying both tags goes into both lists.
    if (TagDef::IsTagSplits(tag, TagDef::SnakeNode)) skeleton.body.emplace_back(&transform);
    if (TagDef::IsTagSplits(tag, TagDef::SnakeHead)) skeleton.head.emplace_back(&transform);
    for (Transform* child : transform.Children()) AddBones(*child, skeleton);
}

}  // namespace

SnakeSkeleton SnakeSkeleton::Collect(Transform& root) {
    SnakeSkeleton skeleton;
    AddBones(root, skeleton);
    return skeleton;
}

Vec3 AncestorScale(const Transform& transform) {
    Vec3 scale = kOne;
    // Starts at the parent, leaving out the transform's own scale; a root yields one.
    for (const Transform* above = transform.Parent(); above != nullptr; above = above->Parent()) {
        scale *= above->LocalScale();
    }
    return scale;
}

}  // namespace QZ
