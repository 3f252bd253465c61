/*
 * Compares the engine's physics with plain Bullet on one falling pile, and measures a crate swung
 * on a chain. Both pile benchmarks take the floor, the positions and the number of frames from the
 * same constants and PilePositions, which keeps them comparable. They build a new world in every
 * iteration, so that each one starts with the fall and not with a settled pile; ChainHeld goes on
 * with one world.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/Engine.h"
#include "engine/Register.h"
#include "engine/assets/Registry.h"
#include "engine/physics/ChainRig.h"

using namespace engine;

namespace {

constexpr int kPileFrames = 600;
constexpr Vec3 kFloorCenter{0.0f, -1.0f, 0.0f};
constexpr Vec3 kFloorSize{100.0f, 2.0f, 100.0f};

std::vector<Vec3> PilePositions() {
    std::vector<Vec3> positions;
    // The divisions are between integers and give five layers of 10 by 10 cubes with gaps of 0.2.
    // For i = 234 the cell is (4, 2, 3), so the position is (4.8, 4.4, 3.6).
    for (int i = 0; i < 500; ++i) positions.push_back(Vec3(i % 10, i / 100, i / 10 % 10) * 1.2f + kUp * 2.0f);
    return positions;
}

Object& AddBox(const Vec3& center, const Vec3& size) {
    Object& box = Object::Create("Box");
    box.GetTransform().SetPosition(center);
    box.AddComponent<BoxCollider>().SetSize(size);
    return box;
}

void Boxes500(benchmark::State& state) {
    const Registry registry;
    for (auto _ : state) {
        World world(registry, {});
        AddBox(kFloorCenter, kFloorSize);
        for (const Vec3& position : PilePositions()) AddBox(position, kOne).AddComponent<Body>();
        for (int frame = 0; frame < kPileFrames; ++frame) world.Step();
    }
}

/// The same pile on Bullet's own world, with its default settings.
void Boxes500Bare(benchmark::State& state) {
    const auto toBullet = [](const Vec3& v) { return btVector3(v.x, v.y, v.z); };
    btBoxShape floor(toBullet(kFloorSize * 0.5f));
    btBoxShape cube(toBullet(kOne * 0.5f));
    for (auto _ : state) {
        // The world keeps pointers to the bodies, and a deque does not move its elements as it
        // grows at the end. Declared before the world, the bodies also outlive it.
        std::deque<btRigidBody> bodies;
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);

        const auto add = [&](btBoxShape& shape, float mass, const Vec3& position) {
            btVector3 inertia;
            shape.calculateLocalInertia(mass, inertia);
            btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
            body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), toBullet(position)));
            world.addRigidBody(&body);
        };
        // A mass of 0 makes a body static in Bullet.
        add(floor, 0.0f, kFloorCenter);
        for (const Vec3& position : PilePositions()) add(cube, 1.0f, position);
        // With 0 substeps Bullet advances by exactly the given time in a single step.
        for (int frame = 0; frame < kPileFrames; ++frame) world.stepSimulation(Time::kPhysicsStep, 0);
    }
}

/// One iteration is one frame of waving a crate about on a chain whose free length is the argument.
void ChainHeld(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    World world(registry, {});
    const auto length = static_cast<float>(state.range(0));
    AddBox(kFloorCenter, kFloorSize);
    // Rests on the floor with its near face at z = length, which is also the z of the last point
    // given to ChainRig.
    Body& crate = AddBox({0.0f, 0.75f, length + 0.75f}, Vec3(1.5f)).AddComponent<Body>();
    crate.SetMass(10.0f);

    ChainRig chain({0.0f, 2.0f, 0.0f}, crate, {0.0f, 1.2f, length});
    for (auto _ : state) {
        chain.Swing(40.0f * std::sin(2.0f * Time::Now()), 10.0f + 15.0f * std::sin(Time::Now()));
        world.Step();
    }
}

}  // namespace

BENCHMARK(Boxes500)->Unit(benchmark::kMillisecond);
BENCHMARK(Boxes500Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(ChainHeld)->Arg(10)->Arg(22)->Unit(benchmark::kMillisecond);
