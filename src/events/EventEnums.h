#pragma once
#include "model/vocabulary/Enumerations.h"

// The enumerations of the event records. The class that owns each one names it as its own member type
// (GameEvent::EEventEditType); they live here because the records refer to each other's.

// clang-format off
#define QM_EVENT_DISEASE_TYPE(X) X(ALL) X(STANDARD) X(GREVIK) X(FENDOR) X(CUSTOM)
QM_DECLARE_ENUM(EEventDiseaseType, "GameEvent::EEventDiseaseType", QM_EVENT_DISEASE_TYPE)

#define QM_EVENT_EDIT_TYPE(X) X(HIDDEN) X(PROTECTED) X(EDITABLE)
QM_DECLARE_ENUM(EEventEditType, "GameEvent::EEventEditType", QM_EVENT_EDIT_TYPE)

#define QM_EVENT_SCENARIO_TYPE(X) X(ALL) X(Empty) X(RESTRICTED)
QM_DECLARE_ENUM(EEventScenarioType, "GameEvent::EEventScenarioType", QM_EVENT_SCENARIO_TYPE)

#define QM_COMPARISON(X)                                                                                               \
    X(NONE) X(EQUALS) X(LESS_THAN) X(GREATER_THAN) X(LESS_THAN_OR_EQUAL) X(GREATER_THAN_OR_EQUAL) X(NOT_EQUAL)
QM_DECLARE_ENUM(EComparison, "ParameterCondition::EComparison", QM_COMPARISON)

#define QM_COMBINATION_OP(X)                                                                                           \
    X(NONE) X(AND) X(OR) X(NOT) X(PLUS) X(MINUS) X(MULTIPLY) X(DIVIDE) X(LESS_THAN) X(GREATER_THAN)                    \
    X(LESS_THAN_OR_EQUAL) X(GREATER_THAN_OR_EQUAL) X(NOT_EQUAL) X(EQUALS) X(MIN) X(MAX)
QM_DECLARE_ENUM(ECombinationOp, "ParameterCondition::ECombinationOp", QM_COMBINATION_OP)

// How a node ranges over the world's diseases, and which object a node, operand or effect reads or changes.
#define QM_MAP_OP(X) X(SELF) X(ALL) X(ALL_OTHER) X(ONE_OTHER) X(ANY_ONE)
QM_DECLARE_ENUM(EMapOp, "EMapOp", QM_MAP_OP)

#define QM_REFLECTION_TARGET(X) X(SELF) X(COUNTRY) X(DISEASE) X(LOCALDISEASE)
QM_DECLARE_ENUM(EReflectionTarget, "EReflectionTarget", QM_REFLECTION_TARGET)

#define QM_EFFECT_OPERATOR(X) X(SET) X(PLUS) X(MINUS) X(TIMES) X(DIVIDED_BY)
QM_DECLARE_ENUM(EOperator, "ParameterEffect::EOperator", QM_EFFECT_OPERATOR)

#define QM_LOGICAL_OP(X) X(NONE) X(ELSE) X(ALWAYS) X(IF) X(ELSEIF)
QM_DECLARE_ENUM(ELogicalOp, "EventOutcome::ELogicalOp", QM_LOGICAL_OP)

#define QM_NEWS_VISIBILITY(X) X(Public) X(Private) X(Other)
QM_DECLARE_ENUM(EEventNewsVisibility, "EventOutcome::EEventNewsVisibility", QM_NEWS_VISIBILITY)
// clang-format on
