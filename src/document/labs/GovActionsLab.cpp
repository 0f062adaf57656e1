/*
 * Describes government actions as editable records and keeps them in one list per disease group,
 * both as shared master data and as a scenario's own copies. LoadMaster reads the master text into
 * static storage and has to run before GovActionsLab::Init, which clones those actions for its
 * scenario. CustomImport replaces one group's list from text, and CustomExport writes one text per
 * group. Master data and scenario files go through the same parser,
 * GovActionsLabCore::CustomImport, which tells the two apart by whether it is given a core.
 * Lookups across groups return plain pointers; the lists own the actions.
 */
#include "document/labs/GovActionsLab.h"
#include "document/CustomScenario.h"
#include "platform/Log.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CLocalisationManager.h"

#include <QCollator>
#include <QUuid>

using namespace schema;
using G = GovAction::SubGroupType;

// This map owns the master actions; the dictionary and the list below hold plain pointers into it.
// The dictionary has one entry per id, so when an id occurs twice the action read last is the one
// it points to.
std::map<G, GovActionsLabCore::List> GovActionsLab::masterGovActions;
std::map<QString, GovAction*> GovActionsLab::masterGovActionDict;
std::vector<GovAction*> GovActionsLab::masterGovActionList;

namespace {
// Turns the groups into the integer values that the requirement is made from. Several groups in
// one call stand in one requirement, as with GREVIK and VAMPIRE for the fort condition.
Requirement In(std::initializer_list<G> groups) {
    std::vector<int> values;
    for (G g : groups)
        values.push_back(int(g));
    return Requirement::GovActionTypes(std::move(values));
}

// Sets no range of its own: a field without a Range call at its place in the schema is left with
// the property's defaults.
Builder<FloatProperty> Measure(const char* key, const char* title, const char* help) {
    return std::move(Float(key).Title(title).Help(help));
}
// Takes exactly one group, so a status field is tied to a single disease group, unlike the border
// fields below, which carry no such requirement.
Builder<IgnoredStatusProperty> Status(const char* key, const char* title, const char* help, G group) {
    return std::move(Make<IgnoredStatusProperty>(key).Title(title).Help(help).ShowWhen({In({group})}));
}
Builder<BorderStatusProperty> Border(const char* key, const char* title, const char* help) {
    return std::move(Make<BorderStatusProperty>(key).Title(title).Help(help));
}
} // namespace

