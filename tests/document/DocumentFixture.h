/*
 * Gives the document tests an application to run in without the real one. DocumentTest installs
 * its FakeHost through DocumentHost::Set before each test and takes it out afterwards, and the
 * document reaches FakeActivity through that host. Both fakes answer with fixed values and record
 * what was asked of them, so a test acts on a scenario first and then reads the lists and
 * counters. Derived fixtures must run DocumentTest::SetUp before they build a scenario, since it
 * resets the language, the host and the scenarios folder.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include "document/CustomScenario.h"
#include "document/DocumentHost.h"
#include "platform/Files.h"
#include "platform/HostActivity.h"
#include "shell/text/CLocalisationManager.h"
#include "support/TestEnvironment.h"

namespace doctest {

/// The host activity, recording what it is asked.
class FakeActivity : public HostActivity {
public:
    QString FilesDir() override { return files::DataDir(); }
    bool ShareScenario(const QString& dataPath, const QString& fileName) override {
        shares << dataPath + u'/' + fileName;
        return true;
    }
    bool LaunchScenario(const QString& packageId, const QString& scenarioName) override {
        launches << packageId + u'/' + scenarioName;
        return canLaunch;
    }
    void DownloadMorbexInc() override {}
    bool ShareTranslationFile(const QString& fileName, const QString& languageCode) override {
        translationShares << fileName + u'/' + languageCode;
        return true;
    }
    void SelectImage(const QString&, const QString&, const QString&) override {}
    void SelectTranslationFile(const QString&, const QString&, const QString&) override {}
    bool LaunchGame2(const QString&, const QString&) override { return false; }
    void SharePlainText(const QString&, const QString&) override {}

    QStringList shares;
    QStringList launches;
    QStringList translationShares;
    // The answer LaunchScenario gives. The request is recorded before it is returned, so a refused
    // launch still appears in launches.
    bool canLaunch = true;
};

/// The app around the document, with a fixed version and one built-in icon.
class FakeHost : public DocumentHost {
public:
    QString AppVersion() const override { return QStringLiteral("1.0.0"); }
    std::optional<QByteArray> BuiltInIcon(const QString& id) const override {
        if (id == u"scenario_DEFAULT")
            return QByteArray("built-in scenario icon");
        return std::nullopt;
    }
    HostActivity* Activity() const override { return &activity; }
    QString MainGamePackageId() const override { return QStringLiteral("game.package"); }
    // Counts each request, and with a target set also saves it under AUTOSAVE_FILENAME. The name
    // and the dirty flag are put back afterwards, so a scenario with unsaved edits still counts as
    // unsaved under its own name.
    void ForceAutoSave() override {
        ++autosaves;
        if (autosaveTarget) {
            const QString name = autosaveTarget->metaData.filename;
            const bool dirty = autosaveTarget->isDirty;
            autosaveTarget->metaData.filename = CustomScenario::AUTOSAVE_FILENAME;
            autosaveTarget->Save();
            autosaveTarget->metaData.filename = name;
            autosaveTarget->isDirty = dirty;
        }
    }

    // Mutable because Activity() is const yet hands out a non-const pointer to it.
    mutable FakeActivity activity;
    int autosaves = 0;
    // Borrowed, not owned: the scenario must outlive every ForceAutoSave call made while this is
    // set. Null means that requests are only counted.
    CustomScenario* autosaveTarget = nullptr;
};

/// Installs a FakeHost and starts every test with an empty scenarios folder.
class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        CLocalisationManager::Reset();
        CLocalisationManager::Initialise();
        CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
        DocumentHost::Set(&host);
        QDir(Scenarios()).removeRecursively();
        CustomScenario::saveFaultInjection = nullptr;
    }
    void TearDown() override {
        // Clears the static hook even when a test has failed early, so an injected fault cannot
        // reach the next test.
        CustomScenario::saveFaultInjection = nullptr;
        // The host is a member of the fixture and dies with it, so the global pointer must be
        // dropped first.
        DocumentHost::Set(nullptr);
    }
    static QString Scenarios() { return CustomScenario::GetScenarioLocalStoragePath(); }
    // Creates the parent folders and replaces what the file held. A failed ASSERT_TRUE leaves only
    // this helper: the failure is recorded, but the calling test runs on.
    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be read yields the marker text, so a comparison fails with a readable
    // value instead of an exception.
    static QByteArray Read(const QString& path) { return files::Read(path).value_or("<missing>"); }
    static QMap<QString, QByteArray> Snapshot(const QString& folder) { return testenv::Snapshot(folder); }

    FakeHost host;
};

} // namespace doctest
