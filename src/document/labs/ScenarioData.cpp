/*
 * Declares the scenario's general settings as a list of properties and keeps those that depend on
 * each other consistent. Init builds the properties, caches pointers to them, then attaches
 * conversion hooks and change handlers, so it must run before anything else here. Starting shares
 * are percentages in memory and head counts in the file, converted through the population of the
 * chosen country. Guard toggles are not written: Import works them out from the values they guard,
 * and switching one off in the editor clears such values. Clone copies each property through its
 * text form.
 */
#include "document/labs/ScenarioData.h"
#include "document/CustomScenario.h"
#include "document/DocumentHost.h"
#include "document/labs/WorldLab.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <cmath>

using namespace schema;
using R = Requirement;

// Serves twice: as the initial value of the hidden scen_default_events property, and as the text
// written for it when the lab has no scenario to ask.
const QString ScenarioData::defaultEventsList =
    QStringLiteral("general_narrative,news,tutorial,cure,nature,human,disease,transmission,symptom_combos");

namespace {
// The starting country's population is the master country's: the scenario's own world lab is not asked.
std::optional<std::int64_t> MasterPopulation(const QString& countryId) {
    // An id that matches no master country gives no population, which both conversions below turn
    // into "0". A country that is found must have an original_population property, as the result
    // is read without a check.
    const CountryData* country = WorldLab::FindCountry(countryId);
    if (!country)
        return std::nullopt;
    return country->FindProperty<LongProperty>("original_population")->value;
}

// The requirements take the disease as a plain int. This one disease swaps the custom victory
// toggle for a label saying it is not available.
constexpr int grevik = int(DiseaseType::GREVIK);

// One of the three starting shares: a percentage in the editor, people in the file.
Builder<IntegerProperty> Share(QString id, QString title, QString help) {
    // The range bounds one share by itself. The rule that the three together stay within 100 needs
    // the other two properties, so Init adds it once they all exist.
    return std::move(Integer(std::move(id))
                         .Title(std::move(title))
                         .Help(std::move(help))
                         .Range(0, 100)
                         .ShowWhen({R::ToggleOn("scen_nexus_toggle")}));
}
} // namespace

