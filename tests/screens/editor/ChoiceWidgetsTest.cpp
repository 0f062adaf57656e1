/*
 * Checks the scenario editor's widgets for choices, dates, toggles and numbers, and the pickers
 * they open. The fixture borrows a widget from the pool, binds it to a property, opens its picker
 * and taps rows by their value. The property belongs to the new scenario's own data or is made
 * loose and merely linked to it. Many tests clear isDirty before a step and then look at both the
 * value and the flag, since the scenario may count as changed only when a value really changed.
 * Borrowed widgets go back to the pool before the loose properties die.
 */
#include "editor/widgets/ChoiceWidgets.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/DateProperty.h"
#include "document/properties/DiseaseType.h"
#include "document/properties/ListProperties.h"
#include "document/properties/StatusProperties.h"
#include "document/properties/ToggleProperty.h"
#include "editor/pages/UIScenarioEditor_LabCore_Window.h"
#include "editor/pickers/ListPickers.h"
#include "editor/pickers/PickerSupport.h"
#include "editor/pickers/UIScenarioEditor_ChooseDisease_Window.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/widgets/FieldWidgets.h"
#include "editor/widgets/UIScenarioEditor_Comp_Date.h"
#include "editor/widgets/UIScenarioEditor_Comp_Toggle.h"
#include "screens/editor/NewScenarioTest.h"
#include "shell/text/CLocalisationManager.h"
#include "support/ShownText.h"

#include <QDir>
#include <QFont>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {
// A new scenario in the editor, with helpers to place a widget for a property and to answer its picker.
struct ChoiceWidgets : NewScenarioTest {
    // The borrower named to the pool for each widget taken here. Handing back by this one object
    // returns them all, without a list of them.
    QObject owner;
    // Owns the loose properties. They live as long as the fixture and so outlast the widgets bound
    // to them, which TearDown returns first.
    std::vector<std::unique_ptr<Property>> loose;
    void TearDown() override {
        // A test that never borrowed a widget may have no manager, hence the check.
        if (auto* pools = UIScenarioEditor_CacheManager::instance)
            pools->Widgets()->ResetItems(&owner);
    }

    // Needs an open window, since the manager is looked up from the top one. Create runs on each
    // call, so it has to bear being repeated.
    WidgetPools* Pools() {
        auto* pools = UIScenarioEditor_CacheManager::For(driver.stage.Top());
        pools->Create();
        return pools->Widgets();
    }

    // A property of this scenario that no lab holds, as the event window's records are.
    template <typename P>
    P* Loose(const QString& id) {
        auto property = std::make_unique<P>(id);
        property->Init();
        // The link to the scenario lets a change of this property mark the scenario as dirty,
        // which the tests then read.
        property->scenario = scenario.get();
        property->textId = QStringLiteral("UI_Test_Title");
        // Taken before the move, which empties the unique_ptr. The pointer stays good when the
        // vector grows, because only the owners move and not the properties.
        auto* raw = property.get();
        loose.push_back(std::move(property));
        return raw;
    }

    // A pooled widget of the property's kind, shown on the current screen and bound to the property.
    template <typename W>
    W* Place(Property* property) {
        // The pool picks the widget by the property's type. If that is not a W, the result is
        // null, which callers check.
        auto* widget = qobject_cast<W*>(Pools()->GetComponentItem(property->type, &owner));
        if (!widget)
            return nullptr;
        widget->setParentItem(driver.stage.Top());
        widget->setVisible(true);
        // Binding comes last, when the widget already has its place on the screen.
        widget->Init(property);
        return widget;
    }

    // The widget that an open page placed for `property`.
    template <typename W>
    W* OnPage(const Property* property, QQuickItem* from = nullptr) {
        if (!from)
            from = driver.stage.Top();
        // Searches depth first. Hidden widgets do not count, so one left unseen from an earlier
        // drawing of the page is not mistaken for the one in use.
        for (QQuickItem* child : from->childItems()) {
            if (auto* widget = qobject_cast<W*>(child);
                widget && widget->isVisible() && widget->RootProperty() == property)
                return widget;
            if (W* found = OnPage<W>(property, child))
                return found;
        }
        return nullptr;
    }

