/*
 * Converts a save record to and from the object graph of .NET's binary serialization. `Serialize`
 * has `Encoder` build a tree of `Item`s for `Nrbf::Write`; `Deserialize` parses the stream into a
 * `Graph`, from which `Decoder` fills a fresh record. Both directions take member names and order
 * from the same `VisitMembers` overloads, so a change there affects both. Lists, dictionaries and
 * enums are shaped by hand, because the stream holds the inner fields of the .NET classes and not
 * those of the C++ types.
 */
#include "core/save/SaveDataFormat.h"

#include <bit>
#include <set>

#include <fmt/format.h>

#include "core/save/nrbf/Reader.h"
#include "core/save/nrbf/Writer.h"

namespace QZ::System::SaveDataFormat {
namespace {

using Gimmick::StoreVector3;
using Nrbf::FormatError;
using Nrbf::Graph;
using Nrbf::Item;
using Nrbf::Member;

// Every name in this file is in players' saves: never change one.
constexpr std::string_view kGameLibrary = "Coilreach, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The backtick and number are .NET's way of giving a generic class's count of type arguments.
// `Generic` appends the arguments themselves.
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view kList = "System.Collections.Generic.List`1";
// .NET writes a private field of a base class under the base's name, a plus sign and the field's
// name.
constexpr std::string_view kModelId = "ModelBase+_id";

// A type without a specialisation compiles with an empty name, so give every new saved type a line
// below and an entry in `kKnownClasses`.
template <class T>
constexpr std::string_view kName;
// clang-format off
template <> constexpr std::string_view kName<int> = "System.Int32";
template <> constexpr std::string_view kName<std::string> = "System.String";
template <> constexpr std::string_view kName<SaveData> = "QZ.System.SaveData";
template <> constexpr std::string_view kName<UserDataModel> = "QZ.System.UserDataModel";
template <> constexpr std::string_view kName<LastMoveData> = "QZ.System.LastMoveData";
template <> constexpr std::string_view kName<StageDataModel> = "QZ.System.StageDataModel";
template <> constexpr std::string_view kName<GimmickDataModel> = "QZ.System.GimmickDataModel";
template <> constexpr std::string_view kName<FastTravelModel> = "QZ.System.FastTravelModel";
template <> constexpr std::string_view kName<TreasureDataModel> = "QZ.System.TreasureDataModel";
template <> constexpr std::string_view kName<EloiModel> = "QZ.System.EloiModel";
template <> constexpr std::string_view kName<ArchievedAreaDataModel> = "QZ.System.ArchievedAreaDataModel";
template <> constexpr std::string_view kName<StoreVector3> = "QZ.Gimmick.StoreVector3";
template <> constexpr std::string_view kName<Gimmick::TempStoreData> = "QZ.Gimmick.TempStoreData";
template <> constexpr std::string_view kName<StageKey> = "StageKey";
template <> constexpr std::string_view kName<GimmickFlagKey> = "GimmickFlagKey";
template <> constexpr std::string_view kName<GimmickFlagType> = "GimmickFlagType";
template <> constexpr std::string_view kName<GimmickFlagSaveType> = "GimmickFlagSaveType";
template <> constexpr std::string_view kName<FastKey> = "FastKey";
template <> constexpr std::string_view kName<TreasureKey> = "TreasureKey";
template <> constexpr std::string_view kName<EloiKey> = "EloiKey";

// Goes to `Graph` together with the stream. Generic classes stand here by their bare names, as
// `Decoder` asks for them. The comparer is listed although `Decoder` never asks for one, because
// each dictionary that is written holds one.
constexpr std::array kKnownClasses{
    kDictionary, kPair, kComparer, kList, kName<int>, kName<std::string>,
    kName<SaveData>, kName<UserDataModel>, kName<LastMoveData>, kName<StageDataModel>, kName<GimmickDataModel>,
    kName<FastTravelModel>, kName<TreasureDataModel>, kName<EloiModel>, kName<ArchievedAreaDataModel>,
    kName<StoreVector3>, kName<Gimmick::TempStoreData>, kName<StageKey>, kName<GimmickFlagKey>, kName<GimmickFlagType>,
    kName<GimmickFlagSaveType>, kName<FastKey>, kName<TreasureKey>, kName<EloiKey>};
// clang-format on

std::string Property(std::string_view name) {
    // C# gives the hidden field behind an auto-property this name: `IsCleared` is stored as
    // `<IsCleared>k__BackingField`. Members visited without this call are stored under their plain
    // names.
    return fmt::format("<{}>k__BackingField", name);
}

/// `T`, const when it is being written.
template <class Self, class T>
concept Is = std::same_as<std::remove_const_t<Self>, T>;

// The members of each class in the file's order, listed once for both directions.

void VisitMembers(Is<SaveData> auto& data, auto visit) {
    visit("ID", data.ID);
    visit("UserData", data.UserData);
    visit("TempStoreDataList", data.TempStoreDataList);
    visit("StageData", data.StageData);
    visit("GimmickData", data.GimmickData);
    visit("FastTravelData", data.FastTravelData);
    visit("TreasureData", data.TreasureData);
    visit("EloiData", data.EloiData);
    visit("ArchievedAreaData", data.ArchievedAreaData);
}

void VisitMembers(Is<UserDataModel> auto& user, auto visit) {
    // The amount is private, so it passes through a local. In writing, the user is const, the
    // setter's branch drops out and the local is just read. In reading, the visitor overwrites the
    // local and the setter stores it, which also brings it into the range from 0 to
    // `kMaxCrystalAmount`.
    int crystals = user.CrystalAmount();
    visit("_crystalAmount", crystals);
    // Ahead of the total, which this adds to.
    if constexpr (requires { user.SetCrystalAmount(crystals); }) user.SetCrystalAmount(crystals);
    visit(Property("LastBatchLODObjectPathHash"), user.LastBatchLODObjectPathHash);
    visit(Property("LastBatchLODObjectPath"), user.LastBatchLODObjectPath);
    // With 50 crystals held and a total of 400 in the file, the setter has already raised a fresh
    // model's total to 50, and this replaces it with 400.
    visit(Property("TotalCrystalAmount"), user.TotalCrystalAmount);
    visit(Property("TotalTreasureCount"), user.TotalTreasureCount);
    visit(Property("TotalRescueEloi"), user.TotalRescueEloi);
    visit(Property("TotalPlayTime"), user.TotalPlayTime);
    visit(Property("HasTutorialStageDone"), user.HasTutorialStageDone);
    visit(Property("HasTutorialHomeDone"), user.HasTutorialHomeDone);
    visit(Property("HasTutorialMenuDone"), user.HasTutorialMenuDone);
    visit(Property("HasTutorialFastTravelDone"), user.HasTutorialFastTravelDone);
    visit(Property("HasFastTravelUsed"), user.HasFastTravelUsed);
    visit(Property("LastMovePointID"), user.LastMovePointID);
    visit(Property("LastMoveData"), user.LastMoveData);
    visit(Property("NeedsRestorePosition"), user.NeedsRestorePosition);
    visit(Property("AlreadyReadStringKeyList"), user.AlreadyReadStringKeyList);
}

void VisitMembers(Is<LastMoveData> auto& move, auto visit) {
    visit("LastStagekey", move.LastStagekey);
    visit("LastMovePosition", move.LastMovePosition);
}

void VisitMembers(Is<StoreVector3> auto& vector, auto visit) {
    visit("x", vector.x);
    visit("y", vector.y);
    visit("z", vector.z);
}

// The numbers from the tables and the lists of children stay out of the file, because `Initialize`
// works them out again from the id.
void VisitMembers(Is<StageDataModel> auto& stage, auto visit) {
    visit(Property("StartAnchorID"), stage.StartAnchorID);
    visit(Property("IsCleared"), stage.IsCleared);
    visit(Property("HasReleased"), stage.HasReleased);
}

void VisitMembers(Is<GimmickDataModel> auto& gimmick, auto visit) {
    visit(Property("StageKey"), gimmick.StageKey);
    visit(Property("GimmickFlagKey"), gimmick.GimmickFlagKey);
    visit(Property("GimmickFlagType"), gimmick.GimmickFlagType);
    visit(Property("GimmickFlagSaveType"), gimmick.GimmickFlagSaveType);
    visit(Property("HasResolved"), gimmick.HasResolved);
}

void VisitMembers(Is<FastTravelModel> auto& point, auto visit) {
    visit(Property("StageKey"), point.StageKey);
    visit(Property("UnlockCrystal"), point.UnlockCrystal);
    visit(Property("HasReleased"), point.HasReleased);
    visit(Property("FastKey"), point.FastKey);
}

void VisitMembers(Is<TreasureDataModel> auto& treasure, auto visit) {
    visit(Property("StageKey"), treasure.StageKey);
    visit(Property("Name"), treasure.Name);
    visit(Property("TreasureKey"), treasure.TreasureKey);
    visit(Property("ResourcePath"), treasure.ResourcePath);
    visit(Property("HasGot"), treasure.HasGot);
}

void VisitMembers(Is<EloiModel> auto& captive, auto visit) {
    visit(Property("StageKey"), captive.StageKey);
    visit(Property("RewardCrystal"), captive.RewardCrystal);
    visit(Property("HasReleased"), captive.HasReleased);
    visit(Property("EloiKey"), captive.EloiKey);
}

void VisitMembers(Is<ArchievedAreaDataModel> auto& area, auto visit) {
    visit(Property("HasArchieved"), area.HasArchieved);
}

using TempStoreDictionary = decltype(SaveData::TempStoreDataList);

/// The full name of a generic class with these type arguments.
template <class... Arguments>
std::string Generic(std::string_view name) {
    // Each argument is its full name and its library in brackets, so `Generic<int>(kList)` ends in
    // `[[System.Int32, mscorlib, ...]]`. The prefix tells the libraries apart: the game's names
    // start with `QZ.` or have no namespace, so none of them starts with `System.`.
    const std::array arguments{fmt::format("[{}, {}]", kName<Arguments>,
                                           kName<Arguments>.starts_with("System.") ? kSystemLibrary : kGameLibrary)...};
    return fmt::format("{}[{}]", name, fmt::join(arguments, ","));
}

/// Turns a record's fields into items to write.
struct Encoder {
    // Overload resolution on each field's type picks the `Encode` that fits, and a nested record
    // comes back here for its own members.
    static std::vector<Member> MembersOf(const auto& object) {
        std::vector<Member> members;
        VisitMembers(object, [&](std::string name, const auto& field) {
            members.push_back({std::move(name), Encode(field)});
        });
        return members;
    }

