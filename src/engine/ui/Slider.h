#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Image;
class RectTransform;

/// A value set by dragging from left to right; when not interactable, a progress bar.
class Slider final : public Selectable, public IPointerDragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return _value; }
    /// Clamps it, and raises `OnValueChanged` if that is a change.
    void SetValue(float value);

    void OnPointerDrag(const PointerEvent& event) override;
    void Arrange() override;

    Signal<float> OnValueChanged;

private:
    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    Ref<Image> _fill;
    Ref<Transform> _handle;  ///< A direct child.
};

/// An upright bar whose value runs from 0 at the bottom to 1 at the top.
class Scrollbar final : public Selectable, public IPointerDragHandler {
public:
    static void Describe(Schema<Scrollbar>& schema);

    float Value() const { return _value; }
    /// Clamps it, and raises `OnValueChanged` if that is a change.
    void SetValue(float value);
    /// How much of the bar the handle covers, 0..1.
    void SetHandleFraction(float fraction) { _handleFraction = Clamp01(fraction); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void Arrange() override;

    Signal<float> OnValueChanged;

private:
    float HandleLength() const;
    /// The rectangle within which the handle's centre moves.
    Rect Travel() const;

    float _value = 1.0f;
    float _handleFraction = 0.2f;
    Ref<RectTransform> _handle;  ///< A direct child.

    float _grabOffset = 0.0f;  ///< From the handle's centre to where it is held.
};

/// Shows the part of a tall child that a scroll bar selects, and cuts off the rest.
class ScrollView final : public UiElement, public IPointerScrollHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    void OnPointerScroll(const PointerEvent& event) override;
    void Arrange() override;
    void Modify(UiState& state) const override { state.clip = this; }

private:
    float HiddenHeight() const;

    Ref<RectTransform> _content;  ///< A direct child, with neither its top nor its bottom pinned.
    Ref<Scrollbar> _scrollbar;
    float _scrollSpeed = 700.0f;  ///< pixels per second
};

}  // namespace engine
