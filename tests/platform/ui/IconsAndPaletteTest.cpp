/*
 * Draws stock icons and reads back their pixels, then compares the theme seen by QML with the C++
 * palette. Both paths to an icon, direct painting and the image provider, must give one pure
 * colour.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/IconProvider.h"
#include "platform/ui/Palette.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The colours of the opaque pixels of an image, once each.
QSet<QRgb> OpaqueColours(const QImage& image) {
    QSet<QRgb> colours;
    // Only fully opaque pixels count below: antialiased edges have partial alpha, and rounding in
    // premultiplied storage can shift their colour.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qAlpha(plain.pixel(x, y)) == 255)
                colours.insert(plain.pixel(x, y) | 0xff000000u);
    return colours;
}
} // namespace

TEST(Icons, AStockIconIsDrawnInTheColourAskedAndAnUnknownOneNotAtAll) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A failed paint must leave the image untouched, and the same painter goes on to draw the
    // known icon.
    EXPECT_FALSE(ui::PaintIcon(painter, QStringLiteral("no_such_icon"), Palette::accent(), QRectF(0, 0, 64, 64)));
    EXPECT_TRUE(OpaqueColours(image).isEmpty());
    ASSERT_TRUE(ui::PaintIcon(painter, QStringLiteral("bacteria"), Palette::accent(), QRectF(0, 0, 64, 64)));
    painter.end();
    EXPECT_EQ(OpaqueColours(image), QSet<QRgb>{Palette::accent().rgb()});

    // The templates' icons come through the image provider, coloured by the text after the name.
    IconProvider provider;
    QSize size;
    // The colour's name has the form #rrggbb, so the id reads as icon name, slash, colour. The
    // size actually drawn comes back through the pointer.
    const QImage drawn = provider.requestImage(QStringLiteral("bacteria/") + Palette::danger().name(), &size, {32, 32});
    EXPECT_EQ(size, QSize(32, 32));
    EXPECT_EQ(OpaqueColours(drawn), QSet<QRgb>{Palette::danger().rgb()});
}

TEST(Palette, TheTemplatesThemeTakesItsColoursFromThePalette) {
    QQmlEngine engine;
    // Must precede the component, whose source imports the app's own QML module.
    ui::RegisterControls();
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Quillmere\nQtObject {\n"
                      "    property color ink: Theme.ink\n    property color dim: Theme.dim\n"
                      "    property int unit: Theme.unit\n}",
                      {});
    // The caller owns what create returns; null means that the source failed to compile or
    // instantiate.
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    EXPECT_EQ(made->property("ink").value<QColor>(), Palette::ink());
    EXPECT_EQ(made->property("dim").value<QColor>(), Palette::dim());
    // 0xb3 is 179 of 255, about 70 percent opaque. Comparing with the palette alone would miss a
    // change made there.
    EXPECT_EQ(made->property("dim").value<QColor>().alpha(), 0xb3);
    EXPECT_EQ(made->property("unit").toInt(), 8);
}
