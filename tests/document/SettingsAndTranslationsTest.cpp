/*
 * Exercises how a scenario's settings and translations react to each other. The fixture builds a
 * fresh scenario for each of its tests and borrows the settings and translation labs from it.
 * Edits go through SetValue or ImportValue, and the tests then read the effects elsewhere: guarded
 * fields cleared, metadata updated, the dirty flag set, a language file written. The last test
 * needs no scenario, since culling works on two plain lists of language pairs.
 */
#include "DocumentFixture.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/properties/IconProperty.h"
#include "support/TestEnvironment.h"

using namespace doctest;

namespace {
class SettingsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        settings = scenario->scenarioData.get();
        translations = scenario->translationsData.get();
    }
    std::shared_ptr<CustomScenario> scenario;
    // Both raw pointers borrow from the scenario above, which owns the labs, so they are valid
    // just as long as it lives.
    ScenarioData* settings = nullptr;
    ScenarioTranslationsData* translations = nullptr;
};
} // namespace

TEST_F(SettingsTest, GuardTogglesClearWhatTheyGuard) {
    settings->scenStartDateToggle->SetValue(true);
    EXPECT_TRUE(settings->scenStartDate->IsSet());
    EXPECT_EQ(DateProperty::ToDateTime(settings->scenStartDate->value).date(), QDate::currentDate());
    settings->scenStartDateToggle->SetValue(false);
    EXPECT_FALSE(settings->scenStartDate->IsSet());

    settings->nexus->SetValue(QStringLiteral("AAA"));
    // Switching the guard off wipes the value behind it instead of merely hiding it, so "AAA" is
    // gone.
    settings->nexusToggle->SetValue(false);
    EXPECT_EQ(settings->nexus->value, "");

    auto* title = settings->FindProperty<TextProperty>("scen_end_message_title");
    title->SetValue(QStringLiteral("Victory"));
    settings->scenGameWinToggle->SetValue(false);
    EXPECT_EQ(title->value, "");

    // GREVIK with a disease lab has no custom victory.
    DiseaseLab::dataSource = [](const QString&) { return std::optional<QString>(QString()); };
    // The data source is shared by all disease labs. It answers every request with an empty text
    // here and is reset at the end, so that later tests don't inherit it.
    scenario->ToggleLab(Lab::Type::DiseaseLab);
    settings->scenGameWinToggle->SetValue(true);
    title->SetValue(QStringLiteral("Victory"));
    int changes = 0;
    auto sub = settings->AddOnDiseaseChanged([&] { ++changes; });
    scenario->SetDiseaseType(DiseaseType::GREVIK);
    EXPECT_FALSE(settings->scenGameWinToggle->value);
    EXPECT_EQ(title->value, "");
    // One change of disease type gives one notification, although it also clears the toggle and
    // the title.
    EXPECT_EQ(changes, 1);
    DiseaseLab::dataSource = nullptr;

    settings->description->SetValue(QStringLiteral("New words"));
    EXPECT_EQ(scenario->metaData.description, "New words");
}

TEST_F(SettingsTest, ACloneCarriesEverySettingAndNoOtherLab) {
    settings->nexusToggle->SetValue(true);
    settings->difficultyList->SetValue(QStringLiteral("brutal"));
    settings->FindProperty<FloatProperty>("scen_score_multiplier")->SetValue(0.15f);
    // A text other than the default shows that the clone takes over the stored value.
    settings->FindProperty<TextProperty>("scen_default_events")->ImportValue("news");
    auto clone = scenario->Clone();
    EXPECT_FALSE(clone->isDirty);
    EXPECT_FALSE(clone->translationsData);
    EXPECT_FALSE(clone->diseaseLab);
    EXPECT_EQ(clone->metaData.scenarioFamilyId, scenario->metaData.scenarioFamilyId);
    for (auto* prop : settings->AllProperties()) {
        // The version is the one setting left out of the comparison.
        if (prop->id == u"scen_version")
            continue;
        auto* copy = clone->scenarioData->FindPropertyById(prop->id);
        ASSERT_TRUE(copy) << prop->id.toStdString();
        // A scenario without an events lab keeps its stored list of default events.
        const QString expected = prop->id == u"scen_default_events" ? QStringLiteral("news") : prop->GetValue();
        EXPECT_EQ(copy->GetValue(), expected) << prop->id.toStdString();
    }
}

