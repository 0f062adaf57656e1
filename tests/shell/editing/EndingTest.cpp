// The app as a process of its own, ended from outside as a desktop ends it, and a second copy beside it.
#include "platform/Archive.h"
#include "platform/Files.h"
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"
#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// From the main menu to a technology page of a new scenario, with a name typed into it and not yet committed. The
// name's field is the page's 37th control, as `list` shows.
const QStringList typeATechnologyName = {
    "tap ClickCreate",   "tap ClickCreateNew",  "tap ClickDiseaseLab", "tap ClickDiseaseLab",
    "tap ClickSymptoms", "tap ClickAddNewTech", "tap ClickEdit",       "window UIScenarioEditor_TechCore_Window",
    "tap #36",           "type Typed Plague"};

/// The app driven by a script on standard input, on the data folder `dataHome`.
class Copy {
public:
    explicit Copy(const QString& dataHome) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Copy() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    /// Runs the script; true when it ends by handing the app to its event loop ("run" or "close") and the app runs.
    bool Start(const QStringList& script) {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/drive"), {});
        if (!process.waitForStarted())
            return false;
        process.write((script.join(u'\n') + u'\n').toUtf8());
        process.closeWriteChannel();
        while (!output.contains("running") && process.state() == QProcess::Running) {
            process.waitForReadyRead(200);
            output += process.readAllStandardOutput();
        }
        return output.contains("running");
    }
    /// Runs a script to its end; its exit code.
    int Finish(const QStringList& script) {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/drive"), {});
        process.write((script.join(u'\n') + u'\n').toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(60000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    bool Ended() {
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QProcess process;
    QByteArray output;
};

// Whether any file of the folder holds the text.
bool Holds(const QString& folder, const QByteArray& text) {
    for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
    }
    return false;
}

TEST(Ending, SignalsAndAClosedWindowAutosaveTheTypedTextWithAutosaveOff) {
    struct Case {
        const char* name;
        int signal; // 0: the window is closed
    };
    for (const Case& c : {Case{"SIGINT", SIGINT}, Case{"SIGHUP", SIGHUP}, Case{"closed window", 0}}) {
        const QString home = testenv::FreshFolder(QString::fromLatin1(c.name));
        QDir().mkpath(home + QStringLiteral("/quillmere"));
        {
            QSettings settings(home + QStringLiteral("/quillmere/settings.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("isAutoSaveOn"), QStringLiteral("i:0")); // as the app stores an int
        }
        const QString autosave = home + QStringLiteral("/quillmere/scenarios/__autosave__");
        {
            Copy app(home);
            ASSERT_TRUE(app.Start(typeATechnologyName + QStringList{c.signal ? "run" : "close"})) << c.name;
            if (c.signal)
                ::kill(static_cast<pid_t>(app.process.processId()), c.signal);
            EXPECT_TRUE(app.Ended()) << c.name << ": the app ends by itself, as after a quit";
        }
        EXPECT_TRUE(Holds(autosave, "Typed Plague")) << c.name << ": the typed name is in the autosave";
        Copy next(home);
        EXPECT_EQ(next.Finish({"window RecoverAutoSaveWindow", "tap ClickYes", "window UIScenarioEditor_Home_Window"}),
                  0)
            << c.name << ": the next start offers the recovery";
    }
}

TEST(Ending, ASecondCopyOnTheSameDataFolderSaysSoAndCannotSave) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    Driver first;
    ASSERT_TRUE(first.Boot());
    Copy second(home);
    // The second copy never gets to a screen that could save: its only window is the message, and its button quits.
    EXPECT_EQ(second.Finish({"window AccountAlertWindow", "see " + CLocalisationManager::GetText("UI_Already_Open")}),
              0);
    Copy third(home);
    EXPECT_NE(third.Finish({"tap ClickCreate"}), 0) << "no main menu behind the message";
}

TEST(Ending, ACopyStartedWithAnArchiveHandsItToTheCopyThatEditsTheFolder) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    const QString outside = testenv::FreshFolder(QStringLiteral("outside"));
    QDir().mkpath(outside + QStringLiteral("/files"));
    ASSERT_TRUE(files::WriteDurably(outside + QStringLiteral("/files/scenario.txt"), "scen_title:Handed over\n"));
    const QString archivePath = outside + QStringLiteral("/Handed.morbexinc");
    ASSERT_TRUE(archive::PackFolder(outside + QStringLiteral("/files"), archivePath));
    Driver first;
    ASSERT_TRUE(first.Boot());
    // The second copy opens no screen of its own: it gives the archive away, and its script finds no window.
    Copy second(home);
    second.process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/drive"), {archivePath});
    second.process.write("window AccountAlertWindow\n");
    second.process.closeWriteChannel();
    QTextStream out(stdout);
    for (int i = 0; i < 300 && second.process.state() != QProcess::NotRunning; ++i)
        ASSERT_TRUE(first.Run(QStringLiteral("pause 100"), out));
    EXPECT_NE(second.process.exitCode(), 0);
    ASSERT_TRUE(first.Run(QStringLiteral("pause 100"), out));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/quillmere/scenarios/Handed/scenario.txt")));
    ASSERT_TRUE(first.Run(QStringLiteral("window MainMenuWindow"), out)) << first.error.toStdString();
}

TEST(Ending, ADataFolderOnAFullDiskIsNamedAsSuchAndNotAsASecondCopy) {
    Driver texts; // for the texts that the copy is to show
    ASSERT_TRUE(texts.Boot());
    Copy full(testenv::FreshFolder(QStringLiteral("full")));
    // No file of the copy may grow, as on a disk without room; a write past that fails instead of ending it.
    full.process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none{};
        getrlimit(RLIMIT_FSIZE, &none);
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    });
    const QString said =
        CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Data_Folder_Unusable"), ENOSPC);
    EXPECT_EQ(full.Finish({"window AccountAlertWindow", "see " + said}), 0);
}

TEST(Ending, ACopyThatWasKilledLeavesNoLockBehind) {
    const QString home = testenv::FreshFolder(QStringLiteral("killed"));
    {
        Copy killed(home);
        ASSERT_TRUE(killed.Start({"run"}));
        killed.process.kill();
        killed.process.waitForFinished();
    }
    Copy next(home);
    EXPECT_EQ(next.Finish({"window MainMenuWindow"}), 0);
}
// A lock whose holder cannot be looked for, written on another machine or in an earlier life of this one, is named
// with when and where it was taken, and the author may take the folder over; a folder that takes no writes is named
// as such, never as a second copy.
TEST(Ending, ALockThatCannotBeCheckedCanBeTakenOverAndAReadOnlyFolderSaysWhy) {
    Driver texts;
    ASSERT_TRUE(texts.Boot());
    const auto text = [](const char* tag) { return CLocalisationManager::GetText(QString::fromUtf8(tag)); };
    const QString readOnly =
        CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Data_Folder_Unusable"), EROFS);
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForFinished());
    const QByteArray here = QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                            QSysInfo::bootUniqueId() + '\n';
    const QByteArray elsewhere = "elsewhere\n0123abcd\n4567-ef\n";
    const QByteArray earlierBoot =
        QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + "\nan-earlier-boot\n";
    const QDateTime taken(QDate(2026, 3, 4), QTime(5, 6));
    const QString asked =
        text("UI_Lock_Unchecked").arg(QStringLiteral("2026-03-04 05:06"), QStringLiteral("elsewhere"));
    struct Case {
        const char* what;
        QByteArray holder;
        bool writable;
        QStringList script;
        bool carriedOut; // the whole script runs; a copy that has closed stops it
    };
    const Case cases[] = {
        {"another machine's lock, taken over",
         elsewhere,
         true,
         {"window AlertWindow", "see " + asked, "tap ClickYes", "window MainMenuWindow"},
         true},
        {"another machine's lock, left",
         elsewhere,
         true,
         {"window AlertWindow", "tap ClickNo", "tap ClickCreate"},
         false},
        {"another machine's lock in a read-only folder",
         elsewhere,
         false,
         {"window AlertWindow", "tap ClickYes", "window AccountAlertWindow", "see " + readOnly},
         true},
        {"a stale lock in a read-only folder", here, false, {"window AccountAlertWindow", "see " + readOnly}, true},
        {"this machine's lock from before it last started, taken without a question",
         earlierBoot,
         true,
         {"window MainMenuWindow", "tap ClickCreate"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString home = testenv::FreshFolder(QStringLiteral("locked"));
        const QString data = home + QStringLiteral("/quillmere");
        QDir().mkpath(data + QStringLiteral("/scenarios"));
        const QString lock = data + QStringLiteral("/quillmere.lock");
        const QByteArray lockText = QByteArray::number(ended.processId()) + "\ndrive\n" + c.holder;
        ASSERT_TRUE(files::WriteDurably(lock, lockText));
        {
            QFile stamped(lock);
            ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
            ASSERT_TRUE(stamped.setFileTime(taken, QFileDevice::FileModificationTime));
        }
        if (!c.writable) {
            ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
        }
        Copy app(home);
        app.process.setChildProcessModifier(&testenv::WithoutRootsOverrides);
        const int exit = app.Finish(c.script);
        ::chmod(QFile::encodeName(data).constData(), 0755);
        EXPECT_EQ(exit == 0, c.carriedOut) << "exit " << exit;
        if (!c.carriedOut) {
            EXPECT_EQ(files::Read(lock), lockText) << "a lock the author leaves stays as it was";
        }
    }
}

// What the author's account may not change is named by the disk's own reason, and stays as it was: a scenario
// whose folder the author may not write is not deleted, nor hidden beside its name, and a settings file of another
// user is not taken for a failing device.
TEST(Ending, WhatTheAuthorMayNotChangeIsNamedByItsReasonAndStaysAsItWas) {
    Driver texts;
    ASSERT_TRUE(texts.Boot());
    const auto said = [](const char* tag) -> QString {
        return "see " + CLocalisationManager::GetTextWithWriteFailure(tag, EACCES);
    };
    struct Case {
        const char* what;
        QString path; // below the data folder
        std::function<void(const QString&)> make;
        QStringList script;
    };
    const Case cases[] = {
        {"a scenario folder the author may not write",
         QStringLiteral("scenarios"),
         [](const QString& library) {
             QDir().mkpath(library + QStringLiteral("/Kept"));
             ASSERT_TRUE(files::WriteDurably(library + QStringLiteral("/Kept/scenario.txt"), "scen_title:Kept\n"));
             ASSERT_EQ(::chmod(QFile::encodeName(library + QStringLiteral("/Kept")).constData(), 0555), 0);
         },
         {"tap ClickCreate", "tap ClickLoad", "tap Kept", "tap ClickShowMoreActions", "tap ClickDelete", "tap ClickYes",
          "window AccountAlertWindow", said("UI_Delete_Failed"), "tap ClickClose", "window LoadScenarioWindow",
          "see Kept"}},
        // The autosave switch's Off is the settings box's 13th control.
        {"a settings file of another user",
         QStringLiteral("settings.ini"),
         [](const QString& settings) {
             ASSERT_TRUE(files::WriteDurably(settings, "[General]\nappLanguage=s:English\n"));
             ASSERT_EQ(::chown(QFile::encodeName(settings).constData(), 4242, 4242), 0);
             ASSERT_EQ(::chmod(QFile::encodeName(settings).constData(), 0600), 0);
         },
         {"tap ClickSettings", "window SettingsWindow", "tap #12", "window AccountAlertWindow",
          said("UI_Setting_Not_Kept")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString home = testenv::FreshFolder(QStringLiteral("refusing"));
        QDir().mkpath(home + QStringLiteral("/quillmere"));
        const QString path = home + QStringLiteral("/quillmere/") + c.path;
        ASSERT_NO_FATAL_FAILURE(c.make(path));
        const auto state = [&] {
            return QFileInfo(path).isDir() ? testenv::SnapshotTree(path)
                                           : QMap<QString, QByteArray>{{c.path, files::Read(path).value_or("")}};
        };
        const auto before = state();
        Copy app(home);
        app.process.setChildProcessModifier(&testenv::WithoutRootsOverrides);
        EXPECT_EQ(app.Finish(c.script), 0);
        EXPECT_EQ(state(), before);
    }
}
} // namespace
