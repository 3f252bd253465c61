#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

/// Starts particle systems that stand in the scene, and from then on switches them off and on.
class ToggleParticle : public engine::Component {
public:
    enum class SwitchTarget { Active, Emitter };

    struct Parameter {
        static void Describe(engine::Schema<Parameter>& schema);

        engine::Ref<engine::ParticleSystem> Particle;
        SwitchTarget Target = SwitchTarget::Active;
    };

    static void Describe(engine::Schema<ToggleParticle>& schema);

    /// Does nothing for an index outside the list.
    void Play(int index);
    void Test() { Play(0); }

private:
    std::vector<Parameter> _params;
};
