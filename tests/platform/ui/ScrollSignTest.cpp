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

// Every visible view of the window. A view that a layout has not given its height yet shows nothing.
void CollectViews(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickFlickable") && item->height() > 0)
        out.push_back(item);
    for (QQuickItem* child : item->childItems())
        CollectViews(child, out);
}

bool Scrolls(const QQuickItem* view) {
    return view->property("contentHeight").toReal() > view->height() + 1;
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

// A list that holds more than it shows says so, and one that shows all it holds does not: every view of the
// gallery's windows has its sign beside it while it scrolls, and the sign's thumb follows the view to its end. A view
// whose sample fits is given three times the content it shows, so that every view is seen scrolling.
TEST(ScrollSign, EveryViewOfTheGalleryShowsWhetherItScrolls) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    QStringList scrolling;
    for (const QString& name : GalleryWindows()) {
        Window* window = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(window) << name.toStdString() << ": did not open";
        // Columns and rows are laid out when a frame is drawn, and on a busy machine the window may stand before one
        // was: drawing one here keeps a late layout from putting back the content height set below.
        driver.stage.Shot();
        std::vector<QQuickItem*> views;
        CollectViews(window, views);
        for (QQuickItem* view : views) {
            if (Scrolls(view)) {
                scrolling << name;
            } else {
                EXPECT_FALSE(SignOf(view, window))
                    << name.toStdString() << ": " << NameOf(view).toStdString() << " shows a sign but holds no more";
                view->setProperty("contentHeight", view->height() * 3);
                driver.stage.Settle();
            }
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
            // Back to the top, so that the views inside this one stand where they are seen.
            view->setProperty("contentY", 0);
            driver.stage.Settle();
        }
    }
    // The sample of blocks is longer than the event window shows.
    EXPECT_TRUE(scrolling.contains(QStringLiteral("UIScenarioEditor_EventCore_Window")))
        << scrolling.join(u' ').toStdString();
}
