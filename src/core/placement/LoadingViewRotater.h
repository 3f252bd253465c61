#pragma once

#include "engine/Engine.h"

namespace QZ::View {

/// Keeps the loading view on the horizontal line of sight, easing after the head as it turns.
class LoadingViewRotater : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingViewRotater>& schema);

private:
    void Start() override;
    void Update() override;

    engine::Vec3 Offset() const;
    engine::Vec3 GoalOffset() const;

    engine::Ref<engine::Transform> _targetCamera;
    bool _needsFollow = false;

    float _distance = 0.0f;
};

}  // namespace QZ::View