GovAction::GovAction(CustomScenario* owner) {
    scenario = owner;
    using T = SelectionProperty::SelectionType;
    // The keys double as the words of the text format: CustomImport looks a property up by the key
    // on the line, so a renamed key makes older text lose that value with just a log entry. The id
    // is kept out of the exported entries because Export writes it as the action's heading. Many
    // effect ranges go one way, for example -10 to 0 for local infectiousness, while public order
    // may move from -0.1 to 0.1.
    Build({
        Section("UI_GA_General",
                {
                    Text("id").Hidden().NoExport(),
                    Label("intro").Title("UI_GA_Action_Instruction_Fire"),
                    Text("action_name")
                        .Title("UI_GA_Action_Name")
                        .Help("Help_GA_Action_Name")
                        .Limit(42)
                        .Default(QStringLiteral("Unnamed Government Action")),
                }),
        Section(
            "UI_GA_Conditions_Header",
            {
                Integer("trigger_local_priority")
                    .Title("UI_GA_Trigger_Local_Priority")
                    .Help("Help_GA_Trigger_Local_Priority")
                    .Range(1, 100),
                Integer("trigger_global_priority")
                    .Title("UI_GA_Trigger_Global_Priority")
                    .Help("Help_GA_Trigger_Global_Priority")
                    .Range(1, 100),
                Measure("condition_local_infected_percent", "UI_GA_Condition_Local_Infected_Percent",
                        "Help_GA_Condition_Local_Infected_Percent"),
                Measure("condition_global_infected_percent", "UI_GA_Condition_Global_Infected_Percent",
                        "Help_GA_Condition_Global_Infected_Percent"),
                Measure("condition_local_infected_and_dead_perc", "UI_GA_Condition_Local_Infected_And_Dead_Percent",
                        "Help_GA_Condition_Local_Infected_And_Dead_Percent"),
                Measure("condition_local_healthy_percent", "UI_GA_Condition_Local_Healthy_Percent",
                        "Help_GA_Condition_Local_Healthy_Percent"),
                Measure("condition_population_dead_or_zombie", "UI_GA_Condition_Population_Zombie_or_Dead",
                        "Help_GA_Condition_Population_Zombie_or_Dead")
                    .ShowWhen({In({G::GREVIK, G::VAMPIRE})}),
                Toggle("condition_is_fort")
                    .Title("UI_GA_Condition_Is_Fort")
                    .Help("Help_GA_Condition_Is_Fort")
                    .ShowWhen({In({G::GREVIK, G::VAMPIRE})}),
                Measure("condition_population_zombie", "UI_GA_Condition_Population_Zombie",
                        "Help_GA_Condition_Population_Zombie")
                    .Range(0.0f, 100.0f)
                    .ShowWhen({In({G::GREVIK})}),
                Measure("condition_num_zombie", "UI_GA_Condition_Num_Zombie", "Help_GA_Condition_Num_Zombie")
                    .ShowWhen({In({G::VAMPIRE})}),
                Measure("condition_local_vamp_activity", "UI_GA_Condition_Local_Vamp_Activity",
                        "Help_GA_Condition_Local_Vamp_Activity")
                    .ShowWhen({In({G::VAMPIRE})}),
                Measure("condition_global_vamp_activity", "UI_GA_Condition_Global_Vamp_Activity",
                        "Help_GA_Condition_Global_Vamp_Activity")
                    .ShowWhen({In({G::VAMPIRE})}),
                Measure("condition_dorv_alert", "UI_GA_Condition_Dorv_Alert", "Help_GA_Condition_Dorv_Alert")
                    .ShowWhen({In({G::VAMPIRE})}),
                Status("condition_is_lab", "UI_GA_Condition_Is_Lab", "Help_GA_Condition_Is_Lab", G::VAMPIRE),
                Status("condition_is_shadow_day_done", "UI_GA_Condition_Shadow_Day_Done",
                       "Help_GA_Condition_Shadow_Day_Done", G::VAMPIRE),
                Status("condition_zday_done", "UI_GA_Change_Zday_Done", "Help_GA_Change_Zday_Done", G::GREVIK),
                Status("condition_zday", "UI_GA_Change_Zday", "Help_GA_Change_Zday", G::GREVIK),
                Measure("trigger_ape_priority_level_local", "UI_GA_Trigger_Ape_Priority_Level_Local",
                        "Help_GA_Trigger_Ape_Priority_Level_Local")
                    .Range(0.0f, 100.0f)
                    .ShowWhen({In({G::FENDOR_FLU})}),
                Measure("trigger_ape_priority_level_global", "UI_GA_Trigger_Ape_Priority_Level_Global",
                        "Help_GA_Trigger_Ape_Priority_Level_Global")
                    .Range(0.0f, 100.0f)
                    .ShowWhen({In({G::FENDOR_FLU})}),
                Status("condition_lab_status", "UI_GA_Condition_Lab_Status", "Help_GA_Condition_Lab_Status",
                       G::FENDOR_FLU),
                Measure("condition_ape_infected_percent", "UI_GA_Condition_Ape_Infected_Percent",
                        "Help_GA_Condition_Ape_Infected_Percent")
                    .Range(0.0f, 0.1f)
                    .ShowWhen({In({G::FENDOR_FLU})}),
                Measure("condition_ape_dead_percent", "UI_GA_Condition_Ape_Dead_Percent",
                        "Help_GA_Condition_Ape_Dead_Percent")
                    .Range(0.0f, 1.0f)
                    .ShowWhen({In({G::FENDOR_FLU})}),
                Measure("condition_ape_total_alive_population", "UI_GA_Condition_Ape_Alive_Population",
                        "Help_GA_Condition_Ape_Alive_Population")
                    .Range(0.0f, 1000.0f)
                    .ShowWhen({In({G::FENDOR_FLU})}),
                Measure("condition_population_dead", "UI_GA_Condition_Population_Dead",
                        "Help_GA_Condition_Population_Dead")
                    .Range(0.0f, 0.5f),
                Measure("condition_disease_severity", "UI_GA_Condition_Disease_Severity",
                        "Help_GA_Condition_Disease_Severity")
                    .Range(0.0f, 50.0f),
                Selection("condition_action_taken", T::GovAction)
                    .Title("UI_GA_Condition_Action_Taken")
                    .Help("Help_GA_Condition_Action_Taken"),
                Selection("condition_action_not_taken", T::GovAction)
                    .Title("UI_GA_Condition_Action_Not_Taken")
                    .Help("Help_GA_Condition_Action_Not_Taken"),
                Selection("condition_tech_researched", T::Tech)
                    .Title("UI_GA_Condition_Tech_Researched")
                    .Help("Help_GA_Condition_Tech_Researched"),
                Selection("condition_tech_not_researched", T::Tech)
                    .Title("UI_GA_Condition_Tech_Not_Researched")
                    .Help("Help_GA_Condition_Tech_Not_Researched"),
                Toggle("condition_has_airport")
                    .Title("UI_GA_Condition_Has_Airport")
                    .Help("Help_GA_Condition_Has_Airport")
                    .Default(true),
                Toggle("condition_has_port").Title("UI_GA_Condition_Has_Port").Help("Help_GA_Condition_Has_Port"),
                Measure("condition_random", "UI_GA_Condition_Random", "Help_GA_Condition_Random").Range(0.01f, 0.1f),
                Toggle("random_increase_flag").Title("UI_GA_Random_Increase_Flag").Help("Help_GA_Random_Increase_Flag"),
                Measure("change_local_danger", "UI_GA_Change_Local_Danger", "Help_GA_Change_Local_Danger")
                    .Range(0.0f, 1.0f),
                Toggle("ignore_priority_counter")
                    .Title("UI_GA_Ignore_Priority_Counter")
                    .Help("Help_GA_Ignore_Priority_Counter"),
            }),
        Section("UI_GA_Change_Header",
                {
                    Measure("change_local_infectiousness", "UI_GA_Change_Local_Infectiousness",
                            "Help_GA_Change_Local_Infectiousness")
                        .Range(-10.0f, 0.0f),
                    Measure("change_local_severity", "UI_GA_Change_Local_Severity", "Help_GA_Change_Local_Severity")
                        .Range(-10.0f, 0.0f),
                    Measure("change_local_lethality", "UI_GA_Change_Local_Lethality", "Help_GA_Change_Local_Lethality")
                        .Range(-10.0f, 0.0f),
                    Border("change_air_borders", "UI_GA_Change_Air_Borders", "Help_GA_Change_Air_Borders"),
                    Border("change_sea_borders", "UI_GA_Change_Sea_Borders", "Help_GA_Change_Sea_Borders"),
                    Border("change_land_borders", "UI_GA_Change_Land_Borders", "Help_GA_Change_Land_Borders"),
                    Measure("change_corpse_transmission", "UI_GA_Change_Corpse_Transmission",
                            "Help_GA_Change_Corpse_Transmission")
                        .Range(-0.1f, 0.3f),
                    Measure("change_public_order", "UI_GA_Change_Public_Order", "Help_GA_Change_Public_Order")
                        .Range(-0.1f, 0.1f),
                    Measure("change_research_allocation", "UI_GA_Change_Research_Allocation",
                            "Help_GA_Change_Research_Allocation")
                        .Range(0.0f, 0.5f),
                    Make<AllowedStatusProperty>("change_allow_gov_action")
                        .Title("UI_GA_Change_Allow_Gov_Action")
                        .Help("Help_GA_Change_Allow_Gov_Action"),
                    Measure("change_combat_strength", "UI_GA_Change_Combat_Strength", "Help_GA_Change_Combat_Strength")
                        .Range(0.0f, 0.1f)
                        .ShowWhen({In({G::GREVIK, G::VAMPIRE})}),
                    Measure("change_max_combat_strength", "UI_GA_Change_Max_Combat_Strength",
                            "Help_GA_Change_Max_Combat_Strength")
                        .Range(0.0f, 0.5f)
                        .ShowWhen({In({G::GREVIK, G::VAMPIRE})}),
                    Measure("change_gov_local_ape_infectiousness", "UI_GA_Change_Gov_Local_Ape_Infectiousness",
                            "Help_GA_Change_Gov_Local_Ape_Infectiousness")
                        .Range(-5.0f, 0.0f)
                        .ShowWhen({In({G::FENDOR_FLU})}),
                    Measure("change_gov_local_ape_lethality", "UI_GA_Change_Gov_Local_Ape_Lethality",
                            "Help_GA_Change_Gov_Local_Ape_Lethality")
                        .Range(-5.0f, 0.0f)
                        .ShowWhen({In({G::FENDOR_FLU})}),
                }),
        Section("UI_Catagory_News_Title",
                {
                    Toggle("news_flag").Title("UI_GA_News_Flag").Help("Help_GA_News_Flag"),
                    Make<NewsPriorityProperty>("news_priority")
                        .Title("UI_GA_Trigger_News_Priority")
                        .Help("Help_GA_Trigger_News_Priority")
                        .Default(Game::NewsPriority(0)),
                    Text("news_content").Title("UI_GA_News_Content").Help("Help_GA_News_Content").Limit(50),
                    Text("news_category").Limit(50).Hidden(),
                }),
    });
    // These pointers refer to properties that the record itself holds, so they are found anew in
    // each action and not copied from another one. The title is stored under the key
    // "action_name".
    id = FindProperty<TextProperty>("id");
    title = FindProperty<TextProperty>("action_name");
    newsContent = FindProperty<TextProperty>("news_content");
}

