/*
 * Defines the record of one country: its sections of editable and hidden properties, and two hooks
 * that tie some of them to other data. One hook works out the exported airport flag from the air
 * routes of the scenario's world lab. The other clears or restores the extended description when
 * its toggle switches. Both hooks refer to the record they were set up in, so Clone constructs a
 * new record and copies the values into it.
 */
#include "document/labs/CountryData.h"
#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"

using namespace schema;

const QString CountryData::RANDOM_COUNTRY_ID = QStringLiteral("-");

namespace {
// The chained calls configure the builder, and std::move lets it be moved into the result rather
// than copied.
Builder<ToggleProperty> Trait(const char* key, const char* title, const char* help) {
    return std::move(Toggle(key).Title(title).Help(help));
}
} // namespace

// The owner may be null: it is looked at only when the airport flag is exported, and that hook has
// a fallback. The lambdas capture `this`, so the record has to stay at its address for as long as
// they can be called.
CountryData::CountryData(CustomScenario* owner) {
    scenario = owner;
    Build({
        Section("UI_Country_Details_Title",
                {
                    Text("id").Hidden().NoExport(),
                    Text("name").Title("UI_World_Country_Name").Help("Help_Country_Name").Limit(30),
                    Integer("airport").Hidden(),
                    Long("original_population").Title("UI_World_Population").Help("Help_Country_Population"),
                    Integer("medical_budget").Title("UI_World_Medical_Budget").Help("Help_Country_Medical_Budget"),
                    Float("importance").Title("UI_World_Importance").Help("Help_Country_Importance"),
                }),
        Section("UI_Country_Environmental_Characteristics_Title",
                {
                    Trait("wealthy", "UI_World_Economic_Status_Wealthy", "Help_Country_Wealthy"),
                    Trait("poverty", "UI_World_Economic_Status_Poverty", "Help_Country_Poor"),
                    Trait("urban", "UI_World_Environment_Urban", "Help_Country_Urban"),
                    Trait("rural", "UI_World_Environment_Rural", "Help_Country_Rural"),
                    Trait("hot", "UI_World_Temperature_Hot", "Help_Country_Hot"),
                    Trait("cold", "UI_World_Temperature_Cold", "Help_Country_Cold"),
                    Trait("humid", "UI_World_Climate_Humid", "Help_Country_Humid"),
                    Trait("arid", "UI_World_Climate_Arid", "Help_Country_Arid"),
                }),
        Section("UI_Country_Description_Title",
                {
                    LongText("country_description")
                        .Title("UI_World_Country_Description")
                        .Help("Help_Description")
                        .Limit(100),
                    Trait("is_expanded_description", "UI_World_Country_Description_Toggle",
                          "Help_World_Country_Description_Toggle"),
                    LongText("country_description_extended")
                        .Title("UI_Country_Description_Extended")
                        .Help("Help_Description_Extended")
                        .Limit(600)
                        .Placeholder("UI_Country_Description_Extended_Input")
                        .ShowWhen({Requirement::ToggleOn("is_expanded_description")}),
                }),
        Section("UI_Country_Advanced_Data_Title",
                {
                    Float("base_population_density")
                        .Title("UI_Country_Base_Population_Density")
                        .Help("Help_Country_Population_Density"),
                    Text("airport_pos").Hidden(),
                    Text("fort_pos").Hidden(),
                    Text("special_building_location").Hidden(),
                    // Ten million and more must not take an exponent, which the game's reader cuts at the point.
                    Float("ape_original_population")
                        .Title("UI_Country_Ape_Original_Population")
                        .Help("Help_Country_Ape_Original_Population")
                        .ShowWhen({Requirement::Disease(int(DiseaseType::FENDOR_FLU))})
                        .With([](FloatProperty& p) { p.isPlainDigits = true; }),
                    Float("ape_perc_captivity").Hidden(),
                }),
    });
    // These names must match the keys declared above; the hooks below use the pointers without a
    // null check.
    id = FindProperty<TextProperty>("id");
    title = FindProperty<TextProperty>("name");
    airport = FindProperty<IntegerProperty>("airport");
    description = FindProperty<LongTextProperty>("country_description");
    descriptionToggle = FindProperty<ToggleProperty>("is_expanded_description");
    extendedDescription = FindProperty<LongTextProperty>("country_description_extended");

    // Whether this country has an airport follows from its own lab's air routes.
    airport->customExport = [this] {
        // Worked out at each export, so the flag follows the routes as they are then and the
        // stored value is ignored. No route gives "0"; one route or five give "1".
        if (scenario && scenario->worldLab)
            return scenario->worldLab->GetAirRoutes(*this).empty() ? QStringLiteral("0") : QStringLiteral("1");
        // Without a scenario or a world lab there are no routes to ask, so the country's own
        // stored value is written.
        return airport->GenerateExportValue(true);
    };
    // `shownExpanded` holds the toggle state last acted on. Going from off to on differs from it,
    // so the state is updated and the text emptied for the author; a further notification that
    // still says on returns early and keeps what was typed since.
    descriptionHandler = descriptionToggle->AddOnChanged([this](Property*) {
        // Only a real switch acts: switching on what is on would wipe the text.
        if (descriptionToggle->value == shownExpanded)
            return;
        shownExpanded = descriptionToggle->value;
        if (shownExpanded) {
            extendedDescription->SetValue(QString());
        } else if (const auto* master = WorldLab::FindCountry(id->value)) {
            // Switching off drops the author's extended text and puts back that of the country
            // WorldLab::FindCountry gives for this id. When it finds none, the text stays as it
            // is.
            extendedDescription->SetValue(master->extendedDescription->value);
        }
    });
}

// With a null owner the copy stays with this record's scenario, and its airport flag is then
// worked out from that scenario's world lab.
std::unique_ptr<CountryData> CountryData::Clone(CustomScenario* owner) {
    auto copy = std::make_unique<CountryData>(owner ? owner : scenario);
    copy->CopyValuesFrom(*this, true);
    // Brings the remembered state in line with the copied toggle. If the two differed, the next
    // notification would pass for a real switch and overwrite the extended description just
    // copied.
    copy->shownExpanded = copy->descriptionToggle->value;
    return copy;
}