// The order of the steps matters. Lab::Init stores the scenario that the hooks and handlers read,
// Build creates the properties, and the lookups need them to exist. Change handlers come last, so
// that building the properties does not run them. The owner may be null: the code that uses the
// scenario here tests it first.
void ScenarioData::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::ScenarioData;
    using G = Game;
    // An id is also the key of the property's line in the file, so renaming one makes Import skip
    // that line in saved scenarios. The five toggles marked NoExport only guard other fields. A
    // further toggle of that kind needs a matching rule in Import, or its fields stay hidden after
    // a scenario is read back.
    Build({
        Section("UI_Scenario_Overview_Title",
                {
                    Text("scen_title")
                        .Title("UI_Scenario_Name")
                        .Placeholder("UI_Enter_Scenario_Name_Default_Text")
                        .Help("Help_Scenario_Name")
                        .Limit(30),
                    LongText("scen_description")
                        .Title("UI_Meta_Scenario_Description")
                        .Placeholder("UI_Enter_Scenario_Description_Default_Text")
                        .Help("Help_Scenario_Description")
                        .Limit(8000),
                    Icon("scen_icon", G::IconType::Scenario, 184, 184)
                        .Title("UI_Meta_Scenario_Icon")
                        .Help("Help_Meta_Scenario_Icon")
                        .Default(QStringLiteral("scenario_DEFAULT"))
                        .With([](IconProperty& p) { p.isScenarioIcon = true; }),
                    Text("scen_private_email")
                        .Title("UI_Email_Private_Feedback")
                        .Placeholder("UI_Enter_Private_Feedback_Email")
                        .Help("Help_Email_Private_Feedback")
                        .Limit(70)
                        .With([](TextProperty& p) { p.validation = TextProperty::Validation::EmailAddress; }),
                    Text("scen_public_email")
                        .Title("UI_Email_Public_Feedback")
                        .Placeholder("UI_Enter_Public_Feedback_Email")
                        .Help("Help_Email_Public_Feedback")
                        .Limit(70)
                        .With([](TextProperty& p) { p.validation = TextProperty::Validation::EmailAddress; }),
                    Text("scen_author_name").Hidden(),
                    Date("scen_created_date").Hidden(),
                    Date("scen_edited_date").Hidden(),
                    Integer("scen_auto_load").Hidden(),
                    Integer("scen_free").Hidden(),
                    Text("scen_version").Hidden().With([](TextProperty& p) {
                        // The version written is that of the running application, not the one read
                        // from the file. Without a host it is an empty text.
                        p.customExport = [] {
                            auto* host = DocumentHost::Instance();
                            return host ? host->AppVersion() : QString();
                        };
                    }),
                }),
        Section("UI_Meta_Scenario_Settings_Title",
                {
                    Toggle("scen_lock_disease_toggle")
                        .Title("UI_Disease_Tech_Select_Diseases")
                        .Help("Help_Meta_Lock_Disease")
                        .NoExport()
                        .ShowWhen({R::HasDiseaseLab(false)}),
                    Make<DiseaseListProperty>("scen_morbex_type")
                        .Help("Help_Meta_Lock_Disease")
                        .Default(diseasetype::Playable())
                        .ShowWhen({R::HasDiseaseLab(false), R::ToggleOn("scen_lock_disease_toggle")}),
                    Text("scen_name")
                        .Title("UI_Disease_Info_Name")
                        .Placeholder("FE_Morbexs_Default_Name_Text")
                        .Help("Help_Scenario_Default_Morbex_Name")
                        .Limit(12),
                }),
        Section("UI_Scenario_Detail_Title",
                {
                    Text("scen_init_popup1_title")
                        .Title("Scenario_Description_PopUp_1_Title")
                        .Placeholder("UI_Enter_First_Popup_Title_Default_Text")
                        .Help("Help_Scenario_Popup_01_Name")
                        .Limit(30),
                    LongText("scen_init_popup1_text")
                        .Title("Scenario_Description_PopUp_1_Text")
                        .Placeholder("UI_Enter_First_Popup_Description_Default_Text")
                        .Help("Help_Scenario_Popup_01_Description")
                        .Limit(300),
                    Text("scen_init_popup2_title")
                        .Title("Scenario_Description_PopUp_2_Title")
                        .Placeholder("UI_Enter_Second_Popup_Title_Default_Text")
                        .Help("Help_Scenario_Popup_02_Name")
                        .Limit(30),
                    LongText("scen_init_popup2_text")
                        .Title("Scenario_Description_PopUp_2_Text")
                        .Placeholder("UI_Enter_Second_Popup_Description_Default_Text")
                        .Help("Help_Scenario_Popup_02_Description")
                        .Limit(300),
                }),
        Section("UI_Meta_Customise_Start_Country_Title",
                {
                    Toggle("scen_nexus_toggle")
                        .Title("UI_Meta_Custom_Starting_Country_Toggle")
                        .Help("Help_Meta_Lock_Nexus")
                        .NoExport(),
                    Selection("scen_nexus", SelectionProperty::SelectionType::Country)
                        .Title("UI_World_Is_Starting_Country")
                        .Help("Help_Game_Start_Location")
                        .ShowWhen({R::ToggleOn("scen_nexus_toggle")}),
                    Share("scen_nexus_pop_infected", "UI_World_Infected", "Help_Country_Infected"),
                    Share("scen_nexus_pop_dead", "UI_World_Dead", "Help_Country_Dead"),
                    Share("scen_nexus_pop_zombie", "UI_World_Zombie", "Help_Country_Zombies"),
                }),
        Section("UI_Meta_Customise_Victory_Condition_Title",
                {
                    Label("scen_custom_win_disabled")
                        .Title("UI_Custom_Victory_Conditions_Enable")
                        .ShowWhen({R::Disease(grevik)}),
                    Toggle("scen_game_win_toggle")
                        .Title("UI_Meta_Custom_Victory_Toggle")
                        .Help("Help_Meta_Custom_Victory_Toggle")
                        .NoExport()
                        .ShowWhen({R::HasDiseaseLab(true), R::IsNotDisease(grevik)}),
                    Selection("scen_game_win_tech", SelectionProperty::SelectionType::Tech)
                        .Title("UI_Meta_Game_Win_Tech")
                        .Help("Help_Meta_Game_Win_Tech")
                        .ShowWhen({R::HasDiseaseLab(true), R::ToggleOn("scen_game_win_toggle")}),
                    Icon("scen_end_message_image", G::IconType::CustomWin, 184, 184)
                        .Title("UI_Meta_End_Message_Image")
                        .Help("Help_Meta_End_Message_Icon")
                        .Default(QStringLiteral("popup_disease"))
                        .ShowWhen({R::HasDiseaseLab(true), R::ToggleOn("scen_game_win_toggle")}),
                    Text("scen_end_message_title")
                        .Title("UI_Meta_End_Message_Title")
                        .Placeholder("UI_Meta_End_Message_Title_Input")
                        .Help("Help_Meta_End_Message_Title")
                        .Limit(30)
                        .ShowWhen({R::HasDiseaseLab(true), R::ToggleOn("scen_game_win_toggle")}),
                    LongText("scen_end_message_text")
                        .Title("UI_Meta_End_Message_Text")
                        .Placeholder("UI_Meta_End_Message_Text_Input")
                        .Help("Help_Scenario_End_Message_Text")
                        .Limit(300)
                        .ShowWhen({R::HasDiseaseLab(true), R::ToggleOn("scen_game_win_toggle")}),
                    Text("scen_end_game_tagline")
                        .Title("UI_Meta_End_Message_Tag")
                        .Placeholder("UI_Meta_End_Message_Tag_Input")
                        .Help("Help_Scenario_End_Message_Tag")
                        .Limit(65)
                        .ShowWhen({R::HasDiseaseLab(true), R::ToggleOn("scen_game_win_toggle")}),
                }),
        Section(
            "UI_Meta_Advanced_Scenario_Settings_Title",
            {
                Float("scen_score_multiplier")
                    .Title("UI_Meta_Score_Multiplier")
                    .Help("Help_Meta_Score_Multiplier")
                    .Range(-0.2f, 0.2f)
                    .Limit(3),
                Toggle("scen_event_restriction")
                    .Title("UI_Meta_Event_Restriction")
                    .Help("Help_Meta_Event_Restriction")
                    .With([](ToggleProperty& p) { p.toggleType = ToggleProperty::ToggleType::Word; }),
                Toggle("scen_difficulty_toggle")
                    .Title("UI_Lock_Difficulty")
                    .Help("Help_Meta_Lock_Difficulty")
                    .NoExport()
                    .With([](ToggleProperty& p) { p.displayType = ToggleProperty::DisplayType::YesNo; }),
                Make<DifficultyListProperty>("scen_difficulty")
                    .Title("UI_Lock_Difficulty")
                    .ShowWhen({R::ToggleOn("scen_difficulty_toggle")}),
                Toggle("scen_genes")
                    .Title("UI_Gene_Selection")
                    .Help("Help_Scenario_Gene_Selection")
                    .Default(true)
                    .With([](ToggleProperty& p) { p.toggleType = ToggleProperty::ToggleType::Negative; }),
                Toggle("scen_cheats").Title("UI_Allow_Cheats").Help("Help_Allow_Cheats").Default(true),
                Toggle("scen_start_date_toggle")
                    .Title("UI_Disease_Info_Start_Date")
                    .Help("Help_Game_Start_Date")
                    .NoExport(),
                Date("scen_start_date")
                    .Title("UI_Disease_Info_Start_Date")
                    .Help("Help_Game_Start_Date")
                    .ShowWhen({R::ToggleOn("scen_start_date_toggle")}),
                Text("scen_main_language").Title("UI_Select_Main_Language").Help("Help_Select_Main_Language").Hidden(),
                Text("scen_default_language").Hidden(),
                Text("scen_default_events").Hidden().Default(defaultEventsList),
            }),
    });

    // These are shortcuts to the properties just built. The code below uses them without a null
    // check, so an id or type changed in Build has to be changed here too.
    title = FindProperty<TextProperty>("scen_title");
    description = FindProperty<TextProperty>("scen_description");
    masterLanguage = FindProperty<TextProperty>("scen_main_language");
    customIcon = FindProperty<IconProperty>("scen_icon");
    nexusToggle = FindProperty<ToggleProperty>("scen_nexus_toggle");
    nexus = FindProperty<SelectionProperty>("scen_nexus");
    nexusPopInfected = FindProperty<IntegerProperty>("scen_nexus_pop_infected");
    nexusPopDead = FindProperty<IntegerProperty>("scen_nexus_pop_dead");
    nexusPopZombie = FindProperty<IntegerProperty>("scen_nexus_pop_zombie");
    difficultyListToggle = FindProperty<ToggleProperty>("scen_difficulty_toggle");
    difficultyList = FindProperty<DifficultyListProperty>("scen_difficulty");
    defaultLanguage = FindProperty<TextProperty>("scen_default_language");
    diseaseType = FindProperty<DiseaseListProperty>("scen_morbex_type");
    scenStartDateToggle = FindProperty<ToggleProperty>("scen_start_date_toggle");
    scenGameWinToggle = FindProperty<ToggleProperty>("scen_game_win_toggle");
    scenStartDate = FindProperty<DateProperty>("scen_start_date");

    IntegerProperty* shares[] = {nexusPopInfected, nexusPopDead, nexusPopZombie};
    // Each share is paired with the other two by stepping round the array: for i = 2, a is
    // shares[0] and b is shares[1]. All three thereby get the same conversions and the same joint
    // limit.
    for (int i = 0; i < 3; ++i) {
        IntegerProperty* a = shares[(i + 1) % 3];
        IntegerProperty* b = shares[(i + 2) % 3];
        // The conversion uses the country set at the moment of the call, so scen_nexus has to be
        // imported before the three shares. Build declares it ahead of them.
        shares[i]->customImport = [this](const QString& people) { return PeopleToShares(people); };
        shares[i]->customExport = [this, share = shares[i]] { return SharesToPeople(share->value); };
        // A share can take at most what the other two leave. With 50 infected and 30 dead, a
        // request for 40 zombie is cut to 100 - 50 - 30 = 20.
        shares[i]->customValidateBounds = [a, b](IntegerProperty&, int val) {
            return std::min(val, 100 - a->value - b->value);
        };
    }
    // The written list comes from the scenario's current state, not from the value stored in the
    // property. Clone has to work round this for some scenarios.
    FindProperty<TextProperty>("scen_default_events")->customExport = [this] {
        return scenario ? scenario->CurrentDefaultEvents() : defaultEventsList;
    };

    // The scenario's metadata holds its own copy of the description, which has to follow each edit
    // made here.
    handlers.push_back(description->AddOnChanged([this](Property*) {
        if (scenario)
            scenario->metaData.description = description->value;
    }));
    handlers.push_back(diseaseType->AddOnChanged([this](Property*) { OnDiseaseTypeChanged(); }));
    // Clearing the country is what makes switching off last: the toggle is not written, and Import
    // would turn it on again if it found a country in the file.
    handlers.push_back(nexusToggle->AddOnChanged([this](Property*) {
        if (!nexusToggle->value)
            nexus->SetToDefault();
    }));
    // An emptied list is likewise what tells Import that no difficulty is locked.
    handlers.push_back(difficultyListToggle->AddOnChanged([this](Property*) {
        if (!difficultyListToggle->value)
            difficultyList->values.clear();
    }));
    // Switching on offers the current date only if none is set, so a date that is already there
    // survives. Switching off drops the date, since Import takes a written date as a sign that the
    // toggle is on.
    handlers.push_back(scenStartDateToggle->AddOnChanged([this](Property*) {
        if (!scenStartDateToggle->value)
            scenStartDate->SetToDefault();
        else if (!scenStartDate->IsSet())
            scenStartDate->SetValue(QDateTime::currentDateTime());
    }));
    handlers.push_back(scenGameWinToggle->AddOnChanged([this](Property*) {
        if (!scenGameWinToggle->value)
            ResetCustomVictory();
    }));
}