// Gives the action a new random id. It is called for new and duplicated actions, but not for
// imported ones, whose id is the heading in the text, nor for the clones made from master data.
// Leaving out the braces gives a plain 36-character word for the heading that Export writes.
void GovAction::Init() {
    id->SetValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// A null owner means the copy stays with this action's scenario. Master actions are made with a
// null scenario, so copying one for a scenario needs the owner passed in.
std::unique_ptr<GovAction> GovAction::Clone(CustomScenario* owner) {
    auto copy = std::make_unique<GovAction>(owner ? owner : scenario);
    copy->CopyValuesFrom(*this, true);
    return copy;
}

// The action has its id before it enters the list. The pointer stays good when the list grows,
// since the list holds owning pointers, and ends when the action is deleted or its group is
// imported again.
GovAction* GovActionsLabCore::AddNewGovAction() {
    auto action = std::make_unique<GovAction>(scenario);
    action->Init();
    govActions.push_back(std::move(action));
    return govActions.back().get();
}

// Init comes after the cloning, so that the new id replaces whatever the copied values brought
// along; the other order would let the copy overwrite it. The title "Quarantine" becomes
// "Quarantine Copy", and a copy of that becomes "Quarantine Copy Copy".
GovAction* GovActionsLabCore::DuplicateGovAction(GovAction& existing) {
    auto copy = existing.Clone(scenario);
    copy->title->SetValue(existing.title->value + QStringLiteral(" Copy"));
    copy->Init();
    govActions.push_back(std::move(copy));
    return govActions.back().get();
}

// The action is found by its address, not its id. A pointer that is not in this group's list
// changes nothing and does not mark the scenario; after a deletion, pointers to the action no
// longer hold.
void GovActionsLabCore::DeleteGovAction(const GovAction* doomed) {
    auto it = std::find_if(govActions.begin(), govActions.end(), [doomed](const auto& a) { return a.get() == doomed; });
    if (it == govActions.end())
        return;
    govActions.erase(it);
    if (scenario)
        scenario->SetDirty();
}

// The indentation carries meaning for CustomImport: the heading with the id has one space in front
// and the entries have two. An entry with an empty value, such as "  news_content:", is told from
// a heading by that second space alone. The group is not part of the text; CustomExport puts it
// into the file name. A group without actions gives just the first line.
QString GovActionsLabCore::Export() {
    QString out = QStringLiteral("government_actions:\n");
    for (const auto& action : govActions) {
        out += u' ' + action->id->value + QStringLiteral(":\n");
        out += action->ExportEntries(QStringLiteral("  "), true, false, false);
        out += u'\n';
    }
    return out;
}

void GovActionsLabCore::OnDisable() {
    for (const auto& action : govActions)
        for (auto* prop : action->AllProperties())
            prop->OnDisable();
}

// With a core, the actions go into its list, which is emptied first, and subGroup is not used.
// With a null core they become master data, filed under subGroup and entered in the dictionary by
// id, and they have no scenario. The loop keeps the action being read in current, and null there
// means that the next entry starts an action.
void GovActionsLabCore::CustomImport(const QString& content, GovActionsLabCore* core, G subGroup) {
    if (core)
        core->govActions.clear();
    GovAction* current = nullptr;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        // Just a "#" in the first column makes a comment line. It is skipped without closing the
        // action being read, so entries may go on after it.
        if (line.startsWith(u'#'))
            continue;
        labtext::Entry entry;
        // A line that does not split into key and value ends the present action, and the next
        // entry is then taken as a heading.
        if (!labtext::SplitEntry(line, entry)) {
            current = nullptr;
            continue;
        }
        // An entry without a value and with fewer than two leading spaces is a heading. So " abc:"
        // closes the present action and starts abc, while "  news_content:" stays with the present
        // action as an empty value.
        if (entry.value.isEmpty() && !line.startsWith(QStringLiteral("  ")))
            current = nullptr;
        // This comes after the reset above, so the title line leaves no action open and the line
        // that follows it starts the first one.
        if (entry.key == u"government_actions")
            continue;
        // With no action open, the entry becomes a new action whatever its indentation or value:
        // the key is taken as the id and the value is ignored.
        if (!current) {
            auto action = std::make_unique<GovAction>(core ? core->scenario : nullptr);
            action->id->ImportValue(entry.key);
            // The plain pointer is taken before the owning one is moved into a list; afterwards
            // action is empty and could not give it.
            current = action.get();
            if (core) {
                core->govActions.push_back(std::move(action));
            } else {
                // A repeated id points the dictionary at the later action, while the earlier one
                // stays in the list of its group.
                GovActionsLab::masterGovActionDict[entry.key] = current;
                GovActionsLab::masterGovActions[subGroup].push_back(std::move(action));
            }
            continue;
        }
        // The lookup goes through the base type, so it finds a property of whatever kind, and the
        // property reads the text itself. An unknown key is logged and dropped, and the reading
        // goes on, so one such line does not cost the rest of the action.
        if (auto* prop = current->FindProperty<Property>(entry.key))
            prop->ImportValue(entry.value);
        else
            qCInfo(logDocument).noquote() << "Couldn't find Gov Action property -  " + entry.key + u':' + entry.value;
    }
}

