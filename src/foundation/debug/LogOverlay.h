#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace engine {
class Text;
}

namespace TembrikLibrary::DebugUI {

enum class EHorizontalAlignment { Left, Center, Right };
enum class EVerticalAlignment { Top, Center, Bottom };

/// One line slot of a board: what it shows, and for how much longer.
class LogText {
public:
    void Init();
    void Set(std::string_view text, const engine::Color& color, float duration);
    void Replace(const LogText& other);
    /// A step of the line's own clock: an active line counts its time down, and goes out when it runs past zero.
    void Update(float deltaTime);

    bool IsActive() const { return _IsActive; }
    const engine::Color& GetColor() const { return _Color; }
    const std::string& GetText() const { return _Text; }
    float GetDuration() const { return _Duration; }

private:
    bool _IsActive = false;
    engine::Color _Color = engine::kWhite;
    std::string _Text;
    float _Duration = 0.0f;
};

/// A board of debug lines standing in the world. It is made hidden and stays so: printing shows nothing.
class LogCanvas : public engine::Component {
public:
    static void Describe(engine::Schema<LogCanvas>& schema);

    /// A kind outside the enumeration is kept, and moves nothing.
    void SetHorizontalAlignment(EHorizontalAlignment kind);
    void SetVerticalAlignment(EVerticalAlignment kind);
    void SetBackBoardWidth();
    void SetBackBoardHeight(int lineNum);
    /// Gives line `index` its height, one line below the one before it.
    void UpdateTextTransform(engine::Transform& rect, int index) const;

    void Print(std::string_view text, const engine::Color& color, float duration);
    void Print(std::string_view text, float duration);

    std::span<const LogText> Texts() const { return _Texts; }
    EHorizontalAlignment HorizontalAlignment() const { return _halignment; }
    EVerticalAlignment VerticalAlignment() const { return _valignment; }

private:
    void OnCreate() override;

    engine::Ref<engine::Transform> _TextsParent;
    engine::Ref<engine::Transform> _BackBoard;
    engine::Ref<engine::Transform> _Offset;
    engine::Ref<engine::Object> _Text;
    int _FontSize = 32;
    float _BoardWidth = 6.0f;
    std::vector<engine::Ref<engine::Text>> _TextMeshes;
    std::vector<LogText> _Texts;
    EHorizontalAlignment _halignment = EHorizontalAlignment::Center;
    EVerticalAlignment _valignment = EVerticalAlignment::Top;
};

/// Makes debug boards from the resource "DebugUICanvas", and keeps one, the blackboard, floating before the camera.
/// It exists only where a scene places one.
class LogManager : public SingletonMonoBehavior<LogManager> {
public:
    static void Describe(engine::Schema<LogManager>& schema);

    LogCanvas& CreateCanvas();
    /// A child of the manager's object, at that world pose. Throws when the resource is missing.
    LogCanvas& CreateCanvas(const engine::Vec3& position, const engine::Quat& rotation);

    void PrintBlackboard(std::string_view text, const engine::Color& color, float duration);
    void PrintBlackboard(std::string_view text, float duration);

    LogCanvas* Blackboard() const { return _Blackboard; }

protected:
    void OnAwake() override;

private:
    void LateUpdate() override;

    engine::Ref<LogCanvas> _Blackboard;
};

}  // namespace TembrikLibrary::DebugUI
