/*
 * Holds a disease as global properties plus three lists of technologies, and reads and writes it
 * as indented text. CustomImport fills the lists and then stores clones of them, from which
 * ResetAllTechs restores; LoadDefaults runs the same path on the data of the chosen disease type.
 * Export writes the layout that CustomImport expects, so the two have to change together. Init
 * must run first, because global values are imported into the properties it builds and RefreshAA
 * fills the sections it puts last. The lists own their technologies, so pointers handed out end
 * with a deletion, reset or import.
 */
#include "document/labs/DiseaseLab.h"
#include "document/CustomScenario.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/ScenarioData.h"
#include "platform/Log.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CUtils.h"

using namespace schema;

// One list shared by all labs; CustomImport appends to it in master mode.
DiseaseLab::List DiseaseLab::masterTechs;
// A replaceable source: LoadDefaults copes with an empty function and with a result that holds no
// data.
std::function<std::optional<QString>(const QString&)> DiseaseLab::dataSource = [](const QString& name) {
    return CUtils::LoadData(name);
};

namespace {
Builder<FloatProperty> Value(const char* key, const char* title, const char* help) {
    return std::move(Float(key).Title(title).Help(help));
}
// Derives both text ids from the key: "wealthy" becomes "Wealthy", giving UI_Disease_Wealthy and
// Help_Disease_Wealthy. A new key needs texts named in this pattern.
Builder<FloatProperty> Resistance(const char* key) {
    const QString word = CExtraUtils::ToUppercaseFirst(QString::fromLatin1(key));
    return std::move(Float(key).Title(QString("UI_Disease_" + word)).Help(QString("Help_Disease_" + word)));
}

// Makes a deep copy, so later edits in one list do not reach the other. The target is cleared
// first, which ends its old technologies, so both arguments must not be the same list.
void CloneList(const DiseaseLab::List& from, DiseaseLab::List& to) {
    to.clear();
    for (const auto& tech : from)
        to.push_back(tech->Clone());
}
} // namespace