// Fills a core for each of the known groups, so GetLabCore finds one for them afterwards. The
// master list is cloned and not shared, because an edit would otherwise reach the master data and,
// through it, scenarios opened later. A group with no master actions loaded gets an empty core.
void GovActionsLab::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::GovActionsLab;
    for (G group : GovAction::subGroups) {
        // The actions belong to this scenario, so that their edits mark it.
        auto core = std::make_unique<GovActionsLabCore>(owner);
        for (const auto& master : masterGovActions[group])
            core->govActions.push_back(master->Clone(owner));
        govActions[group] = std::move(core);
    }
}

void GovActionsLab::OnDisable() {
    for (auto& [group, core] : govActions)
        core->OnDisable();
}

// Uses find and not the index operator, which would add an empty entry for an unknown group, and
// the loops over the map use their cores without a null test.
GovActionsLabCore* GovActionsLab::GetLabCore(G group) {
    auto it = govActions.find(group);
    return it == govActions.end() ? nullptr : it->second.get();
}

// The order is that of the group values, then that of the list within a group. The vector is a
// snapshot: it does not follow later additions, and its pointers end when an action is deleted or
// its group is imported again.
std::vector<GovAction*> GovActionsLab::GetAllGovActions() const {
    std::vector<GovAction*> all;
    for (const auto& [group, core] : govActions)
        for (const auto& action : core->govActions)
            all.push_back(action.get());
    return all;
}

