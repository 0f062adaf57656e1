#pragma once
#include "model/vocabulary/Enumerations.h"

#include <cstdint>

// The field types of the records shared with the native simulation libraries, by the names their field lists use.
// Each has a fixed width; an enumeration is stored as its 32-bit underlying value.
namespace record_field {
using Int = std::int32_t;
using Long = std::int64_t;
using Float = float;
using Double = double;
/// The one text reference of a country record: the country's id as NUL-terminated UTF-8, owned by the country.
using Text = const char*;
using EDiseaseType = ::EDiseaseType;
using EFortState = ::EFortState;
using EApeLabState = ::EApeLabState;
using EApeColonyState = ::EApeColonyState;
using ECastleState = ::ECastleState;
} // namespace record_field

// A field list has one row X(kind, type, name) a field: kind P is a field whose property has its name, F an int field
// `_name` behind the bool property `name`, N a field whose property, if any, does more and is written by hand.
#define QM_RECORD_FIELD(kind, T, name) QM_RECORD_FIELD_##kind(T, name)
#define QM_RECORD_FIELD_P(T, name) record_field::T name = {};
#define QM_RECORD_FIELD_N(T, name) record_field::T name = {};
#define QM_RECORD_FIELD_F(T, name) record_field::T _##name = {};

// The record's own bool properties over its F fields: true when not 0, written as 1 or 0.
#define QM_RECORD_FLAG(kind, T, name) QM_RECORD_FLAG_##kind(name)
#define QM_RECORD_FLAG_P(name)
#define QM_RECORD_FLAG_N(name)
#define QM_RECORD_FLAG_F(name)                                                                                         \
    bool name() const {                                                                                                \
        return _##name != 0;                                                                                           \
    }                                                                                                                  \
    void name(bool value) {                                                                                            \
        _##name = value ? 1 : 0;                                                                                       \
    }

// Overrides of a model class's properties that keep each value in the field of its record `Record()`.
#define QM_RECORD_OVERRIDE(kind, T, name) QM_RECORD_OVERRIDE_##kind(T, name)
#define QM_RECORD_OVERRIDE_N(T, name)
#define QM_RECORD_OVERRIDE_P(T, name)                                                                                  \
    record_field::T name() const override {                                                                            \
        return Record().name;                                                                                          \
    }                                                                                                                  \
    void name(record_field::T value) override {                                                                        \
        Record().name = value;                                                                                         \
    }
#define QM_RECORD_OVERRIDE_F(T, name)                                                                                  \
    bool name() const override {                                                                                       \
        return Record()._##name != 0;                                                                                  \
    }                                                                                                                  \
    void name(bool value) override {                                                                                   \
        Record()._##name = value ? 1 : 0;                                                                              \
    }
