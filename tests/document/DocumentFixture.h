#pragma once
#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include "document/CustomScenario.h"
#include "document/DocumentHost.h"
#include "platform/Files.h"

namespace doctest {

/// The app around the document, with two languages, a fixed version and one built-in icon.
class FakeHost : public DocumentHost {
public:
    QString AppVersion() const override { return QStringLiteral("1.0.0"); }
    std::optional<QByteArray> BuiltInIcon(const QString& id) const override {
        if (id == u"scenario_DEFAULT")
            return QByteArray("built-in scenario icon");
        return std::nullopt;
    }
    QStringList Languages() const override { return {QStringLiteral("English"), QStringLiteral("German")}; }
    QString LanguageCode(const QString& language) const override {
        return language == u"German" ? QStringLiteral("de") : QStringLiteral("en");
    }
    bool LanguageHasLowerTag(const QString& lowerTag) const override { return lowerTag == u"ui_yes"; }
    // A simple stand-in for the language file: "tag=text" lines, new strings after a "#new" line.
    QString LanguagePairsToData(const QString&, const LanguagePairs& kept, const LanguagePairs* added) const override {
        QString out;
        for (const auto& [tag, text] : kept)
            out += tag + u'=' + text + u'\n';
        if (added) {
            out += QStringLiteral("#new\n");
            for (const auto& [tag, text] : *added)
                out += tag + u'=' + text + u'\n';
        }
        return out;
    }
    LanguagePairs LanguageDataToPairs(const QString& data) const override {
        LanguagePairs pairs;
        for (const auto& line : data.split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u'#') && line.contains(u'='))
                pairs.append({line.section(u'=', 0, 0), line.section(u'=', 1)});
        return pairs;
    }
    QString MainGamePackageId() const override { return QStringLiteral("game.package"); }
    bool LaunchScenario(const QString& packageId, const QString& filename) override {
        launches << packageId + u'/' + filename;
        return canLaunch;
    }
    bool ShareScenario(const QString& dataDir, const QString& filename) override {
        shares << dataDir + u'/' + filename;
        return true;
    }
    bool ShareTranslationFile(const QString& tempFilename, const QString& code) override {
        translationShares << tempFilename + u'/' + code;
        return true;
    }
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

    QStringList launches;
    QStringList shares;
    QStringList translationShares;
    int autosaves = 0;
    bool canLaunch = true;
    CustomScenario* autosaveTarget = nullptr;
};

/// Installs a FakeHost and starts every test with an empty scenarios folder.
class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        DocumentHost::Set(&host);
        QDir(Scenarios()).removeRecursively();
        CustomScenario::saveFaultInjection = nullptr;
    }
    void TearDown() override {
        CustomScenario::saveFaultInjection = nullptr;
        DocumentHost::Set(nullptr);
    }
    static QString Scenarios() { return CustomScenario::GetScenarioLocalStoragePath(); }
    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path) { return files::Read(path).value_or("<missing>"); }
    /// Every file of a folder with its bytes.
    static QMap<QString, QByteArray> Snapshot(const QString& folder) {
        QMap<QString, QByteArray> out;
        for (const auto& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            out[name] = Read(folder + u'/' + name);
        return out;
    }

    FakeHost host;
};

} // namespace doctest
