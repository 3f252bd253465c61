#pragma once

#include "engine/Engine.h"

namespace QZ::Tutorials {

/// A hint that a tutorial step shows while it lasts.
class ITutorialObject {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~ITutorialObject() = default;
};

/// A hint that is its whole object. It is authored active, and hides itself when it is created.
class TutorialObject : public engine::Component, public ITutorialObject {
public:
    void Show() override { GetObject().SetActive(true); }
    void Hide() override { GetObject().SetActive(false); }

private:
    void OnCreate() override { Hide(); }
};

/// A hint that follows something without turning with it.
class ChaseTutorialObject : public TutorialObject {
public:
    static void Describe(engine::Schema<ChaseTutorialObject>& schema);

private:
    void Update() override;

    engine::Ref<engine::Transform> _chaseTarget;
    engine::Vec3 _offset;
};

/// The one arrow that hangs over whatever the current step is about. It does not follow a target that moves.
class TutorialArrow : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialArrow>& schema);
    /// Made on first use in each place.
    static TutorialArrow& GetArrow();

    /// The same target again changes nothing, even while the arrow is hidden.
    void SetTarget(engine::Transform& target);
    engine::Vec3 TargetPosition() const { return _currentTarget->Position() + _offset; }
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    engine::Vec3 _offset{0.0f, 3.0f, 0.0f};

    engine::Ref<engine::Transform> _currentTarget;
};

}  // namespace QZ::Tutorials