// Gives the head count for the file: 25 percent of a country of 1,000 people is 25 / 100 * 1,000 =
// "250". A country that is not found gives "0".
QString ScenarioData::SharesToPeople(int percentage) const {
    const auto population = MasterPopulation(nexus->value);
    if (!population)
        return QStringLiteral("0");
    const float people = float(percentage) / 100.0f * float(*population);
    return numbers::FormatInt(numbers::RoundToInt(people));
}

// The inverse of SharesToPeople, used on reading: "250" people in a country of 1,000 give 250 /
// 1,000 * 100 = "25". Text that is not a number also gives "0", and the test for a population
// above zero keeps the division valid.
QString ScenarioData::PeopleToShares(const QString& people) const {
    const auto count = numbers::ParseLong(people);
    const auto population = nexus->value.isEmpty() ? std::nullopt : MasterPopulation(nexus->value);
    // An unknown or empty country has no shares to speak of.
    if (!count || !population || *population <= 0)
        return QStringLiteral("0");
    const float percentage = float(*count) / float(*population) * 100.0f;
    // A count above the master population is held at 100 percent: 1,200 people in a country of
    // 1,000 would otherwise come out as 120.
    return numbers::FormatInt(std::min(100, numbers::RoundToInt(percentage)));
}

void ScenarioData::OnDiseaseTypeChanged() {
    // Custom victory is withdrawn only when the scenario has its own disease lab. Without one, the
    // list merely says which diseases may be played, and containing this one rules nothing out.
    // Listeners of onDiseaseChanged are told in either case, after the victory fields are settled.
    if (scenario && scenario->HasDiseaseLab() && diseaseType->Contains(DiseaseType::GREVIK)) {
        scenGameWinToggle->value = false;
        scenGameWinToggle->OnUpdated();
        ResetCustomVictory();
    }
    onDiseaseChanged.Raise();
}

