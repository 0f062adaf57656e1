/*
 * Writes scenario folders to disk, loads, edits, saves, renames and deletes them through
 * CustomScenario, and compares what is then on disk. The map handWritten is both input and
 * expected output, so its texts must have exactly the form that a save writes. Loading has two
 * stages: Load gives a scenario with its metadata, and LoadFull brings in the rest, such as
 * translations and labs. The translation files are compared by their pairs instead of their bytes.
 * Two tests change process-wide state, the locale and the save hook, and set it back when they are
 * done.
 */
#include "DiseaseFixtures.h"
#include "DocumentFixture.h"
#include "WorldFixtures.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/properties/IconProperty.h"
#include "shell/text/CLocalisationManager.h"
#include "support/TestEnvironment.h"

#include <QLocale>
#include <clocale>

using namespace doctest;

namespace {
// A folder as an author's device would hold it: every key of the settings, texts with non-ASCII characters,
// colons, quotes and escaped line breaks, two translations, the scenario icon and a picked picture.
const QMap<QString, QByteArray> handWritten = {
    {"publish.txt", "publish:\n"
                    " visibility:Private\n"
                    " publish_id:42\n"
                    " scenario_family_id:1234567890123\n"
                    " has_published:0\n"
                    " image_counter_text:\n"
                    " export_text:\n"
                    " import_text:\n"
                    " category_tag:\n"
                    " language_tags:English,German\n"},
    {"scenario.txt", "Scenario Information:\n"
                     " scen_title:\xC3\x9C"
                     "ber: \"Grippe\" \xE6\x97\xA5\xE6\x9C\xAC\n"
                     " scen_description:Line one\\nLine \\\"two\\\": done\n"
                     " scen_icon:scenario_DEFAULT\n"
                     " scen_private_email:a@b.example\n"
                     " scen_public_email:\n"
                     " scen_author_name:Zo\xC3\xAB\n"
                     " scen_created_date:630822816000000000\n"
                     " scen_edited_date:-1\n"
                     " scen_auto_load:0\n"
                     " scen_free:1\n"
                     " scen_version:1.0.0\n"
                     " scen_morbex_type:GREVIK,VAMPIRE\n"
                     " scen_name:Grippe\n"
                     " scen_init_popup1_title:Welcome: here\n"
                     " scen_init_popup1_text:First\\nSecond\n"
                     " scen_init_popup2_title:\n"
                     " scen_init_popup2_text:\n"
                     " scen_nexus:FRA\n"
                     " scen_nexus_pop_infected:0\n"
                     " scen_nexus_pop_dead:0\n"
                     " scen_nexus_pop_zombie:0\n"
                     " scen_game_win_tech:\n"
                     " scen_end_message_image:photo.png\n"
                     " scen_end_message_title:You won\n"
                     " scen_end_message_text:\n"
                     " scen_end_game_tagline:\n"
                     " scen_score_multiplier:0.15\n"
                     " scen_event_restriction:True\n"
                     " scen_difficulty:casual,mega-brutal\n"
                     " scen_genes:-1\n"
                     " scen_cheats:1\n"
                     " scen_start_date:630822816000000000\n"
                     " scen_main_language:English\n"
                     " scen_default_language:German\n"
                     " scen_default_events:general_narrative,news,tutorial,cure,nature,human,disease,transmission,"
                     "symptom_combos\n"},
    {"en.txt", "\"Line one\" = \"Line one\";\n"},
    {"de.txt", "# translated\n\"Line one\" = \"Zeile eins: \xC3\xA4\";\n\"You won\" = \"Gewonnen\";\n"},
    {"disease.txt",
     "global:\n"
     " global_infectiousness:3\n global_infectiousness_max:20\n global_severity:0\n"
     " global_severity_max:20\n global_lethality:0\n global_lethality_max:20\n"
     " global_air_rate:0.5\n global_sea_rate:0.25\n global_land_rate:1.5\n"
     " wealthy:0.1\n poverty:0.2\n urban:0\n rural:0\n hot:0\n cold:0\n humid:0\n arid:-0.3\n"
     " cure_requirement_base_multipler:1.25\n mutation:1E-06\n"
     " global_infectiousness_top_multipler:0\n global_infectiousness_bottom_value:0\n"
     " global_severity_top_multipler:0\n global_severity_bottom_value:0\n"
     " global_lethality_top_multipler:0\n global_lethality_bottom_value:0\n"
     " corpse_transmission:0\n land_transmission:1\n sea_transmission:1\n air_transmission:1\n"
     " nexus_min_infect:0\n nexus_bonus_gene:0\n infected_points_pot_change:0.3333333\n"
     " population_immunity:0\n"
     "\n"
     "disease_tech:\n" +
         doctest::TechItem("air_1", {{"name", "Air: \"jet\" \xC3\x9C"
                                              "bertragung"},
                                     {"description", "Line\\nbreak"},
                                     {"grid_type", "transmission"},
                                     {"cost", "-12"},
                                     {"grid_position", "3"},
                                     {"base_graphic", "tech_air"},
                                     {"unlock_aa", "bloodrage,castle"},
                                     {"change_to_horde_water_speed", "1"},
                                     {"change_to_horde_water_speed", "0.75"},
                                     {"change_to_z_combat_strength", "0.2"},
                                     {"change_to_z_combat_strength", "0.4"},
                                     {"horde_speed_multiplier", "0.1"},
                                     {"horde_speed_multiplier", "0.3"},
                                     {"tech_requirement_and", "water_1"}}) +
         doctest::TechItem("cough", {{"grid_type", "symptom"}, {"grid_position", "1"}, {"cant_devolve", "True"}}) +
         doctest::TechItem("hardy", {{"grid_type", "ability"}, {"tech_hex_type", "VAMP_WHITE"}})},
    {"aa.txt", "AA:\n" + doctest::AbilityItem("create_colony", "Create Colony", 10, "Apes settle") +
                   doctest::AbilityItem("move", "Move", 5, "Apes move") +
                   doctest::AbilityItem("rampage", "Rampage", 20, "Apes rage") +
                   doctest::AbilityItem("reanimate", "Wiederbelebung: \"jetzt\"", 15, "The dead\\nrise") +
                   doctest::AbilityItem("zombie_horde", "Horde", 25, "They walk") +
                   doctest::AbilityItem("bloodrage", "Bloodrage", 30, "Thirst") +
                   doctest::AbilityItem("vampiretravel", "Travel", 12, "By night") +
                   doctest::AbilityItem("castle", "Castle", 40, "A home")},
    {"countries.txt", "\n" +
                          doctest::CountryBlock("CCC", {{"name", "Gamma: \xC3\xA9t\xC3\xA9"},
                                                        {"airport", "1"},
                                                        {"original_population", "12345678901"},
                                                        {"country_description", "Cold\\nand \\\"far\\\""},
                                                        {"is_expanded_description", "1"},
                                                        {"ape_original_population", "123456800"},
                                                        {"importance", "0.75"}}) +
                          doctest::CountryBlock("AAA", {{"name", "Alpha"}, {"airport", "1"}, {"wealthy", "1"}})},
    {"routes.txt", "\nland_routes_mult:5\n\nair_routes:\n AAA,CCC:0.3333333\n\nocean_routes:\n BBB,CCC:0.2\n\n"
                   "ape_migration_ocean_routes:\n AAA,BBB:0.5\n"},
    {"scenario_DEFAULT.png", "built-in scenario icon"},
    {"photo.png", "\x89PNG not really"},
};

// The translation files are written afresh, header and all; what they must keep is their pairs.
QMap<QString, QByteArray> WithoutTranslations(QMap<QString, QByteArray> files) {
    // The map is a copy, so removing entries leaves the caller's map, often the shared
    // handWritten, as it was.
    files.remove("en.txt");
    files.remove("de.txt");
    return files;
}

LanguagePairs PairsOf(const QByteArray& bytes) {
    // Comment lines do not count as pairs: de.txt with its "# translated" line gives two.
    return CLocalisationManager::LanguageDataToPairs("test", QString::fromUtf8(bytes));
}

class ScenarioFolder : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doctest::EnsureMasters();
        doctest::EnsureWorldMasters();
    }
    // Plain concatenation: Scenarios() has to end with a separator, and the result has none, so
    // callers add the slash before a file name.
    QString Folder(const QString& name) { return Scenarios() + name; }
    // Writes the files it is given and removes none. A second call with one entry therefore
    // replaces that file and keeps its neighbours, which the icon test uses to patch scenario.txt.
    void WriteFolder(const QString& name, const QMap<QString, QByteArray>& content) {
        for (auto it = content.begin(); it != content.end(); ++it)
            Write(Folder(name) + u'/' + it.key(), it.value());
    }
    // Runs both loading stages. It uses EXPECT because the fatal ASSERT macros need a function
    // returning void; after a failed Load it returns null, so a caller has to check before using
    // the result.
    std::shared_ptr<CustomScenario> Open(const QString& name) {
        auto scenario = CustomScenario::Load(Folder(name));
        EXPECT_TRUE(scenario);
        if (scenario) {
            EXPECT_TRUE(scenario->LoadFull());
        }
        return scenario;
    }
    // Despite its name this lists ordinary entries as well as hidden ones. A working folder left
    // behind by a save would show up here. The entries come sorted by name, and the expected lists
    // below follow that order.
    QStringList Hidden() { return QDir(Scenarios()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};
} // namespace

