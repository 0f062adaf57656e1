#include "account/User.h"
#include "document/CustomScenario.h"
#include "platform/Files.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// The paths that differ between two snapshots of a folder.
QStringList Changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList paths;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            paths << it.key();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            paths << it.key();
    return paths;
}

// The back key leaves a window or a box, and never throws work away: on every window of the gallery, with unsaved
// changes and an autosave of an earlier run on disk, it changes no file and keeps the scenario being edited.
TEST(BackKey, NoWindowThrowsWorkAwayOnTheBackKey) {
    testenv::AllowAllWarnings(); // the gallery's samples stand on stand-ins that complain
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    const QString autosave = library + CustomScenario::AUTOSAVE_FILENAME;
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    int checked = 0;
    for (const QString& name : GalleryWindows()) {
        // The loading windows take no input, and the boot window's sample would hold up every later boot.
        if (name.endsWith(QStringLiteral("LoadingWindow")))
            continue;
        QDir(autosave).removeRecursively();
        Window* window = OpenGallerySample(driver.stage, name);
        if (!window || !driver.stage.Settle() || driver.stage.Top() != window)
            continue;
        // An earlier run's autosave, as the recovery box offers it; only its discard button removes it.
        QDir().mkpath(autosave);
        ASSERT_TRUE(files::WriteDurably(autosave + QStringLiteral("/scenario.txt"), "scen_title:Left behind\n"));
        const auto edited = Quillmere::instance->CurrentScenario();
        if (edited)
            edited->SetDirty();
        const auto before = testenv::SnapshotTree(library);
        driver.stage.Key(Qt::Key_Escape);
        driver.stage.Settle();
        ++checked;
        EXPECT_EQ(Changed(before, testenv::SnapshotTree(library)), QStringList())
            << name.toStdString() << ": the back key changed these files";
        if (edited) {
            EXPECT_EQ(Quillmere::instance->CurrentScenario(), edited)
                << name.toStdString() << ": the back key dropped the scenario with its unsaved changes";
        }
    }
    EXPECT_GT(checked, 50);
    QDir(autosave).removeRecursively();
}
} // namespace
