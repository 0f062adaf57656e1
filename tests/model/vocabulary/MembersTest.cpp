/*
 * Checks the catalogue that describes the members of Disease, LocalDisease, Country and World as
 * data: name, kind, type and access. The first test pins the size and type mix of the lists; the
 * others go through members::Find, which takes classes in order of preference and returns the
 * member together with the class that declares it. Fields come before properties over the whole
 * search, base classes included, and the last test holds that order with a class built for it.
 */
#include "model/vocabulary/Members.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {
// Declared types counted by name, for one kind of member of one class.
std::map<std::string, int> CountTypes(std::span<const Member> list) {
    std::map<std::string, int> counts;
    for (const auto& member : list)
        ++counts[std::string(member.type.name)];
    return counts;
}

using Counts = std::map<std::string, int>;
} // namespace

TEST(Members, ListsHoldEveryPublicMemberWithItsDeclaredType) {
    struct Case {
        // Held by reference, so the cases look at the catalogue's own objects and not at copies.
        const ClassInfo& cls;
        std::size_t fields;
        Counts properties;
    };
    // The maps are compared whole, so a new property, a removed one or a changed type fails here:
    // turning an int of Disease into a long would need 125 and 17. A member added to one of these
    // classes has to be counted in here as well.
    const Case cases[] = {
        {members::Disease(),
         28,
         {{"int", 126},
          {"long", 16},
          {"float", 160},
          {"double", 2},
          {"bool", 40},
          {"string", 2},
          {"Country", 4},
          {"Disease::EDiseaseType", 1},
          {"Technology::ETechType", 1}}},
        {members::LocalDisease(),
         14,
         {{"int", 26}, {"long", 19}, {"float", 77}, {"bool", 10}, {"ECastleState", 2}, {"Country", 1}}},
        {members::Country(),
         19,
         {{"int", 7},
          {"long", 11},
          {"float", 31},
          {"bool", 25},
          {"string", 2},
          {"EFortState", 2},
          {"EApeLabState", 2},
          {"EApeColonyState", 2},
          {"ECoopLabState", 1},
          {"Country::Trait[]", 1}}},
        {members::World(), 34, {{"int", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls.name));
        EXPECT_EQ(c.cls.fields.size(), c.fields);
        EXPECT_EQ(CountTypes(c.cls.properties), c.properties);
        // A name may appear once among a class's fields and properties together, because a lookup
        // by name would hide the second. Case counts: blueBubbleBonusDNA and blueBubbleBonusDna
        // are two members.
        std::set<std::string_view> names;
        for (const auto& list : {c.cls.fields, c.cls.properties})
            for (const auto& member : list)
                EXPECT_TRUE(names.insert(member.name).second) << member.name;
    }
    // These counts add up to the 28 fields given above, so the field types of Disease are covered
    // in full.
    EXPECT_EQ(CountTypes(members::Disease().fields), (Counts{{"int", 2},
                                                             {"float", 7},
                                                             {"bool", 1},
                                                             {"string", 5},
                                                             {"ParameterisedString", 2},
                                                             {"List<Technology>", 2},
                                                             {"Dictionary<string,int>", 2},
                                                             {"Dictionary<EAbilityType,float>", 1},
                                                             {"Dictionary<EAbilityType,int>", 1},
                                                             {"List<Gene>", 1},
                                                             {"Dictionary<Country,LocalDisease>", 1},
                                                             {"List<LocalDisease>", 1},
                                                             {"List<Country>", 1},
                                                             {"List<Vampire>", 1}}));
    // The subscript yields 0 for a type that is absent, so a vanished type fails too. These two
    // lines cover 11 of the 14 fields.
    EXPECT_EQ(CountTypes(members::LocalDisease().fields)["float"], 6);
    EXPECT_EQ(CountTypes(members::LocalDisease().fields)["bool"], 5);
}

TEST(Members, CatalogueLookupFindsTheDeclaringClassAndType) {
    // References are needed here, because the owner is compared by address and a copy would not
    // match.
    const auto& world = members::World();
    const auto& disease = members::Disease();
    const auto& country = members::Country();
    const auto& local = members::LocalDisease();
    struct Case {
        std::initializer_list<const ClassInfo*> order;
        const char* name;
        const ClassInfo* owner;
        MemberKind kind;
        ValueKind type;
    };
    // The first class is preferred and the second is the fallback: a name World lacks is answered
    // by Disease, and owner tells which one it was. Names are given exactly as declared, unusual
    // ones such as DiseaseTurn and _ep2 included.
    const Case cases[] = {
        // World's own field wins over the disease property of the same name.
        {{&world, &disease}, "isSpeedRun", &world, MemberKind::Field, ValueKind::Bool},
        {{&world, &disease}, "DiseaseTurn", &world, MemberKind::Property, ValueKind::Int},
        {{&world, &disease}, "instance", &world, MemberKind::Field, ValueKind::Object},
        {{&world, &disease}, "globalInfectiousness", &disease, MemberKind::Property, ValueKind::Float},
        {{&world, &disease}, "totalInfected", &disease, MemberKind::Property, ValueKind::Long},
        {{&world, &disease}, "averageDead", &disease, MemberKind::Property, ValueKind::Double},
        {{&world, &disease}, "name", &disease, MemberKind::Field, ValueKind::String},
        {{&world, &disease}, "_ep2", &disease, MemberKind::Property, ValueKind::Int},
        {{&world, &disease}, "blueBubbleBonusDNA", &disease, MemberKind::Property, ValueKind::Bool},
        {{&world, &disease}, "blueBubbleBonusDna", &disease, MemberKind::Property, ValueKind::Bool},
        {{&world, &disease}, "endMessageTitle", &disease, MemberKind::Field, ValueKind::Record},
        {{&country, &local}, "countryNumber", &country, MemberKind::Property, ValueKind::Int},
        {{&country, &local}, "actionsTaken", &country, MemberKind::Field, ValueKind::Collection},
        {{&country, &local}, "id", &country, MemberKind::Property, ValueKind::String},
        {{&country, &local}, "apeLabStatus", &country, MemberKind::Property, ValueKind::Enumeration},
        {{&country, &local}, "customLocalVariable3", &local, MemberKind::Field, ValueKind::Float},
        {{&country, &local}, "zombie", &local, MemberKind::Property, ValueKind::Long},
        {{&country, &local}, "castleState", &local, MemberKind::Property, ValueKind::Enumeration},
    };
    for (const auto& c : cases) {
        const FoundMember found = members::Find(c.order, std::string_view(c.name));
        // Stops the test before found.member is followed, since a failed lookup has no member to
        // read.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found.owner, c.owner) << c.name;
        EXPECT_EQ(found.member->kind, c.kind) << c.name;
        EXPECT_EQ(found.member->type.kind, c.type) << c.name;
        EXPECT_EQ(found.member->name, c.name);
    }
    // GlobalInfectiousness and diseaseTurn differ from names found above only in the case of one
    // letter, so the lookup is case-sensitive. The others, the empty name included, are in none of
    // the four classes.
    for (const char* name : {"techEvolved", "history", "GlobalInfectiousness", "firedEvents", "totalCurrentInfected",
                             "diseaseTurn", "", "vehicles"})
        EXPECT_FALSE(members::Find({&world, &disease, &country, &local}, std::string_view(name))) << name;
}

TEST(Members, TypesTellNumbersEnumerationsAndAccess) {
    // Looks up by QString, where the other tests pass a string_view, and drops the owner.
    const auto type = [](std::initializer_list<const ClassInfo*> order, const char* name) {
        return members::Find(order, QString::fromLatin1(name)).member;
    };
    const auto* diseaseType = type({&members::Disease()}, "diseaseType");
    ASSERT_TRUE(diseaseType);
    EXPECT_TRUE(diseaseType->type.IsEnumeration());
    EXPECT_FALSE(diseaseType->type.IsNumber());
    ASSERT_EQ(diseaseType->type.enumNames.size(), 12u);
    // The names are listed in order of value, so index 11 is the last of the twelve, as in the
    // enumeration itself.
    EXPECT_EQ(diseaseType->type.enumNames[11], "VAMPIRE");
    EXPECT_TRUE(type({&members::Disease()}, "evoPoints")->type.IsNumber());
    EXPECT_FALSE(type({&members::Disease()}, "cureFlag")->type.IsNumber());
    EXPECT_FALSE(type({&members::Country()}, "Traits")->type.IsNumber());

    struct Access {
        const ClassInfo& cls;
        const char* name;
        bool readable, writable;
    };
    // Reading and writing are separate rights: evolveTech can be set but not read, and zdayOrDone
    // the reverse. Code that works from the catalogue has to check the one it needs and cannot
    // infer it from the other.
    const Access cases[] = {
        {members::Disease(), "zdayOrDone", true, false},
        {members::Disease(), "evolveTech", false, true},
        {members::Disease(), "CureDaysRemaining", true, false},
        {members::Disease(), "CustomHealGlobalVampires", true, true},
        {members::LocalDisease(), "ChangeCastleState", false, true},
        {members::LocalDisease(), "TeleportToSafety", false, true},
        {members::LocalDisease(), "healthyPopulation", true, false},
        {members::Country(), "ChangeApeLabState", false, true},
        {members::Country(), "totalDead", true, false},
        {members::Country(), "nukedBy", true, true},
    };
    for (const auto& c : cases) {
        const auto* member = type({&c.cls}, c.name);
        ASSERT_TRUE(member) << c.name;
        EXPECT_EQ(member->readable, c.readable) << c.name;
        EXPECT_EQ(member->writable, c.writable) << c.name;
    }
}

TEST(Members, EveryFieldOfTheWholeChainComesBeforeAnyProperty) {
    // A variant over Disease that declares a property named like a base field, and a field named like a base property.
    static constexpr Member ownFields[] = {
        {"evoPoints", MemberKind::Field, Storage::Field, mt::String::info},
        {"diseaseData", MemberKind::Field, Storage::Field, mt::Int::info},
    };
    static constexpr Member ownProperties[] = {
        {"name", MemberKind::Property, Storage::Computed, mt::Int::info},
    };
    static const ClassInfo variant{"Variant", &members::Disease(), ownFields, ownProperties};

    const auto evo = members::Find({&variant}, std::string_view("evoPoints"));
    EXPECT_EQ(evo.owner, &variant);
    EXPECT_EQ(evo.member->kind, MemberKind::Field);
    // The search goes through the fields of Variant, then those of Disease, and finds name there;
    // the property of that name in Variant would come only afterwards. Taking the chain class by
    // class would return Variant's int property instead.
    const auto name = members::Find({&variant}, std::string_view("name"));
    EXPECT_EQ(name.owner, &members::Disease());
    EXPECT_EQ(name.member->kind, MemberKind::Field);
    // Only Variant is passed in, so finding nexus shows that the base is searched too, and that
    // owner is the declaring class and not the class asked about.
    const auto nexus = members::Find({&variant}, std::string_view("nexus"));
    EXPECT_EQ(nexus.owner, &members::Disease());
    // With a fallback class after the chain, a field of the fallback still beats a property of the chain.
    const auto data = members::Find({&members::Disease(), &variant}, std::string_view("diseaseData"));
    EXPECT_EQ(data.owner, &variant);
}
