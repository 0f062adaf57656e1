#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QQuickItem>
#include <QVariant>
#include <gtest/gtest.h>

namespace {
bool Shown(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

// Every visible view of the window whose content is taller than the view itself. A view that a layout has not
// given its height yet shows nothing.
void CollectScrolling(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickFlickable") && item->height() > 0 &&
        item->property("contentHeight").toReal() > item->height() + 1)
        out.push_back(item);
    for (QQuickItem* child : item->childItems())
        CollectScrolling(child, out);
}

// The item drawn beside `view` to show that it scrolls: one that names it as its view, shown, inside the window.
QQuickItem* SignOf(QQuickItem* view, QQuickItem* window) {
    for (QQuickItem* sibling : view->parentItem()->childItems()) {
        if (sibling == view || sibling->property("view").value<QQuickItem*>() != view || !Shown(sibling))
            continue;
        const QRectF drawn = sibling->mapRectToItem(window, sibling->boundingRect());
        if (QRectF(0, 0, window->width(), window->height()).contains(drawn))
            return sibling;
    }
    return nullptr;
}

QString NameOf(QQuickItem* view) {
    QString name = view->metaObject()->className();
    for (QQuickItem* up = view->parentItem(); up; up = up->parentItem())
        if (QString file = up->metaObject()->className(); file.contains(u"_QML") || file.endsWith(u"Window")) {
            name += u" in " + file;
            break;
        }
    return name;
}
} // namespace

// A list that holds more than it shows says so: every view of the gallery's windows that scrolls has its sign
// beside it, and the sign's thumb follows the view to its end.
TEST(ScrollSign, EveryViewOfTheGalleryThatScrollsShowsThatItDoes) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    QStringList scrolling;
    for (const QString& name : GalleryWindows()) {
        Window* window = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(window) << name.toStdString() << ": did not open";
        std::vector<QQuickItem*> views;
        CollectScrolling(window, views);
        for (QQuickItem* view : views) {
            QQuickItem* sign = SignOf(view, window);
            EXPECT_TRUE(sign) << name.toStdString() << ": " << NameOf(view).toStdString()
                              << " scrolls with no sign of it";
            if (!sign || sign->childItems().isEmpty())
                continue;
            QQuickItem* thumb = sign->childItems().front();
            const qreal atTop = thumb->y();
            view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
            driver.stage.Settle();
            EXPECT_GT(thumb->y(), atTop) << name.toStdString() << ": the thumb stays put as the view scrolls";
            EXPECT_NEAR(thumb->y() + thumb->height(), sign->height(), 1)
                << name.toStdString() << ": the thumb does not reach the end of its track";
        }
        if (!views.empty())
            scrolling << name;
    }
    // The sample of blocks is longer than the event window shows.
    EXPECT_TRUE(scrolling.contains(QStringLiteral("UIScenarioEditor_EventCore_Window")))
        << scrolling.join(u' ').toStdString();
}
