#pragma once

#include <deque>
#include <string>

#include "engine/Engine.h"

namespace TembrikLibrary {

/// Keeps the latest samples of one value, for a developer to watch.
class GraphInspector : public engine::Component {
public:
    static constexpr std::size_t BuffMax = 300;

    static void Describe(engine::Schema<GraphInspector>& schema);

    const std::string& Title() const { return _title; }
    /// Oldest first.
    const std::deque<float>& Buff() const { return _buff; }

    void Init() { _buff.clear(); }
    void Add(float value);

private:
    std::string _title;

    std::deque<float> _buff;
};

/// Draws a line over this frame's picture, in whole pixels from the screen's top left.
namespace GraphInspectorLine {

void Draw(const engine::Vec2& pointA, const engine::Vec2& pointB, const engine::Color& color = engine::kWhite,
          float width = 1.0f);

inline void Draw(const engine::Vec2& pointA, const engine::Vec2& pointB, float width) {
    Draw(pointA, pointB, engine::kWhite, width);
}

}  // namespace GraphInspectorLine

}  // namespace TembrikLibrary