TEST_F(ScenarioFolder, AHandWrittenFolderLoadsQuietlyAndSavesBackByteForByte) {
    // The second pass runs under a locale with a decimal comma. Number code that followed the
    // locale would write 0.15 as "0,15" or misread "0.5", and the comparison of bytes would fail.
    for (const bool decimalComma : {false, true}) {
        SCOPED_TRACE(decimalComma ? "decimal comma" : "C locale");
        if (decimalComma) {
            // The C library and Qt keep separate locales, so both are switched. setlocale returns
            // null if the system lacks the locale, and the test then stops with a hint.
            ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
                << "the locale de_DE.UTF-8 is missing: tools/install-packages.sh generates it";
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        // On the second pass the folder still holds what the first save wrote; this puts the
        // hand-written translation files back, so both passes start from the same bytes.
        WriteFolder("Alpha", handWritten);
        auto scenario = Open("Alpha");
        ASSERT_TRUE(scenario);
        // Loading must not write: the files are unchanged, no extra folder appears and the
        // scenario is not marked as edited.
        EXPECT_EQ(Snapshot(Folder("Alpha")), handWritten);
        EXPECT_EQ(Hidden(), QStringList{"Alpha"});
        EXPECT_FALSE(scenario->isDirty);

        auto& settings = *scenario->scenarioData;
        EXPECT_EQ(settings.title->value, QString::fromUtf8("\xC3\x9C"
                                                           "ber: \"Grippe\" \xE6\x97\xA5\xE6\x9C\xAC"));
        // The file holds a backslash and "n" and escaped quotes; in memory they are a real line
        // break and plain quotes.
        EXPECT_EQ(settings.description->value, "Line one\nLine \"two\": done");
        EXPECT_EQ(scenario->metaData.title, settings.title->value);
        EXPECT_EQ(scenario->metaData.visibility, CustomScenario::Visibility::Private);
        EXPECT_EQ(scenario->metaData.uniqId, 42);
        EXPECT_TRUE(settings.nexusToggle->value);
        EXPECT_TRUE(settings.difficultyListToggle->value);
        EXPECT_TRUE(settings.scenStartDateToggle->value);
        EXPECT_TRUE(settings.scenGameWinToggle->value);
        // scenario.txt has no line for this toggle, yet it has to be on after loading, like the
        // ones above, which go with a nexus, a difficulty list and a start date that the file does
        // give.
        EXPECT_TRUE(settings.FindProperty<ToggleProperty>("scen_lock_disease_toggle")->value);
        // The languages are told by file name: en.txt is English and de.txt is German.
        EXPECT_EQ(scenario->translationsData->GetImportedLanguages(), QStringList({"English", "German"}));
        ASSERT_TRUE(scenario->diseaseLab);
        // disease.txt holds three techs, one for each grid type, and only air_1 is a transmission.
        ASSERT_EQ(scenario->diseaseLab->transmissions.size(), 1u);
        auto& air = *scenario->diseaseLab->transmissions.front();
        EXPECT_EQ(air.title->value, QString::fromUtf8("Air: \"jet\" \xC3\x9C"
                                                      "bertragung"));
        // The file says -12; the sign is dropped on reading and has to return on writing.
        EXPECT_EQ(air.FindProperty<IntegerProperty>("cost")->value, 12);
        EXPECT_EQ(air.FindProperty<ActiveAbilityListProperty>("unlock_aa")->values,
                  QStringList({"bloodrage", "castle"}));
        ASSERT_TRUE(scenario->worldLab);
        EXPECT_EQ(scenario->worldLab->countries.size(), 2u);
        EXPECT_EQ(scenario->worldLab->landRoutesMultiplier, 5);
        // The file stores a rate and the route holds days: 1 / 0.3333333 is about 3, and 1 / 3 is
        // written as 0.3333333 again.
        EXPECT_EQ(scenario->worldLab->airRoutes.front()->days, 3);
        // CCC comes before AAA in the file and must stay first, or the saved bytes would differ.
        // Its population does not fit in 32 bits.
        EXPECT_EQ(scenario->worldLab->countries.front()->FindProperty<LongProperty>("original_population")->value,
                  12345678901LL);
        // "reanimate" is the fourth ability in aa.txt but the first in this list, so the list does
        // not simply mirror the file.
        EXPECT_EQ(scenario->activeAbilitiesLab->grevikActiveAbilities.front()->title->value,
                  QString::fromUtf8("Wiederbelebung: \"jetzt\""));

        const SaveResult saved = scenario->Save();
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(saved.warning, "");
        const auto after = Snapshot(Folder("Alpha"));
        // The map also holds the two pictures, so the save has to carry them over along with the
        // texts.
        EXPECT_EQ(WithoutTranslations(after), WithoutTranslations(handWritten));
        for (const char* language : {"en.txt", "de.txt"}) {
            EXPECT_EQ(PairsOf(after.value(language)), PairsOf(handWritten[language])) << language;
            // The sizes guard against a false match: two texts that both failed to parse would
            // give equal, empty lists.
            EXPECT_EQ(PairsOf(after.value(language)).Size(), language == std::string("en.txt") ? 1 : 2);
        }
        EXPECT_EQ(Hidden(), QStringList{"Alpha"});
        // Both locales belong to the whole process and would otherwise carry over into later
        // tests.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
}

TEST_F(ScenarioFolder, ASaveThatFailsAtAnyStepLosesNothing) {
    WriteFolder("Alpha", handWritten);
    // A successful save under an ordinary name removes the autosave, so a failed one must be shown
    // to leave it alone.
    WriteFolder(CustomScenario::AUTOSAVE_FILENAME, {{"scenario.txt", "Scenario Information:\n scen_title:Later\n"}});
    const auto autosave = Snapshot(Folder(CustomScenario::AUTOSAVE_FILENAME));
    auto scenario = Open("Alpha");
    ASSERT_TRUE(scenario);
    scenario->scenarioData->title->SetValue(QStringLiteral("Edited"));
    EXPECT_TRUE(scenario->isDirty);

    QStringList steps;
    // The save calls this hook with the name of a step; true lets the step go on and false makes
    // it fail. The lambda refers to local variables, so the hook has to be cleared before the test
    // ends.
    CustomScenario::saveFaultInjection = [&](const QString& step) {
        steps << step;
        return true;
    };
    // A dry run under another name lists the steps without touching Alpha.
    scenario->metaData.filename = "Probe";
    ASSERT_TRUE(scenario->Save());
    scenario->metaData.filename = "Alpha";
    CustomScenario::DeleteScenario("Probe");
    // The dry run was a successful save, so it removed the autosave and cleared the dirty mark.
    // Both are restored, or the checks in the loop would start from the wrong state.
    WriteFolder(CustomScenario::AUTOSAVE_FILENAME, autosave);
    scenario->SetDirty();
    // Guards the loop below: with an empty list of steps it would pass without testing anything.
    ASSERT_GT(steps.size(), 5);
    EXPECT_EQ(steps.back(), "commit");

    testenv::ExpectWarning("save failed");
    for (const auto& failing : steps) {
        SCOPED_TRACE(failing.toStdString());
        // Steps before the chosen one succeed, so the save is cut off at a different point on each
        // pass, the last time at "commit".
        CustomScenario::saveFaultInjection = [&](const QString& step) { return step != failing; };
        const SaveResult result = scenario->Save();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, CLocalisationManager::GetText(QStringLiteral("UI_Save_Error")));
        // The edit is still unsaved, so the scenario stays dirty, while both folders keep their
        // old bytes and no working folder is left beside them.
        EXPECT_TRUE(scenario->isDirty);
        EXPECT_EQ(Snapshot(Folder("Alpha")), handWritten);
        EXPECT_EQ(Snapshot(Folder(CustomScenario::AUTOSAVE_FILENAME)), autosave);
        EXPECT_EQ(Hidden(), QStringList({CustomScenario::AUTOSAVE_FILENAME, "Alpha"}));
    }
    CustomScenario::saveFaultInjection = nullptr;
    // The same object must still be able to save after all the failures, and now the edit reaches
    // the file and the autosave goes.
    ASSERT_TRUE(scenario->Save());
    EXPECT_FALSE(scenario->isDirty);
    EXPECT_FALSE(CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME));
    EXPECT_TRUE(Read(Folder("Alpha") + "/scenario.txt").contains(" scen_title:Edited\n"));
}

