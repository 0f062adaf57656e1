/*
 * Drives the coroutines that hand a scenario to the game for a test run or to a share target, and
 * checks the archives they leave behind. A test saves a scenario through the fixture, starts
 * TestCo or ShareCo with a report callback, and moves a manual clock where a launch is due. It
 * then compares recorded outcomes, launches and shares with the folder's snapshot and the zip's
 * entries. The outcome list and the host's records belong to the fixture and only grow, so a test
 * that runs several hand-offs clears them in between.
 */
#include "document/storage/HandOffs.h"
#include "DocumentFixture.h"
#include "document/labs/ScenarioData.h"
#include "support/TestEnvironment.h"

#include <zip.h>

using namespace doctest;

namespace {
// The archive's entries with their bytes, read after a full consistency check as an unzip test would make.
QMap<QString, QByteArray> Entries(const QString& path) {
    QMap<QString, QByteArray> out;
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CHECKCONS | ZIP_RDONLY, &code);
    if (!archive) {
        // ADD_FAILURE marks the test as failed but lets it run on, so the caller gets an empty map
        // and its own comparison will usually fail too.
        ADD_FAILURE() << "not a sound archive: " << path.toStdString() << " code " << code;
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray bytes(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // The read must deliver the full uncompressed size; a short read would leave the tail of
        // the buffer as zero bytes.
        EXPECT_EQ(zip_fread(file, bytes.data(), stat.size), zip_int64_t(stat.size));
        zip_fclose(file);
        out[QString::fromUtf8(stat.name)] = bytes;
    }
    zip_close(archive);
    return out;
}

class HandOffs : public DocumentTest {
protected:
    std::shared_ptr<CustomScenario> Saved(const QString& name) {
        auto scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->SetFilename(name, false);
        EXPECT_TRUE(scenario->Save());
        return scenario;
    }
    QString TestArchive() { return Scenarios() + CustomScenario::TESTER_FILENAME + CustomScenario::SCENARIO_EXTENSION; }

    testenv::ManualTime time;
    std::vector<handoffs::Outcome> outcomes;
    handoffs::Report Record() {
        return [this](handoffs::Outcome outcome, const QString&) { outcomes.push_back(outcome); };
    }
};
} // namespace

TEST_F(HandOffs, TheArchiveHoldsTheFolderFilesFlat) {
    auto scenario = Saved("MyWorld");
    // A file in a subfolder, which must stay out of the archive, beside a picture in the folder
    // itself, which must go in.
    Write(Scenarios() + "MyWorld/sub/inner.txt", "not packed");
    Write(Scenarios() + "MyWorld/picture.png", "png");
    ASSERT_TRUE(scenario->CreateZip(false));
    EXPECT_EQ(scenario->GetZipPath(), Scenarios() + "MyWorld.morbexinc");
    auto folder = Snapshot(Scenarios() + "MyWorld");
    EXPECT_EQ(Entries(scenario->GetZipPath()), folder);
    EXPECT_TRUE(folder.contains("scenario.txt"));
    EXPECT_TRUE(scenario->Delete());
    EXPECT_FALSE(QFileInfo::exists(scenario->GetZipPath()));
    EXPECT_FALSE(CustomScenario::DoesScenarioExist("MyWorld"));
}

