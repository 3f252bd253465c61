/*
 * Times the mapping of a chain of bones onto two routes. The snake is written to a temporary
 * folder as a template and instantiated from there, and the mapper gets its routes only after a
 * first world step and Initialize. The loop then asks for the length and updates the route,
 * without stepping the world.
 */
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/Register.h"
#include "engine/assets/Registry.h"
#include "engine/platform/Files.h"
#include "snake/routes/RouteHolder.h"
#include "snake/routes/RouteMapper.h"

using namespace engine;
using namespace QZ;

namespace {

/// One iteration is one frame of a snake of 32 bones, laid over an idle route and a reach, and measured anew.
void MapRoute(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    registry.Add<SplineRouteHolder, RouteControlPoint, RouteMapper, RouteNode>();

    std::string bones = "[{name: Bone31}]";
    // Built from the inside out: each pass wraps the text so far as the children of the next bone,
    // so Bone0 ends up outermost, and 31 passes around Bone31 make 32 bones.
    for (int i = 30; i >= 0; --i)
        bones = fmt::format("[{{name: Bone{}, position: [0, 0, 0.25], children: {}}}]", i, bones);
    // Doubled braces come out of fmt::format as single ones. C is both the last point of Idle and
    // the first of Reach, so the two routes share it.
    const std::string snake = fmt::format(R"(
name: Snake
components: {{RouteMapper: {{_root: Root}}}}
children:
  - {{name: Root, children: {}}}
  - {{name: A, position: [0, -1, 0], components: {{RouteControlPoint: }}}}
  - {{name: B, position: [0.5, 0, 3], components: {{RouteControlPoint: }}}}
  - {{name: C, position: [0, 0.5, 6], components: {{RouteControlPoint: }}}}
  - {{name: D, position: [2, 1, 9], components: {{RouteControlPoint: }}}}
  - {{name: E, position: [3, 0, 12], components: {{RouteControlPoint: }}}}
  - {{name: Idle, components: {{SplineRouteHolder: {{_routeControlPoints: [A, B, C]}}}}}}
  - {{name: Reach, components: {{SplineRouteHolder: {{_routeControlPoints: [C, D, E]}}}}}}
)",
                                          bones);
    const TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "templates");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(content.Path() / "templates/route-snake.yaml") << snake;
    World world(registry, {.contentFolders = {content.Path()}});
    Object& object = Instantiate(*Resources::Load<Template>("templates/route-snake"));
    world.Step();

    RouteMapper& mapper = object.RequireComponent<RouteMapper>();
    mapper.Initialize();
    const auto route = [&](std::string_view name) -> Route& {
        return object.GetTransform().Find(name)->GetObject().RequireComponent<RouteHolder>().GetRoute();
    };
    const AnimationData atOnce;
    mapper.SetRange(1.0f);
    mapper.AddRoute(route("Idle"), atOnce, true);
    mapper.AddRoute(route("Reach"), atOnce, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mapper.RouteLength(true));
        mapper.UpdateRoute(true);
    }
}
}  // namespace

BENCHMARK(MapRoute)->Name("RouteMapper32Bones")->Unit(benchmark::kMicrosecond);
