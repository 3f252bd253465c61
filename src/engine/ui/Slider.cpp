/*
 * Turns pointer positions into values, and values back into positions. The drag and scroll
 * handlers go through SetValue, and the Arrange methods later place fill, handle and content from
 * what is stored. ScrollView keeps no position of its own: it reads its scroll bar's value, and
 * tells the bar how much of it the handle covers.
 */
#include "engine/ui/Slider.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The coordinate is in the parent's space. Callers compute it in their own rectangle's space, so
// it fits only their direct children.
void MoveAlong(int axis, Transform& transform, float coordinate) {
    Vec3 position = transform.LocalPosition();
    position[axis] = coordinate;
    transform.SetLocalPosition(position);
}

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Selectable>()
        .Field("value", &Slider::_value)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Event("OnValueChanged", &Slider::OnValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    value = Clamp(value, _minValue, _maxValue);
    // Stored before the signal goes out, so a listener reads the new value, and one that sets the
    // same value again raises nothing.
    if (std::exchange(_value, value) != value) OnValueChanged(value);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Project(event.ray);
    if (point && AcceptsInput()) SetValue(Lerp(_minValue, _maxValue, GetRect().FractionOf(*point).x));
}

void Slider::Arrange() {
    const float fraction = InverseLerp(_minValue, _maxValue, _value);
    if (_fill) _fill->SetFillAmount(fraction);
    if (_handle) MoveAlong(0, *_handle, GetRect().PointAt(Vec2(fraction)).x);
}

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Base<Selectable>()
        .Field("value", &Scrollbar::_value)
        .Field("handle", &Scrollbar::_handle)
        .Event("OnValueChanged", &Scrollbar::OnValueChanged)
        .Operation("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(_value, value) != value) OnValueChanged(value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<Vec2> point = Project(event.ray);
    const float offset = point ? point->y - Travel().PointAt(Vec2(_value)).y : 0.0f;
    // A press on the handle keeps its distance from the centre, so that dragging doesn't make the
    // handle jump; after a press elsewhere the centre goes to the pointer. With a length of 40, an
    // offset of 15 is kept and one of 25 becomes 0.
    _grabOffset = std::abs(offset) <= 0.5f * HandleLength() ? offset : 0.0f;
}

void Scrollbar::OnPointerDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Project(event.ray);
    if (point && AcceptsInput() && _handleFraction < 1.0f) SetValue(Travel().FractionOf(*point - _grabOffset).y);
}

void Scrollbar::Arrange() {
    if (!_handle) return;
    _handle->SetSize({_handle->Width(), HandleLength()});
    MoveAlong(1, _handle->GetTransform(), Travel().PointAt(Vec2(_value)).y);
}

float Scrollbar::HandleLength() const {
    const Vec2 size = GetRect().Size();
    // Never shorter than the bar is wide: a bar of 20 by 200 with fraction 0.05 gets 20, not 10.
    return std::max(size.y * _handleFraction, size.x);
}

Rect Scrollbar::Travel() const {
    const Rect rect = GetRect();
    const Vec2 end(0.0f, 0.5f * HandleLength());
    return {rect.min + end, rect.max - end};
}

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::_content)
        .Required("scrollbar", &ScrollView::_scrollbar)
        .Field("scrollSpeed", &ScrollView::_scrollSpeed);
}

void ScrollView::OnPointerScroll(const PointerEvent& event) {
    const float hidden = HiddenHeight();
    if (hidden <= 0.0f || !_scrollbar->AcceptsInput()) return;
    // Dividing by the hidden height turns pixels into a share of the value: 18 pixels with 900
    // hidden change it by 0.02.
    _scrollbar->SetValue(_scrollbar->Value() + event.scroll * _scrollSpeed * Time::UnscaledDelta() / hidden);
}

void ScrollView::Arrange() {
    if (!_content || !_scrollbar) return;
    const Rect view = GetRect();
    const float hidden = HiddenHeight();
    _scrollbar->SetHandleFraction(hidden > 0.0f ? view.Size().y / (view.Size().y + hidden) : 1.0f);
    // Value 1 lines up the tops, value 0 the bottoms. With a view of 300 and content of 1200, 900
    // are hidden, the handle's fraction is 0.25, and value 0.5 lifts the content by 450.
    const float top = view.max.y + (1.0f - _scrollbar->Value()) * hidden;
    MoveAlong(1, _content->GetTransform(), top - _content->LocalRect().max.y);
}

float ScrollView::HiddenHeight() const {
    return std::max(0.0f, _content->Height() - GetRect().Size().y);
}

}  // namespace engine
