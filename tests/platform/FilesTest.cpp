#include "platform/Files.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

namespace {
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadAll(const QString& path) {
    return files::Read(path).value_or("<missing>");
}

// A zip whose entries have exactly the given names, as a hostile archive would.
void MakeRawZip(const QString& path, const QStringList& names) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_TRUE(archive);
    for (const auto& name : names) {
        static const char body[] = "x";
        zip_source_t* source = zip_source_buffer(archive, body, 1, 0);
        ASSERT_GE(zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}
} // namespace

TEST(Files, PlainFileNames) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {
        {"My scenario", true}, {"Über-Grippe 2", true}, {"__autosave__", true}, {"", false},
        {".", false},          {"..", false},           {".hidden", false},     {"a/b", false},
        {"a\\b", false},       {"../x", false},         {"tab\there", false},   {"nul\x01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::IsPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
    EXPECT_FALSE(files::IsPlainFileName(QString(256, u'a')));
    EXPECT_FALSE(files::Child(QStringLiteral("/tmp"), QStringLiteral("..")).has_value());
}

TEST(Files, AStagedFolderReplacesTheTargetWholeOrNotAtAll) {
    const QString root = testenv::FreshFolder(QStringLiteral("staged"));
    const QString target = root + u"/scenario";
    QDir().mkpath(target);
    Write(target + u"/old.txt", "old");
    {
        files::StagedFolder abandoned(target);
        Write(abandoned.Path() + u"/new.txt", "new");
    }
    EXPECT_EQ(ReadAll(target + u"/old.txt"), "old");
    EXPECT_EQ(files::FolderNames(root), QStringList{QStringLiteral("scenario")});
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);

    files::StagedFolder staged(target);
    Write(staged.Path() + u"/new.txt", "new");
    ASSERT_TRUE(staged.Commit()) << staged.Error().toStdString();
    EXPECT_EQ(files::FileNames(target), QStringList{QStringLiteral("new.txt")});
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

TEST(Files, RecoveryRestoresAFolderMovedAsideAndDropsUnfinishedOnes) {
    const QString root = testenv::FreshFolder(QStringLiteral("recover"));
    testenv::ExpectWarning(QStringLiteral("after an interrupted save"));
    QDir().mkpath(root + u"/.old-lost");
    Write(root + u"/.old-lost/a.txt", "kept");
    QDir().mkpath(root + u"/.staging-lost-x1");
    QDir().mkpath(root + u"/both");
    QDir().mkpath(root + u"/.old-both");
    files::RecoverInterruptedSwaps(root);
    EXPECT_EQ(ReadAll(root + u"/lost/a.txt"), "kept");
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("both"), QStringLiteral("lost")}));
}

TEST(Files, RemovingWholeLeavesNothingHalfGoneAndFollowsNoLink) {
    const QString root = testenv::FreshFolder(QStringLiteral("remove"));
    QDir().mkpath(root + u"/scenario/sub");
    Write(root + u"/scenario/a.txt", "a");
    Write(root + u"/scenario/sub/b.txt", "b");
    QDir().mkpath(root + u"/elsewhere");
    Write(root + u"/elsewhere/kept.txt", "kept");
    ASSERT_TRUE(QFile::link(root + u"/elsewhere", root + u"/link"));

    EXPECT_TRUE(files::RemoveWhole(root + u"/scenario"));
    EXPECT_TRUE(files::RemoveWhole(root + u"/link"));
    EXPECT_TRUE(files::RemoveWhole(root + u"/missing"));
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("elsewhere")});
    EXPECT_EQ(ReadAll(root + u"/elsewhere/kept.txt"), "kept");
}

TEST(Zip, PacksAFolderFlatAndUnpacksItAgain) {
    const QString root = testenv::FreshFolder(QStringLiteral("zip"));
    QDir().mkpath(root + u"/src/sub");
    Write(root + u"/src/scenario.txt", "title:x\n");
    Write(root + u"/src/événements.txt", "é");
    Write(root + u"/src/sub/ignored.txt", "no");
    ASSERT_TRUE(archive::PackFolder(root + u"/src", root + u"/a.morbexinc"));
    ASSERT_TRUE(archive::Unpack(root + u"/a.morbexinc", root + u"/out"));
    EXPECT_EQ(files::FileNames(root + u"/out"),
              (QStringList{QStringLiteral("scenario.txt"), QStringLiteral("événements.txt")}));
    EXPECT_EQ(ReadAll(root + u"/out/événements.txt"), QStringLiteral("é").toUtf8());
    testenv::ExpectWarning(QStringLiteral("already exists"));
    EXPECT_FALSE(archive::Unpack(root + u"/a.morbexinc", root + u"/out")) << "an existing destination is refused";
}

