/*
 * Drives the icon chooser window through taps, keys and a fake host, and checks what it writes
 * into the open scenario. Each test puts a property's widget on the stage with Place and opens the
 * chooser from it with ClickChange. Uploads then take their picture from driver.host.picks, so
 * QueueCopy has to run before ClickUpload is tapped. Chooser and Tile look at whatever window is
 * on top at that moment, which is why the stage is settled after a step that opens or closes one.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/Tech.h"
#include "document/properties/IconProperty.h"
#include "document/properties/TextProperties.h"
#include "editor/pickers/UIScenarioEditor_ChooseIcon_Window.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/UIScenarioEditor_IconHolder.h"
#include "editor/tech_grid/TechHex.h"
#include "editor/widgets/IconWidgets.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "screens/editor/NewScenarioTest.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// A new scenario in the editor, its widgets placed on the current screen, and pictures that the host hands over
// as it does on a desktop: as a copy of the author's file, made for the answer.
struct IconChooser : NewScenarioTest {
    // Key under which Place asks the pool for widgets and TearDown resets them; both calls have to
    // pass the same object.
    QObject owner;
    QString authorFile;
    QByteArray authorBytes;

    void SetUp() override {
        // A fatal assertion in the base SetUp only leaves that function. The macro ends this one
        // too, so nothing below runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(NewScenarioTest::SetUp());
        // Neither square nor near the sizes expected later, so a picture stored without scaling
        // would be noticed.
        QImage photo(640, 400, QImage::Format_RGB32);
        photo.fill(QColor(200, 80, 40));
        // The space in the name matters: the first test expects it to turn into an underscore.
        authorFile = testenv::FreshFolder(QStringLiteral("author")) + QStringLiteral("/holiday photo.jpg");
        ASSERT_TRUE(photo.save(authorFile, "JPG"));
        authorBytes = *files::Read(authorFile);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed SetUp, when there may be no cache manager.
        if (auto* pools = UIScenarioEditor_CacheManager::instance)
            pools->Widgets()->ResetItems(&owner);
        QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively();
    }

    // The pool chooses the widget by the property's type, so W has to be the class that belongs to
    // that type; otherwise the cast yields null and Place returns null. The property itself must
    // not be null, because its type is read at once.
    template <typename W>
    W* Place(Property* property) {
        auto* pools = UIScenarioEditor_CacheManager::For(driver.stage.Top());
        auto* widget = qobject_cast<W*>(pools->Widgets()->GetComponentItem(property->type, &owner));
        if (!widget)
            return nullptr;
        widget->setParentItem(driver.stage.Top());
        widget->setVisible(true);
        widget->Init(property);
        return widget;
    }

    // Queues the host's copy of the author's file (or of `file`) and returns its path.
    QString QueueCopy(const QString& file = {}) {
        // The copy keeps the file's name, since the property's value is derived from it.
        // QFile::copy never overwrites, so the name must still be free in the folder.
        const QString copy = testenv::FreshFolder(QStringLiteral("host")) + u'/' +
                             QFileInfo(file.isEmpty() ? authorFile : file).fileName();
        // Not an ASSERT: GoogleTest's fatal assertions return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(QFile::copy(file.isEmpty() ? authorFile : file, copy));
        driver.host.picks.push_back(copy);
        return copy;
    }

    // Looked up anew on each call and null while another window is on top. The tests rely on that
    // null to see that the chooser has closed.
    UIScenarioEditor_ChooseIcon_Window* Chooser() {
        return qobject_cast<UIScenarioEditor_ChooseIcon_Window*>(driver.stage.Top());
    }

    // Takes an operation such as ClickUpload or a visible caption such as Icon. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    void Tap(const QString& target) {
        QQuickItem* item = driver.stage.Find(target);
        ASSERT_TRUE(item) << target.toStdString();
        driver.stage.Tap(item);
        ASSERT_TRUE(driver.stage.Settle());
    }

    // An empty name is a valid argument: it finds the tile that clears a layer. The chooser must
    // be on top, as its pointer is not checked here.
    UIScenarioEditor_IconHolder* Tile(const QString& name) {
        for (auto* tile : Chooser()->Tiles())
            if (tile->Name() == name)
                return tile;
        return nullptr;
    }
};

// The order of the two uploads matters. Both use the same file name, and only because the scenario
// icon already holds holiday_photo.jpg does the technology's picture need a different one.
TEST_F(IconChooser, AJpegBecomesTheScenarioIconAndATechnologysIconAtTheirSizesAndTheAuthorsFileStays) {
    auto* icon = Place<UIScenarioEditor_Comp_IconSelect>(scenario->scenarioData->customIcon);
    ASSERT_TRUE(icon);
    icon->ClickChange();
    ASSERT_TRUE(driver.stage.Settle());
    ASSERT_TRUE(Chooser());
    const QString firstCopy = QueueCopy();
    Tap(QStringLiteral("ClickUpload"));
    EXPECT_FALSE(Chooser()) << "the chooser of an icon property closes after the upload";
    IconProperty* scenarioIcon = scenario->scenarioData->customIcon;
    EXPECT_EQ(scenarioIcon->value, QStringLiteral("holiday_photo.jpg")) << "a safe name with an image extension";
    // The result is square although the photo is not; keeping its proportions would have given 184
    // x 115.
    EXPECT_EQ(scenarioIcon->GetTexture().size(), QSize(184, 184)) << "the decoder's size, scaled to the property's";
    EXPECT_FALSE(QFile::exists(firstCopy)) << "the host's copy is used up";
    EXPECT_TRUE(icon->HasImage());

    // An imported technology takes a picture on its icon tab; the chooser stays for the other layers.
    DiseaseLab* lab = scenario->diseaseLab.get();
    // ToggleLab runs only when there is no lab, and the pointer is fetched again afterwards
    // because the one read before was null.
    if (!lab)
        lab = (scenario->ToggleLab(Lab::Type::DiseaseLab), scenario->diseaseLab.get());
    // The list is checked here because front() on an empty list is undefined.
    ASSERT_TRUE(lab && !DiseaseLab::masterTechs.empty());
    Tech* tech = lab->CloneExistingTech(DiseaseLab::TechType::Symptom, *DiseaseLab::masterTechs.front());
    auto* hex = Place<UIScenarioEditor_Comp_TechIconEdit>(tech->FindProperty<TechIconProperty>("trait_icon"));
    ASSERT_TRUE(hex);
    hex->ClickChange();
    ASSERT_TRUE(driver.stage.Settle());
    ASSERT_TRUE(Chooser());
    // Whether an upload is possible depends on the tab. A technology's chooser opens on the
    // colours, so the Icon tab has to be taken first.
    EXPECT_FALSE(Chooser()->CanUpload()) << "the colour tab takes no upload";
    Tap(QStringLiteral("Icon"));
    ASSERT_TRUE(Chooser()->CanUpload());
    QueueCopy();
    Tap(QStringLiteral("ClickUpload"));
    ASSERT_TRUE(Chooser()) << "a technology's chooser stays open";
    // Kept because the part between prefix and extension is not known beforehand, and the saved
    // file is looked up by this name below.
    const QString traitName = tech->baseGraphic->value;
    EXPECT_TRUE(traitName.startsWith(u"holiday_photo_") && traitName.endsWith(u".jpg"))
        << traitName.toStdString() << ": the name the scenario icon holds is not taken twice";
    EXPECT_EQ(tech->baseGraphic->GetTexture().size(), QSize(78, 78));
    EXPECT_TRUE(Chooser()->PreviewHex()->Shown().customIcon) << "the preview shows the upload";
    Tap(QStringLiteral("ClickConfirm"));
    EXPECT_FALSE(Chooser());
    EXPECT_TRUE(hex->Hex() && hex->Hex()->Shown().customIcon) << "the widget shows the chooser's work";

    // Set before saving, since the folder read below carries this name.
    scenario->metaData.filename = QStringLiteral("Photos");
    ASSERT_TRUE(User::me().SaveScenario(scenario));
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Photos/");
    // A missing or unreadable file becomes a null image of size 0 x 0, so the comparison fails
    // with a readable message.
    const auto saved = [&](const QString& name) { return images::Load(folder + name).value_or(QImage()).size(); };
    EXPECT_EQ(saved(QStringLiteral("holiday_photo.jpg")), QSize(184, 184));
    EXPECT_EQ(saved(traitName), QSize(78, 78));
    EXPECT_EQ(files::Read(authorFile), authorBytes) << "the author's own file is untouched";
}

TEST_F(IconChooser, CancelGivesAnIconPropertyItsImageBackWhileATechnologyKeepsItsChoicesAndTheBackKeyKeepsAPick) {
    IconProperty* win = scenario->scenarioData->FindProperty<IconProperty>("scen_end_message_image");
    ASSERT_TRUE(win);
    auto* icon = Place<UIScenarioEditor_Comp_IconSelect>(win);
    icon->ClickChange();
    ASSERT_TRUE(driver.stage.Settle());
    ASSERT_TRUE(Chooser() && Chooser()->SelectedIcon());
    EXPECT_EQ(Chooser()->SelectedIcon()->Name(), QStringLiteral("popup_disease")) << "the stored icon is marked";
    EXPECT_EQ(Chooser()->Tiles().front()->Name(), QStringLiteral("popup_disease")) << "event icons come first";
    // Cleared so that the check after the tap sees the effect of that tap alone.
    scenario->isDirty = false;
    driver.stage.Tap(Chooser()->SelectedIcon());
    EXPECT_FALSE(scenario->isDirty) << "tapping the chosen icon again changes nothing";
    driver.stage.Tap(Tile(QStringLiteral("scenario_island")));
    EXPECT_EQ(win->value, QStringLiteral("scenario_island"));
    EXPECT_EQ(Chooser()->SelectedIcon()->Name(), QStringLiteral("scenario_island"));
    // The value goes from popup_disease to scenario_island by the tap, stays there on Escape, and
    // returns to popup_disease only on Cancel. The chooser therefore still knows the image it was
    // opened with after the back key.
    driver.stage.Key(Qt::Key_Escape);
    ASSERT_TRUE(driver.stage.Settle());
    ASSERT_TRUE(Chooser()) << "the back key gave the picked image back";
    EXPECT_EQ(win->value, QStringLiteral("scenario_island"));
    Tap(QStringLiteral("ClickCancel"));
    EXPECT_EQ(win->value, QStringLiteral("popup_disease"));

    // A technology: the hex colour, numeral and overlay change at once and stay after Cancel.
    ASSERT_TRUE(scenario->diseaseLab || (scenario->ToggleLab(Lab::Type::DiseaseLab), scenario->diseaseLab));
    Tech* tech = scenario->diseaseLab->CreateNewTech(DiseaseLab::TechType::Transmission);
    // An overlay of tech_3 with an empty numeral sets up the case checked on the Numeral tab,
    // where the overlay's tile is marked in place of the missing numeral.
    tech->graphicOverlay->SetValue(QStringLiteral("tech_3"));
    tech->techOverlay->SetValue(QString());
    auto* hex = Place<UIScenarioEditor_Comp_TechIconEdit>(tech->FindProperty<TechIconProperty>("trait_icon"));
    hex->ClickChange();
    ASSERT_TRUE(driver.stage.Settle());
    // The tile carries the picture's name, while the property stores the word GREVIK; both are
    // checked, the picture at the end through the hex.
    driver.stage.Tap(Tile(QStringLiteral("Hex_Evolved_Grevik")));
    EXPECT_EQ(tech->hexType->GetValue(), QStringLiteral("GREVIK"));
    Tap(QStringLiteral("Numeral"));
    EXPECT_FALSE(Chooser()->CanUpload());
    ASSERT_TRUE(Chooser()->SelectedIcon());
    EXPECT_EQ(Chooser()->SelectedIcon()->Name(), QStringLiteral("tech_3")) << "an empty numeral marks the overlay's";
    Tap(QStringLiteral("Overlay"));
    driver.stage.Tap(Tile(QStringLiteral("overlay_skull")));
    EXPECT_EQ(tech->graphicOverlay->value, QStringLiteral("overlay_skull"));
    // The layer holds overlay_skull at this point, so an empty value afterwards can only come from
    // this tap.
    driver.stage.Tap(Tile(QString()));
    EXPECT_TRUE(tech->graphicOverlay->value.isEmpty()) << "the empty tile empties the layer";
    Tap(QStringLiteral("ClickCancel"));
    // Unlike the icon property above, Cancel leaves the colour as picked.
    EXPECT_EQ(tech->hexType->GetValue(), QStringLiteral("GREVIK"));
    EXPECT_EQ(hex->Hex()->Shown().background, QStringLiteral("Hex_Evolved_Grevik"));
}

// A technology's tab that has the keyboard's focus and is then taken, by a tap or by Enter, keeps the focus; Qt
// complains of a focused item that is taken out of the Tab order.
TEST_F(IconChooser, ATabTakenWhileItHasTheFocusKeepsIt) {
    ASSERT_TRUE(scenario->diseaseLab || (scenario->ToggleLab(Lab::Type::DiseaseLab), scenario->diseaseLab));
    Tech* tech = scenario->diseaseLab->CreateNewTech(DiseaseLab::TechType::Symptom);
    auto* hex = Place<UIScenarioEditor_Comp_TechIconEdit>(tech->FindProperty<TechIconProperty>("trait_icon"));
    ASSERT_TRUE(hex);
    hex->ClickChange();
    ASSERT_TRUE(driver.stage.Settle());
    ASSERT_TRUE(Chooser());
    // All four rounds use the same open chooser: tap Icon, tap Overlay, Enter on Icon, Enter on
    // Overlay. As the chooser starts on the colours, no tab is already chosen when its turn comes,
    // and each round is a real change.
    for (const bool byKey : {false, true})
        for (const char* caption : {"Icon", "Overlay"}) {
            // The tab is the part around its caption that knows whether it is chosen.
            QQuickItem* tab = driver.stage.Find(QString::fromUtf8(caption));
            // An item without the property returns an invalid QVariant, so the walk climbs on.
            // Past the root the pointer is null, which the ASSERT catches.
            while (tab && !tab->property("chosen").isValid())
                tab = tab->parentItem();
            ASSERT_TRUE(tab) << caption;
            // The limit of 20 presses turns a tab that Tab never reaches into a failed assertion
            // rather than an endless loop.
            for (int i = 0; i < 20 && driver.stage.Surface().activeFocusItem() != tab; ++i)
                driver.stage.Key(Qt::Key_Tab);
            ASSERT_EQ(driver.stage.Surface().activeFocusItem(), tab) << caption;
            if (byKey)
                driver.stage.Key(Qt::Key_Return);
            else
                driver.stage.Tap(tab);
            ASSERT_TRUE(driver.stage.Settle());
            EXPECT_TRUE(tab->property("chosen").toBool()) << caption;
            EXPECT_EQ(driver.stage.Surface().activeFocusItem(), tab) << caption;
        }
}

TEST_F(IconChooser, AFileThatIsNoPictureGetsAMessageAndChangesNothing) {
    testenv::ExpectWarning(QStringLiteral("QMR - e:"));
    // The name ends in .png, so only the content can show that this is no picture.
    const QString notes = testenv::FreshFolder(QStringLiteral("notes")) + QStringLiteral("/notes.png");
    ASSERT_TRUE(files::WriteDurably(notes, "not a picture at all"));
    auto* icon = Place<UIScenarioEditor_Comp_IconSelect>(scenario->scenarioData->customIcon);
    icon->ClickChange();
    ASSERT_TRUE(driver.stage.Settle());
    QueueCopy(notes);
    // Set after the chooser is open and right before the upload, so that opening it cannot blur
    // the result.
    scenario->isDirty = false;
    Tap(QStringLiteral("ClickUpload"));
    Run({"window AccountAlertWindow", "see That file is not a picture that can be used. Choose a PNG or JPEG image."});
    EXPECT_EQ(scenario->scenarioData->customIcon->value, QStringLiteral("scenario_DEFAULT"));
    EXPECT_FALSE(scenario->isDirty);
    // The chooser has to be on top again, because the direct calls below go through Chooser().
    Run({"tap ClickClose", "window UIScenarioEditor_ChooseIcon_Window"});

    // A reply without a path is dropped, and so is a file that is gone.
    Chooser()->OnCompleteProcessImage(QStringLiteral("10||10"));
    // The parts of a reply are separated by two bars. This one ends after the second part, while
    // the next has a path as its third.
    Chooser()->OnCompleteProcessImage(QStringLiteral("10||10||/nowhere/gone.png"));
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(scenario->scenarioData->customIcon->value, QStringLiteral("scenario_DEFAULT"));
    EXPECT_FALSE(scenario->isDirty);
}
} // namespace
