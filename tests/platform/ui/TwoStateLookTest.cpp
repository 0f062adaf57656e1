#include "platform/ui/Palette.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include "shell/text/CLocalisationManager.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
// How a part of a two-state control is drawn: its fill and whether its caption is bold.
struct Look {
    QColor fill;
    bool bold = false;
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.fill.name().toStdString() << (look.bold ? " bold" : " regular");
}

QQuickItem* FirstOf(QQuickItem* item, const char* className) {
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits(className))
            return child;
        if (QQuickItem* found = FirstOf(child, className))
            return found;
    }
    return nullptr;
}

Look Drawn(QQuickItem* part) {
    Look look;
    if (QQuickItem* fill = FirstOf(part, "QQuickRectangle"))
        look.fill = fill->property("color").value<QColor>();
    if (QQuickItem* text = FirstOf(part, "QQuickText"))
        look.bold = text->property("font").value<QFont>().bold();
    return look;
}

// Every visible switch part, answer and tab of the window: what assistive technology calls a radio button or a tab.
void CollectParts(QQuickItem* item, std::vector<std::pair<QQuickItem*, bool>>& out) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item)) {
        const QAccessible::Role role = face->role();
        if (role == QAccessible::RadioButton || role == QAccessible::PageTab) {
            out.emplace_back(item, face->state().checked || face->state().selected);
            return;
        }
    }
    for (QQuickItem* child : item->childItems())
        CollectParts(child, out);
}
} // namespace

// The settings' switches, a yes-or-no value's answers and the icon chooser's tabs show their chosen part one way:
// filled with the accent and in bold, and every other part raised and regular.
TEST(TwoStateLook, EveryTwoStateControlOfTheGalleryShowsItsChoiceOneWay) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const Look chosen{Palette::accent(), true};
    const Look other{Palette::raised(), false};
    QStringList seen;
    for (const QString& name : GalleryWindows()) {
        Window* window = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(window) << name.toStdString() << ": did not open";
        std::vector<std::pair<QQuickItem*, bool>> parts;
        CollectParts(window, parts);
        for (const auto& [part, isChosen] : parts) {
            EXPECT_EQ(Drawn(part), isChosen ? chosen : other)
                << name.toStdString() << ": " << part->property("accessibleName").toString().toStdString()
                << (isChosen ? " chosen" : " not chosen");
        }
        if (!parts.empty())
            seen << name;
    }
    for (const char* name :
         {"SettingsWindow", "UIScenarioEditor_ChooseIcon_Window", "UIScenarioEditor_Event_Outcome_Expression_Window"})
        EXPECT_TRUE(seen.contains(QLatin1String(name))) << name << " shows no two-state control";
}

namespace {
// The share of the ink of two captions, drawn alike, that only one of them has: near 0 for captions that look the
// same, near 1 for captions with nothing in common.
double Apart(const QString& a, const QString& b, const QFont& font) {
    QFontMetrics metrics(font);
    const QSize size(std::max(metrics.horizontalAdvance(a), metrics.horizontalAdvance(b)) + 4, metrics.height() + 4);
    const auto draw = [&](const QString& text) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, text);
        return image;
    };
    const QImage first = draw(a), second = draw(b);
    int either = 0, one = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = qGray(first.pixel(x, y)) > 127, inB = qGray(second.pixel(x, y)) > 127;
            either += inA || inB;
            one += inA != inB;
        }
    return either ? double(one) / either : 0;
}
} // namespace

// The two answers of a switch are told apart at a glance in every language: a good part of the ink of each is not
// in the other, as the settings' switches draw them.
TEST(TwoStateLook, TheTwoAnswersOfASwitchLookUnlikeInEveryLanguage) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        CLocalisationManager::SetActiveLanguage(language);
        Window* window = OpenGallerySample(driver.stage, QStringLiteral("SettingsWindow"));
        ASSERT_TRUE(window);
        std::vector<std::pair<QQuickItem*, bool>> parts;
        CollectParts(window, parts);
        ASSERT_FALSE(parts.empty());
        QQuickItem* caption = FirstOf(parts.front().first, "QQuickText");
        ASSERT_TRUE(caption);
        const QFont font = caption->property("font").value<QFont>();
        for (const auto& [on, off] : {std::pair{"UI_On", "UI_Off"}, std::pair{"UI_Yes", "UI_No"}}) {
            const double apart = Apart(CLocalisationManager::GetText(QString::fromLatin1(on)),
                                       CLocalisationManager::GetText(QString::fromLatin1(off)), font);
            EXPECT_GT(apart, 1.0 / 3) << language.toStdString() << ": " << on << " and " << off << " look alike";
        }
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}
