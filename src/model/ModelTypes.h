/*
 * Maps each type word of the member lists to the C++ type that stores it, through specialisations
 * of one template that ModelType reads. Code that knows only a word can thus name the storage type
 * of a field, a parameter or a conversion. The model classes are just forward declared, since the
 * mappings hold them through pointers, shared pointers and containers of these. The small value
 * types defined ahead of the mappings serve as storage for some of the words.
 */
#pragma once
#include "model/vocabulary/MemberTypes.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

class Country;
class Disease;
class LocalDisease;
class World;
class Technology;
class Gene;
class Vampire;
class BonusIcon;
class PopupMessage;
class TravelRoute;
class Vehicle;
class PathFindingDijkstra;
struct NewsItem;
struct ParameterisedString;
struct DynamicNewsItem;
class GameEventManager;
class GovernmentActionManager;
class GovernmentAction;
// The underlying type is spelled out so that the enumeration can be declared without its
// enumerators; its full definition has to name the same type.
enum class EActionDiseaseType : std::int32_t;

struct Vec3 {
    float x = 0, y = 0, z = 0;
    // Coordinates are compared exactly, with no tolerance, so two points that differ by a rounding
    // error are unequal.
    bool operator==(const Vec3&) const = default;
};

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

/// A government action taken in a country, with the turn it was taken in.
struct GovernmentActionEvent {
    int turn = 0;
    QString id;
};

/// A set that iterates in the order its members were added, so that walks over it repeat from run to run.
template <typename T>
class InsertionSet {
public:
    // Returns false and leaves the order alone when an equal value is already held: adding A, B, A
    // iterates as A, B. The search is linear, so the cost of an insertion grows with the size of
    // the set.
    bool insert(const T& value) {
        if (items.contains(value))
            return false;
        items.append(value);
        return true;
    }
    bool contains(const T& value) const { return items.contains(value); }
    // Removing one occurrence is enough, because insert keeps values unique. A value that is
    // removed and added again moves to the end of the order.
    bool remove(const T& value) { return items.removeOne(value); }
    void clear() { items.clear(); }
    qsizetype size() const { return items.size(); }
    bool empty() const { return items.isEmpty(); }
    // Iteration is read-only, so a caller can't overwrite an element in place and bring in a
    // duplicate. Don't insert or remove during a walk, as that can invalidate the iterators.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    QList<T> items;
};

/// The storage type of each type word of the member lists. Model objects refer to each other by plain pointer: the
/// world owns its countries and diseases, a disease its local states.
template <typename Tag>
struct ModelStorage;
// A word without a mapping fails to compile here, because the primary template is declared but not
// defined.
template <typename Tag>
using ModelType = typename ModelStorage<Tag>::type;

// The type is taken as variadic arguments because the preprocessor splits at the comma in a type
// such as std::map<QString, int>; __VA_ARGS__ joins the pieces again.
#define QM_STORAGE(Tag, ...)                                                                                           \
    template <>                                                                                                        \
    struct ModelStorage<mt::Tag> {                                                                                     \
        using type = __VA_ARGS__;                                                                                      \
    };
QM_STORAGE(Int, std::int32_t)
QM_STORAGE(Long, std::int64_t)
QM_STORAGE(Float, float)
QM_STORAGE(Double, double)
QM_STORAGE(Bool, bool)
QM_STORAGE(String, QString)
QM_STORAGE(Country, Country*)
QM_STORAGE(Disease, Disease*)
QM_STORAGE(LocalDisease, LocalDisease*)
QM_STORAGE(World, World*)
QM_STORAGE(ParameterisedString, std::shared_ptr<ParameterisedString>)
QM_STORAGE(GameEventManager, std::shared_ptr<GameEventManager>)
QM_STORAGE(GovernmentActionManager, std::shared_ptr<GovernmentActionManager>)
QM_STORAGE(OptionalPoint3, std::optional<Vec3>)
QM_STORAGE(Point2, Vec2)
QM_STORAGE(TechnologyList, QList<std::shared_ptr<Technology>>)
QM_STORAGE(GeneList, QList<std::shared_ptr<Gene>>)
QM_STORAGE(CountryList, QList<Country*>)
QM_STORAGE(DiseaseList, QList<Disease*>)
QM_STORAGE(LocalDiseaseList, QList<LocalDisease*>)
QM_STORAGE(VampireList, QList<std::shared_ptr<Vampire>>)
QM_STORAGE(TravelRouteList, QList<std::shared_ptr<TravelRoute>>)
QM_STORAGE(GovernmentActionEventList, QList<GovernmentActionEvent>)
QM_STORAGE(NewsItemList, QList<std::shared_ptr<NewsItem>>)
QM_STORAGE(PopupMessageList, QList<std::shared_ptr<PopupMessage>>)
QM_STORAGE(BonusIconList, QList<std::shared_ptr<BonusIcon>>)
QM_STORAGE(DynamicNewsItemList, QList<std::shared_ptr<DynamicNewsItem>>)
QM_STORAGE(AchievementList, QList<EAchievement>)
QM_STORAGE(StringList, QStringList)
QM_STORAGE(StringSet, InsertionSet<QString>)
QM_STORAGE(CountrySet, InsertionSet<Country*>)
QM_STORAGE(StringIntMap, std::map<QString, int>)
QM_STORAGE(AbilityFloatMap, std::map<EAbilityType, float>)
QM_STORAGE(AbilityIntMap, std::map<EAbilityType, int>)
QM_STORAGE(CountryLocalDiseaseMap, std::map<const Country*, LocalDisease*>)
QM_STORAGE(CountryFloatMap, std::map<const Country*, float>)
QM_STORAGE(TraitArray, QList<CountryTrait>)
#undef QM_STORAGE

template <typename E>
struct ModelStorage<mt::Enum<E>> {
    using type = E;
};