    template <class T>
    static Item Encode(const T& field) {
        // .NET stores an enum as a value type with one field, `value__`, that holds the number.
        if constexpr (std::is_enum_v<T>) {
            return Item::ValueRecord(kName<T>, {{"value__", Item::Of(static_cast<int>(field))}});
        } else {
            return Item::Of(field);
        }
    }

    static Item Encode(const PlayTime& time) { return Item::Of(static_cast<float>(time)); }
    static Item Encode(const LastMoveData& move) { return Item::ValueRecord(kName<LastMoveData>, MembersOf(move)); }

    static Item Encode(const std::optional<StoreVector3>& vector) {
        // Even a null names its class, because the stream describes a member's type whatever its
        // value is.
        return vector ? Item::Object(kName<StoreVector3>, MembersOf(*vector)) : Item::Null(kName<StoreVector3>);
    }

    // Written as null whatever the field holds. `Decoder` in turn passes over whatever the file
    // has in this place.
    static Item Encode(const TempStoreDictionary&) {
        return Item::Null(Generic<int, Gimmick::TempStoreData>(kDictionary));
    }

    static Item Encode(const std::vector<int>& list) {
        // .NET's list grows its array from 4 by doubling, and the same lengths are written here
        // with zeros in the spare slots. Five entries give 8 items and a `_size` of 5; an empty
        // list gives 4 zeros and a `_size` of 0.
        constexpr std::size_t kMinCapacity = 4;
        std::vector<int> items = list;
        items.resize(std::max(kMinCapacity, std::bit_ceil(list.size())));
        const Item size = Item::Of(static_cast<int>(list.size()));
        // `_version` counts the changes to a list, so after one `Add` for each entry it equals the
        // size.
        return Item::Object(Generic<int>(kList), {{"_items", Item::Of(items)}, {"_size", size}, {"_version", size}});
    }