TEST_F(SettingsTest, AuthorTextsForTranslation) {
    settings->title->ImportValue("Alpha");
    settings->description->ImportValue("Alpha");
    settings->FindProperty<TextProperty>("scen_init_popup1_title")->ImportValue("Beta");
    settings->FindProperty<TextProperty>("scen_init_popup2_title")->ImportValue("UI_YES");
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    // Asked for the main language, each author text serves as both tag and translation, as "Beta"
    // does. "Alpha" is title and description at once but yields a single pair.
    const LanguagePairs main = scenario->GetCustomLanguagePairs(true);
    QStringList tags;
    for (const auto& [tag, text] : main)
        tags << tag;
    EXPECT_TRUE(tags.contains("Alpha"));
    EXPECT_EQ(tags.count("Alpha"), 1);
    EXPECT_EQ(main.Value("Beta"), "Beta");
    // For another language the text is one blank, the placeholder for a string still to be
    // translated.
    for (const auto& [tag, text] : scenario->GetCustomLanguagePairs(false))
        EXPECT_EQ(text, " ");
}

TEST_F(SettingsTest, TheMainLanguageLocksTheLabAndEnablingWritesTheFile) {
    EXPECT_FALSE(translations->IsLocked());
    auto props = translations->AllProperties();
    auto* german = translations->FindProperty<LanguageEntryProperty>("scen_lang_1");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->language, "German");
    // No main language is chosen yet, so German is not offered. Once English is the main language
    // German appears and English itself drops out.
    EXPECT_FALSE(Requirement::DoesMatch(scenario.get(), &props, &german->showRequirements));

    settings->title->ImportValue("Alpha");
    settings->description->ImportValue("Beta");
    translations->SetDefaultLanguage(QStringLiteral("English"));
    EXPECT_TRUE(translations->IsLocked());
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(settings->masterLanguage->value, "English");
    EXPECT_EQ(settings->defaultLanguage->value, "English");
    EXPECT_EQ(translations->languageTagList->values, QStringList{"English"});
    EXPECT_TRUE(Requirement::DoesMatch(scenario.get(), &props, &german->showRequirements));
    auto* english = translations->FindProperty<LanguageEntryProperty>("scen_lang_0");
    EXPECT_FALSE(Requirement::DoesMatch(scenario.get(), &props, &english->showRequirements));

    // Cleared so that the next check sees the effect of EnableLanguage alone.
    scenario->isDirty = false;
    translations->EnableLanguage(QStringLiteral("German"));
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(host.activity.translationShares, QStringList{"temp.txt/de"});
    const QByteArray written = Read(Scenarios() + "de.txt");
    const qsizetype fresh = written.indexOf("## NEW STRINGS ADDED ##");
    // indexOf gives -1 for a missing text, so these comparisons prove that the header and both
    // strings exist as well as their order.
    EXPECT_GT(fresh, 0);
    EXPECT_GT(written.indexOf("\"Alpha\" = \" \";"), fresh);
    EXPECT_GT(written.indexOf("\"Beta\" = \" \";"), fresh);

    // The default-language widget writes the settings, not itself.
    auto* defaultLanguage = translations->FindProperty<DefaultLanguageProperty>("default_language");
    defaultLanguage->SetValue(QStringLiteral("German"));
    EXPECT_EQ(settings->defaultLanguage->value, "German");
    EXPECT_EQ(defaultLanguage->value, "");
}

TEST(Translations, CullingComparesTagsWithoutCaseOrTrailingBlanks) {
    LanguagePairs imported;
    imported.Insert("Alpha", "Alpha übersetzt");
    imported.Insert("Gone", "Weg");
    imported.Insert("Capital ", "Groß");
    LanguagePairs current;
    current.Insert("alpha", " ");
    current.Insert("Capital", " ");
    current.Insert("Gamma", " ");
    // Culling changes both lists. The import loses "Gone", which the scenario no longer uses, and
    // the current list loses what the import already translates, leaving "Gamma". Kept tags retain
    // the imported spelling, such as "Capital " with its blank.
    ScenarioTranslationsData::CullLanguagePairs(imported, current);
    EXPECT_EQ(imported.Size(), 2);
    EXPECT_EQ(imported.Value("Alpha"), "Alpha übersetzt");
    EXPECT_EQ(imported.Value("Capital "), "Groß");
    EXPECT_EQ(current.Size(), 1);
    EXPECT_TRUE(current.Contains("Gamma"));
}
