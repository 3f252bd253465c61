/*
 * Ties the rows of the progress tables to the field names used in their data, and loads those
 * tables in one go. Rows that stand for a thing in a stage share a base, whose stage key and ID
 * join into one string; the treasure, fast and eloi rows parse that string into their typed keys.
 */
#include "core/tables/ProgressDataSets.h"

#include <fmt/core.h>

using namespace engine;

void StageDataSetParameter::Describe(Schema<StageDataSetParameter>& schema) {
    // Only the key is required; the other fields have defaults in the struct, such as 0 crystals
    // and not released.
    schema.Required("StageKey", &StageDataSetParameter::StageKey)
        .Field("UnlockCrystal", &StageDataSetParameter::UnlockCrystal)
        .Field("NameKey", &StageDataSetParameter::NameKey)
        .Field("MinRangeCrystal", &StageDataSetParameter::MinRangeCrystal)
        .Field("MaxRangeCrystal", &StageDataSetParameter::MaxRangeCrystal)
        .Field("TotalCrystal", &StageDataSetParameter::TotalCrystal)
        .Field("HasReleased", &StageDataSetParameter::HasReleased);
}

void DataSetParameterBase::Describe(Schema<DataSetParameterBase>& schema) {
    // Both are required because UniqueID is built from the two together.
    schema.Required("StageKey", &DataSetParameterBase::StageKey).Required("ID", &DataSetParameterBase::ID);
}

std::string DataSetParameterBase::UniqueID() const {
    // The stage part is the enumerator's own name, so renaming a stage key or editing an ID
    // changes the result, and the matching treasure, fast or eloi key has to change with it.
    return fmt::format("{0}_{1}", EnumName(StageKey), ID);
}

void GimmickFlagDataSetParameter::Describe(Schema<GimmickFlagDataSetParameter>& schema) {
    // The base brings in StageKey and ID, so a derived row lists only what it adds. Left at their
    // defaults, these two fields mean Middle and NoSave.
    schema.Base<DataSetParameterBase>()
        .Field("GimmickFlagType", &GimmickFlagDataSetParameter::GimmickFlagType)
        .Field("GimmickFlagSaveType", &GimmickFlagDataSetParameter::GimmickFlagSaveType);
}

void TreasureDataSetParameter::Describe(Schema<TreasureDataSetParameter>& schema) {
    schema.Base<DataSetParameterBase>()
        .Field("NameKey", &TreasureDataSetParameter::NameKey)
        .Field("ResourcePath", &TreasureDataSetParameter::ResourcePath);
}

void FastDataSetParameter::Describe(Schema<FastDataSetParameter>& schema) {
    schema.Base<DataSetParameterBase>().Field("UnlockCrystal", &FastDataSetParameter::UnlockCrystal);
}

void EloiDataSetParameter::Describe(Schema<EloiDataSetParameter>& schema) {
    schema.Base<DataSetParameterBase>()
        .Field("HelpTalkKey", &EloiDataSetParameter::HelpTalkKey)
        .Field("HomeTalkKey", &EloiDataSetParameter::HomeTalkKey)
        .Field("RewardCrystal", &EloiDataSetParameter::RewardCrystal)
        .Field("StageResourcePath", &EloiDataSetParameter::StageResourcePath)
        .Field("HomeResourcePath", &EloiDataSetParameter::HomeResourcePath);
}

void LoadProgressDataSets() {
    // The results are not used here, as the calls are made for the loading alone. A new progress
    // table needs its own line to be read ahead with the rest.
    Resources::Load<StageDataSet>(StageDataSet::kPath);
    Resources::Load<GimmickFlagDataSet>(GimmickFlagDataSet::kPath);
    Resources::Load<TreasureDataSet>(TreasureDataSet::kPath);
    Resources::Load<FastDataSet>(FastDataSet::kPath);
    Resources::Load<EloiDataSet>(EloiDataSet::kPath);
}
