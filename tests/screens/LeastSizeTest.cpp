#include "editor/tech_grid/TechHex.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"
#include "support/ShownText.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {
constexpr double smallestReadable = 11; // pixels on the screen

struct Drawn {
    QString text;
    double pixels;
};

// The height in screen pixels of one unit of the item, after every scale above it.
double ScaleOf(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, 1, 1)).height();
}

// Every text drawn in the window at the size the screen shows it: a text fitted to its box counts at the size it
// is fitted to, and a hex tile's number at the size the tile paints it. What a clipping parent cuts away is not drawn.
void Collect(QQuickItem* item, QRectF clip, std::vector<Drawn>& out) {
    if (!DrawnWithin(item, clip))
        return;
    if (auto* hex = qobject_cast<TechHex*>(item); hex && hex->Id() > 0)
        out.push_back({QStringLiteral("hex %1").arg(hex->Id()), hex->NumberSize() * ScaleOf(item)});
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        const QFont font = item->property("font").value<QFont>();
        double size = font.pixelSize();
        if (item->inherits("QQuickText") && FitFault(item) == u"shrunk")
            size *= item->property("contentHeight").toReal() /
                    (item->property("lineCount").toInt() * QFontMetricsF(font).height() *
                     item->property("lineHeight").toReal());
        if (!text.trimmed().isEmpty())
            out.push_back({text, size * ScaleOf(item)});
    }
    for (QQuickItem* child : item->childItems())
        Collect(child, clip, out);
}
} // namespace

// At the least size the window takes, the whole design canvas is drawn smaller: every text of every window must
// still be drawn large enough to read.
TEST(LeastSize, EveryWindowDrawsItsTextsLargeEnoughToRead) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    const QSize least = driver.stage.Surface().minimumSize();
    driver.stage.Resize(least);
    ASSERT_EQ(driver.stage.Surface().size(), least);
    // The boot window's sample holds the boot up with a step of its own, which later boots in this process must not
    // wait for.
    const std::size_t bootSteps = InitialLoadingWindow::Steps().size();
    for (const QString& name : GalleryWindows()) {
        Window* window = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(window) << name.toStdString() << ": did not open";
        std::vector<Drawn> drawn;
        Collect(window, window->mapRectToScene(QRectF(0, 0, window->width(), window->height())), drawn);
        EXPECT_FALSE(drawn.empty()) << name.toStdString() << " draws no text";
        for (const Drawn& text : drawn)
            EXPECT_GE(text.pixels, smallestReadable - 0.01)
                << name.toStdString() << " at " << least.width() << "x" << least.height() << ": \""
                << text.text.left(40).toStdString() << "\" is drawn at " << text.pixels << " px";
    }
    InitialLoadingWindow::Steps().resize(bootSteps);
}