TEST_F(HandOffs, ATestRunLeavesTheScenarioAsItFoundIt) {
    for (const bool dirty : {true, false}) {
        SCOPED_TRACE(dirty ? "with changes" : "clean");
        // Both passes share one fixture, so the autosave left by the dirty pass would otherwise
        // still exist in the clean pass and break its check.
        CustomScenario::DeleteScenario(CustomScenario::AUTOSAVE_FILENAME);
        outcomes.clear();
        host.activity.launches.clear();
        auto scenario = Saved("MyWorld");
        const auto before = Snapshot(Scenarios() + "MyWorld");
        host.autosaveTarget = scenario.get();
        if (dirty)
            scenario->scenarioData->title->SetValue(QStringLiteral("Changed"));

        Routine run = handoffs::TestCo(scenario, Record());
        EXPECT_EQ(scenario->metaData.filename, "MyWorld");
        EXPECT_EQ(scenario->isDirty, dirty);
        EXPECT_EQ(Snapshot(Scenarios() + "MyWorld"), before);
        EXPECT_FALSE(CustomScenario::DoesScenarioExist(CustomScenario::TESTER_FILENAME));
        EXPECT_EQ(CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME), dirty);
        // The leading space and the newline pin the whole line, so a title that merely starts with
        // Changed would not match.
        EXPECT_EQ(Entries(TestArchive()).value("scenario.txt").contains(" scen_title:Changed\n"), dirty);
        EXPECT_TRUE(host.activity.launches.isEmpty());
        // The launch is delayed: nothing has started before the clock moves, and it must have
        // happened by 0.6 seconds.
        time.Pass(0.6);
        EXPECT_EQ(host.activity.launches, QStringList{"game.package/__tester__"});
        EXPECT_EQ(outcomes, std::vector{handoffs::Outcome::Done});
    }
}

TEST_F(HandOffs, NothingIsLaunchedOrSharedAfterAFailure) {
    auto scenario = Saved("MyWorld");
    scenario->SetDirty();
    host.activity.canLaunch = false;
    Routine missing = handoffs::TestCo(scenario, Record());
    time.Pass(0.6);
    EXPECT_EQ(outcomes, std::vector{handoffs::Outcome::GameMissing});

    outcomes.clear();
    host.activity.launches.clear();
    testenv::ExpectWarning("save failed");
    testenv::ExpectWarning("no test run");
    // Every step but the commit is let through or refused by this one predicate: it answers false
    // for "commit" alone, which is enough to make the save fail and stop the launch.
    CustomScenario::saveFaultInjection = [](const QString& step) { return step != "commit"; };
    Routine failed = handoffs::TestCo(scenario, Record());
    time.Pass(1);
    EXPECT_EQ(outcomes, std::vector{handoffs::Outcome::Failed});
    EXPECT_TRUE(host.activity.launches.isEmpty());
    EXPECT_EQ(scenario->metaData.filename, "MyWorld");
    EXPECT_TRUE(scenario->isDirty);

    outcomes.clear();
    testenv::ExpectWarning("cannot share");
    auto never = std::make_shared<CustomScenario>();
    never->OnCreate();
    never->SetFilename("NeverSaved", false);
    Routine share = handoffs::ShareCo(never, Record());
    EXPECT_EQ(outcomes, std::vector{handoffs::Outcome::Failed});
    EXPECT_TRUE(host.activity.shares.isEmpty());
}

TEST_F(HandOffs, ListedScenariosAreSharedAndTestedAsTheyAreOnDisk) {
    Saved("MyWorld");
    Write(Scenarios() + "MyWorld/disease.txt", "global:\n");
    Write(Scenarios() + "MyWorld/de.txt", "a=b\n");
    // Loaded afresh, so the scenario starts without changes and the hand-written files must reach
    // the archive byte for byte.
    auto listed = CustomScenario::Load(Scenarios() + "MyWorld");
    ASSERT_TRUE(listed);
    const auto onDisk = Snapshot(Scenarios() + "MyWorld");

    Routine test = handoffs::TestCo(listed, Record());
    EXPECT_EQ(Entries(TestArchive()), onDisk);

    // Sharing ignores this unsaved title, unlike a test run, whose archive carries pending
    // changes.
    listed->scenarioData->title->SetValue(QStringLiteral("Unsaved"));
    Routine share = handoffs::ShareCo(listed, Record());
    EXPECT_EQ(host.activity.shares, QStringList{files::DataDir() + "/MyWorld"});
    EXPECT_EQ(Entries(listed->GetZipPath()), onDisk);
}