    // Opens the settings page at the group that holds the property. A property in no group leaves
    // the start index at its default.
    void OpenSettingsGroup(const Property* property) {
        const auto& groups = scenario->scenarioData->subSections;
        auto params = std::make_shared<UIScenarioEditor_LabCore_WindowParams>();
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (const Property* member : groups[i].properties)
                if (member == property)
                    params->startLabSubSectionIndex = static_cast<int>(i);
        driver.stage.Manager().OpenWindow<UIScenarioEditor_LabCore_Window>(params, 1);
        ASSERT_TRUE(driver.stage.Settle());
    }

    template <typename Picker>
    Picker* Open(UIScenarioEditor_Comp_Choice* widget) {
        widget->ClickChange();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. If another window is on top, the result is null.
        EXPECT_TRUE(driver.stage.Settle());
        return qobject_cast<Picker*>(driver.stage.Top());
    }

    // A selection row's value, or the type of a disease tile.
    static QString Val(const PooledRow* row) {
        // Disease tiles carry a type and not a text, so its name serves as their value. A row of
        // neither kind gives an empty string.
        if (const auto* tile = qobject_cast<const UIScenarioEditor_DiseaseIconItem*>(row))
            return diseasetype::Name(tile->GetDiseaseType());
        const auto* item = qobject_cast<const UIScenarioEditor_SelectionItem*>(row);
        return item ? item->Val() : QString();
    }
    static QStringList Values(const UIScenarioEditor_ListPicker_Window* picker) {
        QStringList values;
        for (const auto& row : picker->Items())
            values << Val(row);
        return values;
    }
    // The marked values in the order of the rows, which need not be the order in which they were
    // chosen or stored.
    static QStringList Marked(const UIScenarioEditor_ListPicker_Window* picker) {
        QStringList values;
        for (const auto& row : picker->Items())
            if (row->IsSelected())
                values << Val(row);
        return values;
    }

    void TapRow(UIScenarioEditor_ListPicker_Window* picker, const QString& val) {
        for (const auto& row : picker->Items())
            if (Val(row) == val) {
                // The tap may close the picker whose rows are being walked, so the method leaves
                // the loop at once and does not touch the list again.
                driver.stage.Tap(row->MainButton());
                ASSERT_TRUE(driver.stage.Settle());
                return;
            }
        ADD_FAILURE() << "no row " << val.toStdString();
    }
};

TEST_F(ChoiceWidgets, ATogglePageSwitchesOnlyOnARealChangeAndShowsWhatTheToggleOpens) {
    ToggleProperty* lock =
        scenario->scenarioData->FindProperty<ToggleProperty>(QStringLiteral("scen_difficulty_toggle"));
    auto* difficulties =
        scenario->scenarioData->FindProperty<DifficultyListProperty>(QStringLiteral("scen_difficulty"));
    ASSERT_TRUE(lock && difficulties);
    OpenSettingsGroup(lock);
    auto* toggle = OnPage<UIScenarioEditor_Comp_Toggle>(lock);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->OnTag(), QStringLiteral("UI_Yes")) << "a yes/no toggle says so";
    // While the toggle is off, the page does not show the difficulty list that depends on it.
    EXPECT_FALSE(OnPage<UIScenarioEditor_Comp_DifficultyList>(difficulties));

    toggle->DoClickOff();
    EXPECT_FALSE(scenario->isDirty) << "pressing the side already chosen does nothing";

    // Taps the text on the screen instead of calling the method, so this step also covers the path
    // from the pointer to the toggle.
    driver.stage.Tap(driver.stage.Find(QStringLiteral("Yes")));
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_TRUE(lock->value);
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_TRUE(OnPage<UIScenarioEditor_Comp_DifficultyList>(difficulties)) << "the page redrew for the toggle";

    scenario->isDirty = false;
    // The page redrew after the change and may have placed another widget for the same property,
    // so the old pointer is not used further.
    toggle = OnPage<UIScenarioEditor_Comp_Toggle>(lock);
    ASSERT_TRUE(toggle);
    toggle->DoClickOn();
    EXPECT_FALSE(scenario->isDirty);
    toggle->DoClickOff();
    EXPECT_FALSE(lock->value);
    EXPECT_TRUE(scenario->isDirty);
}

