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

#define QM_RECORD_FIELD(T, name) record_field::T name = {};
// A bool property over the int field `_name`: true when not 0, written as 1 or 0.
#define QM_RECORD_FLAG(name)                                                                                           \
    bool name() const {                                                                                                \
        return _##name != 0;                                                                                           \
    }                                                                                                                  \
    void name(bool value) {                                                                                            \
        _##name = value ? 1 : 0;                                                                                       \
    }
