// Every format that comes from outside, mutated at random from a good sample: nothing crashes or hangs, nothing is
// written outside the data folder, and what loads also saves and loads again to the same bytes.
// Round n always breaks the same file in the same way, so a long run can be shared out and any round replayed alone:
//   QUILLMERE_HOSTILE_ROUNDS  how many rounds (300 by default; 100000 in all for a long run)
//   QUILLMERE_HOSTILE_FIRST   the number of the first round (0 by default)
#include "account/ServiceRecords.h"
#include "account/ServiceReply.h"
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "events/EventsFixture.h"
#include "events/EventsXml.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImageWriter>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace {
int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? value : fallback;
}

/// Breaks a good file in the ways that hand edits, cut-off downloads and malice do. Seeded by the round's number.
class Mutator {
public:
    explicit Mutator(int round) {
        std::seed_seq seed{20261229, round};
        random.seed(seed);
    }

    QByteArray operator()(QByteArray bytes) {
        for (int i = Pick(1, 4); i > 0; --i)
            Apply(bytes, Pick(0, 7));
        return bytes;
    }
    /// Only values replaced, so that a strict reader gets past the syntax to the meaning.
    QByteArray Values(QByteArray bytes) {
        for (int i = Pick(1, 3); i > 0; --i)
            for (int tries = 0; tries < 20 && !bytes.isEmpty(); ++tries) {
                const int at = Pick(0, int(bytes.size()) - 1);
                const auto [from, to] = Field(bytes, at);
                // After a colon, a quote or the end of a tag, and not a name before an equals sign or a colon.
                if (from > 0 && QByteArrayView(":\">").contains(bytes[from - 1]) &&
                    (to == bytes.size() || (bytes[to] != '=' && bytes[to] != ':'))) {
                    Apply(bytes, Pick(6, 7), at);
                    break;
                }
            }
        return bytes;
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

private:
    void Apply(QByteArray& bytes, int how) { Apply(bytes, how, bytes.isEmpty() ? 0 : Pick(0, int(bytes.size()) - 1)); }
    void Apply(QByteArray& bytes, int how, int at) {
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
        switch (how) {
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
        case 5:
            if (size)
                bytes[at] = bytes[Pick(0, size - 1)];
            break;
        case 6: {
            static const QByteArray values[] = {
                "",    "-1",    "0",    "1",   "2147483648", "-0",           "1e-45",  "3.4e39",
                "NaN", "-inf",  "TRUE", "no",  "0x10",       "1,5",          " 7 ",    "Ünï",
                "\t",  "*ret*", "{0}",  "%1",  "ALL",        "BACTERIA",     "GREVIK", "None",
                "99",  "..",    "../x", "a/b", "CON",        "__autosave__", "x.png",  "scenario.txt"};
            const auto [from, to] = Field(bytes, at);
            bytes.replace(from, to - from, values[Pick(0, int(std::size(values)) - 1)]);
            break;
        }
        default: {
            // Another value of the same file in its place: a name where a number stood, one list's entry in another.
            const auto [from, to] = Field(bytes, at);
            const auto [otherFrom, otherTo] = Field(bytes, size ? Pick(0, size - 1) : 0);
            bytes.replace(from, to - from, bytes.mid(otherFrom, otherTo - otherFrom));
        }
        }
    }

    // The span of text around `at` up to the delimiters of the formats: a lab value, an XML attribute or text, a
    // JSON or language-file string.
    static std::pair<int, int> Field(const QByteArray& bytes, int at) {
        static const QByteArray delimiters(":\"<>=,;[]{}\n\r");
        int from = std::min(at, int(bytes.size())), to = from;
        while (from > 0 && !delimiters.contains(bytes[from - 1]))
            --from;
        while (to < bytes.size() && !delimiters.contains(bytes[to]))
            ++to;
        return {from, to};
    }

    std::mt19937 random;
};

/// Ends the process, naming the round, when one round runs for minutes: a hang would otherwise stall a long run
/// with no word of where.
class HangGuard {
public:
    explicit HangGuard(int limitSeconds) : limit(limitSeconds), thread([this] { Watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        woken.notify_all();
        thread.join();
    }
    void Enter(int n) {
        std::lock_guard lock(mutex);
        round = n;
        since = std::chrono::steady_clock::now();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex);
        while (!woken.wait_for(lock, std::chrono::seconds(1), [this] { return stop; }))
            if (std::chrono::steady_clock::now() - since > std::chrono::seconds(limit)) {
                fprintf(stderr, "round %d has not ended after %d s\n", round, limit);
                std::abort();
            }
    }

