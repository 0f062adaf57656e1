#pragma once
#include "model/ModelTypes.h"

// Overrides of an abstract property that keep its value in a field of the same name of a plain data record (the
// variants' records shared with their native libraries). Numbers are widened or narrowed to the record's field type;
// a bool property lives in the int field `_name`, read as true when not 0 and written as 1 or 0.
#define QM_FORWARD_TO_RECORD(record, name, T)                                                                          \
    ModelType<mt::T> name() const override {                                                                           \
        return static_cast<ModelType<mt::T>>(record.name);                                                             \
    }                                                                                                                  \
    void name(ModelType<mt::T> value) override {                                                                       \
        record.name = static_cast<decltype(record.name)>(value);                                                       \
    }
#define QM_FORWARD_BOOL_TO_RECORD(record, name)                                                                        \
    bool name() const override {                                                                                       \
        return record._##name != 0;                                                                                    \
    }                                                                                                                  \
    void name(bool value) override {                                                                                   \
        record._##name = value ? 1 : 0;                                                                                \
    }