TEST(Zip, AFullDiskFailsTheUnpackingAndLeavesNothing) {
    const QString root = testenv::FreshFolder(QStringLiteral("full"));
    QDir().mkpath(root + u"/src");
    Write(root + u"/src/scenario.txt", QByteArray(2000, 'x'));
    ASSERT_TRUE(archive::PackFolder(root + u"/src", root + u"/a.morbexinc"));
    // Files may grow to 1000 bytes only: a small entry fits the write buffer and fails only once it is flushed.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testenv::ExpectWarning(QStringLiteral("cannot write"));
    const bool unpacked = archive::Unpack(root + u"/a.morbexinc", root + u"/out");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(unpacked);
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.morbexinc"), QStringLiteral("src")}));
}

TEST(Zip, UnsafeArchivesLeaveNothingBehind) {
    const QString root = testenv::FreshFolder(QStringLiteral("unsafe"));
    testenv::ExpectWarning(QStringLiteral("unsafe entry"));
    testenv::ExpectWarning(QStringLiteral("not a readable archive"));
    const QStringList bad[] = {{QStringLiteral("../evil.txt")},
                               {QStringLiteral("/etc/evil")},
                               {QStringLiteral("ok.txt"), QStringLiteral("a/b/c.txt")},
                               {QStringLiteral("scenario/.hidden")}};
    int i = 0;
    for (const auto& names : bad) {
        const QString archive = root + u"/bad" + QString::number(i++) + u".zip";
        MakeRawZip(archive, names);
        EXPECT_FALSE(archive::Unpack(archive, root + u"/out")) << names.join(u',').toStdString();
        EXPECT_FALSE(QFileInfo::exists(root + u"/out"));
    }
    Write(root + u"/garbage.zip", "not a zip at all");
    EXPECT_FALSE(archive::Unpack(root + u"/garbage.zip", root + u"/out"));

    MakeRawZip(root + u"/nested.zip", {QStringLiteral("scenario/scenario.txt")});
    EXPECT_TRUE(archive::Unpack(root + u"/nested.zip", root + u"/out"));
    EXPECT_EQ(ReadAll(root + u"/out/scenario/scenario.txt"), "x");
}

TEST(Numbers, LocaleIndependentForms) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {1e-6f, "1E-06"},
                 {250, "250"},  {-2.5, "-2.5"},          {1e15, "1E+15"}};
    for (const auto& c : cases)
        EXPECT_EQ(numbers::FormatFloat(c.value).toStdString(), c.text);
    EXPECT_EQ(numbers::ParseInt(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(numbers::ParseInt(QStringLiteral("+7")), 7);
    EXPECT_FALSE(numbers::ParseInt(QStringLiteral("4,2")));
    EXPECT_FALSE(numbers::ParseInt(QStringLiteral("99999999999")));
    EXPECT_EQ(numbers::ParseFloat(QStringLiteral("1E-06")), 1e-6f);
    EXPECT_EQ(numbers::SaturatingToInt(std::nan("")), 0);
    EXPECT_EQ(numbers::SaturatingToInt(1e300), INT_MAX);
    EXPECT_EQ(numbers::RoundToInt(2.5), 2);
    EXPECT_EQ(numbers::RoundToInt(3.5), 4);
}

TEST(Settings, KeepsKindsApartAndSurvivesAReload) {
    Settings::SetInt(QStringLiteral("isAutoSaveOn"), 0);
    Settings::SetString(QStringLiteral("appLanguage"), QStringLiteral("Deutsch"));
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt(QStringLiteral("isAutoSaveOn"), 1), 0);
    EXPECT_EQ(Settings::GetString(QStringLiteral("appLanguage")), QStringLiteral("Deutsch"));
    EXPECT_EQ(Settings::GetInt(QStringLiteral("appLanguage"), 5), 5);
    EXPECT_TRUE(Settings::HasKey(QStringLiteral("appLanguage")));
    Settings::DeleteKey(QStringLiteral("appLanguage"));
    EXPECT_FALSE(Settings::HasKey(QStringLiteral("appLanguage")));
    EXPECT_EQ(Settings::GetString(QStringLiteral("appLanguage"), QStringLiteral("English")), QStringLiteral("English"));
}
