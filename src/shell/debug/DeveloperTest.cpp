/*
 * Builds a two-file scenario folder, packs it into an archive beside that folder and asks the host
 * activity to launch the test package with the scenario's name. The activity pointer is taken
 * once, when the item completes, and both the launch and the text sharing depend on it. The two
 * scroll methods each show one test view and hide the other.
 */
#include "shell/debug/DeveloperTest.h"

#include "BuildConstants.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"

#include <QDir>
#include <QFileInfo>

QML_TYPE(Test)

void Test::componentComplete() {
    QQuickItem::componentComplete();
    // Without an instance at this moment the pointer stays null: TestScenario then still writes
    // and packs its files but returns false, and ShareText does nothing.
    if (Quillmere::instance)
        currentActivity = Quillmere::instance->currentActivity();
}

bool Test::TestScenario(const QString& name) {
    qCInfo(logApp) << "TEST SCENARIO";
    const QString scenarios = files::DataDir() + QStringLiteral("/scenarios");
    const auto folder = files::Child(scenarios, name);
    // A name that Child turns down ends the test before anything is written; mkpath also succeeds
    // when the folder is already there, so the test can be repeated.
    if (!folder || !QDir().mkpath(*folder))
        return false;
    const QByteArray scenario = QStringLiteral("Hello\nAnd\n%1\n").arg(name).toUtf8();
    QString error;
    if (!files::WriteDurably(*folder + QStringLiteral("/scenario.txt"), scenario, &error) ||
        !files::WriteDurably(*folder + QStringLiteral("/disease.txt"), "Hello\nAnd\nDisease\n", &error)) {
        qCWarning(logFiles) << "The test scenario could not be written:" << error;
        return false;
    }
    // Reads the file back from disk and logs it line by line; a failed read logs no lines and does
    // not stop the test.
    for (const QString& line :
         QString::fromUtf8(files::Read(*folder + QStringLiteral("/disease.txt")).value_or(QByteArray()))
             .split(u'\n', Qt::SkipEmptyParts))
        qCInfo(logApp) << line;
    // The archive lies next to the folder, not in it, so packing does not meet its own output:
    // Scenario1 gives scenarios/Scenario1.morbexinc.
    const QString archive = scenarios + u'/' + name + QStringLiteral(".morbexinc");
    if (!archive::PackFolder(*folder, archive, &error)) {
        qCWarning(logFiles) << "The test scenario could not be zipped:" << error;
        return false;
    }
    qCInfo(logApp) << archive << QFileInfo(archive).size();
    const bool launched = currentActivity && currentActivity->LaunchGame2(QString::fromUtf8(build::testPackage), name);
    qCInfo(logApp) << "launchGame2" << launched;
    return launched;
}

void Test::ShareText() {
    if (currentActivity)
        currentActivity->SharePlainText(QStringLiteral("Play using"), QStringLiteral("Quillmere"));
}

void Test::ShowTestScroll1() {
    if (testScroll1)
        testScroll1->setVisible(true);
    if (testScroll2)
        testScroll2->setVisible(false);
}

void Test::ShowTestScroll2() {
    if (testScroll1)
        testScroll1->setVisible(false);
    if (testScroll2)
        testScroll2->setVisible(true);
}