TEST_F(ChoiceWidgets, AdvancedEditingAsksFirstAndThenCannotBePressedAgain) {
    auto* advanced = Loose<ToggleProperty>(QStringLiteral("advancedEditing"));
    auto* toggle = Place<UIScenarioEditor_Comp_Toggle>(advanced);
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->Clickable());
    toggle->DoClickOn();
    // Answering No leaves both the value and the dirty flag as they were.
    Run({"window AlertWindow", "tap ClickNo"});
    EXPECT_FALSE(advanced->value);
    EXPECT_FALSE(scenario->isDirty);

    toggle->DoClickOn();
    Run({"window AlertWindow", "tap ClickYes"});
    EXPECT_TRUE(advanced->value);
    EXPECT_TRUE(scenario->isDirty);
    // Binds the widget anew, as happens when a page is drawn again, to see that the lock follows
    // from the stored value and not from the click just made.
    toggle->Reset();
    toggle->Init(advanced);
    EXPECT_FALSE(toggle->Clickable()) << "switched on for good";
    // Calls the method directly, past the control that can no longer be pressed: the method itself
    // must refuse too.
    toggle->DoClickOff();
    EXPECT_TRUE(advanced->value);
}

TEST_F(ChoiceWidgets, TypedDatePartsKeepTheDateUnlessTheyMakeARealOne) {
    auto* date = Loose<DateProperty>(QStringLiteral("start"));
    auto* widget = Place<UIScenarioEditor_Comp_Date>(date);
    ASSERT_TRUE(widget);
    const std::int64_t march31 = DateProperty::ToTicks(QDateTime(QDate(2020, 3, 31), QTime(0, 0), Qt::UTC));
    // One typed part and the date it should lead to from 31 March 2020. Month 4 would give 31
    // April, so the date stays; month 0 becomes 1 and gives 31 January, which exists. Year 0 is
    // refused because QDate has no such year, and spaces around a number are ignored.
    struct Case {
        const char* part;
        const char* typed;
        QDate expected;
    } cases[] = {
        {"month", "4", QDate(2020, 3, 31)},                                         // no 31 April
        {"month", "0", QDate(2020, 1, 31)},                                         // clamped to January
        {"month", "-3", QDate(2020, 1, 31)},  {"month", "13", QDate(2020, 12, 31)}, // clamped to December
        {"day", "ab", QDate(2020, 3, 31)},                                          // counts as day 0
        {"year", "0", QDate(2020, 3, 31)},    {"day", " 15 ", QDate(2020, 3, 15)},
        {"year", "2021", QDate(2021, 3, 31)}, {"day", "31", QDate(2020, 3, 31)}, // what is there already
    };
    for (const Case& c : cases) {
        date->value = march31;
        scenario->isDirty = false;
        // The value was set behind the widget's back, so the fields have to be filled again before
        // a part is typed.
        widget->Refresh();
        const QString typed = QString::fromLatin1(c.typed);
        const QByteArray part(c.part);
        if (part == "day")
            widget->OnEndEditDay(typed);
        else if (part == "month")
            widget->OnEndEditMonth(typed);
        else
            widget->OnEndEditYear(typed);
        const QDate now = DateProperty::ToDateTime(date->value).date();
        EXPECT_EQ(now, c.expected) << c.part << " " << c.typed;
        // Each case starts at 31 March 2020, so any other expected date is a real change. Typing
        // 31 over 31 is none and must leave the scenario as it was.
        EXPECT_EQ(scenario->isDirty, c.expected != QDate(2020, 3, 31)) << "dirty only for a real change: " << c.typed;
        EXPECT_EQ(widget->Day().toInt(), now.day()) << "the fields show the stored date";
    }

    // The 15th exists in each month. From the 31st, choosing June would make 31 June, which is no
    // date.
    date->value = DateProperty::ToTicks(QDateTime(QDate(2020, 3, 15), QTime(0, 0), Qt::UTC));
    scenario->isDirty = false;
    widget->ClickMonth();
    ASSERT_TRUE(driver.stage.Settle());
    auto* months = qobject_cast<UIScenarioEditor_Comp_SmallSelection_Window*>(driver.stage.Top());
    ASSERT_TRUE(months);
    EXPECT_EQ(Values(months).size(), 12);
    EXPECT_EQ(Marked(months), QStringList{QStringLiteral("March")});
    TapRow(months, QStringLiteral("June"));
    EXPECT_EQ(DateProperty::ToDateTime(date->value).date(), QDate(2020, 6, 15));
    EXPECT_TRUE(scenario->isDirty);
    // The picker lists months by name, while the field shows the number.
    EXPECT_EQ(widget->Month(), QStringLiteral("6")) << "the widget redraws when the picker closes";
}

