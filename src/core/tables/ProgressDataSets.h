#pragma once

#include <string>
#include <string_view>

#include "foundation/tables/DataSetBase.h"
#include "keys/EloiKey.h"
#include "keys/FastKey.h"
#include "keys/StageKey.h"
#include "keys/TreasureKey.h"

enum class GimmickFlagType { Middle, Large };
enum class GimmickFlagSaveType { NoSave, Permanent, Temporary };

/// What a stage costs and holds.
struct StageDataSetParameter {
    static void Describe(engine::Schema<StageDataSetParameter>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    int UnlockCrystal = 0;
    std::string NameKey;
    int MinRangeCrystal = 0;
    int MaxRangeCrystal = 0;
    int TotalCrystal = 0;
    bool HasReleased = false;
};

/// Base of the rows that stand for one thing in one stage.
struct DataSetParameterBase {
    static void Describe(engine::Schema<DataSetParameterBase>& schema);

    /// Such as "ST02_TR01": the name of the thing's key, and the id of its progress model. The `Get...Key` of a row
    /// throws when this names no key.
    std::string UniqueID() const;

    ::StageKey StageKey = ::StageKey::NoSet;
    std::string ID;
};

struct GimmickFlagDataSetParameter : DataSetParameterBase {
    static void Describe(engine::Schema<GimmickFlagDataSetParameter>& schema);

    ::GimmickFlagType GimmickFlagType = ::GimmickFlagType::Middle;
    ::GimmickFlagSaveType GimmickFlagSaveType = ::GimmickFlagSaveType::NoSave;
};

struct TreasureDataSetParameter : DataSetParameterBase {
    static void Describe(engine::Schema<TreasureDataSetParameter>& schema);

    TreasureKey GetTreasureKey() const { return ParseKey<TreasureKey>(UniqueID()); }

    std::string NameKey;
    std::string ResourcePath;
};

struct FastDataSetParameter : DataSetParameterBase {
    static void Describe(engine::Schema<FastDataSetParameter>& schema);

    FastKey GetFastKey() const { return ParseKey<FastKey>(UniqueID()); }

    int UnlockCrystal = 0;
};

struct EloiDataSetParameter : DataSetParameterBase {
    static void Describe(engine::Schema<EloiDataSetParameter>& schema);

    EloiKey GetEloiKey() const { return ParseKey<EloiKey>(UniqueID()); }

    std::string HelpTalkKey;
    std::string HomeTalkKey;
    int RewardCrystal = 0;
    std::string StageResourcePath;
    std::string HomeResourcePath;
};

// Each is the resource of its own name.
struct StageDataSet : DataSetBase<StageDataSetParameter> {
    static constexpr std::string_view kPath = "resources/StageDataSet";
};
struct GimmickFlagDataSet : DataSetBase<GimmickFlagDataSetParameter> {
    static constexpr std::string_view kPath = "resources/GimmickFlagDataSet";
};
struct TreasureDataSet : DataSetBase<TreasureDataSetParameter> {
    static constexpr std::string_view kPath = "resources/TreasureDataSet";
};
struct FastDataSet : DataSetBase<FastDataSetParameter> {
    static constexpr std::string_view kPath = "resources/FastDataSet";
};
struct EloiDataSet : DataSetBase<EloiDataSetParameter> {
    static constexpr std::string_view kPath = "resources/EloiDataSet";
};

/// Reads the tables of progress now, so that whatever first makes the models of a record does not wait for them.
void LoadProgressDataSets();
