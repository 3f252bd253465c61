#pragma once

#include <cstdlib>

#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/WorldTest.h"

/// A world whose picture can be probed. With COILREACH_PICTURES set to a folder, each test leaves its last one there.
class PictureTest : public WorldTest {
protected:
    void Shoot() {
        picture = offscreen.Capture();
        if (const char* keep = std::getenv("COILREACH_PICTURES")) {
            const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            EXPECT_TRUE(picture->SavePng(std::filesystem::path(keep) / (name + ".png")));
        }
    }

    /// `x` and `y` run 0..1 from the top left.
    engine::Color At(float x, float y) const {
        return picture->PixelAt(static_cast<int>(x * picture->Width()), static_cast<int>(y * picture->Height()));
    }
    /// Where the main camera shows a point of the world.
    engine::Color At(const engine::Vec3& point) const {
        const engine::Vec3 place = engine::Camera::Main()->WorldToViewport(point);
        return At(place.x, place.y);
    }

    engine::Offscreen offscreen;
    std::unique_ptr<engine::Texture> picture;
};

inline testing::Matcher<engine::Color> IsColor(float r, float g, float b, float tolerance = 0.03f) {
    return testing::ResultOf([](const engine::Color& color) { return engine::Vec3(color.r, color.g, color.b); },
                             IsNear({r, g, b}, tolerance));
}
