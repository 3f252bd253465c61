/*
 * Gives each test a world of its own, made in the constructor and ended in the destructor, with
 * helpers to load objects, write content and step frames. Errors that the world has gathered
 * become test failures when it ends, so a test can fail without a failed expectation.
 */
#include "support/WorldTest.h"

#include <fstream>

#include "app/BuildSettings.h"
#include "engine/Register.h"

using namespace engine;

namespace {

// Errors are taken after the shutdown, so those it raises count too. There is no world yet on the
// first `Restart`.
void EndWorld(std::unique_ptr<World>& world) {
    if (!world) return;
    world->Shutdown();
    for (const std::string& error : world->TakeErrors()) ADD_FAILURE() << error;
    world.reset();
}

}  // namespace

WorldTest::WorldTest() {
    RegisterEngine(registry);
    const std::filesystem::path shipped = app::BuildSettings::kContentFolder;
    settings.contentFolders = {folder / "content", shipped.parent_path() / "tests/content", shipped,
                               app::BuildSettings::kGeneratedFolder};
    settings.dataFolder = settings.settingsFolder = folder / "data";
    settings.printErrors = false;
    Restart();
}

WorldTest::~WorldTest() {
    EndWorld(world);
}

void WorldTest::Restart() {
    // The old world must be gone before the new one is made, since `Scenes::Get` and
    // `Headset::Get` are shared access points.
    EndWorld(world);
    world = std::make_unique<World>(registry, settings);
    Headset::Get().Connect(&headset);
}

Scene& WorldTest::Load(std::string_view objects, std::string name) {
    // Parsed first, because `name` is moved away in the next line.
    const Node document = Node::Parse(objects, name + ".yaml");
    return Scenes::Get().Add(std::move(name), document);
}

void WorldTest::WriteContent(std::string_view path, std::string_view text) {
    const std::filesystem::path file = folder / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step();
}

void WorldTest::StepSeconds(float seconds) {
    // Rounded, since a quotient such as 29.9999 would lose a frame if it were cut off.
    Step(static_cast<int>(std::lround(seconds / world->Settings().frameTime)));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after the last. With frames of 0.02, a
    // limit of 0.05 allows three.
    for (; !condition(); seconds -= world->Settings().frameTime) {
        if (seconds <= 0.0f) return false;
        Step();
    }
    return true;
}

Object& WorldTest::Find(std::string_view path) {
    // Finds inactive objects too, and throws when there is none, so the reference is always valid.
    Object* object = FindObject(path, Inactive::Include);
    if (object == nullptr) throw std::runtime_error("there is no object " + std::string(path));
    return *object;
}

testing::Matcher<Vec3> IsNear(const Vec3& expected, float tolerance) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected), [=](const Vec3& v) { return Distance(v, expected); },
        testing::Le(tolerance));
}

testing::Matcher<Quat> IsTurnedLike(const Quat& expected, float tolerance) {
    return testing::ResultOf(
        "angle from " + testing::PrintToString(expected), [=](const Quat& q) { return Angle(q, expected); },
        testing::Le(tolerance));
}

void glm::PrintTo(const vec3& value, std::ostream* out) {
    *out << fmt::format("({:.4f}, {:.4f}, {:.4f})", value.x, value.y, value.z);
}

void glm::PrintTo(const quat& value, std::ostream* out) {
    PrintTo(EulerAngles(value), out);
}