TEST_F(ScenarioFolder, TheAutosaveIsKeptByItsOwnSave) {
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    EXPECT_EQ(scenario->metaData.filename, CustomScenario::AUTOSAVE_FILENAME);
    // Just the start is compared, so the title may carry a suffix.
    EXPECT_TRUE(scenario->scenarioData->title->value.startsWith("MyScenario"));
    EXPECT_GE(scenario->metaData.scenarioFamilyId, 0);
    EXPECT_FALSE(scenario->isDirty);
    ASSERT_TRUE(scenario->Save());
    // Here the autosave is itself the target, so the clean-up that follows an ordinary save must
    // not delete it.
    EXPECT_TRUE(CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME));
    // Nine lines without language tags, ending with the category tag.
    const QStringList publish = QString::fromUtf8(Read(Folder(CustomScenario::AUTOSAVE_FILENAME) + "/publish.txt"))
                                    .split(u'\n', Qt::SkipEmptyParts);
    // The header and eight keys. The hand-written file has a ninth key, language_tags, which is
    // left out when there are no tags.
    EXPECT_EQ(publish.size(), 9);
    EXPECT_EQ(publish.back(), " category_tag:");
    const QStringList settings =
        QString::fromUtf8(Read(Folder(CustomScenario::AUTOSAVE_FILENAME) + "/scenario.txt")).split(u'\n');
    EXPECT_EQ(settings.size(), 37); // the header, 35 keys and the empty piece after the last break
    // contains on a string list compares whole entries, so the leading space and the full value
    // count. An unset start date is written as -1.
    EXPECT_TRUE(settings.contains(" scen_genes:0"));
    EXPECT_TRUE(settings.contains(" scen_start_date:-1"));
    EXPECT_TRUE(settings.contains(" scen_version:1.0.0"));
    EXPECT_TRUE(settings.contains(" scen_morbex_type:BACTERIA,VIRUS,FUNGUS,PARASITE,PRION,NANO_VIRUS,BIO_WEAPON,"
                                  "TOLVAN,GREVIK,FENDOR_FLU,VAMPIRE"));

    // The first half of Save As and the test copy hold the work in no folder of the author's yet.
    for (const QString& reserved : {CustomScenario::TEMPORARY_FILENAME, CustomScenario::TESTER_FILENAME}) {
        // The name is set directly because SetFilename refuses a reserved name, as a later test
        // shows for the tester folder.
        scenario->metaData.filename = reserved;
        ASSERT_TRUE(scenario->Save());
        EXPECT_TRUE(CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME)) << reserved.toStdString();
    }
    // With false just the name changes and no folder is moved, so the two reserved folders remain
    // and appear in the list below.
    EXPECT_TRUE(scenario->SetFilename("Named", false));
    ASSERT_TRUE(scenario->Save());
    EXPECT_FALSE(CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME));
    EXPECT_EQ(Hidden(), QStringList({CustomScenario::TEMPORARY_FILENAME, CustomScenario::TESTER_FILENAME, "Named"}))
        << "the autosave goes whole, with nothing left beside it";
}

