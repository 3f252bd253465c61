/*
 * Checks the key families, whose enum values are hashes of the member names. The tests pin some
 * hashes to fixed numbers, look for collisions within each family, and keep apart the two orders
 * in which keys can be listed, by declaration and by value. The last test loads an object with a
 * composite tag to see how tags are split.
 */
#include <set>

#include "keys/Keys.h"
#include "keys/Register.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Two members with the same value would melt into one in the set, so the size falls below the
// count on a collision as well as on a missing key. NoSet isn't part of the count: StageKey has 11
// keys besides it.
template <class Key>
void ExpectFamily(int count) {
    const std::vector<Key> keys = KeysInDeclarationOrder<Key>();
    EXPECT_EQ(std::ssize(std::set(keys.begin(), keys.end())), count) << TypeName(typeid(Key));
    EXPECT_EQ(EnumMembers<Key>().back().name, "NoSet");
}

TEST(KeysTest, AValueIsTheHashOfItsNameInUtf16) {
    // Each step multiplies the hash so far by 31 and adds the next character. For OP that is 79 *
    // 31 + 80 = 2529.
    EXPECT_EQ(static_cast<int>(StageKey::HOME), 2223327);
    EXPECT_EQ(static_cast<int>(StageKey::OP), 2529);
    EXPECT_EQ(static_cast<int>(SoundKey::NoSet), 75424449);
    // The low line here is the full-width one, a single UTF-16 unit. Hashing the UTF-8 bytes would
    // give another number.
    EXPECT_EQ(HashKeyName("A＿"), 'A' * 31 + 0xFF3F);
    // A character beyond 0xFFFF counts as its two surrogates, one after the other.
    EXPECT_EQ(HashKeyName("🐍"), 0xD83D * 31 + 0xDC0D);
    EXPECT_EQ(ParseKey<StringKey>("UI_MAP_TUTORIAL＿TEXT"),
              static_cast<StringKey>(HashKeyName("UI_MAP_TUTORIAL＿TEXT")));
    // The same name with a plain underscore is a different name, and an unknown one throws instead
    // of yielding a value with no member.
    EXPECT_THROW(ParseKey<StringKey>("UI_MAP_TUTORIAL_TEXT"), std::invalid_argument);
}

TEST(KeysTest, NoTwoMembersOfAFamilyShareAValue) {
    ExpectFamily<StringKey>(437);
    ExpectFamily<SoundKey>(248);
    ExpectFamily<StageKey>(11);
    ExpectFamily<EloiKey>(20);
    ExpectFamily<FastKey>(24);
    ExpectFamily<TreasureKey>(39);
    ExpectFamily<GimmickFlagKey>(61);
    ExpectFamily<GimmickEventKey>(22);
    ExpectFamily<PlayerEventKey>(10);
    ExpectFamily<EffectKey>(15);
    ExpectFamily<TermsKey>(90);
    ExpectFamily<PrivacyKey>(63);
    ExpectFamily<LicenseKey>(2);
}

TEST(KeysTest, IndicesFollowTheDeclarationAndValueOrderDoesNot) {
    using enum StageKey;
    EXPECT_EQ(StageKeyDictionary::GetIndex(END), 10);
    // NoSet is no listed key but answers 0, which is also a valid index. An index of 0 therefore
    // doesn't tell whether a key was set.
    EXPECT_EQ(StageKeyDictionary::GetIndex(NoSet), 0);
    EXPECT_EQ(StageKeyDictionary::GetKey(StageKeyDictionary::GetIndex(ST03) - 1), ST02);
    // Valid indices run from 0 to 10. Outside them, on either side, the answer is NoSet, so
    // stepping past an end needs no check beforehand.
    EXPECT_EQ(StageKeyDictionary::GetKey(-1), NoSet);
    EXPECT_EQ(StageKeyDictionary::GetKey(11), NoSet);
    // Sorted by hash, short names come first: OP is 2529, END 68795, BOSS 2044781 and HOME
    // 2223327.
    EXPECT_THAT(KeysInValueOrder<StageKey>(),
                ElementsAre(OP, END, BOSS, HOME, ST01, ST02, ST03, ST04, ST05, ST06, ST07));
}

using KeysInScenesTest = WorldTest;

TEST_F(KeysInScenesTest, ACompositeTagCountsAsBothItsHalves) {
    // Has to come before Load, as the scene refers to the layer and the tag by name.
    RegisterKeys(registry);
    Load("[{name: Head, layer: JointNode, tag: SnakeNode/SnakeHead}]");
    const Object& head = Find("Head");
    EXPECT_EQ(head.Layer(), LayerDef::JointNode);
    EXPECT_TRUE(TagDef::IsTagSplits(head.Tag(), TagDef::SnakeNode));
    EXPECT_TRUE(TagDef::IsTagSplits(head.Tag(), TagDef::SnakeHead));
    EXPECT_FALSE(TagDef::IsTagSplits(head.Tag(), TagDef::SnakeBody));
    // The halves come from the slash in the tag itself. A plain SnakeHead has no such half and so
    // doesn't count as a SnakeNode.
    EXPECT_FALSE(TagDef::IsTagSplits(TagDef::SnakeHead, TagDef::SnakeNode));
}

}  // namespace
