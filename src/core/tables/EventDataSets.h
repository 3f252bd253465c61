#pragma once

#include "foundation/pools/ObjectPoolParameter.h"
#include "foundation/tables/DataSetBase.h"
#include "foundation/tables/EventArgParameter.h"

/// What comes with one kind of event.
struct EventDataSetParameter {
    static void Describe(engine::Schema<EventDataSetParameter>& schema) {
        schema.Field("ArgParammeterType", &EventDataSetParameter::ArgParammeterType);
    }

    EventArgParameter ArgParammeterType = EventArgParameter::EventOnly;
};

// These tables have no key column: row i belongs to the key whose dense index is i.
struct PlayerEventDataSet : DataSetBase<EventDataSetParameter> {};
struct GimmickEventDataSet : DataSetBase<EventDataSetParameter> {};
struct EffectDataSet : DataSetBase<TembrikLibrary::ObjectPoolParameter> {};