// Ids are compared exactly, and the first match in the order of GetAllGovActions wins; null means
// that no group has the id. The list is put together again for each call, so a caller with many
// lookups pays for it each time.
GovAction* GovActionsLab::GetGovActionById(const QString& wanted) const {
    for (auto* action : GetAllGovActions())
        if (action->id->value == wanted)
            return action;
    return nullptr;
}

// The new core is filled before it takes the old one's place, so the old list remains if the
// reading throws. The replacement destroys the old core with its actions, and pointers to them
// must be fetched again. Other groups keep what they have.
void GovActionsLab::CustomImport(const QString& content, G group) {
    auto core = std::make_unique<GovActionsLabCore>(scenario);
    GovActionsLabCore::CustomImport(content, core.get(), group);
    govActions[group] = std::move(core);
}

// Makes one entry per group, even for a group without actions, so that a list the user has emptied
// is written as empty. The key is the file name, for example "govactions_grevik.txt".
std::map<QString, QString> GovActionsLab::CustomExport() {
    std::map<QString, QString> out;
    for (auto& [group, core] : govActions)
        out[QStringLiteral("govactions_") + GetSubTypeFilename(group) + QStringLiteral(".txt")] = core->Export();
    return out;
}

// The source is asked for one resource per group and answers with its text or with nothing.
// Nothing is an error and not an empty group: the load stops there with a ParseError that names
// the resource.
void GovActionsLab::LoadMaster(const std::function<std::optional<QString>(const QString&)>& source) {
    for (G group : GovAction::subGroups) {
        masterGovActions[group].clear();
        const auto text = source(MasterResource(group));
        if (!text)
            throw labtext::ParseError(QStringLiteral("missing master data ") + MasterResource(group));
        GovActionsLabCore::CustomImport(*text, nullptr, group);
    }
    // Built from the dictionary, so an id found in two groups is listed once. The dictionary
    // yields the actions in the order of their ids, and the stable sort below keeps that order
    // among equal titles.
    masterGovActionList.clear();
    for (const auto& [id, action] : masterGovActionDict)
        masterGovActionList.push_back(action);
    // The fixed locale gives the same order whatever the system's language is.
    const QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::stable_sort(
        masterGovActionList.begin(), masterGovActionList.end(),
        [&](const GovAction* a, const GovAction* b) { return collator.compare(a->title->value, b->title->value) < 0; });
}

