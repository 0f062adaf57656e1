#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/labs/Lab.h"
#include "document/labs/Tech.h"

/// The disease (disease.txt): its global values and its technologies in three lists by kind, with a copy of each
/// list as last read, so that a list can be reset. Its last three subsections show the active abilities.
class DiseaseLab : public Lab {
public:
    enum class TechType : std::int32_t { Transmission = 0, Symptom = 1, Ability = 2 };
    using List = std::vector<std::unique_ptr<Tech>>;

    static List masterTechs;
    /// Where the default data of a disease type is read from ("Disease/" + the type in lower case).
    static std::function<std::optional<QString>(const QString& name)> dataSource;

    void Init(CustomScenario* owner) override;
    void OnDisable() override;
    void Import(const QString& content) override { CustomImport(content, this, false); }
    QString Export() override;

    /// The reader of disease.txt and, with `lab` null and `isMaster` true, of the master technologies.
    static void CustomImport(const QString& content, DiseaseLab* lab, bool isMaster);
    static void LoadMaster(const QString& content) { CustomImport(content, nullptr, true); }
    /// Transmissions, abilities, symptoms; the master technologies for a null lab.
    static std::vector<Tech*> GetAllTechs(const DiseaseLab* lab);
    static Tech* GetTechById(const DiseaseLab* lab, const QString& id);
    static QString GridTypeWord(TechType type);

    List* GetTechs(TechType type);
    const List* GetTechs(TechType type) const { return const_cast<DiseaseLab*>(this)->GetTechs(type); }
    int GetTechIndex(TechType type, const Tech* tech) const;
    Tech* CreateNewTech(TechType type);
    Tech* CloneExistingTech(TechType type, Tech& existing);
    void DeleteTech(TechType type, const Tech* doomed);
    void DeleteAllTechs(TechType type);
    void ResetAllTechs(TechType type);
    int GetNextAvailableGridPosition(TechType type) const;
    void RefreshAA();
    /// Reads the default data of the scenario's first disease type and resets the three lists from it.
    void LoadDefaults();

    List transmissions;
    List symptoms;
    List abilities;
    List origTransmissions;
    List origSymptoms;
    List origAbilities;

private:
    List* OrigOf(TechType type);
    std::vector<Subscription> handlers;
};
