/*
 * Describes member types as compile-time data that can be compared and named in messages without
 * touching the real C++ types. A member list writes a type word such as CountryList; the table
 * macros in Members.cpp put mt:: before it and copy the tag's static info into the member's entry.
 * That info is a TypeInfo: a broad kind, the spelled type and, for enumerations, the member names.
 * A word with no tag in mt therefore stops the build where the tables are made.
 */
#pragma once
#include "model/vocabulary/Enumerations.h"

#include <span>
#include <string_view>

/// What a member's declared type is, as far as event variables care: a number, a flag, a text, an enumeration (with
/// its member names), a reference to a model object, or something else that events cannot use.
enum class ValueKind : std::uint8_t { Int, Long, Float, Double, Bool, String, Enumeration, Object, Record, Collection };

// Both views own nothing, so name and enumNames must point at data that lives as long as the
// program, as the string literals below do.
struct TypeInfo {
    ValueKind kind;
    std::string_view name; // the declared type, for messages
    // Stays empty for the plain tags; of the tags here, only those made from Enum fill it.
    std::span<const std::string_view> enumNames = {};

    // Bool and Enumeration do not count as numbers and need their own test.
    constexpr bool IsNumber() const {
        return kind == ValueKind::Int || kind == ValueKind::Long || kind == ValueKind::Float ||
               kind == ValueKind::Double;
    }
    constexpr bool IsEnumeration() const { return kind == ValueKind::Enumeration; }
    // Leaves enumNames out, as std::span has no operator== and the name tells enumerations apart.
    // The kind alone is too broad: GeneList and StringList are both Collection and differ only as
    // List<Gene> and List<string>.
    constexpr bool operator==(const TypeInfo& other) const { return kind == other.kind && name == other.name; }
};

/// The type words of the member lists (DiseaseMembers.h and its siblings). Each tag describes its type here; the model
/// maps the same tags to its storage types.
namespace mt {
// Works only for an E that has an EnumInfo with typeName and names. In the aliases at the end of
// the namespace, the leading :: picks the global enumeration rather than the alias of the same
// name.
template <typename E>
struct Enum {
    using type = E;
    static constexpr TypeInfo info{ValueKind::Enumeration, EnumInfo<E>::typeName, EnumInfo<E>::names};
};

// Lists write the tag name and messages show the text, and the two may differ: Point2 gives an
// info of kind Record with the text Vector2.
#define QM_TYPE_TAG(Name, kind, text)                                                                                  \
    struct Name {                                                                                                      \
        static constexpr TypeInfo info{ValueKind::kind, text};                                                         \
    };
QM_TYPE_TAG(Int, Int, "int")
QM_TYPE_TAG(Long, Long, "long")
QM_TYPE_TAG(Float, Float, "float")
QM_TYPE_TAG(Double, Double, "double")
QM_TYPE_TAG(Bool, Bool, "bool")
QM_TYPE_TAG(String, String, "string")
QM_TYPE_TAG(Country, Object, "Country")
QM_TYPE_TAG(Disease, Object, "Disease")
QM_TYPE_TAG(LocalDisease, Object, "LocalDisease")
QM_TYPE_TAG(World, Object, "World")
QM_TYPE_TAG(ParameterisedString, Record, "ParameterisedString")
QM_TYPE_TAG(GameEventManager, Record, "GameEventManager")
QM_TYPE_TAG(GovernmentActionManager, Record, "GovernmentActionManager")
QM_TYPE_TAG(OptionalPoint3, Record, "Vector3?")
QM_TYPE_TAG(Point2, Record, "Vector2")
QM_TYPE_TAG(TechnologyList, Collection, "List<Technology>")
QM_TYPE_TAG(GeneList, Collection, "List<Gene>")
QM_TYPE_TAG(CountryList, Collection, "List<Country>")
QM_TYPE_TAG(DiseaseList, Collection, "List<Disease>")
QM_TYPE_TAG(LocalDiseaseList, Collection, "List<LocalDisease>")
QM_TYPE_TAG(VampireList, Collection, "List<Vampire>")
QM_TYPE_TAG(TravelRouteList, Collection, "List<TravelRoute>")
QM_TYPE_TAG(GovernmentActionEventList, Collection, "List<Country::GovernmentActionEvent>")
QM_TYPE_TAG(NewsItemList, Collection, "List<IGame::NewsItem>")
QM_TYPE_TAG(PopupMessageList, Collection, "List<PopupMessage>")
QM_TYPE_TAG(BonusIconList, Collection, "List<BonusIcon>")
QM_TYPE_TAG(DynamicNewsItemList, Collection, "List<DynamicNewsItem>")
QM_TYPE_TAG(AchievementList, Collection, "List<EAchievement>")
QM_TYPE_TAG(StringList, Collection, "List<string>")
QM_TYPE_TAG(StringSet, Collection, "HashSet<string>")
QM_TYPE_TAG(CountrySet, Collection, "HashSet<Country>")
QM_TYPE_TAG(StringIntMap, Collection, "Dictionary<string,int>")
QM_TYPE_TAG(AbilityFloatMap, Collection, "Dictionary<EAbilityType,float>")
QM_TYPE_TAG(AbilityIntMap, Collection, "Dictionary<EAbilityType,int>")
QM_TYPE_TAG(CountryLocalDiseaseMap, Collection, "Dictionary<Country,LocalDisease>")
QM_TYPE_TAG(CountryFloatMap, Collection, "Dictionary<Country,float>")
QM_TYPE_TAG(TraitArray, Collection, "Country::Trait[]")
#undef QM_TYPE_TAG

using EDiseaseType = Enum<::EDiseaseType>;
using ETechType = Enum<::ETechType>;
using ECastleState = Enum<::ECastleState>;
using EFortState = Enum<::EFortState>;
using EApeLabState = Enum<::EApeLabState>;
using EApeColonyState = Enum<::EApeColonyState>;
using ECoopLabState = Enum<::ECoopLabState>;
using EndGameResult = Enum<::EndGameResult>;
} // namespace mt