TEST_F(ChoiceWidgets, StatusPickersListZeroFirstAndMinusOneLastAndWriteTheChoice) {
    auto* border = Loose<BorderStatusProperty>(QStringLiteral("border"));
    auto* allowed = Loose<AllowedStatusProperty>(QStringLiteral("allowed"));
    auto* ignored = Loose<IgnoredStatusProperty>(QStringLiteral("ignored"));
    auto* news = Loose<NewsPriorityProperty>(QStringLiteral("news"));
    // Sets the value that stands first in the expected order, since the loop takes the first row
    // to be the current choice.
    news->value = Game::NewsPriority::Grey;
    // The picker's values from top to bottom, the one to choose, and the text the widget then
    // shows. The last two can differ: True is shown as Active, NotAllowed as Not allowed.
    struct Case {
        Property* property;
        QStringList order;
        const char* choice;
        const char* shown;
    } cases[] = {
        {border, {"NoChange", "Open", "Closed"}, "Closed", "Closed"},
        {allowed, {"NoChange", "Allowed", "NotAllowed"}, "NotAllowed", "Not allowed"},
        {ignored, {"Ignore", "True", "False"}, "True", "Active"},
        {news, {"Grey", "Yellow", "Red", "Blue"}, "Red", "Red"},
    };
    for (const Case& c : cases) {
        // The four properties have widgets of different classes, so the loop asks for their common
        // base, which is enough to open the picker and read the line.
        auto* widget = qobject_cast<UIScenarioEditor_Comp_Choice*>(Pools()->GetComponentItem(c.property->type, &owner));
        ASSERT_TRUE(widget) << c.choice;
        widget->setParentItem(driver.stage.Top());
        widget->Init(c.property);
        scenario->isDirty = false;
        auto* picker = Open<UIScenarioEditor_Comp_SmallSelection_Window>(widget);
        ASSERT_TRUE(picker) << c.choice;
        EXPECT_EQ(Values(picker), c.order);
        EXPECT_EQ(Marked(picker), QStringList{c.order.front()});
        TapRow(picker, c.order.front());
        EXPECT_FALSE(scenario->isDirty) << "choosing what is chosen is no change";
        // Even a tap on the current choice closes the picker, so it is opened a second time for
        // the real change.
        picker = Open<UIScenarioEditor_Comp_SmallSelection_Window>(widget);
        ASSERT_TRUE(picker);
        TapRow(picker, QString::fromLatin1(c.choice));
        EXPECT_EQ(c.property->GetValue(), QString::fromLatin1(c.choice));
        EXPECT_TRUE(scenario->isDirty);
        EXPECT_EQ(widget->Selection(), QString::fromUtf8(c.shown));
    }
    // The cast makes a number that no enumerator has, as a damaged or foreign scenario could hold.
    border->value = static_cast<Game::BorderStatus>(7);
    auto* widget = Place<UIScenarioEditor_Comp_BorderStatus>(border);
    EXPECT_EQ(widget->Selection(), QString()) << "a value outside the enumeration shows nothing";
}

TEST_F(ChoiceWidgets, ACountrySelectionIsChosenClearedAndKeepsItsMarkWhenTappedAgain) {
    auto* nexus = scenario->scenarioData->FindProperty<SelectionProperty>(QStringLiteral("scen_nexus"));
    ASSERT_TRUE(nexus);
    auto* widget = Place<UIScenarioEditor_Comp_Selection>(nexus);
    ASSERT_TRUE(widget);
    auto* picker = Open<UIScenarioEditor_Comp_Selection_Window>(widget);
    ASSERT_TRUE(picker);
    const QStringList ids = Values(picker);
    // More than ten rows also make the index 3 used below valid.
    ASSERT_GT(ids.size(), 10);
    QStringList titles;
    for (const QString& id : ids)
        titles << WorldLab::FindCountry(id)->title->value;
    // Uses the pickers' own comparison, since a plain comparison of characters would place
    // accented letters differently. The stored titles are compared, not the translated ones, so
    // the order is the same in each language.
    EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        return pickers::TitleOrder().compare(a, b) < 0;
    })) << "countries come by their stored titles";
    const QString chosen = ids[3];
    TapRow(picker, chosen);
    EXPECT_EQ(nexus->value, chosen);
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(widget->Selection(), CLocalisationManager::GetText(WorldLab::FindCountry(chosen)->title->value, true));

    scenario->isDirty = false;
    picker = Open<UIScenarioEditor_Comp_Selection_Window>(widget);
    ASSERT_TRUE(picker);
    EXPECT_EQ(Marked(picker), QStringList{chosen});
    // A tap on the marked row does not clear the choice. Clearing goes through ClickDelete, as
    // below.
    TapRow(picker, chosen);
    EXPECT_EQ(nexus->value, chosen);
    EXPECT_FALSE(scenario->isDirty) << "the chosen country again changes nothing";

    // An id that matches no country shows as empty, yet the widget must still offer to clear it,
    // or the value could not be removed here.
    nexus->value = QStringLiteral("NO_SUCH_COUNTRY");
    widget->Refresh();
    EXPECT_EQ(widget->Selection(), QString());
    EXPECT_TRUE(widget->Clearable());
    widget->ClickDelete();
    EXPECT_EQ(nexus->value, QString());
    EXPECT_TRUE(scenario->isDirty);
}