// The ids are those of the fields shown under scen_game_win_toggle. A field added to that group in
// Build belongs here as well, or it keeps its value after the toggle goes off. Each id must exist,
// as the result of the lookup is used directly.
void ScenarioData::ResetCustomVictory() {
    for (const char* id : {"scen_game_win_tech", "scen_end_message_image", "scen_end_message_title",
                           "scen_end_message_text", "scen_end_game_tagline"})
        FindProperty<Property>(QString::fromLatin1(id))->SetToDefault();
}

// Custom victory is shown only for a scenario with a disease lab, so its toggle and fields are
// cleared when that lab goes away.
void ScenarioData::UnsetDiseaseLab() {
    scenGameWinToggle->value = false;
    scenGameWinToggle->OnUpdated();
    ResetCustomVictory();
}

// Puts a fixed heading line before the entries. The starting shares appear there as people, not
// percentages.
QString ScenarioData::Export() {
    return QStringLiteral("Scenario Information:\n") + ExportEntries(QStringLiteral(" "), true, false, false);
}

// The generic reader has to finish first, because the rules after it look at the values it has
// just filled in. An error thrown for a refused value leaves the method before any guard toggle is
// set.
void ScenarioData::Import(const QString& content) {
    Lab::Import(content);
    // The guard toggles are not written; they follow from what they guard. Reading marks nothing.
    if (!nexus->GetExportValue(true).isEmpty())
        nexusToggle->value = true;
    if (!difficultyList->GetExportValue(true).isEmpty())
        difficultyListToggle->value = true;
    // Text of two characters or fewer counts as no date, so a test for emptiness would not be
    // enough here.
    if (scenStartDate->GetExportValue(true).size() > 2)
        scenStartDateToggle->value = true;
    // Either the tech or the title is enough to show that custom victory is in use. The image, the
    // message text and the tagline are not consulted, so on their own they do not turn the toggle
    // on.
    if (!FindProperty<Property>("scen_game_win_tech")->GetExportValue(true).isEmpty() ||
        !FindProperty<Property>("scen_end_message_title")->GetExportValue(true).isEmpty())
        scenGameWinToggle->value = true;
    // The list starts out as the playable diseases, so only a different list counts as a lock. A
    // file that names just that default set reads as unlocked.
    if (diseaseType->values != diseaseType->defaultValues)
        FindProperty<ToggleProperty>("scen_lock_disease_toggle")->value = true;
}

