/*
 * Builds nested copies of one small QML template on a stage and checks how they are parented,
 * reset, found by dotted path and layered. The steps of the test build on each other, so their
 * order matters.
 */
#include "shell/windows/SceneObjectExt.h"
#include "support/Stage.h"

#include <QQmlComponent>
#include <gtest/gtest.h>

namespace {
struct SceneObjects : testing::Test {
    Stage stage;
    // Must stay below the stage: members are built in order and destroyed in reverse, so the
    // engine outlives the component that uses it.
    QQmlComponent rowTemplate{&stage.Engine()};
    SceneObjects() {
        rowTemplate.setData("import QtQuick\nItem { objectName: \"row\"; Item { objectName: \"label\" } }", {});
    }
};

TEST_F(SceneObjects, PooledCopiesStartHiddenInTheirOwnerAndPathsFindTheirParts) {
    QQuickItem* owner = stage.Surface().contentItem();
    QQuickItem* hidden = SceneObjectExt::CustomInstantiate(owner, rowTemplate, false);
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->parentItem(), owner);
    // The visual parent and the QObject parent are separate in Qt Quick; the latter deletes the
    // copy along with its owner.
    EXPECT_EQ(hidden->parent(), owner);

    hidden->setPosition({5, 5});
    hidden->setScale(2);
    TransformExtensions::ResetToParent(hidden);
    EXPECT_EQ(hidden->position(), QPointF());
    EXPECT_EQ(hidden->scale(), 1);

    QQuickItem* shown = TransformExtensions::InstantiateChild(hidden, rowTemplate);
    ASSERT_TRUE(shown);
    // An item reports itself visible only while its ancestors are, so the outer copy has to be
    // shown first.
    hidden->setVisible(true);
    EXPECT_TRUE(shown->isVisible());
    // The path starts below the owner: outer copy, inner copy, then its label.
    EXPECT_EQ(TransformExtensions::FindChild<QQuickItem>(owner, "row.row.label"), shown->childItems().value(0));
    // The search begins with the item itself, not its parent.
    EXPECT_EQ(TransformExtensions::FindAncestor<QQuickItem>(shown), shown);

    testenv::ExpectWarning("row.nothing");
    EXPECT_EQ(TransformExtensions::FindChildOrInject<QQuickItem>(owner, "row.nothing"), nullptr);

    TransformExtensions::SetLayer(hidden, 3);
    // The layer reaches descendants, here the label two levels down, as their z value.
    EXPECT_EQ(shown->childItems().value(0)->z(), 3);
}
} // namespace