    const int limit;
    std::mutex mutex;
    std::condition_variable woken;
    bool stop = false;
    int round = -1;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    std::thread thread;
};

/// Every path below `root` but those under `except`, for proof that nothing was written elsewhere.
QStringList Everything(const QString& root, const QString& except) {
    QStringList paths;
    for (QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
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

enum class Kind { ScenarioFile, EventsXml, LanguageFile, Archive, Image, Reply };

/// What one round breaks: a file of the sample scenario, or a sample of one of the other formats.
struct Target {
    Kind kind;
    QString name;
};

struct Hostile : testing::Test {
    static void SetUpTestSuite() {
        driver = std::make_unique<Driver>();
        ASSERT_TRUE(driver->Boot());
        // Thousands of rounds: the app's debug lines would cost more than the reading.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmere.*.info=false\nquillmere.*.debug=false"));
        MakeSample();
        for (auto it = pristine.begin(); it != pristine.end(); ++it)
            for (int i = Weight(it.key()); i > 0; --i)
                schedule.push_back({Kind::ScenarioFile, it.key()});
        for (const auto& [kind, weight] : {std::pair{Kind::EventsXml, 20},
                                           {Kind::LanguageFile, 20},
                                           {Kind::Archive, 20},
                                           {Kind::Image, 15},
                                           {Kind::Reply, 15}})
            for (int i = 0; i < weight; ++i)
                schedule.push_back({kind, {}});
    }
    static void TearDownTestSuite() {
        QLoggingCategory::setFilterRules(QStringLiteral("quillmere.*.info=true\nquillmere.*.debug=true"));
        User::Shutdown();
        driver.reset();
    }
    void SetUp() override {
        ASSERT_FALSE(pristine.isEmpty());
        testenv::AllowAllWarnings();
        home = qEnvironmentVariable("XDG_DATA_HOME");
    }

    // Rounds by what they find per second: the labs with the built-in lists behind them (the disease, the world,
    // the government actions) take a hundred times as long to read as the rest.
    static int Weight(const QString& file) {
        static const QMap<QString, int> weights{{"events.txt", 8},  {"scenario.txt", 6},  {"de.txt", 4},
                                                {"publish.txt", 3}, {"countries.txt", 3}, {"routes.txt", 2},
                                                {"disease.txt", 2}};
        return weights.value(file, 1);
    }

    // A saved scenario with every lab on, the built-in world and technologies, events that use every element of
    // their format, and a translation; fixed names and numbers, so that round n is the same on every run.
    static void MakeSample() {
        auto scenario = User::me().CreateNewScenario();
        ASSERT_TRUE(scenario->SetFilename(QStringLiteral("Sample"), false));
        scenario->scenarioData->title->ImportValue(QStringLiteral("Hostile sample"));
        scenario->metaData.scenarioFamilyId = 4242;
        for (Lab::Type lab :
             {Lab::Type::DiseaseLab, Lab::Type::WorldLab, Lab::Type::GovActionsLab, Lab::Type::EventsLab})
            if (!scenario->GetLab(lab))
                scenario->ToggleLab(lab);
        // A family with active abilities, so that aa.txt is written too.
        scenario->SetDiseaseType(DiseaseType::GREVIK);
        scenario->translationsData->EnableLanguage(QStringLiteral("German"));
        LanguagePairs german;
        german.Set(QStringLiteral("Hostile sample"), QStringLiteral("Feindliches Beispiel"));
        scenario->translationsData->SetImportedData(
            QStringLiteral("German"),
            *CLocalisationManager::LanguagePairsToData(QStringLiteral("German"), &german, nullptr));
        ASSERT_TRUE(scenario->Save().ok);
        sample = scenario->GetMyStoragePath();
        ASSERT_TRUE(WriteFile(sample + u"events.txt", everyElementXml));
        auto full = CustomScenario::Load(sample);
        ASSERT_TRUE(full && full->LoadFull());
        if (auto* events = dynamic_cast<EventsLab*>(full->GetLab(Lab::Type::EventsLab)))
            while (events->events.size() < 4)
                events->AddNewEvent();
        ASSERT_TRUE(full->Save().ok);
        pristine = Snapshot(sample);
        ASSERT_TRUE(pristine.contains(QStringLiteral("aa.txt")));
    }

    /// Calls `round` for each round of the run whose target is of one of `kinds`; gives how many there were.
    template <typename F>
    int Each(std::initializer_list<Kind> kinds, F round) {
        const int first = Setting("QUILLMERE_HOSTILE_FIRST", 0);
        const int count = Setting("QUILLMERE_HOSTILE_ROUNDS", 300);
        HangGuard guard(300);
        int ran = 0;
        for (int n = first; n < first + count; ++n) {
            const Target& target = schedule[std::size_t(n) % schedule.size()];
            if (std::find(kinds.begin(), kinds.end(), target.kind) == kinds.end())
                continue;
            guard.Enter(n);
            ++ran;
            SCOPED_TRACE(QString(u"round " + QString::number(n) + u" " + target.name).toStdString());
            Mutator mutate(n);
            round(n, target, mutate);
            if (HasFatalFailure())
                break;
        }
        RecordProperty("rounds", ran);
        return ran;
    }

    static inline std::unique_ptr<Driver> driver;
    static inline QString sample;
    static inline QMap<QString, QByteArray> pristine;
    static inline std::vector<Target> schedule;
    QString home;
};

// One file of a scenario folder broken, read through the folder's own loader. Most rounds hold only that lab's files
// beside the settings; one round in 32 holds the whole folder, for what one lab's values do to another's.
TEST_F(Hostile, ScenarioFoldersLoadOrFailCleanlyAndWhatLoadsSavesToTheSameBytes) {
    const QString victim = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Victim");
    const QStringList outside = Everything(home, victim);
    const auto partner = [](const QString& name) {
        static const QMap<QString, QString> pairs{{"disease.txt", "aa.txt"},
                                                  {"aa.txt", "disease.txt"},
                                                  {"countries.txt", "routes.txt"},
                                                  {"routes.txt", "countries.txt"}};
        return pairs.value(name);
    };
    int loaded = 0;
    const int ran = Each({Kind::ScenarioFile}, [&](int n, const Target& target, Mutator& mutate) {
        const bool whole = n % 32 == 7;
        files::RemoveTree(victim);
        QDir().mkpath(victim);
        const auto breakFile = [&](const QByteArray& bytes) {
            return n % 3 == 0 ? mutate.Values(bytes) : mutate(bytes);
        };
        for (auto it = pristine.begin(); it != pristine.end(); ++it) {
            const QString& name = it.key();
            if (whole || name == target.name || name == u"scenario.txt" || name == u"publish.txt" ||
                name == partner(target.name)) {
                ASSERT_TRUE(WriteFile(victim + u'/' + name, name == target.name ? breakFile(it.value()) : it.value()));
            }
        }
        auto scenario = CustomScenario::Load(victim);
        if (!scenario || !scenario->LoadFull())
            return;
        ++loaded;
        ASSERT_TRUE(scenario->Save().ok);
        const auto once = Snapshot(victim);
        auto again = CustomScenario::Load(victim);
        ASSERT_TRUE(again && again->LoadFull()) << "a folder the editor wrote must load";
        ASSERT_TRUE(again->Save().ok);
        EXPECT_EQ(FirstDifference(once, Snapshot(victim)), "");
    });
    // Most breaks of a lab file still load: the readers skip what they do not know.
    RecordProperty("loaded", loaded);
    if (ran >= 50) {
        EXPECT_GT(loaded, ran / 10);
    }
    files::RemoveTree(victim);
    EXPECT_EQ(Everything(home, victim), outside);
    EXPECT_EQ(Snapshot(sample), pristine);
}

TEST_F(Hostile, EventsFilesReadOrFailAndWhatReadsWritesTheSameBytesAgain) {
    const QByteArray good = pristine.value(QStringLiteral("events.txt")), everyElement(everyElementXml);
    int read = 0;
    const int ran = Each({Kind::EventsXml}, [&](int, const Target&, Mutator& mutate) {
        // The rich sample and the file the editor wrote from it, broken in turn.
        const QByteArray& sample = mutate.Pick(0, 1) ? good : everyElement;
        const QByteArray broken = mutate.Pick(0, 1) ? mutate(sample) : mutate.Values(sample);
        AllEvents events;
        try {
            events = eventsxml::Read(QString::fromUtf8(broken));
        } catch (const std::exception&) {
            return;
        }
        ++read;
        const QByteArray once = eventsxml::Write(events);
        AllEvents back;
        ASSERT_NO_THROW(back = eventsxml::Read(QString::fromUtf8(once))) << once.toStdString();
        EXPECT_EQ(eventsxml::Write(back), once);
    });
    RecordProperty("read", read);
    if (ran >= 20) {
        EXPECT_GT(read, 0);
    }
}

TEST_F(Hostile, ArchivesUnpackWhollyOrLeaveNothing) {
    const QString archivePath = testenv::FreshFolder("archives") + QStringLiteral("/sample.zip");
    ASSERT_TRUE(archive::PackFolder(sample, archivePath));
    const QByteArray good = *files::Read(archivePath);
    // All three begin with the staging folder's path, which the check for strays leaves out.
    const QString staging = files::DataDir() + QStringLiteral("/staging");
    const QString repacked = staging + QStringLiteral("-repacked.zip");
    const QString again = staging + QStringLiteral("-again");
    const QStringList outside = Everything(home, staging);
    Each({Kind::Archive}, [&](int, const Target&, Mutator& mutate) {
        files::RemoveTree(staging);
        files::RemoveTree(again);
        ASSERT_TRUE(WriteFile(archivePath, mutate(good)));
        if (archive::Unpack(archivePath, staging)) {
            // What unpacks packs again into an archive that unpacks to the same files.
            ASSERT_TRUE(archive::PackFolder(staging, repacked));
            ASSERT_TRUE(archive::Unpack(repacked, again));
            EXPECT_EQ(testenv::Snapshot(again), testenv::Snapshot(staging));
            for (QDirIterator it(staging, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                                 QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QFileInfo entry(it.next());
                EXPECT_FALSE(entry.isSymLink()) << entry.filePath().toStdString();
                EXPECT_TRUE(entry.canonicalFilePath().startsWith(QFileInfo(staging).canonicalFilePath()));
            }
        } else {
            EXPECT_FALSE(QFileInfo::exists(staging));
        }
        EXPECT_EQ(Everything(home, staging), outside);
    });
    files::RemoveTree(staging);
    files::RemoveTree(again);
    QFile::remove(repacked);
}

TEST_F(Hostile, LanguageFilesReadAnythingAndWriteWhatTheyReadBack) {
    // The head of a built-in file: its header, comments and a few hundred pairs, so that most breaks hit the form.
    const QByteArray whole = files::Read(QStringLiteral(":/Data/Languages/de.txt")).value_or(QByteArray());
    const QByteArray good = whole.left(whole.indexOf('\n', 12000) + 1);
    ASSERT_GT(good.count('\n'), 100);
    Each({Kind::LanguageFile}, [&](int, const Target&, Mutator& mutate) {
        // Writing normalises (line ends, escapes), so what was written once must come back as it is.
        const LanguagePairs read =
            CLocalisationManager::LanguageDataToPairs(QStringLiteral("hostile"), QString::fromUtf8(mutate(good)));
        const auto written = CLocalisationManager::LanguagePairsToData(QStringLiteral("German"), &read, nullptr);
        ASSERT_TRUE(written);
        const LanguagePairs once = CLocalisationManager::LanguageDataToPairs(QStringLiteral("once"), *written);
        const auto rewritten = CLocalisationManager::LanguagePairsToData(QStringLiteral("German"), &once, nullptr);
        ASSERT_TRUE(rewritten);
        const LanguagePairs twice = CLocalisationManager::LanguageDataToPairs(QStringLiteral("twice"), *rewritten);
        EXPECT_EQ(twice, once) << FirstDifference(once, twice).toStdString();
    });
}

TEST_F(Hostile, ImagesDecodeOrFailAndWhatDecodesScalesAndEncodes) {
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(200, 80, 40));
    picture.setPixelColor(3, 4, QColor(10, 250, 90, 128));
    std::vector<QByteArray> samples{images::EncodePng(picture)};
    for (const char* format : {"JPG", "GIF", "BMP"})
        if (QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower())) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (picture.save(&buffer, format))
                samples.push_back(bytes);
        }
    Each({Kind::Image}, [&](int, const Target&, Mutator& mutate) {
        const auto decoded = images::Decode(mutate(samples[std::size_t(mutate.Pick(0, int(samples.size()) - 1))]));
        if (!decoded)
            return;
        EXPECT_LE(decoded->width(), images::MAX_SIDE);
        EXPECT_LE(decoded->height(), images::MAX_SIDE);
        const QImage icon = images::Resize(*decoded, 64, 64);
        ASSERT_EQ(icon.size(), QSize(64, 64));
        const auto again = images::Decode(images::EncodePng(icon));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->size(), icon.size());
    });
}