TEST_F(ChoiceWidgets, TheDiseaseListPickerOffersEveryTypeByNameAndSwitchesInTappingOrder) {
    auto* types = Loose<DiseaseListProperty>(QStringLiteral("diseases"));
    types->values = {DiseaseType::VIRUS};
    // The picker is opened straight through the window manager, because the disease list's own
    // widget opens the chooser with tiles instead.
    auto params = std::make_shared<UIScenarioEditor_Comp_DiseaseList_WindowParams>();
    params->property = types;
    driver.stage.Manager().OpenWindowOverlay<UIScenarioEditor_Comp_DiseaseList_Window>(params);
    ASSERT_TRUE(driver.stage.Settle());
    auto* picker = qobject_cast<UIScenarioEditor_Comp_DiseaseList_Window*>(driver.stage.Top());
    ASSERT_TRUE(picker);
    const QStringList names = Values(picker);
    // The playable types and one more, TUTORIAL, which the chooser with tiles leaves out.
    EXPECT_EQ(names.size(), static_cast<qsizetype>(diseasetype::Playable().size() + 1));
    EXPECT_TRUE(names.contains(QStringLiteral("TUTORIAL")));
    EXPECT_EQ(Marked(picker), QStringList{QStringLiteral("VIRUS")});
    scenario->isDirty = false;
    // The list goes from VIRUS to VIRUS, BACTERIA, then to BACTERIA as the second tap on VIRUS
    // removes it, and ends as BACTERIA, PRION. Each tap is written at once, without a
    // confirmation.
    TapRow(picker, QStringLiteral("BACTERIA"));
    TapRow(picker, QStringLiteral("VIRUS"));
    TapRow(picker, QStringLiteral("PRION"));
    EXPECT_EQ(types->values, (std::vector{DiseaseType::BACTERIA, DiseaseType::PRION}));
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(Marked(picker), (QStringList{"BACTERIA", "PRION"}));
    picker->ClickClose();
}

TEST_F(ChoiceWidgets, TheDifficultyPickerSwitchesInTappingOrderAndMarksTheScenario) {
    auto* difficulties =
        scenario->scenarioData->FindProperty<DifficultyListProperty>(QStringLiteral("scen_difficulty"));
    ASSERT_TRUE(difficulties);
    auto* widget = Place<UIScenarioEditor_Comp_DifficultyList>(difficulties);
    auto* picker = Open<UIScenarioEditor_Comp_DifficultyList_Window>(widget);
    ASSERT_TRUE(picker);
    EXPECT_EQ(Values(picker), (QStringList{"Casual", "Normal", "Brutal", "Mega_Brutal"}));
    // Brutal is tapped before Normal and is stored first. The marks below read Normal, Brutal,
    // because they follow the rows.
    TapRow(picker, QStringLiteral("Brutal"));
    TapRow(picker, QStringLiteral("Normal"));
    EXPECT_EQ(difficulties->values, (std::vector{Game::Difficulty::Brutal, Game::Difficulty::Normal}));
    EXPECT_TRUE(scenario->isDirty) << "a list choice is a change like any other";
    EXPECT_EQ(Marked(picker), (QStringList{"Normal", "Brutal"}));
    TapRow(picker, QStringLiteral("Normal"));
    EXPECT_EQ(difficulties->values, std::vector{Game::Difficulty::Brutal});
    EXPECT_EQ(Marked(picker), QStringList{"Brutal"});
    picker->ClickClose();
    // The widget's line is read only after the picker has closed and the app has settled, so that
    // it has been drawn again.
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(widget->Selection(), QStringLiteral("Brutal"));
}

