#include "platform/ui/Palette.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {
bool Shown(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0;
}

// The stock icon that an item draws among its own children, or "" for none.
QString IconOf(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (!Shown(child))
            continue;
        if (child->inherits("QQuickImage") && child->metaObject()->indexOfProperty("name") >= 0)
            return child->property("name").toString();
        if (QString found = IconOf(child); !found.isEmpty())
            return found;
    }
    return {};
}

// Every shown button with a caption, as its caption reads.
void CollectButtons(QQuickItem* item, std::vector<std::pair<QString, QQuickItem*>>& out) {
    if (!Shown(item))
        return;
    if (item->metaObject()->indexOfProperty("destructive") >= 0)
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item))
            if (face->role() == QAccessible::Button && !face->text(QAccessible::Name).isEmpty()) {
                out.emplace_back(face->text(QAccessible::Name), item);
                return;
            }
    for (QQuickItem* child : item->childItems())
        CollectButtons(child, out);
}

QQuickItem* Find(QQuickItem* item, const char* objectName) {
    if (item->objectName() == QLatin1String(objectName))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = Find(child, objectName))
            return found;
    return nullptr;
}

// How a box announces itself: the badge it shows and the colour it is drawn in, and its heading.
struct Face {
    QString badge;
    QColor badgeColour;
    QString heading;
};

Face FaceOf(QQuickItem* window) {
    Face face;
    QQuickItem* badge = Find(window, "badge");
    if (badge && Shown(badge))
        for (QQuickItem* child : badge->childItems())
            if (Shown(child)) {
                face.badge = child->property("name").toString();
                face.badgeColour = child->property("color").value<QColor>();
            }
    if (QQuickItem* heading = Find(window, "heading"); heading && Shown(heading))
        for (QQuickItem* glyphs : heading->childItems())
            if (glyphs->inherits("QQuickText"))
                face.heading = glyphs->property("text").toString();
    return face;
}
} // namespace

// A button's caption says what it does and its icon shows it: one caption has one icon, or none, in every window,
// so an OK of one box carries no mark that the OK of the next lacks.
TEST(LookAlike, ButtonsOfOneCaptionShowOneIcon) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    for (const char* language : {"English", "German"}) {
        CLocalisationManager::SetActiveLanguage(QString::fromLatin1(language));
        std::map<QString, std::map<QString, std::set<QString>>> icons; // caption, icon, windows
        for (const QString& name : GalleryWindows()) {
            Window* window = OpenGallerySample(driver.stage, name);
            ASSERT_TRUE(window) << name.toStdString() << ": did not open";
            std::vector<std::pair<QString, QQuickItem*>> buttons;
            CollectButtons(window, buttons);
            for (const auto& [caption, button] : buttons)
                icons[caption][IconOf(button)].insert(name);
        }
        for (const auto& [caption, byIcon] : icons) {
            if (byIcon.size() < 2)
                continue;
            std::string seen;
            for (const auto& [icon, windows] : byIcon)
                seen += "\n  " + (icon.isEmpty() ? std::string("no icon") : icon.toStdString()) + ": " +
                        QStringList(windows.begin(), windows.end()).join(u", ").toStdString();
            ADD_FAILURE() << language << ": \"" << caption.toStdString() << "\" is drawn with different icons" << seen;
        }
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}

// The converse for the editor's menu: each of its actions shows an icon that no button of another caption shows,
// so that Save as does not look like Duplicate. A tick confirms and a controller starts the game, wherever they are.
TEST(LookAlike, TheMenusIconsShowItsActionsAlone) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const std::set<QString> shared = {QStringLiteral("check2"), QStringLiteral("controller")};
    std::map<QString, QString> menu; // icon, caption
    ASSERT_TRUE(OpenGallerySample(driver.stage, QStringLiteral("UIScenarioEditor_Options_Window")));
    for (QQuickItem* control : driver.stage.Controls())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control))
            if (const QString icon = IconOf(control);
                !icon.isEmpty() && !shared.contains(icon) && face->role() == QAccessible::ListItem)
                menu[icon] = face->text(QAccessible::Name);
    ASSERT_GE(menu.size(), 4u);
    for (const QString& name : GalleryWindows()) {
        Window* window = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(window) << name.toStdString() << ": did not open";
        std::vector<std::pair<QString, QQuickItem*>> buttons;
        CollectButtons(window, buttons);
        for (const auto& [caption, button] : buttons)
            if (const auto same = menu.find(IconOf(button)); same != menu.end()) {
                EXPECT_EQ(caption, same->second)
                    << name.toStdString() << ": \"" << caption.toStdString() << "\" shows the icon of the menu's \""
                    << same->second.toStdString() << "\"";
            }
    }
}