TEST_F(ScenarioFolder, LoadFullStartsAfreshAndANewScenarioKeepsItsOwn) {
    WriteFolder("Alpha", handWritten);
    auto scenario = Open("Alpha");
    // Three kinds of unsaved change, to a setting, a translation and the metadata; the second
    // LoadFull has to drop them all in favour of the files.
    scenario->scenarioData->title->SetValue(QStringLiteral("Discarded"));
    scenario->translationsData->AddLanguage("Klingon", "x=y\n");
    scenario->metaData.uniqId = 7;
    ASSERT_TRUE(scenario->LoadFull());
    EXPECT_EQ(scenario->scenarioData->title->value, QString::fromUtf8("\xC3\x9C"
                                                                      "ber: \"Grippe\" \xE6\x97\xA5\xE6\x9C\xAC"));
    EXPECT_EQ(scenario->metaData.uniqId, 42);
    EXPECT_FALSE(scenario->translationsData->HasImportedLanguage("Klingon"));
    EXPECT_FALSE(scenario->isDirty);

    auto fresh = std::make_shared<CustomScenario>();
    fresh->OnCreate();
    const QString title = fresh->scenarioData->title->value;
    // This scenario was created in memory and not saved by the test. LoadFull must still succeed
    // and leave the generated title in place.
    ASSERT_TRUE(fresh->LoadFull());
    EXPECT_EQ(fresh->scenarioData->title->value, title);
}

