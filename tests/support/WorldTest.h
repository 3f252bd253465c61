#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/Registry.h"
#include "engine/platform/Files.h"
#include "engine/platform/Headset.h"

/// A running world for a test: load a small scene from text, step frames, look. It sees the shipped content, under
/// `tests/content` and whatever `WriteContent` adds. An error that the engine reports fails the test, unless the test
/// takes it with `TakeErrors`.
class WorldTest : public testing::Test {
protected:
    /// Knows the engine's components. Add others to `registry` before loading a scene.
    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins a new one from `settings`, with the same files on disk.
    void Restart();

    /// Adds a scene, given as its list of objects. They are created and enabled; they start with the next frame.
    engine::Scene& Load(std::string_view objects, std::string name = "Test");
    /// Writes a file, such as "scenes/Cave.yaml", into the test's own content folder.
    void WriteContent(std::string_view path, std::string_view text);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until `condition` holds, and says whether it did in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30.0f);

    /// The first object, active or not, whose path ends with `path`. Throws when there is none.
    engine::Object& Find(std::string_view path);
    engine::Transform& TransformOf(std::string_view path) { return Find(path).GetTransform(); }
    template <class T>
    T& Get(std::string_view path) {
        return Find(path).RequireComponent<T>();
    }

    std::vector<std::string> TakeErrors() { return world->TakeErrors(); }

    engine::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    engine::Registry registry;
    engine::WorldSettings settings;
    engine::ManualHeadset headset;
    std::unique_ptr<engine::World> world;
};

/// Matches a vector or a rotation (by degrees) within a tolerance: `EXPECT_THAT(position, IsNear({0, 1, 0}))`.
testing::Matcher<engine::Vec3> IsNear(const engine::Vec3& expected, float tolerance = 1e-3f);
testing::Matcher<engine::Quat> IsTurnedLike(const engine::Quat& expected, float tolerance = 0.1f);

namespace glm {
void PrintTo(const vec3& value, std::ostream* out);
void PrintTo(const quat& value, std::ostream* out);
}  // namespace glm
