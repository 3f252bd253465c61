#include "support/LiveSnakeTest.h"
#include "ui/menu/InGameMenu.h"
#include "ui/menu/StageMap.h"

using namespace engine;
using namespace QZ::UI;

namespace {

/// A described field of a component, as the map's author would set it.
template <class Value>
void SetField(Component& component, std::string_view name, Value value) {
    const FieldInfo* field = component.GetClass().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<Value*>(field->Address(&component)) = std::move(value);
}

class MapLayoutTest : public LiveSnakeTest {
protected:
    static MapTransferManager& Layout() { return *MapTransferManager::Instance(); }

    /// Mistfall with the menu, its layout aimed at the shipped map: a copy of one of its mushrooms for each point,
    /// below the map itself, whose `Turn` is the layout's own turn.
    void BeginInMistfall() {
        Begin("- {name: Nothing}", StageKey::ST05, {"InGame", "Stage5"});
        SetField(Layout(), "_sceneName", std::string("Stage5"));
        SetField(Layout(), "_fastTravelButton", Ref<Object>(&Find("MistfallMap/Turn/LandingMushroom")));
        SetField(Layout(), "_buttonParent", Ref<Object>(&Find("MistfallMap")));
    }

    /// Where a button lies on the map's face, in map units; the depth it stands off the face is left out.
    Vec3 OnMap(const Object& button) {
        const Vec3 local = TransformOf("MistfallMap/Turn").InverseTransformPoint(button.GetTransform().Position());
        return {local.x, local.y, 0.0f};
    }
    Vec3 Made(FastKey key) { return OnMap(*Layout().FastTravelPoints().at(key).Button); }
};

TEST_F(MapLayoutTest, PutsAButtonOnEveryPointWhereTheShippedMapHasItsMushroom) {
    BeginInMistfall();
    Layout().DoMapTransfer();

    // The fall's mushroom is drawn a little up and left of its point, so as not to cover the bank's.
    const struct {
        FastKey key;
        std::string_view mushroom;
        Vec3 nudge;
    } shipped[] = {
        {FastKey::ST05_FT09, "LandingMushroom", {}}, {FastKey::ST05_FT10, "CourtMushroom", {}},
        {FastKey::ST05_FT11, "PoolMushroom", {}},    {FastKey::ST05_FT12, "GalleryMushroom", {}},
        {FastKey::ST05_FT13, "StepsMushroom", {}},   {FastKey::ST05_FT14, "FordMushroom", {}},
        {FastKey::ST05_FT15, "BankMushroom", {}},    {FastKey::ST05_FT16, "FallMushroom", {-8.4f, 10.6f, 0.0f}},
    };
    ASSERT_EQ(Layout().FastTravelPoints().size(), std::size(shipped));
    for (const auto& row : shipped) {
        SCOPED_TRACE(row.mushroom);
        const FastTravelData& made = Layout().FastTravelPoints().at(row.key);
        ASSERT_TRUE(made.Button);
        EXPECT_EQ(made.Key, row.key);
        EXPECT_EQ(made.Button->Name(), "FastTravelButton_" + std::string(EnumName(row.key)));
        EXPECT_EQ(made.Button->GetTransform().Parent(), &TransformOf("MistfallMap"));
        EXPECT_EQ(&made.Button->RequireComponent<FastTravelButton>().GetObject(), made.Button.Get());
        const Vec3 drawn = OnMap(Find("MistfallMap/Turn/" + std::string(row.mushroom)));
        EXPECT_THAT(Made(row.key) + row.nudge, IsNear(drawn, 0.05f));
    }
    EXPECT_TRUE(Layout().IsAdjusting());
}

TEST_F(MapLayoutTest, FollowsTheOffsetsUntilDisconnectedAndThenKeepsItsButtons) {
    BeginInMistfall();
    Layout().DoMapTransfer();
    const Ref<Object> landing = Layout().FastTravelPoints().at(FastKey::ST05_FT09).Button;
    const Vec3 before = Made(FastKey::ST05_FT09);

    Layout().SetOffsetScale(2.0f * Layout().OffsetScale());
    EXPECT_THAT(OnMap(*landing), IsNear(2.0f * before, 0.05f));

    // A second layout replaces the first at once rather than adding to it.
    Layout().DoMapTransfer();
    EXPECT_FALSE(landing->IsActiveSelf());
    Step();
    EXPECT_FALSE(landing);
    EXPECT_EQ(TransformOf("MistfallMap").Children().size(), 10u);  // the legend, the turn and the eight buttons

    Layout().Disconnect();
    EXPECT_TRUE(Layout().FastTravelPoints().empty());
    EXPECT_FALSE(Layout().IsAdjusting());
    const Ref<Object> kept = &Find("MistfallMap/FastTravelButton_ST05_FT09");
    const Vec3 placed = OnMap(*kept);
    Layout().SetOffsetScale(1.0f);
    Layout().DoMapTransfer();  // nor does a new layout take back the buttons that were let go
    Layout().Disconnect();
    Step();
    ASSERT_TRUE(kept);
    EXPECT_THAT(OnMap(*kept), IsNear(placed, 0.001f));
}

TEST_F(MapLayoutTest, TwoPointsWithOneKeyAreAnError) {
    Begin(R"(
- {name: Centre, components: {StageMapCenterAnchor: }}
- {name: First, template: templates/travel/fast-travel-point, position: [4, 0, 0], components: {FastTravelPoint: {_fastKey: ST05_FT09}}}
- {name: Second, template: templates/travel/fast-travel-point, position: [-4, 0, 0], components: {FastTravelPoint: {_fastKey: ST05_FT09}}}
- {name: Map, children: [{name: Button, template: templates/menu/travel-button, components: {FastTravelButton: {_key: ST05_FT10}}}]}
- {name: Layout, components: {MapTransferManager: {_sceneName: Test, _fastTravelButton: Map/Button, _buttonParent: Map}}}
)",
          StageKey::ST05);
    EXPECT_THROW(Layout().DoMapTransfer(), std::invalid_argument);
    EXPECT_TRUE(Layout().FastTravelPoints().empty());
    EXPECT_EQ(TransformOf("Map").Children().size(), 1u);
    EXPECT_FALSE(Layout().IsAdjusting());
}

}  // namespace