    template <class T>
    static Item Encode(const std::shared_ptr<const T>& model) {
        if (!model) return Item::Null(kName<T>);
        std::vector<Member> members = MembersOf(*model);
        // Comes last because .NET puts inherited fields after a class's own. `Decoder` doesn't
        // read it back: it names a model by its dictionary key, or by the default id for the user.
        members.push_back({std::string(kModelId), Item::Of(model->ID())});
        return Item::Object(kName<T>, std::move(members));
    }

    template <class T>
    static Item Encode(const ModelDictionary<T>& models) {
        constexpr int kMinHashSize = 3;
        const int count = static_cast<int>(models.size());
        // A `HashSize` of 0 tells a reader that no pairs follow. Otherwise it is the count, but at
        // least 3, the smallest table that .NET makes: one entry gives 3 and five give 5.
        std::vector<Member> members{{"Version", Item::Of(count)},
                                    {"Comparer", Item::Object(Generic<std::string>(kComparer), {})},
                                    {"HashSize", Item::Of(count > 0 ? std::max(count, kMinHashSize) : 0)}};
        // A dictionary that never had an entry has no table, and is written without its pairs.
        if (count > 0) members.push_back({"KeyValuePairs", EncodePairs(models)});
        return Item::Object(Generic<std::string, T>(kDictionary), std::move(members));
    }

    template <class T>
    static Item EncodePairs(const ModelDictionary<T>& models) {
        const std::string pairClass = Generic<std::string, T>(kPair);
        std::vector<Item> pairs;
        for (const auto& model : models) {
            // The id is written twice, as the pair's key and inside the model, and the two have to
            // agree.
            pairs.push_back(Item::ValueRecord(pairClass, {{"key", Item::Of(model->ID())}, {"value", Encode(model)}}));
        }
        return Item::Array(pairClass, std::move(pairs));
    }
};

/// Fills a record's fields from the values that were read.
class Decoder {
public:
    explicit Decoder(const Graph& graph) : _graph(graph) {}