TEST_F(Hostile, ServiceRepliesNeverTakeTheAppDown) {
    const QByteArray replies[] = {
        R"({"ok":true,"username":"ann","uid":7,"sid":"c2lk"})",
        R"({"ok":false,"error":"Wrong email or password"})",
        R"({"ok":true,"maxPublishedScenarios":5,"maxUnpublishedScenarios":10,"numPublishedScenarios":"2",)"
        R"("numUnpublishedScenarios":0})",
        R"({"ok":true,"totalResults":2,"scenarioMetaDataArray":[)"
        R"({"id":9007199254740993,"title":"A \"quoted\" one","uid":7,"downloads":3,"score":4.5,)"
        R"("languageTags":"en,de","visibility":1},)"
        R"({"id":2,"title":"B","downloadUrl":"https://x.example/a.zip"}]})",
        R"({"ok":true,"updated":1,"created":1,"createdIds":[12,"13"]})",
        R"({"ok":true,"downloadUrl":"https://x.example/a.zip","dateUpdated":"2026-12-29 10:00:00"})",
    };
    Each({Kind::Reply}, [&](int n, const Target&, Mutator& mutate) {
        const QByteArray& good = replies[std::size_t(mutate.Pick(0, int(std::size(replies)) - 1))];
        const bool okOptional = n % 2 == 0;
        const ServiceReply reply = ServiceReply::Classify({200, mutate(good), {}}, okOptional);
        // Accepted only when the record says so, or leaves it unsaid where that may be.
        if (reply.IsAccepted()) {
            EXPECT_TRUE(reply.record.value(u"ok").toBool(okOptional)) << reply.body.toStdString();
        } else {
            EXPECT_FALSE(reply.FailureMessage().isEmpty());
        }
        LogInResponse logIn;
        logIn.Read(reply.record);
        ScenarioInfoResponse info;
        info.Read(reply.record);
        CreateScenarioResponse created;
        created.Read(reply.record);
        DownloadResponse download;
        download.Read(reply.record);
        GetScenariosResponse page;
        page.Read(reply.record);
        for (const MetaData& entry : page.scenarioMetaDataArray) {
            const QByteArray once = metadata_json::Write(entry);
            const MetaData back = metadata_json::Read(QJsonDocument::fromJson(once).object());
            EXPECT_EQ(metadata_json::Write(back), once);
        }
    });
}
} // namespace