TEST_F(ChoiceWidgets, ListLinesSkipWhatNoLongerExists) {
    const auto techs = DiseaseLab::GetAllTechs(scenario->diseaseLab.get());
    ASSERT_GE(techs.size(), 2u);
    auto* techList = Loose<TechListProperty>(QStringLiteral("techs"));
    // The unknown id stands between two real ones, so a skip that left its separator behind would
    // show as a doubled comma.
    techList->values = {techs[0]->id->value, QStringLiteral("gone"), techs[1]->id->value};
    auto* tech = Place<UIScenarioEditor_Comp_TechList>(techList);
    EXPECT_EQ(tech->Selection(), CLocalisationManager::GetText(techs[0]->title->value, true) + QStringLiteral(", ") +
                                     CLocalisationManager::GetText(techs[1]->title->value, true));

    auto* abilities = Loose<ActiveAbilityListProperty>(QStringLiteral("abilities"));
    // One empty string, which is not the same as an empty list: the line must read None and not
    // come out blank.
    abilities->values = {QString()};
    EXPECT_EQ(Place<UIScenarioEditor_Comp_ActiveAbilityList>(abilities)->Selection(), QStringLiteral("None"));

    auto* diseases = Loose<DiseaseListProperty>(QStringLiteral("diseases"));
    diseases->values = {DiseaseType::VIRUS, DiseaseType::BACTERIA};
    EXPECT_EQ(Place<UIScenarioEditor_Comp_DiseaseList>(diseases)->Selection(),
              CLocalisationManager::GetText(Game::GetDiseaseName(DiseaseType::VIRUS)) + QStringLiteral(", ") +
                  CLocalisationManager::GetText(Game::GetDiseaseName(DiseaseType::BACTERIA)));
}

TEST_F(ChoiceWidgets, TheMainLanguageIsSetOnceAfterAConfirmation) {
    Property* main = scenario->scenarioData->masterLanguage;
    // The widget is fetched by the MainLanguage kind named here and not by the property's own
    // type, so Place does not serve.
    auto* widget = qobject_cast<UIScenarioEditor_Comp_MainLanguage*>(
        Pools()->GetComponentItem(Property::Type::MainLanguage, &owner));
    ASSERT_TRUE(widget);
    widget->setParentItem(driver.stage.Top());
    widget->Init(main);
    ASSERT_TRUE(widget->Changeable());
    auto* picker = Open<UIScenarioEditor_MainLanguageSelection_Window>(widget);
    ASSERT_TRUE(picker);
    // Nothing is chosen at first, so there is nothing to set yet.
    EXPECT_FALSE(picker->CanSet());
    TapRow(picker, QStringLiteral("German"));
    TapRow(picker, QStringLiteral("German"));
    EXPECT_EQ(Marked(picker), QStringList{"German"}) << "tapped again, the chosen row stays chosen";
    EXPECT_TRUE(picker->CanSet());

    picker->ClickSetLanguage();
    // No leads back to the same picker with German still chosen, so the next ClickSetLanguage
    // needs no new tap on a row.
    Run({"window AlertWindow", "tap ClickNo", "window UIScenarioEditor_MainLanguageSelection_Window"});
    EXPECT_FALSE(scenario->translationsData->IsLocked());
    picker->ClickSetLanguage();
    Run({"window AlertWindow", "tap ClickYes"});
    ASSERT_TRUE(driver.stage.Settle());
    // Yes locks the translations, and from then on the widget no longer offers a change. That is
    // why the question comes first.
    EXPECT_TRUE(scenario->translationsData->IsLocked());
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_FALSE(widget->Changeable());
    EXPECT_EQ(widget->Selection(), CLocalisationManager::GetLocalisedLanguageName(QStringLiteral("German")));
}
// Each disease tile shows its name and its description whole, at their own sizes and clear of the card's edges,
// in every language.
TEST_F(ChoiceWidgets, TheDiseaseChooserShowsEveryNameAndDescriptionWholeInEveryLanguage) {
    // Puts the language back when the test ends. A failed ASSERT leaves the test in the middle,
    // where a plain call at the end would be skipped, but the destructor still runs.
    struct Restore {
        QString language = CLocalisationManager::ActiveLanguage();
        ~Restore() { CLocalisationManager::SetActiveLanguage(language); }
    } restore;
    auto* widget = Place<UIScenarioEditor_Comp_DiseaseList>(scenario->scenarioData->diseaseType);
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        // Switched before the chooser opens, so the tiles are built and laid out with the texts of
        // this language.
        CLocalisationManager::SetActiveLanguage(language);
        auto* chooser = Open<UIScenarioEditor_ChooseDisease_Window>(widget);
        ASSERT_TRUE(chooser);
        for (const auto& row : chooser->Items()) {
            QQuickItem* tile = row->MainButton();
            for (const char* part : {"label", "description"}) {
                QQuickItem* text = FirstText(tile->property(part).value<QQuickItem*>());
                ASSERT_TRUE(text);
                // Adds the language, the part and the text to any failure inside this pass, since
                // the checks themselves do not say which tile they looked at.
                SCOPED_TRACE(language.toStdString() + " " + part + ": " +
                             text->property("text").toString().toStdString());
                EXPECT_FALSE(text->property("text").toString().isEmpty());
                // An empty result means that no fault was found. The text is measured against the
                // whole tile with a margin of 8 to its edges.
                EXPECT_EQ(TextFault(text, tile, 8), QString()) << "8: one unit of the design grid";
                // The lower limit on the size keeps a long text from being made to fit by
                // shrinking it.
                EXPECT_GE(text->property("font").value<QFont>().pixelSize(), 15);
            }
        }
        // Leaves without writing, so the next language starts from the same chosen types and a new
        // window.
        chooser->ClickCancel();
        ASSERT_TRUE(driver.stage.Settle());
    }
}

