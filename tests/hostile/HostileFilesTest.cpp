// Every format that comes from outside, mutated at random from a good sample: nothing crashes or hangs, nothing is
// written outside the data folder, and what loads also saves and loads again to the same bytes.
// QUILLMERE_HOSTILE_ROUNDS sets the number of mutations in all (240 by default; 100000 for a long run).
#include "account/ServiceRecords.h"
#include "account/ServiceReply.h"
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace {
int Rounds(int share) {
    const int all = qEnvironmentVariableIntValue("QUILLMERE_HOSTILE_ROUNDS");
    return std::max(1, (all > 0 ? all : 240) / 6 * share);
}

/// Breaks a good file in the ways that hand edits, cut-off downloads and malice do.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    QByteArray operator()(QByteArray bytes) {
        for (int i = Pick(1, 4); i > 0; --i)
            Apply(bytes);
        return bytes;
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

private:
    void Apply(QByteArray& bytes) {
        static const QByteArray tokens[] = {":",
                                            "\n",
                                            "\r\n",
                                            " ",
                                            "\\",
                                            "\"",
                                            "\\n",
                                            "#",
                                            "<",
                                            ">",
                                            "</",
                                            "/>",
                                            "&amp;",
                                            "&#0;",
                                            "&bogus;",
                                            QByteArray(1, '\0'),
                                            "\xff\xfe",
                                            "\xc3",
                                            "\xed\xa0\x80",
                                            "-1",
                                            "0",
                                            "99999999999999999999",
                                            "1e309",
                                            "nan",
                                            "inf",
                                            "-2147483648",
                                            "9223372036854775808",
                                            "../",
                                            "/etc/passwd",
                                            ",",
                                            ";",
                                            "=",
                                            "<![CDATA[",
                                            "]]>",
                                            "<!DOCTYPE x [<!ENTITY a \"b\">]>",
                                            "\xef\xbb\xbf",
                                            "{",
                                            "}",
                                            "[",
                                            "]",
                                            "null",
                                            "true"};
        const int size = int(bytes.size());
        const int at = size ? Pick(0, size - 1) : 0;
        switch (Pick(0, 5)) {
        case 0:
            if (size)
                bytes[at] = char(Pick(0, 255));
            break;
        case 1:
            bytes.insert(at, tokens[Pick(0, int(std::size(tokens)) - 1)]);
            break;
        case 2:
            bytes.remove(at, Pick(1, 64));
            break;
        case 3:
            bytes.insert(size ? Pick(0, size - 1) : 0, bytes.mid(at, Pick(1, 256)));
            break;
        case 4:
            bytes.truncate(at);
            break;
        default:
            if (size)
                bytes[at] = bytes[Pick(0, size - 1)];
        }
    }

    std::mt19937 random;
};