// The copy gets its properties from its own Init, not from the source, so its hooks and handlers
// refer to the copy and to newScenario. Only values are carried over, as text, in the order of the
// copy's properties.
std::unique_ptr<ScenarioData> ScenarioData::Clone(CustomScenario* newScenario) {
    auto clone = std::make_unique<ScenarioData>();
    clone->Init(newScenario);
    for (auto* prop : clone->AllProperties()) {
        auto* source = FindPropertyById(prop->id);
        // A property without a counterpart is logged and keeps the value that Init gave it; the
        // others are still copied.
        if (!source) {
            qCWarning(logDocument).noquote()
                << QStringLiteral("Unable to locate property %1 when cloning").arg(prop->id);
            continue;
        }
        try {
            // A listed scenario has no events lab to ask, so its stored list is what it has.
            const bool storedDefaultEvents = prop->id == u"scen_default_events" && scenario && !scenario->eventsLabOn();
            // Export hooks would normally supply the text. For the default events that hook asks
            // the scenario for its current list, so with the events lab off the stored value is
            // taken directly.
            const QString text =
                storedDefaultEvents ? static_cast<TextProperty*>(source)->value : source->GetExportValue(false);
            // A share of 25 in a country of 1,000 travels as "250" and becomes 25 again through
            // the copy's own country, which therefore has to be copied before the shares.
            prop->ImportValue(text);
        } catch (const std::exception&) {
            // A failure is confined to the one property: it is logged, the property is given an
            // empty text, and the loop goes on, so the caller still receives a copy.
            qCWarning(logDocument).noquote()
                << QStringLiteral("Error getting Export Value for property %1, setting to default").arg(prop->id);
            prop->ImportValue(QString());
        }
    }
    return clone;
}