TEST_F(ScenarioFolder, FoldersThatAreNoScenariosOrCannotBeRead) {
    WriteFolder("Alpha", handWritten);
    EXPECT_FALSE(CustomScenario::Load(Folder("Nothing")));
    // publish.txt alone does not make a scenario; without scenario.txt Load returns null.
    WriteFolder("Loose", {{"publish.txt", "publish:\n"}});
    EXPECT_FALSE(CustomScenario::Load(Folder("Loose")));

    // The closing slash must not end up in the file name or leave it empty.
    auto withSlash = CustomScenario::Load(Folder("Alpha") + u'/');
    ASSERT_TRUE(withSlash);
    EXPECT_EQ(withSlash->metaData.filename, "Alpha");
    // Translations arrive with LoadFull, so after Load alone this pointer is null.
    EXPECT_FALSE(withSlash->translationsData);

    // Small slips are accepted: a missing leading space, a lower-case "private" and no final
    // header rules. An id that is no number becomes 0 and the folder still loads.
    WriteFolder("Odd", {{"scenario.txt", "Scenario Information:\n"},
                        {"publish.txt", "publish:\nvisibility:private\n publish_id:abc\nlanguage_tags:de\n"}});
    auto odd = CustomScenario::Load(Folder("Odd"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->metaData.visibility, CustomScenario::Visibility::Private);
    EXPECT_EQ(odd->metaData.uniqId, 0);
    EXPECT_EQ(odd->metaData.languageTags, "de");

    testenv::ExpectWarning("cannot read the scenario");
    // An unknown visibility word is refused outright, unlike the bad id above, which fell back to
    // 0.
    WriteFolder("Broken", {{"scenario.txt", "Scenario Information:\n"}, {"publish.txt", " visibility:Secret\n"}});
    EXPECT_FALSE(CustomScenario::Load(Folder("Broken")));
    // A multiplier that is no number also makes Load return null, with no exception reaching the
    // caller.
    WriteFolder("BadValue", {{"scenario.txt", " scen_score_multiplier:lots\n"}});
    EXPECT_FALSE(CustomScenario::Load(Folder("BadValue")));
    // A folder that cannot be read is the author's work all the same, so a failed load must leave
    // its files in place.
    EXPECT_TRUE(QFileInfo::exists(Folder("BadValue") + "/scenario.txt"));
}

TEST_F(ScenarioFolder, NamesFromOutsideNeverLeaveTheScenariosFolder) {
    WriteFolder("Alpha", handWritten);
    WriteFolder("Beta", handWritten);
    testenv::ExpectWarning("refusing");
    testenv::ExpectWarning("is in the way");
    // Joined to the scenarios path, "" and "." mean that folder itself, ".." its parent, "../x" a
    // place beside it and "a/b" a nested one. Deleting by the first two would take every scenario
    // along.
    for (const char* bad : {"", ".", "..", "../x", "a/b"}) {
        EXPECT_FALSE(CustomScenario::DeleteScenario(bad)) << bad;
        EXPECT_FALSE(CustomScenario::DoesScenarioExist(bad)) << bad;
    }
    EXPECT_TRUE(QFileInfo::exists(Folder("Alpha")));

    auto scenario = Open("Alpha");
    // Three refusals: a path that leads outside, a name that Beta already has and a reserved name.
    // The scenario must keep its old name after them.
    EXPECT_FALSE(scenario->SetFilename("../Gamma", true));
    EXPECT_FALSE(scenario->SetFilename("Beta", true));
    EXPECT_FALSE(scenario->SetFilename(CustomScenario::TESTER_FILENAME, true));
    EXPECT_EQ(scenario->metaData.filename, "Alpha");
    EXPECT_FALSE(scenario->SetFilename("", true));

    EXPECT_TRUE(scenario->SetFilename("Gamma", true));
    EXPECT_EQ(scenario->metaData.filename, "Gamma");
    EXPECT_FALSE(QFileInfo::exists(Folder("Alpha")));
    // No save has run yet, so the moved folder equals the original in full, translation files
    // included. After the save below they are left out, as it rewrites them.
    EXPECT_EQ(Snapshot(Folder("Gamma")), handWritten);
    // The picture moved with the folder and a save still finds it.
    ASSERT_TRUE(scenario->Save());
    EXPECT_EQ(WithoutTranslations(Snapshot(Folder("Gamma"))), WithoutTranslations(handWritten));

    // With false the folder stays where it is, and Gamma remains on disk under its old name.
    EXPECT_TRUE(scenario->SetFilename("Delta", false));
    EXPECT_TRUE(QFileInfo::exists(Folder("Gamma")));
}

TEST_F(ScenarioFolder, IconsFromTheFileAreOnlyPlainImageNames) {
    WriteFolder("Alpha", handWritten);
    // This file lies beside Alpha, exactly where "../secret.png" leads when followed from inside
    // that folder.
    Write(Scenarios() + "secret.png", "outside");
    QByteArray settings = handWritten["scenario.txt"];
    settings.replace("scen_end_message_image:photo.png", "scen_end_message_image:../secret.png");
    // publish.txt does exist in the folder but is no image. Used as an icon name, it could be
    // treated as a picture on saving.
    settings.replace("scen_icon:scenario_DEFAULT", "scen_icon:publish.txt");
    WriteFolder("Alpha", {{"scenario.txt", settings}});
    auto scenario = Open("Alpha");
    auto* end = scenario->scenarioData->FindProperty<IconProperty>("scen_end_message_image");
    EXPECT_TRUE(end->GetTexture().isNull());

    testenv::ExpectWarning("Icon texture not found");
    const SaveResult saved = scenario->Save();
    // Icons that cannot be used do not stop the save: it succeeds, reports a warning and writes
    // both icon values empty.
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.warning.startsWith("Couldn't save custom icon"));
    // The file outside is neither changed nor removed, and below publish.txt must still be the
    // text file.
    EXPECT_EQ(Read(Scenarios() + "secret.png"), "outside");
    const QByteArray written = Read(Folder("Alpha") + "/scenario.txt");
    EXPECT_TRUE(written.contains(" scen_end_message_image:\n"));
    EXPECT_TRUE(written.contains(" scen_icon:\n"));
    EXPECT_TRUE(Read(Folder("Alpha") + "/publish.txt").startsWith("publish:\n"));
}

