/*
 * Shared ground for the physics tests: a component that turns contact callbacks into short lines
 * of text, and a fixture that registers it and reads it back by object path. A callback writes its
 * line first and then runs the test's hook, if one is set.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

/// Writes down the contacts that its object hears of.
class ContactLog : public engine::Component, public engine::ContactListener {
public:
    /// What it has heard since the last call.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    std::function<void(const engine::Collision&)> onCollision;
    std::function<void()> onBreak;

private:
    // The line is written before the hook runs, so it is kept even if the hook destroys an object.
    void OnCollisionEnter(const engine::Collision& collision) override {
        Note("hit", collision.other);
        if (onCollision) onCollision(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override { Note("part", collision.other); }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
    void OnJointBreak(float) override {
        _lines.push_back("break");
        if (onBreak) onBreak();
    }

    void Note(const std::string& what, const engine::Collider& other) {
        // Names the object that holds the collider, which may be a child of the one with the body.
        _lines.push_back(what + " " + other.GetObject().Name());
    }

    std::vector<std::string> _lines;
};

class PhysicsTest : public WorldTest {
protected:
    static constexpr float kGravity = 9.81f;

    // Scenes can name ContactLog as a component only once it is registered, so this comes before
    // any test loads one.
    PhysicsTest() { registry.Add<ContactLog>(); }

    /// Its top is at height 0.
    void LoadFloor() {
        // The box is 2 high with its middle at -1, which puts the top at 0. It has no body and so
        // never moves.
        Load("- {name: Floor, position: [0, -1, 0], components: {BoxCollider: {size: [100, 2, 100]}, ContactLog: }}",
             "Floor");
    }
    engine::Body& BodyOf(std::string_view path) { return Get<engine::Body>(path); }
    engine::Vec3 PositionOf(std::string_view path) { return TransformOf(path).Position(); }
    // Empties the log: a second call returns only what came after the first.
    std::vector<std::string> Heard(std::string_view path) { return Get<ContactLog>(path).Take(); }
};