// Boxes of one kind announce themselves alike: each shows a badge and a heading, and a box that asks to destroy
// draws its badge in the colour of what destroys, unlike any other.
TEST(LookAlike, BoxesOfOneKindShowABadgeAndAHeading) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const std::map<std::string, std::vector<const char*>> kinds = {
        {"notice",
         {"NoInternetWindow", "NoMorbexIncWindow", "FlagWindow", "BetaUnavailableFeatureWindow", "MerchWindow"}},
        {"help", {"TooltipWindow", "CompInfoWindow"}},
        {"done", {"ScenarioSavedConfirmationWindow", "DeleteAccConfirmationWindow"}},
        {"destroying", {"DeleteAccountWindow"}},
    };
    for (const auto& [kind, windows] : kinds)
        for (const char* name : windows) {
            Window* window = OpenGallerySample(driver.stage, QString::fromLatin1(name));
            ASSERT_TRUE(window) << name << ": did not open";
            const Face face = FaceOf(window);
            EXPECT_FALSE(face.badge.isEmpty()) << kind << " box " << name << " shows no badge";
            EXPECT_FALSE(face.heading.isEmpty()) << kind << " box " << name << " shows no heading";
            EXPECT_EQ(face.badgeColour == Palette::danger(), kind == "destroying")
                << kind << " box " << name << " draws its badge in " << face.badgeColour.name().toStdString();
        }
}

// The screens that list the author's scenarios show the chosen one's detail on a card beside the list, with the
// same margin on the left of the list as on the right of the card.
TEST(LookAlike, ScenarioListsShowTheirDetailOnACardWithEvenMargins) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    for (const char* name : {"LoadScenarioWindow", "ExportScenarioWindow", "ImportLanguageFileScenarioWindow",
                             "SelectPublishScenarioWindow", "SelectBackupScenarioWindow"}) {
        Window* window = OpenGallerySample(driver.stage, QString::fromLatin1(name));
        ASSERT_TRUE(window) << name << ": did not open";
        QQuickItem* list = nullptr;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (!list && Shown(item) && item->metaObject()->indexOfProperty("emptyTag") >= 0)
                list = item;
            for (QQuickItem* child : item->childItems())
                find(child);
        };
        find(window);
        ASSERT_TRUE(list) << name << " shows no list";
        QQuickItem* card = nullptr;
        for (QQuickItem* sibling : list->parentItem()->childItems())
            if (sibling != list && Shown(sibling) && sibling->inherits("QQuickRectangle"))
                card = sibling;
        ASSERT_TRUE(card) << name << ": no card beside the list";
        EXPECT_EQ(card->property("color").value<QColor>(), Palette::surface()) << name;
        const qreal left = list->mapToItem(window, QPointF()).x();
        const qreal right = window->width() - card->mapToItem(window, QPointF(card->width(), 0)).x();
        EXPECT_GT(left, 0) << name;
        EXPECT_NEAR(left, right, 0.5) << name;
    }
}

// Every list of local scenarios names them by one rule: the title that players see, as the publishing slots name
// them, and beneath it the file name it is kept under. The library's lists and the editor's Save As draw them in
// one kind of row.
TEST(LookAlike, EveryListOfScenariosNamesThemByTitleInOneKindOfRow) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    for (const char* name : {"SelectPublishScenarioWindow", "SelectBackupScenarioWindow"}) {
        ASSERT_TRUE(OpenGallerySample(driver.stage, QString::fromLatin1(name))) << name << ": did not open";
        EXPECT_TRUE(driver.stage.Find(QStringLiteral("Grey Winter"))) << name << " names the scenario by its title";
        EXPECT_TRUE(driver.stage.Find(QStringLiteral("Grey_Winter"))) << name << " shows the file name beneath";
    }
    for (const char* name : {"LoadScenarioWindow", "ExportScenarioWindow", "ImportLanguageFileScenarioWindow",
                             "UIScenarioEditor_SaveAs_Window"}) {
        Window* window = OpenGallerySample(driver.stage, QString::fromLatin1(name));
        ASSERT_TRUE(window) << name << ": did not open";
        std::set<QString> kinds;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!Shown(item))
                return;
            if (item->metaObject()->indexOfProperty("filename") >= 0 && item->inherits("QQuickItem") &&
                item != window) {
                const QMetaObject* type = item->metaObject();
                while (QByteArray(type->className()).contains("_QML"))
                    type = type->superClass();
                kinds.insert(QString::fromLatin1(type->className()));
                return;
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(window);
        EXPECT_EQ(kinds, std::set<QString>{QStringLiteral("LoadScenario_ScenarioEntry")}) << name;
        EXPECT_TRUE(driver.stage.Find(QStringLiteral("Grey Winter"))) << name << " names the scenario by its title";
        EXPECT_TRUE(driver.stage.Find(QStringLiteral("Grey_Winter"))) << name << " shows the file name beneath";
    }
}

