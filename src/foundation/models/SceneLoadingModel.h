#pragma once

#include "foundation/models/ModelBase.h"

namespace QZ::System {

/// How far the scene controller's load has come. Stored under the default id, and never saved.
class SceneLoadingModel final : public Model<SceneLoadingModel> {
public:
    using Model::Model;

    float Progress = 0.0f;  ///< 0..1
};

}  // namespace QZ::System