TEST_F(ChoiceWidgets, TheDiseaseChooserKeepsTheTappingOrderAndWritesOnlyOnConfirm) {
    auto* types = scenario->scenarioData->diseaseType;
    ASSERT_TRUE(types);
    types->values = {DiseaseType::BACTERIA};
    auto* widget = Place<UIScenarioEditor_Comp_DiseaseList>(types);
    auto* chooser = Open<UIScenarioEditor_ChooseDisease_Window>(widget);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(Values(chooser).size(), 11);
    EXPECT_FALSE(Values(chooser).contains(QStringLiteral("TUTORIAL")));
    EXPECT_EQ(Marked(chooser), QStringList{"BACTERIA"});
    // From BACTERIA the chooser's own list goes to BACTERIA, VIRUS, then to VIRUS, and then to
    // VIRUS, BACTERIA. The property still holds BACTERIA alone until Confirm.
    TapRow(chooser, QStringLiteral("VIRUS"));
    TapRow(chooser, QStringLiteral("BACTERIA"));
    TapRow(chooser, QStringLiteral("BACTERIA"));
    EXPECT_EQ(types->values, std::vector{DiseaseType::BACTERIA}) << "nothing changes before Confirm";
    EXPECT_FALSE(scenario->isDirty);
    chooser->ClickConfirm();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(types->values, (std::vector{DiseaseType::VIRUS, DiseaseType::BACTERIA}))
        << "a type chosen again goes last";
    EXPECT_TRUE(scenario->isDirty) << "the list is written through its setter, so a save keeps it";
    // The export joins the names with commas in the stored order, so the order of tapping reaches
    // the saved scenario.
    EXPECT_EQ(scenario->scenarioData->diseaseType->GetExportValue(true), QStringLiteral("VIRUS,BACTERIA"));

    scenario->isDirty = false;
    chooser = Open<UIScenarioEditor_ChooseDisease_Window>(widget);
    ASSERT_TRUE(chooser);
    // Chosen and then cancelled: the property keeps its two types and the scenario stays
    // unchanged.
    TapRow(chooser, QStringLiteral("FUNGUS"));
    chooser->ClickCancel();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(types->values.size(), 2u);
    EXPECT_FALSE(scenario->isDirty);

    // A selection property of the disease kind opens the same chooser, which then takes a single
    // type and not a list.
    auto* template_ = Loose<SelectionProperty>(QStringLiteral("template"));
    template_->selectionType = SelectionProperty::SelectionType::Disease;
    template_->value = QStringLiteral("bacteria");
    auto* single = Place<UIScenarioEditor_Comp_Selection>(template_);
    chooser = Open<UIScenarioEditor_ChooseDisease_Window>(single);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(Marked(chooser), QStringList{"BACTERIA"}) << "names match in any case";
    // For a single type the second tap does not clear the choice, unlike in the list, where it
    // removes the type.
    TapRow(chooser, QStringLiteral("FUNGUS"));
    TapRow(chooser, QStringLiteral("FUNGUS"));
    ASSERT_EQ(driver.stage.Top(), chooser) << "a tap on a type leaves the chooser open";
    EXPECT_EQ(Marked(chooser), QStringList{"FUNGUS"}) << "one type is always chosen";
    chooser->ClickConfirm();
    // Replacing a template asks first. No returns to the open chooser and leaves the value alone,
    // down to its lower-case spelling.
    Run({"window AlertWindow", "tap ClickNo", "window UIScenarioEditor_ChooseDisease_Window"});
    EXPECT_EQ(template_->value, QStringLiteral("bacteria"));
    chooser->ClickConfirm();
    Run({"window AlertWindow", "tap ClickYes"});
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(template_->value, QStringLiteral("FUNGUS"));
    EXPECT_TRUE(scenario->isDirty);

    // The chooser now opens with FUNGUS already chosen, so Confirm without a tap is the case of no
    // change.
    chooser = Open<UIScenarioEditor_ChooseDisease_Window>(single);
    ASSERT_TRUE(chooser);
    chooser->ClickConfirm();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_NE(driver.stage.Top()->ClassName(), QStringLiteral("AlertWindow"))
        << "the same template again is no change to ask about";
    EXPECT_EQ(template_->value, QStringLiteral("FUNGUS"));
}
TEST_F(ChoiceWidgets, NumberFieldsKeepTheOldValueForTextThatIsNoNumberAndTakeTheDefaultForNone) {
    auto* integer = Loose<IntegerProperty>(QStringLiteral("integer"));
    auto* real = Loose<FloatProperty>(QStringLiteral("float"));
    auto* precise = Loose<DoubleProperty>(QStringLiteral("double"));
    auto* whole = Loose<LongProperty>(QStringLiteral("long"));
    // Each field starts at 7 with a default of 3.
    const auto start = [&] {
        // Each case starts from the same numbers, so 7 in the result means that the old value was
        // kept and 3 that the default was taken.
        integer->value = 7, real->value = 7, precise->value = 7, whole->value = 7;
        integer->defaultValue = 3, real->defaultValue = 3, precise->defaultValue = 3, whole->defaultValue = 3;
    };
    // Reads any of the four kinds as a double, so that one table and one comparison cover them
    // all.
    struct Field {
        Property* property;
        std::function<double()> stored;
    };
    // The cases below hold references to these objects, which therefore have to live as long as
    // the table does.
    const Field i{integer, [&] { return double(integer->value); }}, f{real, [&] { return double(real->value); }},
        d{precise, [&] { return precise->value; }}, l{whole, [&] { return double(whole->value); }};
    const double intMax = std::numeric_limits<int>::max(), intMin = std::numeric_limits<int>::min();
    // A double cannot hold the largest 64-bit number exactly and rounds it. The stored value
    // passes through the same conversion, so both sides round alike and the equality holds.
    const double longMax = double(std::numeric_limits<std::int64_t>::max());
    const double longMin = double(std::numeric_limits<std::int64_t>::min());
    // What the table shows: text that is no finite number keeps 7, an empty field gives 3, spaces
    // at the ends are ignored, and a whole number beyond the type's range stops at its limit. The
    // fractions 2.5 and 0.125 are exact in binary, so comparing them with equality is sound.
    const struct Case {
        const Field& field;
        const char* typed;
        double expected;
    } cases[] = {
        {i, "abc", 7},
        {i, "nan", 7},
        {i, "", 3},
        {i, " 12 ", 12},
        {i, "99999999999", intMax},
        {i, "-99999999999", intMin},
        {f, "abc", 7},
        {f, "nan", 7},
        {f, "inf", 7},
        {f, "", 3},
        {f, "2.5", 2.5},
        {d, "abc", 7},
        {d, "-inf", 7},
        {d, "", 3},
        {d, "0.125", 0.125},
        {l, "abc", 7},
        {l, "", 3},
        {l, "99999999999999999999", longMax},
        {l, "-99999999999999999999", longMin},
    };
    for (const Case& c : cases) {
        start();
        auto* widget = Place<UIScenarioEditor_Comp_Field>(c.field.property);
        ASSERT_TRUE(widget) << c.field.property->ClassName();
        widget->OnEndEdit(QString::fromUtf8(c.typed));
        EXPECT_EQ(c.field.stored(), c.expected) << c.field.property->ClassName() << " typed \"" << c.typed << '"';
        // Hands the widget back after each case, so that the next one is bound from the pool again
        // and keeps nothing of this typing.
        Pools()->ResetItems(&owner);
    }
}
} // namespace