/// Every file below the data folder but those under `except`, for proof that nothing was written elsewhere.
QStringList Everything(const QString& except) {
    QStringList paths;
    for (QDirIterator it(files::DataDir(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (!path.startsWith(except))
            paths << path;
    }
    paths.sort();
    return paths;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file of a folder with its bytes; a translation file's comment lines, which carry the time of writing, left
// out.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    static const QRegularExpression translation(QStringLiteral("^[a-z]{2}(-[A-Za-z]+)?\\.txt$"));
    QMap<QString, QByteArray> out = testenv::Snapshot(folder);
    for (auto it = out.begin(); it != out.end(); ++it)
        if (translation.match(it.key()).hasMatch()) {
            QList<QByteArray> lines = it.value().split('\n');
            lines.removeIf([](const QByteArray& line) { return line.startsWith('#'); });
            it.value() = lines.join('\n');
        }
    return out;
}

// The first line in which two snapshots differ, by file, or nothing when they are the same.
std::string FirstDifference(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b) {
    for (const QString& name : QSet<QString>(a.keyBegin(), a.keyEnd()) + QSet<QString>(b.keyBegin(), b.keyEnd())) {
        const QList<QByteArray> left = a.value(name).split('\n'), right = b.value(name).split('\n');
        for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i)
            if (left.value(i) != right.value(i))
                return QString(name + u": " + QString::fromUtf8(left.value(i)) + u"  became  " +
                               QString::fromUtf8(right.value(i)))
                    .toStdString();
    }
    return {};
}

QString FirstDifference(const LanguagePairs& a, const LanguagePairs& b) {
    for (std::size_t i = 0; i < std::max(a.Pairs().size(), b.Pairs().size()); ++i) {
        const auto side = [i](const LanguagePairs& pairs) {
            return i < pairs.Pairs().size() ? QString(pairs.Pairs()[i].first + u" = " + pairs.Pairs()[i].second)
                                            : QStringLiteral("(none)");
        };
        if (side(a) != side(b))
            return QString::fromLatin1(QString(side(a) + u"  became  " + side(b)).toUtf8().toPercentEncoding(" =.,"));
    }
    return {};
}

struct Hostile : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(driver.Boot());
        testenv::AllowAllWarnings();
    }
    void TearDown() override { User::Shutdown(); }

    // A saved scenario with every lab on, the built-in world and technologies, events and a translation.
    QString SampleFolder() {
        auto scenario = User::me().CreateNewScenario();
        EXPECT_TRUE(scenario->SetFilename(QStringLiteral("Sample"), false));
        for (Lab::Type lab :
             {Lab::Type::DiseaseLab, Lab::Type::WorldLab, Lab::Type::GovActionsLab, Lab::Type::EventsLab})
            if (!scenario->GetLab(lab))
                scenario->ToggleLab(lab);
        if (auto* events = dynamic_cast<EventsLab*>(scenario->GetLab(Lab::Type::EventsLab)))
            while (events->events.size() < 5)
                events->AddNewEvent();
        scenario->translationsData->EnableLanguage(QStringLiteral("German"));
        EXPECT_TRUE(scenario->Save().ok);
        return scenario->GetMyStoragePath();
    }

    Driver driver;
    Mutator mutate{20261229};
};

TEST_F(Hostile, ScenarioFoldersLoadOrFailCleanlyAndWhatLoadsSavesToTheSameBytes) {
    const QString sample = SampleFolder();
    const auto pristine = Snapshot(sample);
    ASSERT_GT(pristine.size(), 5);
    const QString victim = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Victim");
    const QStringList outside = Everything(victim);
    int loaded = 0;
    for (int round = 0, rounds = Rounds(3); round < rounds; ++round) {
        files::RemoveTree(victim);
        QDir().mkpath(victim);
        const QString broken = pristine.keys()[mutate.Pick(0, int(pristine.size()) - 1)];
        for (auto it = pristine.begin(); it != pristine.end(); ++it)
            ASSERT_TRUE(
                files::WriteDurably(victim + u'/' + it.key(), it.key() == broken ? mutate(it.value()) : it.value()));
        SCOPED_TRACE(QString(u"round " + QString::number(round) + u", " + broken).toStdString());

        auto scenario = CustomScenario::Load(victim);
        if (!scenario || !scenario->LoadFull())
            continue;
        ++loaded;
        ASSERT_TRUE(scenario->Save().ok);
        const auto once = Snapshot(victim);
        auto again = CustomScenario::Load(victim);
        ASSERT_TRUE(again && again->LoadFull()) << "a folder the editor wrote must load";
        ASSERT_TRUE(again->Save().ok);
        EXPECT_EQ(FirstDifference(once, Snapshot(victim)), "");
    }
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(Everything(victim), outside);
    EXPECT_EQ(Snapshot(sample), pristine);
}

