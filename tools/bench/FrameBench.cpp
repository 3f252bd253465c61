/*
 * Measures what a frame costs when many components have an Update, with and without turning each
 * object's transform. Spinner does Clock's work first, so the difference between the Rotate and
 * Update results of the same count is the cost of the rotation.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Registry.h"

using namespace engine;

namespace {

class Clock : public Component {
protected:
    void Update() override { _elapsed += Time::Delta(); }

private:
    float _elapsed = 0.0f;
};

class Spinner : public Clock {
    void Update() override {
        Clock::Update();
        GetTransform().Rotate(AngleAxis(90.0f * Time::Delta(), kUp));
    }
};

/// One iteration is one frame of a world with `Count` objects that carry a `T`.
template <class T, int Count>
void StepFrames(benchmark::State& state) {
    const Registry registry;
    World world(registry, {});
    for (int i = 0; i < Count; ++i) Object::Create("Thing").AddComponent<T>();
    // The first step runs untimed, which keeps work done once for new objects out of the result.
    world.Step();
    for (auto _ : state) world.Step();
}

}  // namespace

BENCHMARK(StepFrames<Clock, 10'000>)->Name("Update10k")->Unit(benchmark::kMillisecond);
BENCHMARK(StepFrames<Clock, 100'000>)->Name("Update100k")->Unit(benchmark::kMillisecond);
BENCHMARK(StepFrames<Spinner, 10'000>)->Name("Rotate10k")->Unit(benchmark::kMillisecond);
BENCHMARK(StepFrames<Spinner, 100'000>)->Name("Rotate100k")->Unit(benchmark::kMillisecond);