// A text of a picker's choice, a row, a side tab, a card or a button that wraps onto a second line carries a fair
// part of itself there and breaks between words: none leaves a short word alone under a full line, or splits a word
// of a script written without spaces, as a katakana name. In every window, in every language.
// A language at a time, so that the processes of a sharded run share the languages.
class WrappedCaptions : public testing::TestWithParam<int> {};

TEST_P(WrappedCaptions, NoneLeavesAWordAloneOrSplitsOne) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    ASSERT_EQ(CLocalisationManager::GetLanguageNum(), 11);
    {
        const QString language = CLocalisationManager::GetLanguageName(GetParam());
        CLocalisationManager::SetActiveLanguage(language);
        for (const QString& name : GalleryWindows()) {
            Window* window = OpenGallerySample(driver.stage, name);
            ASSERT_TRUE(window) << name.toStdString() << ": did not open";
            std::function<void(QQuickItem*, bool)> walk = [&](QQuickItem* item, bool inControl) {
                if (!Shown(item))
                    return;
                if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item))
                    inControl =
                        inControl || face->role() == QAccessible::ListItem || face->role() == QAccessible::Button;
                const QString text = item->property("text").toString();
                if (inControl && item->inherits("QQuickText") && item->property("lineCount").toInt() == 2 &&
                    !text.contains(u'\n')) {
                    QTextLayout layout(text, item->property("font").value<QFont>());
                    QTextOption option;
                    option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
                    layout.setTextOption(option);
                    layout.beginLayout();
                    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                        line.setLineWidth(item->width());
                    layout.endLayout();
                    const QTextLine first = layout.lineAt(0), last = layout.lineAt(layout.lineCount() - 1);
                    const std::string where =
                        language.toStdString() + ", " + name.toStdString() + ": \"" + text.toStdString() + "\"";
                    EXPECT_GE(last.naturalTextWidth() * 3, first.naturalTextWidth())
                        << where << " leaves \"" << text.mid(last.textStart(), last.textLength()).toStdString()
                        << "\" alone";
                    auto katakana = [](QChar c) {
                        return c.unicode() >= 0x30A1 && c.unicode() <= 0x30FF && c.unicode() != 0x30FB; // not "・"
                    };
                    EXPECT_FALSE(katakana(text[last.textStart() - 1]) && katakana(text[last.textStart()]))
                        << where << " splits a word before \"" << text.mid(last.textStart()).toStdString() << "\"";
                }
                for (QQuickItem* child : item->childItems())
                    walk(child, inControl);
            };
            walk(window, false);
        }
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}
INSTANTIATE_TEST_SUITE_P(LookAlike, WrappedCaptions, testing::Range(0, 11));

// A choice with one option is drawn as plain text, left-aligned: the change editor's operator then starts where the
// label above it starts.
TEST(LookAlike, AFixedOperatorLinesUpWithTheLabelAboveIt) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    Window* window =
        OpenGallerySample(driver.stage, QStringLiteral("UIScenarioEditor_Event_Outcome_Expression_Window"));
    ASSERT_TRUE(window);
    auto leftOf = [window](const char* tag) {
        const QString text = CLocalisationManager::GetText(QString::fromLatin1(tag));
        std::optional<qreal> x;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!Shown(item))
                return;
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                x = item->mapToItem(window, QPointF()).x();
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(window);
        return x;
    };
    const auto label = leftOf("UI_Event_Variable_To_Set");
    const auto fixed = leftOf("UI_Event_Assign_Set");
    ASSERT_TRUE(label && fixed) << "the sample shows no fixed change";
    EXPECT_NEAR(*fixed, *label, 0.5);
}
