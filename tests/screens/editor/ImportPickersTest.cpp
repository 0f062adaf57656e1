/*
 * Imports built-in technologies and government actions through their list pickers, from the taps
 * that lead to each picker to the copy that ends up in the scenario. Rows are read and tapped by
 * their visible label, so the labels a test taps have to be unique. Expected values such as taken
 * hexes and list sizes are collected before ClickImport, which changes the lists they come from.
 * The technology test also lengthens a static list, which TearDown cuts back.
 */
#include "editor/pickers/ImportPickers.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/Tech.h"
#include "document/properties/ValueProperties.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"
#include "editor/pickers/PickerSupport.h"
#include "editor/pools/UIScenarioEditor_SelectionItem.h"
#include "editor/tech_grid/TechHex.h"
#include "editor/tech_grid/UIScenarioEditor_TechGrid_Window.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"

namespace {
struct ImportPickers : ScreensTest {
    // Not owned: Quillmere's current scenario keeps it alive, and it stays valid only as long as
    // that one is current.
    CustomScenario* scenario = nullptr;
    // Length of the static list of built-in technologies before a test adds to it.
    std::size_t masterCount = 0;

    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* step : {"ClickCreate", "ClickCreateNew"})
            Tap(QString::fromUtf8(step));
        // Can only be fetched once the taps above have created the scenario.
        scenario = Quillmere::instance->CurrentScenario().get();
        masterCount = DiseaseLab::masterTechs.size();
    }
    // The list is static and would carry the extra entries into later tests. They are only ever
    // added at the end, so cutting to the old length removes exactly those.
    void TearDown() override { DiseaseLab::masterTechs.resize(masterCount); }

    template <typename Picker>
    Picker* Open() {
        // Null when the window on top is of another class, which the tests assert on.
        return qobject_cast<Picker*>(Top());
    }
    static QStringList Labels(const UIScenarioEditor_ListPicker_Window* picker) {
        QStringList labels;
        for (const auto& row : picker->Items())
            labels << row->MainLabel()->ShownText();
        return labels;
    }
    // Returns every marked row, not just the first, so a mark left behind on an earlier choice
    // shows up in the comparison.
    static QStringList Marked(const UIScenarioEditor_ListPicker_Window* picker) {
        QStringList labels;
        for (const auto& row : picker->Items())
            if (row->IsSelected())
                labels << row->MainLabel()->ShownText();
        return labels;
    }
    // Scrolled into view first, as a finger would.
    void TapRow(UIScenarioEditor_ListPicker_Window* picker, const QString& label) {
        ASSERT_TRUE(Labels(picker).contains(label)) << label.toStdString();
        Tap(label);
    }
};

TEST_F(ImportPickers, TheGridImportsAnyOfManyBuiltInTechnologiesOntoAFreeHexOfItsKind) {
    // More built-in technologies than the picker's pool has rows at first.
    for (std::size_t i = 0; DiseaseLab::masterTechs.size() < 165; ++i) {
        // The index may run into copies made earlier in this loop, which are cloned just the same.
        // The later tap on Extra 07 needs at least eight copies, so there may be at most 157
        // built-in technologies: 165 - 157 = 8, numbered 00 to 07.
        auto copy = DiseaseLab::masterTechs[i]->Clone();
        // The number is padded to two digits, 7 becoming 07, and gives each copy a label of its
        // own to be tapped by.
        copy->title->value = QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0'));
        DiseaseLab::masterTechs.push_back(std::move(copy));
    }
    for (const char* step : {"ClickDiseaseLab", "ClickDiseaseLab", "ClickSymptoms", "ClickImportTech"})
        Tap(QString::fromUtf8(step));
    auto* picker = Open<UIScenarioEditor_TechSelection_Window>();
    ASSERT_TRUE(picker);
    const QStringList labels = Labels(picker);
    ASSERT_EQ(labels.size(), 165) << "every built-in technology is listed";
    // Compares neighbours in the order the pickers module itself uses, not by plain string
    // comparison. Equal titles are allowed, hence at most 0.
    for (qsizetype i = 1; i < labels.size(); ++i)
        EXPECT_LE(pickers::TitleOrder().compare(labels[i - 1], labels[i]), 0) << labels[i - 1].toStdString();
    EXPECT_TRUE(Marked(picker).isEmpty());
    EXPECT_FALSE(picker->CanImport()) << "nothing to import before a row is chosen";

    const QString chosen = QStringLiteral("Extra 07");
    TapRow(picker, QStringLiteral("Extra 03"));
    TapRow(picker, chosen);
    EXPECT_EQ(Marked(picker), QStringList{chosen}) << "the row chosen before loses its mark";
    TapRow(picker, chosen);
    EXPECT_EQ(Marked(picker), QStringList{chosen}) << "tapping the chosen row again keeps it marked";
    ASSERT_TRUE(picker->CanImport());

    auto* symptoms = scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom);
    // Gathered before the import; afterwards the copy's own hex would be among them and the check
    // for a free one would fail.
    std::set<int> taken;
    for (const auto& tech : *symptoms)
        taken.insert(tech->gridPosition->value);
    const std::size_t before = symptoms->size();
    Tap(QStringLiteral("ClickImport"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_TechGrid_Window"));
    ASSERT_EQ(symptoms->size(), before + 1);
    // Relies on the import adding the copy at the end of the list.
    const Tech* copy = symptoms->back().get();
    EXPECT_EQ(copy->title->value, chosen);
    EXPECT_FALSE(taken.contains(copy->gridPosition->value)) << "the copy takes a free hex";
    EXPECT_EQ(copy->gridType->value, DiseaseLab::GridTypeWord(DiseaseLab::TechType::Symptom))
        << "and the grid's kind, whatever the master's was";
    auto* grid = qobject_cast<UIScenarioEditor_TechGrid_Window*>(Top());
    // Compares the object itself, so a hex showing another technology with the same title would
    // not pass.
    EXPECT_EQ(grid->Hex(copy->gridPosition->value)->GetTech(), copy);
}

TEST_F(ImportPickers, TheGovernmentActionPickerOffersTheStandardActionsInTheirOrder) {
    for (const char* step :
         {"ClickGovActionsLab", "ClickGovActionsLab", "ClickStandardGovActions", "ClickImportGovActions"})
        Tap(QString::fromUtf8(step));
    auto* picker = Open<UIScenarioEditor_GovActionSelection_Window>();
    ASSERT_TRUE(picker);
    // Built in the order of the master list and left unsorted, unlike the technologies. The titles
    // go through pickers::Title to match the text of the rows.
    QStringList standard;
    for (const auto& action : GovActionsLab::masterGovActions[GovAction::SubGroupType::STANDARD])
        standard << pickers::Title(action->title);
    // Two actions are needed below, so that the mark has another row to move to.
    ASSERT_GE(standard.size(), 2);
    EXPECT_EQ(Labels(picker), standard);

    TapRow(picker, standard[0]);
    TapRow(picker, standard[1]);
    TapRow(picker, standard[1]);
    EXPECT_EQ(Marked(picker), QStringList{standard[1]});
    auto* core = scenario->govActionsLab->GetLabCore(GovAction::SubGroupType::STANDARD);
    const std::size_t before = core->govActions.size();
    Tap(QStringLiteral("ClickImport"));
    auto* list = qobject_cast<UIScenarioEditor_ItemList_Window*>(Top());
    ASSERT_TRUE(list);
    EXPECT_EQ(core->govActions.size(), before + 1);
    EXPECT_TRUE(list->HasSelection()) << "the copy is chosen in the list";
}
} // namespace
