#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Codecs.h"

/// A master data table: rows in the order written, under `Buffer`. Held as `Asset<...>`.
template <class Row>
struct DataSetBase {
    static void Describe(engine::Schema<DataSetBase>& schema) { schema.Field("Buffer", &DataSetBase::Buffer); }

    std::vector<Row> Buffer;

protected:
    /// The first row whose `column` holds `key`, or null.
    template <class Key, class Column>
    const Row* FindRow(Key key, Column column) const {
        const auto row = std::ranges::find(Buffer, key, column);
        return row != Buffer.end() ? &*row : nullptr;
    }
};
