#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "document/labs/Lab.h"
#include "document/properties/Schema.h"

/// One government action: its trigger conditions, its effects and its news. A block of a govactions_ file.
class GovAction : public PropertyRecord {
public:
    enum class SubGroupType : std::int32_t { STANDARD = 0, TOLVAN = 1, GREVIK = 2, FENDOR_FLU = 3, VAMPIRE = 4 };
    static constexpr std::array<SubGroupType, 5> subGroups = {SubGroupType::STANDARD, SubGroupType::TOLVAN,
                                                              SubGroupType::GREVIK, SubGroupType::FENDOR_FLU,
                                                              SubGroupType::VAMPIRE};

    explicit GovAction(CustomScenario* owner);
    /// A fresh random id, as an edit.
    void Init();
    std::unique_ptr<GovAction> Clone(CustomScenario* owner = nullptr);

    TextProperty* id = nullptr;
    TextProperty* title = nullptr;
    TextProperty* newsContent = nullptr;
};

/// The actions of one sub-group, written to one file.
class GovActionsLabCore {
public:
    using List = std::vector<std::unique_ptr<GovAction>>;

    explicit GovActionsLabCore(CustomScenario* owner) : scenario(owner) {}
    GovAction* AddNewGovAction();
    GovAction* DuplicateGovAction(GovAction& existing);
    void DeleteGovAction(const GovAction* doomed);
    QString Export();
    void OnDisable();
    /// The reader of a scenario file (`core` given) and of master data (`core` null, into the sub-group's list).
    static void CustomImport(const QString& content, GovActionsLabCore* core, GovAction::SubGroupType subGroup);

    CustomScenario* scenario = nullptr;
    List govActions;
};

/// The government actions of a scenario in five sub-groups, one file each.
class GovActionsLab : public Lab {
public:
    static std::map<GovAction::SubGroupType, GovActionsLabCore::List> masterGovActions;
    static std::map<QString, GovAction*> masterGovActionDict;
    static std::vector<GovAction*> masterGovActionList;

    void Init(CustomScenario* owner) override;
    void OnDisable() override;
    QString Export() override { return {}; }
    GovActionsLabCore* GetLabCore(GovAction::SubGroupType subGroup);
    std::vector<GovAction*> GetAllGovActions() const;
    GovAction* GetGovActionById(const QString& id) const;
    void CustomImport(const QString& content, GovAction::SubGroupType subGroup);
    /// Every sub-group's file as file name and text.
    std::map<QString, QString> CustomExport();

    /// Reads the five master resources through `source` (the built-in data by default) and lists them by title.
    static void LoadMaster(const std::function<std::optional<QString>(const QString& name)>& source);
    static QString GetSubTypeFilename(GovAction::SubGroupType subGroup);
    static QString GetSubTypeName(GovAction::SubGroupType subGroup);
    static QString MasterResource(GovAction::SubGroupType subGroup);

    GovAction::SubGroupType currentSubGroupType = GovAction::SubGroupType::STANDARD;

private:
    std::map<GovAction::SubGroupType, std::unique_ptr<GovActionsLabCore>> govActions;
};