    // The way in, and the fallback for types without an overload below. Numbers and flags convert
    // directly, an enum is unwrapped from its `value__`, and a class is asked for under its
    // expected name and filled member by member, each member choosing its own overload again.
    template <class T>
    void Decode(const Graph::Value& value, T& field) const {
        if constexpr (std::is_arithmetic_v<T>) {
            field = Graph::As<T>(value);
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(Graph::As<int>(_graph.AsObject(value, kName<T>)["value__"]));
        } else {
            const Graph::Object& object = _graph.AsObject(value, kName<T>);
            // Values are looked up by name but filled in the order of `VisitMembers`, which the
            // crystal amount and its total rely on.
            VisitMembers(field, [&](std::string_view name, auto& member) { this->Decode(object[name], member); });
        }
    }

private:
    // Assigning a float replaces the seconds. Assigning another `PlayTime` would keep the larger
    // of the two.
    void Decode(const Graph::Value& value, PlayTime& time) const { time = Graph::As<float>(value); }
    void Decode(const Graph::Value& value, std::string& text) const {
        // The field can't be null, so a null in the file is read as empty text.
        text = Graph::IsNull(value) ? "" : _graph.AsText(value);
    }
    void Decode(const Graph::Value&, TempStoreDictionary&) const {}

    template <class T>
    void Decode(const Graph::Value& value, std::optional<T>& field) const {
        // `emplace` makes a default value, which is then filled in place. A null leaves the field
        // untouched, and so without a value in a freshly made record.
        if (!Graph::IsNull(value)) Decode(value, field.emplace());
    }

    void Decode(const Graph::Value& value, std::vector<int>& list) const {
        const Graph::Object& object = _graph.AsObject(value, kList);
        const auto items = _graph.AsArray(object["_items"]);
        const int size = Graph::As<int>(object["_size"]);
        // Has to come before `first`, which may not be asked for more than the array holds. Slots
        // past `_size` are spare and are dropped: of 8 items with a `_size` of 5, the last three
        // are ignored.
        if (size < 0 || size > std::ssize(items)) throw FormatError("a list is longer than its items");
        for (const Graph::Value& item : items.first(size)) list.push_back(Graph::As<int>(item));
    }

    void Decode(const Graph::Value& value, std::shared_ptr<const UserDataModel>& user) const {
        // The user stands under no key in the file, so it gets the id that it is stored under in
        // the game.
        user = DecodeModel<UserDataModel>(value, ModelAllocator::DefaultID);
    }

    template <class T>
    void Decode(const Graph::Value& value, ModelDictionary<T>& models) const {
        const Graph::Object& dictionary = _graph.AsObject(value, kDictionary);
        // Has to come before the pairs are asked for, because an empty dictionary is written
        // without that member.
        if (Graph::As<int>(dictionary["HashSize"]) == 0) return;
        std::set<std::string_view> ids;
        for (const Graph::Value& entry : _graph.AsArray(dictionary["KeyValuePairs"])) {
            const Graph::Object& pair = _graph.AsObject(entry, kPair);
            const std::string_view id = _graph.AsText(pair["key"]);
            // `ModelDictionary` is a plain vector and would accept a second model with the same
            // id, so uniqueness is enforced here. The set lasts for one dictionary, so models of
            // different classes may share an id.
            if (!ids.insert(id).second) throw FormatError("a dictionary has a key twice");
            models.push_back(DecodeModel<T>(pair["value"], id));
        }
    }

    template <class T>
    std::shared_ptr<const T> DecodeModel(const Graph::Value& value, std::string_view id) const {
        // Made directly and not through `ModelAllocator`, so a stage read here has its saved
        // progress but none of its table values, which `Initialize` adds when a stage is first
        // stored.
        const auto model = std::make_shared<T>(std::string(id));
        Decode(value, *model);
        return model;
    }

    // Not owned: the graph has to outlive the decoder.
    const Graph& _graph;
};

}  // namespace

std::string Serialize(const SaveData& data) {
    // The game's library is named once for the whole stream; the standard library appears only
    // inside the generic names.
    return Nrbf::Write(Item::Object(kName<SaveData>, Encoder::MembersOf(data)), kGameLibrary);
}

SaveData Deserialize(std::string_view stream) {
    const Graph graph(stream, kKnownClasses);
    SaveData data("");
    // The record stays local until it is complete, so if decoding throws, the caller gets the
    // exception and no half-filled record.
    Decoder(graph).Decode(graph.Root(), data);
    return data;
}

}  // namespace QZ::System::SaveDataFormat