void DiseaseLab::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::DiseaseLab;
    // The last three sections start empty and differ in the disease type they are shown for.
    // RefreshAA finds them by counting from the end, so a new section has to go in front of them.
    Build({
        Section("UI_Change_Morbex_Template",
                {
                    Selection("choose_disease", SelectionProperty::SelectionType::Disease)
                        .Title("UI_Change_Morbex_Template")
                        .Help("Help_Disease_Morbex_Profile_DropDown")
                        .NoExport()
                        .With([](SelectionProperty& p) { p.canClear = false; }),
                }),
        Section("UI_Disease_Core_Statistics_Title",
                {
                    Integer("global_infectiousness").Hidden(),
                    Integer("global_infectiousness_max")
                        .Title("UI_Disease_Global_Infectiousness_Max")
                        .Help("Help_Disease_Global_Infectiousness_Max"),
                    Integer("global_severity").Hidden(),
                    Integer("global_severity_max")
                        .Title("UI_Disease_Global_Severity_Max")
                        .Help("Help_Disease_Global_Severity_Max"),
                    Integer("global_lethality").Hidden(),
                    Integer("global_lethality_max")
                        .Title("UI_Disease_Global_Lethality_Max")
                        .Help("Help_Disease_Global_Lethality_Max"),
                }),
        Section("UI_Disease_Cross_Country_Transmission_Title",
                {
                    Value("global_air_rate", "UI_Event_Global_Air_Rate", "Help_Disease_Global_Air_Rate"),
                    Value("global_sea_rate", "UI_Event_Global_Sea_Rate", "Help_Disease_Global_Sea_Rate"),
                    Value("global_land_rate", "UI_Event_Global_Land_Rate", "Help_Disease_Global_Land_Rate"),
                }),
        Section("UI_Disease_Environmental_Resistance_Title",
                {Resistance("wealthy"), Resistance("poverty"), Resistance("urban"), Resistance("rural"),
                 Resistance("hot"), Resistance("cold"), Resistance("humid"), Resistance("arid")}),
        Section("UI_Disease_Other_Traits_Title",
                {
                    Value("cure_requirement_base_multipler", "UI_Cure_Requirement_Base_Multiplier",
                          "Help_Cure_Requirement_Base_Multiplier"),
                    Value("mutation", "UI_Disease_Mutation", "Help_Disease_Mutation"),
                }),
        Section(
            "UI_Disease_Advanced_Traits_Title",
            {
                Value("global_infectiousness_top_multipler", "UI_Global_Infectiousness_Top_Multiplier",
                      "Help_Global_Infectiousness_Top_Multiplier"),
                Value("global_infectiousness_bottom_value", "UI_Global_Infectiousness_Bottom_Value",
                      "Help_Global_Infectiousness_Bottom_Value"),
                Value("global_severity_top_multipler", "UI_Global_Severity_Top_Multiplier",
                      "Help_Global_Severity_Top_Multiplier"),
                Value("global_severity_bottom_value", "UI_Global_Severity_Bottom_Value",
                      "Help_Global_Severity_Bottom_Value"),
                Value("global_lethality_top_multipler", "UI_Global_Lethality_Top_Multiplier",
                      "Help_Global_Lethality_Top_Multiplier"),
                Value("global_lethality_bottom_value", "UI_Global_Lethality_Bottom_Value",
                      "Help_Global_Lethality_Bottom_Value"),
                Value("corpse_transmission", "UI_Disease_Corpse_Transmission",
                      "Help_Event_Variable_corpse_transmission"),
                Value("land_transmission", "UI_Disease_Land_Transmission", "Help_Event_Variable_land_transmission")
                    .Default(1.0f),
                Value("sea_transmission", "UI_Disease_Sea_Transmission", "Help_Event_Variable_sea_transmission")
                    .Default(1.0f),
                Value("air_transmission", "UI_Disease_Air_Transmission", "Help_Event_Variable_air_transmission")
                    .Default(1.0f),
                Integer("nexus_min_infect").Hidden(),
                Integer("nexus_bonus_gene").Hidden(),
                Value("infected_points_pot_change", "UI_Infected_Points_Pot_Change", "Help_Infected_Points_Pot_Change"),
                Integer("population_immunity").Hidden(),
            }),
        Section("FE_How_To_Play_MP_Title_10", {}).NoExport().ShowWhen({Requirement::Disease(int(DiseaseType::GREVIK))}),
        Section("FE_How_To_Play_MP_Title_10", {})
            .NoExport()
            .ShowWhen({Requirement::Disease(int(DiseaseType::FENDOR_FLU))}),
        Section("FE_How_To_Play_MP_Title_10", {})
            .NoExport()
            .ShowWhen({Requirement::Disease(int(DiseaseType::VAMPIRE))}),
    });
    // Needs the sections that Build has just created.
    RefreshAA();
    auto* choose = FindProperty<SelectionProperty>("choose_disease");
    // The selection shows the first disease type of the scenario data instead of a value of its
    // own, and an empty string when there is no data or no type.
    choose->customGetValue = [this] {
        const auto* settings = scenario ? scenario->scenarioData.get() : nullptr;
        if (!settings || settings->diseaseType->values.empty())
            return QString();
        return diseasetype::Name(settings->diseaseType->values.front());
    };
    // The opposite direction: a choice made here is parsed and handed to the scenario, which holds
    // the actual setting.
    handlers.push_back(choose->AddOnChanged([this](Property* prop) {
        if (scenario)
            scenario->SetDiseaseType(diseasetype::Parse(static_cast<SelectionProperty*>(prop)->value));
    }));
}

// Returns the disease type in the scenario data to its default; the technology lists are left as
// they are.
void DiseaseLab::OnDisable() {
    if (scenario && scenario->scenarioData)
        scenario->scenarioData->diseaseType->SetToDefault();
}

// Supplies the grid_type words both for new technologies and for the comparison in CustomImport,
// so the two cannot drift apart. A value outside the enum gives an empty string.
QString DiseaseLab::GridTypeWord(TechType kind) {
    switch (kind) {
    case TechType::Transmission:
        return QStringLiteral("transmission");
    case TechType::Symptom:
        return QStringLiteral("symptom");
    case TechType::Ability:
        return QStringLiteral("ability");
    }
    return {};
}

