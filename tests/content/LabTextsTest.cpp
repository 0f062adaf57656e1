/*
 * Checks the texts of the labs: that the tags they show exist in English, that help texts add
 * something to their labels, that names within a list are distinct in each language, and that
 * English titles are in sentence case. MissingTags() walks over a record's properties, and
 * English() loads the language file as a map for the tests that look at the texts themselves. The
 * tests gather all offenders into one list and compare it with an empty string, so a single run
 * names every one of them.
 */
#include <QRegularExpression>

#include "ContentFixture.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"

using namespace contenttest;

namespace {
/// The tags of every shown property of a record, and of its subsections, with the key they belong to.
QStringList MissingTags(const PropertyRecord& record) {
    QStringList missing;
    // An empty tag means the property has no such text and is passed over. A missing one is listed
    // with its place, as in "some_tag (cost)".
    auto need = [&](const QString& tag, const QString& where) {
        if (!tag.isEmpty() && !ContentTest::HasEnglish(tag))
            missing << tag + u" (" + where + u')';
    };
    for (const auto& section : record.subSections) {
        // An active ability's one group is never shown as such: the disease lab shows its properties.
        if (section.id != u"All_Props")
            need(section.id, QStringLiteral("section"));
        for (const auto* property : section.properties) {
            need(property->textId, property->id);
            need(property->helpId, property->id);
            // Only text properties have a placeholder, so the others fail the cast and are left
            // out here.
            if (const auto* text = dynamic_cast<const TextProperty*>(property))
                need(text->placeholderTextId, property->id);
        }
    }
    return missing;
}

QMap<QString, QString> English() {
    QMap<QString, QString> out;
    const auto text = CUtils::LoadData(QStringLiteral("Languages/en")).value_or(QString());
    for (const auto& [tag, value] : CLocalisationManager::LanguageDataToPairs(QStringLiteral("en"), text))
        out[tag.toLower()] = value;
    return out;
}
} // namespace

TEST_F(ContentTest, EveryLabLabelPlaceholderAndHelpTagHasEnglish) {
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    // The disease lab has to be switched on first, because diseaseLab is dereferenced below.
    scenario->ToggleLab(Lab::Type::DiseaseLab);
    EXPECT_EQ(MissingTags(*scenario->scenarioData).join(u", "), QString());
    EXPECT_EQ(MissingTags(*scenario->diseaseLab).join(u", "), QString());
    EXPECT_EQ(MissingTags(Tech(scenario.get())).join(u", "), QString());
    EXPECT_EQ(MissingTags(CountryData(scenario.get())).join(u", "), QString());
    EXPECT_EQ(MissingTags(GovAction(scenario.get())).join(u", "), QString());
    EXPECT_EQ(MissingTags(ActiveAbilityData(scenario.get())).join(u", "), QString());
}

TEST_F(ContentTest, HelpSaysMoreThanItsLabel) {
    // A help text is there to say what a value does and what is usual; one that only repeats its label says nothing.
    const auto english = English();
    QStringList repeats;
    for (auto it = english.begin(); it != english.end(); ++it) {
        if (!it.key().startsWith(u"help_"))
            continue;
        // The key "help_cost" is paired with "ui_cost": mid(5) cuts off "help_". Without such a
        // label the value is empty, and only the checks for blank and short texts can still catch
        // the help text.
        const QString label = english.value(u"ui_" + it.key().mid(5));
        if (it.value().trimmed().isEmpty() || it.value().compare(label, Qt::CaseInsensitive) == 0 ||
            it.value().size() < 12)
            repeats << it.key();
    }
    EXPECT_EQ(repeats.join(u", "), QString());
}

TEST_F(ContentTest, NoTwoBuiltInItemsOfAListShareANameInAnyLanguage) {
    // A list that shows one name twice leaves the author guessing which item is which.
    std::map<QString, std::vector<std::pair<QString, QString>>> lists;
    // Generic because technologies, abilities, countries and actions are unrelated types here that
    // share only id and title. The title is stored as it stands and translated later, once for
    // each language.
    auto add = [&](const QString& list, const auto& item) {
        lists[list].emplace_back(item.id->value, item.title->value);
    };
    for (const auto* tech : DiseaseLab::GetAllTechs(nullptr))
        add("technologies", *tech);
    for (const auto* ability : ActiveAbilitiesLab::GetMasterAllActiveAbilities())
        add("active abilities", *ability);
    for (const auto& country : WorldLab::masterCountries)
        add("countries", *country);
    for (const auto& [group, actions] : GovActionsLab::masterGovActions)
        for (const auto& action : actions)
            add(u"actions of " + GovActionsLab::GetSubTypeFilename(group), *action);
    QStringList shared;
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        CLocalisationManager::SetActiveLanguage(language);
        for (const auto& [list, items] : lists) {
            // Starts empty for each list, so the same name may appear in two different lists.
            QMap<QString, QString> seen;
            for (const auto& [id, name] : items) {
                const QString shown = CLocalisationManager::GetText(name);
                if (seen.contains(shown))
                    shared << language + u", " + list + u": " + seen[shown] + u" and " + id + u" as " + shown;
                // The later item takes the place of the earlier one. If a, b and c share a name,
                // the report says "a and b" and then "b and c".
                seen[shown] = id;
            }
        }
    }
    // The active language is shared by the whole program, so it is put back for the tests that
    // follow.
    CLocalisationManager::SetActiveLanguage(CLocalisationManager::FALLBACK_LANGUAGE);
    EXPECT_EQ(shared.join(u'\n'), QString());
}

TEST_F(ContentTest, EnglishTitlesAndLabelsAreInSentenceCase) {
    // One case for every title, label and button, as the other languages have: only names keep their capitals.
    static const QStringList names = {"Quillmere Scenario Creator",
                                      "Morbex Inc",
                                      "Fendor Flu",
                                      "Shadow Day",
                                      "Eternal Night",
                                      "Quillmere",
                                      "Morbex",
                                      "Tolvan",
                                      "Grevik"};
    // Matches a capital followed by a small letter after white space. "New Game" is caught at "
    // Ga", while the first word and abbreviations such as "DNA" pass.
    static const QRegularExpression capitalised(QStringLiteral("\\s\\p{Lu}\\p{Ll}"));
    const auto english = English();
    QStringList titleCase;
    for (auto it = english.begin(); it != english.end(); ++it) {
        QString text = it.value();
        // Long texts, texts with placeholders and full sentences are no titles, and the language
        // buttons are left out.
        if (!it.key().startsWith(u"ui_") || it.key().startsWith(u"ui_language_button_") || text.size() > 45 ||
            text.contains(u'{') || text.contains(u'%') || text.endsWith(u'.'))
            continue;
        for (const QString& name : names)
            text.replace(name, QStringLiteral("name"));
        if (capitalised.match(text).hasMatch())
            titleCase << it.value();
    }
    EXPECT_EQ(titleCase.join(u", "), QString());
}
