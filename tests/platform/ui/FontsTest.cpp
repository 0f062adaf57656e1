#include "support/Stage.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
// How many pixels of the image are of a strong colour: a colour emoji has many, a missing glyph's box none, since
// the app draws text in greys.
int ColourfulPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
    return count;
}
} // namespace

TEST(Fonts, AnEmojiInAnAuthorsTextIsDrawnInColour) {
    Stage stage;
    QQmlComponent component(&stage.Engine());
    component.setData("import QtQuick\nimport Quillmere\n"
                      "Label { x: 100; y: 100; width: 300; height: 120; fontSize: 64; text: \"Plague \\u{1F9A0}\" }",
                      {});
    std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(label) << component.errorString().toStdString();
    label->setParentItem(stage.Surface().contentItem());
    ASSERT_TRUE(stage.Settle());
    const QImage shot = stage.Shot();
    const QRect where = label->mapRectToScene(label->boundingRect()).toAlignedRect();
    EXPECT_GT(ColourfulPixels(shot.copy(where)), 400);
}