TEST_F(ScenarioFolder, PickedImagesAreWrittenByTheSaveAlone) {
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    scenario->SetFilename("Pics", false);
    auto* icon = scenario->scenarioData->customIcon;
    auto* end = scenario->scenarioData->FindProperty<IconProperty>("scen_end_message_image");
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The pixels are handed over with the path, so the picked file need not exist. The value keeps
    // the last part of the path.
    icon->SetTexture("/picked/photo.png", red);
    EXPECT_EQ(icon->value, "photo.png");
    EXPECT_TRUE(scenario->isDirty);
    // The name photo.png is taken by the scenario icon, so this picture gets a name of its own
    // between "photo_" and ".png"; otherwise one would overwrite the other.
    end->SetTexture("/other/photo.png", red);
    EXPECT_TRUE(end->value.startsWith("photo_"));
    EXPECT_TRUE(end->value.endsWith(".png"));
    // The id is the same as for end, so this is the same property, and the new pick replaces its
    // photo. The path has no extension, so ".png" is added.
    auto* popup = scenario->scenarioData->FindProperty<IconProperty>("scen_end_message_image");
    popup->SetTexture("/other/shot", red);
    EXPECT_EQ(popup->value, "shot.png");
    // Picking has changed memory alone; the folder comes into being with the save.
    EXPECT_FALSE(QFileInfo::exists(Folder("Pics")));

    ASSERT_TRUE(scenario->Save());
    // PNG keeps colours exactly, so a single pixel can be compared for equality.
    EXPECT_EQ(QImage(Folder("Pics") + "/photo.png").pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(QFileInfo::exists(Folder("Pics") + "/shot.png"));

    // Picking a built-in icon drops the picture; the scenario icon is then written as its id.
    icon->SetValue(QStringLiteral("scenario_DEFAULT"));
    EXPECT_TRUE(icon->GetTexture().isNull());
    ASSERT_TRUE(scenario->Save());
    // The built-in icon is saved as a file named after its id, holding the picture's own bytes.
    EXPECT_EQ(Read(Folder("Pics") + "/scenario_DEFAULT.png"), "built-in scenario icon");
    // The previous save wrote this file, but no icon names it any more, so the new save must not
    // keep it.
    EXPECT_FALSE(QFileInfo::exists(Folder("Pics") + "/photo.png"));
}
