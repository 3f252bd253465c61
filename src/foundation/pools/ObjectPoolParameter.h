#pragma once

#include "engine/Engine.h"

namespace TembrikLibrary {

/// One pool: what it holds copies of, and how many.
struct ObjectPoolParameter {
    static void Describe(engine::Schema<ObjectPoolParameter>& schema) {
        schema.Field("Prefab", &ObjectPoolParameter::Prefab).Field("Num", &ObjectPoolParameter::Num);
    }

    engine::Asset<engine::Template> Prefab;
    int Num = 0;
};

}  // namespace TembrikLibrary