// Gives the live list itself, so callers can change it in place; null comes back just for a value
// outside the enum.
DiseaseLab::List* DiseaseLab::GetTechs(TechType kind) {
    switch (kind) {
    case TechType::Transmission:
        return &transmissions;
    case TechType::Symptom:
        return &symptoms;
    case TechType::Ability:
        return &abilities;
    }
    return nullptr;
}

DiseaseLab::List* DiseaseLab::OrigOf(TechType kind) {
    switch (kind) {
    case TechType::Transmission:
        return &origTransmissions;
    case TechType::Symptom:
        return &origSymptoms;
    case TechType::Ability:
        return &origAbilities;
    }
    return nullptr;
}

// The layout carries meaning for CustomImport. A technology's id has one leading space and its
// entries have two, which is how an id is told from an entry with an empty value.
QString DiseaseLab::Export() {
    QString out = QStringLiteral("global:\n");
    out += ExportEntries(QStringLiteral(" "), true, true, false);
    // The blank line in front matters: the reader recognises this heading only while no section is
    // open, and a line without a colon is what closes the global one.
    out += QStringLiteral("\ndisease_tech:\n");
    for (const List* list : {&transmissions, &symptoms, &abilities})
        for (const auto& tech : *list) {
            out += u' ' + tech->id->value + QStringLiteral(":\n");
            out += tech->ExportEntries(QStringLiteral("  "), true, false, true);
            out += u'\n';
        }
    return out;
}

// Reads line by line, keeping the open section and the current technology as state. With a lab,
// its three lists are emptied first and refilled as grid_type lines arrive; in master mode the
// technologies go straight to masterTechs.
void DiseaseLab::CustomImport(const QString& content, DiseaseLab* lab, bool isMaster) {
    qCDebug(logDocument) << "CustomImport() - content length:" << content.size();
    if (lab)
        for (auto kind : {TechType::Transmission, TechType::Symptom, TechType::Ability})
            lab->GetTechs(kind)->clear();
    CustomScenario* owner = lab && !isMaster ? lab->scenario : nullptr;
    // Starting inside "global" means that entries before any heading already count as global
    // values.
    QString section = QStringLiteral("global");
    Tech* current = nullptr;
    std::unique_ptr<Tech> unlisted; // read until its grid_type places it in a list
    bool newItem = false;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        // A # in the first column closes the open section, so entries after it are ignored until
        // the next heading.
        if (line.startsWith(u'#')) {
            section.clear();
            continue;
        }
        labtext::Entry entry;
        const bool hasColon = labtext::SplitEntry(line, entry);
        // An indented comment such as "  # note" is merely skipped; section and technology stay
        // open.
        if ((hasColon ? entry.key : line.trimmed()).startsWith(u'#'))
            continue;
        // Among the technologies, a line without a colon, such as a blank one, makes the next
        // entry start a new technology. Elsewhere it closes the section.
        if (!hasColon) {
            if (section == u"disease_tech") {
                current = nullptr;
                newItem = true;
            } else {
                section.clear();
            }
            continue;
        }
        // " abc:" with one space starts a technology, while "  abc:" with two is an entry of the
        // current one that has no value.
        if (entry.value.isEmpty() && !line.startsWith(QStringLiteral("  "))) {
            current = nullptr;
            newItem = true;
        }
        if (section == u"disease_tech") {
            if (newItem) {
                auto tech = std::make_unique<Tech>(owner);
                tech->id->ImportValue(entry.key);
                // Stays valid while ownership moves between unlisted and the lists, because the
                // object itself does not move. A technology still in unlisted when the next one
                // starts is destroyed.
                current = tech.get();
                if (isMaster)
                    masterTechs.push_back(std::move(tech));
                else
                    unlisted = std::move(tech);
                newItem = false;
                continue;
            }
            newItem = false;
            if (!current)
                continue;
            if (!current->ImportLine(entry.key, entry.value)) {
                qCInfo(logDocument).noquote() << "Couldn't find Tech[" + current->id->ToString() + "] property -  " +
                                                     entry.key + u':' + entry.value;
                continue;
            }
            if (!isMaster && lab && entry.key == u"grid_type") {
                // A second grid_type line moves the technology rather than listing it twice.
                std::unique_ptr<Tech> owned = std::move(unlisted);
                // On the first grid_type line the owner comes from unlisted and this search finds
                // nothing. On a second one unlisted is empty and the owner is taken out of the
                // list that holds it.
                for (auto kind : {TechType::Transmission, TechType::Symptom, TechType::Ability}) {
                    auto* list = lab->GetTechs(kind);
                    for (auto it = list->begin(); it != list->end(); ++it)
                        if (it->get() == current) {
                            owned = std::move(*it);
                            list->erase(it);
                            break;
                        }
                }
                // The comparison is exact: "symptom" selects the symptoms. For an unknown word the
                // technology returns to unlisted, where a later grid_type line can still place it.
                List* target = nullptr;
                for (auto kind : {TechType::Transmission, TechType::Symptom, TechType::Ability})
                    if (entry.value == GridTypeWord(kind))
                        target = lab->GetTechs(kind);
                if (target && owned)
                    target->push_back(std::move(owned));
                else
                    unlisted = std::move(owned);
            }
        } else if (section == u"global") {
            // Master data contributes technologies only; its global values are passed over.
            if (isMaster || !lab)
                continue;
            if (auto* prop = lab->FindProperty<Property>(entry.key))
                prop->ImportValue(entry.value);
            else
                qCInfo(logDocument).noquote() << "Couldn't find global property " + entry.key + u':' + entry.value;
        } else if (entry.key == u"global") {
            // Reached just while no section is open, so a heading inside an open section is
            // treated as an ordinary entry.
            section = entry.key;
        } else if (entry.key == u"disease_tech") {
            section = entry.key;
            newItem = true;
        }
    }
    if (isMaster || !lab)
        return;
    // Taken once everything is read, so a reset leads back to the state of this import and not to
    // an earlier one.
    CloneList(lab->transmissions, lab->origTransmissions);
    CloneList(lab->symptoms, lab->origSymptoms);
    CloneList(lab->abilities, lab->origAbilities);
    lab->RefreshAA();
}

