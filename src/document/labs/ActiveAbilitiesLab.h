#pragma once
#include <memory>
#include <vector>

#include "document/labs/Lab.h"
#include "document/properties/Schema.h"

/// One active ability of a disease family: its name, cost and description, and the hidden texts the game needs.
/// An item of "AA:" in aa.txt.
class ActiveAbilityData : public PropertyRecord {
public:
    enum class Family { Grevik, Fendor, Vampire };

    explicit ActiveAbilityData(CustomScenario* owner);
    std::unique_ptr<ActiveAbilityData> Clone(CustomScenario* owner = nullptr);
    /// reanimate and zombie_horde are GREVIK's; create_colony, move and rampage FENDOR_FLU's; the rest VAMPIRE's.
    static Family FamilyOf(const QString& id);

    ActiveAbilityHeaderProperty* header = nullptr;
    TextProperty* id = nullptr;
    TextProperty* title = nullptr;
    IntegerProperty* cost = nullptr;
    LongTextProperty* description = nullptr;
};

/// The scenario's copy of every active ability, by family. It has no subsections of its own: the disease lab
/// shows its abilities.
class ActiveAbilitiesLab : public Lab {
public:
    using List = std::vector<std::unique_ptr<ActiveAbilityData>>;

    static List masterFendorActiveAbilities;
    static List masterGrevikActiveAbilities;
    static List masterVampireActiveAbilities;

    void Init(CustomScenario* owner) override;
    void Import(const QString& content) override { CustomImport(content, this, false); }
    QString Export() override;

    /// The reader of aa.txt and of the master data (`lab` null and `isMaster` true).
    static void CustomImport(const QString& content, ActiveAbilitiesLab* lab, bool isMaster);
    static void LoadMaster(const QString& content) { CustomImport(content, nullptr, true); }
    /// GREVIK, FENDOR_FLU, VAMPIRE, each in list order.
    static std::vector<ActiveAbilityData*> GetMasterAllActiveAbilities();
    std::vector<ActiveAbilityData*> GetAllActiveAbilities() const;
    static std::vector<ActiveAbilityData*> GetAllActiveAbilities(const ActiveAbilitiesLab* lab);
    static std::vector<ActiveAbilityData*> GetActiveAbilities(const ActiveAbilitiesLab* lab, DiseaseType type);
    ActiveAbilityData* GetActiveAbilityById(const QString& id) const;
    static ActiveAbilityData* GetActiveAbilityById(const ActiveAbilitiesLab* lab, const QString& id);

    List fendorActiveAbilities;
    List grevikActiveAbilities;
    List vampireActiveAbilities;

private:
    List& ListOf(ActiveAbilityData::Family family);
    static List& MasterOf(ActiveAbilityData::Family family);
};