TEST_F(Hostile, ArchivesUnpackWhollyOrLeaveNothing) {
    const QString sample = SampleFolder();
    const QString archivePath = testenv::FreshFolder("archives") + QStringLiteral("/sample.zip");
    ASSERT_TRUE(archive::PackFolder(sample, archivePath));
    const QByteArray good = *files::Read(archivePath);
    const QString staging = files::DataDir() + QStringLiteral("/staging");
    const QStringList outside = Everything(staging);
    for (int round = 0, rounds = Rounds(1); round < rounds; ++round) {
        files::RemoveTree(staging);
        ASSERT_TRUE(WriteFile(archivePath, mutate(good)));
        if (archive::Unpack(archivePath, staging)) {
            for (QDirIterator it(staging, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QFileInfo entry(it.next());
                EXPECT_FALSE(entry.isSymLink()) << entry.filePath().toStdString();
                EXPECT_TRUE(entry.canonicalFilePath().startsWith(QFileInfo(staging).canonicalFilePath()));
            }
        } else {
            EXPECT_FALSE(QFileInfo::exists(staging)) << "round " << round;
        }
        ASSERT_TRUE(WriteFile(archivePath, good));
        EXPECT_EQ(Everything(staging), outside) << "round " << round;
    }
}

TEST_F(Hostile, LanguageFilesReadAnythingAndWriteWhatTheyReadBack) {
    const QByteArray good = files::Read(QStringLiteral(":/Data/Languages/de.txt")).value_or(QByteArray());
    ASSERT_FALSE(good.isEmpty());
    for (int round = 0, rounds = Rounds(1); round < rounds; ++round) {
        // Writing normalises (line ends, escapes), so what was written once must come back as it is.
        const LanguagePairs read =
            CLocalisationManager::LanguageDataToPairs(QStringLiteral("hostile"), QString::fromUtf8(mutate(good)));
        const auto written = CLocalisationManager::LanguagePairsToData(QStringLiteral("German"), &read, nullptr);
        ASSERT_TRUE(written);
        const LanguagePairs once = CLocalisationManager::LanguageDataToPairs(QStringLiteral("once"), *written);
        const auto rewritten = CLocalisationManager::LanguagePairsToData(QStringLiteral("German"), &once, nullptr);
        ASSERT_TRUE(rewritten);
        const LanguagePairs twice = CLocalisationManager::LanguageDataToPairs(QStringLiteral("twice"), *rewritten);
        EXPECT_EQ(twice, once) << "round " << round << ": " << FirstDifference(once, twice).toStdString();
    }
}

TEST_F(Hostile, ImagesAndServiceRepliesNeverTakeTheAppDown) {
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(200, 80, 40));
    const QByteArray png = images::EncodePng(picture);
    const QByteArray list = R"({"ok":true,"totalResults":2,"scenarioMetaDataArray":[)"
                            R"({"id":9007199254740993,"title":"A \"quoted\" one","uid":7,"downloads":3},)"
                            R"({"id":2,"title":"B","downloadUrl":"https://x.example/a.zip"}]})";
    for (int round = 0, rounds = Rounds(1); round < rounds; ++round) {
        if (const auto decoded = images::Decode(mutate(png))) {
            const auto again = images::Decode(images::EncodePng(*decoded));
            ASSERT_TRUE(again);
            EXPECT_EQ(again->size(), decoded->size());
        }
        const ServiceReply reply = ServiceReply::Classify({200, mutate(list), {}}, round % 2 == 0);
        EXPECT_FALSE(reply.IsAccepted() && reply.record.isEmpty());
        if (!reply.IsAccepted()) {
            EXPECT_FALSE(reply.FailureMessage().isEmpty());
        }
        GetScenariosResponse page;
        page.Read(reply.record);
        for (const MetaData& entry : page.scenarioMetaDataArray) {
            const QByteArray once = metadata_json::Write(entry);
            const MetaData back = metadata_json::Read(QJsonDocument::fromJson(once).object());
            EXPECT_EQ(metadata_json::Write(back), once);
        }
    }
}
} // namespace