std::vector<Tech*> DiseaseLab::GetAllTechs(const DiseaseLab* lab) {
    std::vector<Tech*> all;
    if (!lab) {
        for (const auto& t : masterTechs)
            all.push_back(t.get());
        return all;
    }
    for (const List* list : {&lab->transmissions, &lab->abilities, &lab->symptoms})
        for (const auto& t : *list)
            all.push_back(t.get());
    return all;
}

// Compares ids exactly. If an id occurs twice, the first in the order of GetAllTechs wins, so a
// transmission comes before an ability and an ability before a symptom.
Tech* DiseaseLab::GetTechById(const DiseaseLab* lab, const QString& wanted) {
    for (auto* tech : GetAllTechs(lab))
        if (tech->id->value == wanted)
            return tech;
    return nullptr;
}

// Looks for the object itself, not its id, so a clone with the same id is not found. Gives -1 if
// it is absent.
int DiseaseLab::GetTechIndex(TechType kind, const Tech* tech) const {
    const auto* list = GetTechs(kind);
    if (!list)
        return -1;
    for (int i = int(list->size()) - 1; i >= 0; --i)
        if ((*list)[std::size_t(i)].get() == tech)
            return i;
    return -1;
}

Tech* DiseaseLab::CreateNewTech(TechType kind) {
    auto* list = GetTechs(kind);
    if (!list)
        return nullptr;
    auto tech = std::make_unique<Tech>(scenario);
    tech->Init();
    // Must name the list it is put in, since a later import places the technology by this word.
    tech->gridType->SetValue(GridTypeWord(kind));
    list->push_back(std::move(tech));
    return list->back().get();
}

// The copy's grid type is not rewritten here, so kind should be that of the existing technology;
// otherwise an export and import would put the copy in another list.
Tech* DiseaseLab::CloneExistingTech(TechType kind, Tech& existing) {
    auto copy = existing.Clone(scenario);
    const QString overlay = copy->graphicOverlay->value;
    // A "tech_" value is moved out of graphicOverlay into techOverlay. Without one, the id's
    // ending decides: "abc_3" gives "tech_3". The underscore is part of the test, so "abc_10"
    // matches 10 alone and "abc_12" nothing.
    if (overlay.startsWith(u"tech_")) {
        copy->techOverlay->SetValue(overlay);
        copy->graphicOverlay->SetValue(QString());
    } else {
        for (int n = 1; n <= 10; ++n)
            if (copy->id->value.endsWith(u'_' + QString::number(n))) {
                copy->techOverlay->SetValue(QStringLiteral("tech_") + QString::number(n));
                break;
            }
    }
    copy->Init();
    auto* list = GetTechs(kind);
    if (!list)
        return nullptr;
    list->push_back(std::move(copy));
    return list->back().get();
}

