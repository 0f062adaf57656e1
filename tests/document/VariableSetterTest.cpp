/*
 * Binds a VariableSetter to a QObject property by name and checks that reads and writes reach the
 * object.
 */
#include "document/labs/VariableSetter.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(VariableSetter, ReadsAndWritesTheNamedPropertyAndRefusesAnUnknownOne) {
    QObject target;
    target.setObjectName(QStringLiteral("before"));
    VariableSetter setter;
    setter.variable = QStringLiteral("objectName");
    setter.Initialise(&target);
    EXPECT_EQ(setter.GetValue().toString(), QStringLiteral("before"));
    setter.Input(QStringLiteral("after"));
    EXPECT_EQ(target.objectName(), QStringLiteral("after"));

    testenv::ExpectWarning(QStringLiteral("couldn't bind"));
    VariableSetter unknown;
    unknown.variable = QStringLiteral("noSuchMember");
    unknown.Initialise(&target);
    // With no property bound, writing is harmless and reading gives an invalid QVariant, so
    // callers can test for it.
    unknown.SetValue(1);
    EXPECT_FALSE(unknown.GetValue().isValid());
}