// The group's value is the index, so the words must stay in the order of the enum. A value outside
// 0 to 4 gives an empty string. The words become part of the names made by CustomExport, so
// changing one changes the name a scenario's file is written under.
QString GovActionsLab::GetSubTypeFilename(G group) {
    static const char* const words[] = {"standard", "tolvan", "grevik", "fendor_flu", "vampire"};
    const int i = int(group);
    return i >= 0 && i < 5 ? QString::fromLatin1(words[i]) : QString();
}

// Differs from GetSubTypeFilename at index 2, where the master resource says "zombie" and the
// scenario file says "grevik", so the two tables cannot be merged. The path has no ".txt" at its
// end, unlike the names from CustomExport.
QString GovActionsLab::MasterResource(G group) {
    static const char* const words[] = {"standard", "tolvan", "zombie", "fendor_flu", "vampire"};
    const int i = int(group);
    return i >= 0 && i < 5 ? QStringLiteral("World/GovernmentActions/govactions_") + QString::fromLatin1(words[i])
                           : QString();
}

// Gives a text for display, which depends on the language, so it does not suit file names or keys.
// The first entry goes through the same lookup as the others, and a value outside the table gives
// an empty string without a lookup.
QString GovActionsLab::GetSubTypeName(G group) {
    static const char* const tags[] = {"Standard", "UI_Disease_Tolvan_Title", "UI_Disease_Grevik_Title",
                                       "UI_Disease_Fendor_Title", "UI_Disease_Vampire_Title"};
    const int i = int(group);
    return i >= 0 && i < 5 ? CLocalisationManager::GetText(QString::fromLatin1(tags[i])) : QString();
}