// Matches by address, and the pointer is dead afterwards. The scenario is marked dirty even if
// nothing matched.
void DiseaseLab::DeleteTech(TechType kind, const Tech* doomed) {
    if (auto* list = GetTechs(kind)) {
        std::erase_if(*list, [doomed](const auto& t) { return t.get() == doomed; });
        if (scenario)
            scenario->SetDirty();
    }
}

void DiseaseLab::DeleteAllTechs(TechType kind) {
    if (auto* list = GetTechs(kind)) {
        list->clear();
        if (scenario)
            scenario->SetDirty();
    }
}

void DiseaseLab::ResetAllTechs(TechType kind) {
    auto* list = GetTechs(kind);
    auto* orig = OrigOf(kind);
    if (!list || !orig)
        return;
    // Copies instead of moving, so the stored originals remain for the next reset. Pointers to the
    // replaced technologies become invalid.
    CloneList(*orig, *list);
    if (scenario)
        scenario->SetDirty();
}

// Finds the lowest free position, counting from 1: with 1, 2 and 4 taken it gives 3. When all
// positions up to gridSize are taken it gives -1.
int DiseaseLab::GetNextAvailableGridPosition(TechType kind) const {
    const auto* list = GetTechs(kind);
    for (int position = 1; position <= Tech::gridSize; ++position)
        if (!list || std::none_of(list->begin(), list->end(),
                                  [position](const auto& t) { return t->gridPosition->value == position; }))
            return position;
    return -1;
}

// Rebuilds the last three sections from the scenario's active abilities. Sections keep plain
// pointers into the ability data, so this must run again when those objects are replaced.
void DiseaseLab::RefreshAA() {
    if (subSections.size() < 3)
        return;
    const auto all = scenario && scenario->activeAbilitiesLab ? scenario->activeAbilitiesLab->GetAllActiveAbilities()
                                                              : std::vector<ActiveAbilityData*>();
    const auto master = ActiveAbilitiesLab::GetMasterAllActiveAbilities();
    // Pairs the two lists by position, which relies on both having the same order; the shorter one
    // sets the end.
    for (std::size_t i = 0; i < master.size() && i < all.size(); ++i)
        all[i]->header->ImportValue(master[i]->title->value);
    // Half-open ranges: abilities 0-1 go to the first section, 2-4 to the second and 5-7 to the
    // third, in the order in which Init declares them.
    const std::size_t first[] = {0, 2, 5};
    const std::size_t last[] = {2, 5, 8};
    for (std::size_t s = 0; s < 3; ++s) {
        auto& section = subSections[subSections.size() - 3 + s];
        // Cleared first, so that repeated calls do not list a property twice.
        section.properties.clear();
        for (std::size_t i = first[s]; i < last[s] && i < all.size(); ++i)
            for (Property* prop :
                 std::initializer_list<Property*>{all[i]->header, all[i]->title, all[i]->cost, all[i]->description})
                section.properties.push_back(prop);
    }
}

void DiseaseLab::LoadDefaults() {
    if (!scenario || !scenario->scenarioData || scenario->scenarioData->diseaseType->values.empty())
        return;
    const QString name = diseasetype::Name(scenario->scenarioData->diseaseType->values.front()).toLower();
    const auto data = dataSource ? dataSource(QStringLiteral("Disease/") + name) : std::nullopt;
    // Leaves before the import clears anything, so missing data keeps the current technologies.
    if (!data) {
        qCWarning(logDocument).noquote() << "no default data for disease type" << name;
        return;
    }
    Import(*data);
    qCDebug(logDocument).noquote() << QStringLiteral("Techs have been Reset for disease type %1").arg(name);
    // Import has already filled the lists and their stored copies; this replaces the lists with
    // clones of those copies and marks the scenario dirty.
    for (auto kind : {TechType::Ability, TechType::Symptom, TechType::Transmission})
        ResetAllTechs(kind);
}
