#pragma once
#include "model/ModelTypes.h"
#include "sim_multi/RecordFields.h"

// The co-operative records hold their rates in doubles behind the model's float properties, and four one-byte bools.
namespace record_field {
using Bool = bool;
using ECoopLabState = ::ECoopLabState;
} // namespace record_field

// A co-operative field list has one row X(kind, field type, property type, name) a field. Kind P is a field behind the
// model's property of the same name, converted to the property's type and back; F an int field `_name` behind the bool
// property `name`; N a field whose property, if any, is written by hand.
#define QM_COOP_FIELD(kind, FT, PT, name) QM_COOP_FIELD_##kind(FT, name)
#define QM_COOP_FIELD_P(FT, name) record_field::FT name = {};
#define QM_COOP_FIELD_N(FT, name) record_field::FT name = {};
#define QM_COOP_FIELD_F(FT, name) record_field::FT _##name = {};

#define QM_COOP_FLAG(kind, FT, PT, name) QM_RECORD_FLAG_##kind(name)

#define QM_COOP_OVERRIDE(kind, FT, PT, name) QM_COOP_OVERRIDE_##kind(FT, PT, name)
#define QM_COOP_OVERRIDE_N(FT, PT, name)
#define QM_COOP_OVERRIDE_F(FT, PT, name) QM_RECORD_OVERRIDE_F(FT, name)
#define QM_COOP_OVERRIDE_P(FT, PT, name)                                                                               \
    ModelType<mt::PT> name() const override {                                                                          \
        return static_cast<ModelType<mt::PT>>(Record().name);                                                          \
    }                                                                                                                  \
    void name(ModelType<mt::PT> value) override {                                                                      \
        Record().name = static_cast<record_field::FT>(value);                                                          \
    }

// A plain property over a record field that the model's base class does not declare.
#define QM_COOP_OWN_PROPERTY(PT, name)                                                                                 \
    ModelType<mt::PT> name() const {                                                                                   \
        return static_cast<ModelType<mt::PT>>(Record().name);                                                          \
    }                                                                                                                  \
    void name(ModelType<mt::PT> value) {                                                                               \
        Record().name = static_cast<decltype(Record().name)>(value);                                                   \
    }
