// Random taps, drags, keys and texts through the real app from a fixed seed. After each action the app must settle
// with a sound window stack and nothing warned; now and then Escape must lead back to a known screen; and the live
// objects at the main menu must not grow over the run. Ends with the window classes it reached.
// Now and then it walks a route (MonkeyRoutes.h) to a part of the app that it has not reached yet. The account
// service is a stand-in on loopback, run in this process, with one account whose e-mail and password the monkey
// types among its other texts.
//   monkey [--seed N] [--actions N] [--trace] [--look N] [--route NAME | --every-route]
// It stops with exit code 1 at the first fault, printing the seed, the action's number and the actions before it,
// written as `build/bin/drive` commands. Every action since the app last started, or since the monkey last put its
// samples back, is kept in monkey-SEED.drive as it goes, beside a copy of the data folder it began from
// (monkey-SEED-start), so that a fault or a crash can be replayed with drive; a run that passes removes both.
#include "MonkeyRoutes.h"
#include "account/AccountService.h"
#include "account/MemoryKeeper.h"
#include "account/SessionKeeper.h"
#include "account/User.h"
#include "account/windows/AccountProgressWindow.h"
#include "account/windows/LogInWindow.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/labs/ScenarioData.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/syntax/BlockPanel.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"
#include "support/AccountStandIn.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"
#include "support/TestEnvironment.h"
#include "support/UrlCatcher.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QMetaType>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define QM_SANITIZED 1
#endif

// Qt calls the entries of this exported table from every QObject's constructor and destructor when they are set; it
// is how object counts are taken without a debugger. Index 1 is the table's size, 2 the Qt version, 3 and 4 the
// two callbacks.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {
std::atomic<long> liveObjects{0};
using ObjectHook = void (*)(QObject*);
ObjectHook nextAdd = nullptr;
ObjectHook nextRemove = nullptr;

void CountAdd(QObject* object) {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
    if (nextAdd)
        nextAdd(object);
}

void CountRemove(QObject* object) {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (nextRemove)
        nextRemove(object);
}

bool CountObjects() {
    if (qtHookData[1] < 5 || qtHookData[2] != QT_VERSION)
        return false;
    nextAdd = reinterpret_cast<ObjectHook>(qtHookData[3]);
    nextRemove = reinterpret_cast<ObjectHook>(qtHookData[4]);
    qtHookData[3] = reinterpret_cast<quintptr>(&CountAdd);
    qtHookData[4] = reinterpret_cast<quintptr>(&CountRemove);
    return true;
}

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Warnings that the monkey's own hostile input rightly causes: a picked file that is no picture or no language file,
// or a text that no field takes. Every other warning of the app, and any of Qt or QML, is a fault.
const char* const expectedWarnings[] = {
    "In-built texture not found",  // built-in icons that the data does not ship yet
    "The image could not be read", // a language file or a missing file picked as a picture
    "outside of tag",              // a picture picked as a translation file, line by line
    "the name is refused",         // a copy under a name that the name boxes would not offer
    "refusing the scenario name",  // a name with slashes or markup, refused with a message
    // The sample's events name variables and icons that the built-in lists lack, as an author's file may.
    "Could not find variable by the name of",
    "Couldn't find tech icon for",
};

QStringList warnings;
bool printAll = false;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool bad = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (printAll || bad)
        fprintf(stderr, "[%s] %s\n", context.category ? context.category : "", qUtf8Printable(message));
    if (!bad || testenv::IsQtNoise(message))
        return;
    for (const char* fragment : expectedWarnings)
        if (message.contains(QLatin1String(fragment)))
            return;
    warnings << QString::fromUtf8(context.category ? context.category : "") + QStringLiteral(": ") + message;
}

// What a crash prints: kept ready as plain bytes, since a signal handler may not build texts.
char crashNote[16384] = "the monkey had not started\n";

void WriteCrashNote() {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, crashNote, strlen(crashNote));
}

void OnFatalSignal(int signal) {
    WriteCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTimeout(int) {
    static const char note[] = "\nthe action ran for more than two minutes\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, note, sizeof note - 1);
    WriteCrashNote();
    _exit(3);
}

// Texts that authors and attackers type: empty, long, other scripts, paths, numbers at their edges, markup.
const QString texts[] = {
    QString(),
    QStringLiteral("a"),
    QStringLiteral("Grey Winter"),
    QString(300, u'x'),
    QStringLiteral("Ünïcødé 病毒 ウイルス 바이러스 вирус العربية 🦠"),
    QStringLiteral("../x"),
    QStringLiteral("../../../../tmp/escape"),
    QStringLiteral("/etc/passwd"),
    QStringLiteral("a/b\\c:d*e?f"),
    QStringLiteral("0"),
    QStringLiteral("-1"),
    QStringLiteral("3.5"),
    QStringLiteral("1e308"),
    QStringLiteral("-1e308"),
    QStringLiteral("NaN"),
    QStringLiteral("inf"),
    QStringLiteral("2147483648"),
    QStringLiteral("-9223372036854775809"),
    QStringLiteral("0x1F"),
    QStringLiteral("<b>bold</b><img src=\"http://127.0.0.1/x.png\">"),
    QStringLiteral("\"quoted\";=\"tag\""),
    QStringLiteral("%1 %2 {0} {1}"),
    QStringLiteral("__autosave__"),
    QStringLiteral("   spaced   "),
};

const char* const keys[] = {"Escape", "Back",   "Return",    "Enter", "Tab",    "Shift+Tab", "Left", "Right", "Up",
                            "Down",   "Delete", "Backspace", "Space", "PgDown", "Home",      "End",  "Ctrl+A"};

const QSize sizes[] = {{1280, 720}, {1600, 720}, {1024, 768}};

// Operations that lead away from where the monkey is; taken less often so that it goes deeper.
bool LeadsAway(const QString& operation) {
    static const QStringList away = {QStringLiteral("ClickBack"),     QStringLiteral("ClickHome"),
                                     QStringLiteral("ClickMainMenu"), QStringLiteral("ClickClose"),
                                     QStringLiteral("ClickCancel"),   QStringLiteral("ClickExit"),
                                     QStringLiteral("ClickNo"),       QStringLiteral("ClickedClose")};
    return away.contains(operation);
}

// What a tap on the control does: its operation, or for a caption that a mouse area beside it opens, as a chosen
// value's line, the caption itself.
QString OperationOf(QQuickItem* item) {
    const QString operation = item->property("operation").toString();
    if (!operation.isEmpty())
        return operation;
    const QString text = item->property("shownText").toString();
    if (text.isEmpty())
        return {};
    for (QQuickItem* up = item->parentItem(); up && up != item->window()->contentItem(); up = up->parentItem()) {
        if (!up->property("operation").toString().isEmpty())
            return {};
        for (QQuickItem* child : up->childItems())
            if (child->inherits("QQuickMouseArea") && child->isEnabled() && child->isVisible())
                return QStringLiteral("text:") + text;
        if (up->parentItem() && up->parentItem()->childItems().size() > 1)
            break;
    }
    return {};
}

// Window classes that no screen opens here, and why; a long run must reach every other class that has a template.
const std::pair<const char*, const char*> unopened[] = {
    {"BackUpScenarioInfoWindow", "a second backup info class, which nothing opens"},
    {"AccountWindow", "the settings box holds the account, and nothing opens this screen"},
    {"ImportLanguageFileScenarioWindow", "translations come in through the translations lab's rows"},
    {"BetaUnavailableFeatureWindow", "stands in for a screen whose template is missing, and none is"},
    {"NoInternetWindow", "needs a device that reports no network"},
    {"UIScenarioEditor_Comp_DiseaseList_Window", "disease lists are chosen in the disease chooser"},
    {"UIScenarioEditor_Comp_HexType_Window", "the one hex-type value, a technology's, is never shown"},
};

bool Unopened(const QString& name) {
    return std::any_of(std::begin(unopened), std::end(unopened),
                       [&](const auto& entry) { return name == QLatin1String(entry.first); });
}

// The stand-in's account, whose e-mail and password are among the texts the monkey types.
const QString accountEmail = QStringLiteral("author@x.example");
const QString accountPassword = QStringLiteral("s3cret-pw");

struct Options {
    quint32 seed = 1;
    int actions = 600;
    bool trace = false;
    // Before this action, what the top window shows goes to standard output and a picture of it to a file.
    int look = 0;
    // A route walked at the first action, for trying one out.
    QString route;
    // Every route walked in turn, and nothing else: one that ends before its last step, or opens none of the windows
    // it aims at, fails the run.
    bool everyRoute = false;
};

class Monkey {
public:
    Monkey(Options options, bool counting, AccountStandIn& service)
        : options(options), counting(counting), random(options.seed), service(service) {}

    int Run();

private:
    bool Boot();
    /// Quits the app and starts it again; `afresh`, signed out and with the settings of a first start.
    void Reboot(const char* why, bool afresh = false);
    bool Step(int number);
    bool Act(const QString& line);
    QString Choose();
    QString ChooseTap(const std::vector<QQuickItem*>& controls);
    QString TapOn(const std::vector<QQuickItem*>& controls, size_t index);
    QString Towards(const std::vector<QQuickItem*>& controls);
    bool PlanRoute(const QString& name = {});
    QString NextRouteStep();
    int WalkEveryRoute();
    void AwaitService();
    void StockService();
    void StockLibrary();
    static QMap<QString, QByteArray> FolderFiles(const QString& folder);
    double Weight(QQuickItem* item, const QString& key, const QString& place, double here);
    bool Sound(QString* why);
    bool ReturnsToKnownScreen(QString* why);
    bool ToMainMenu();
    void Sample();
    void Note(const QString& line);
    void StartScript(const char* why);
    QString StartFolder() const;
    int Fail(int number, const QString& why);
    QString TopName() const;
    QString Place() const;
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

    Options options;
    bool counting;
    std::mt19937 random;
    AccountStandIn& service;
    std::unique_ptr<Driver> driver;
    Subscription opened;
    QSize size{1280, 720};
    QString sampleImage;
    QString sampleLanguageFile;
    std::deque<QString> recent;
    QFile script; // every action since the app last started, written as it goes so that a crash keeps it
    // Openings of each window class.
    std::map<QString, int> reached;
    // Actions spent at each place (the top window, and the one under it for a box), and where each place's
    // operations led.
    std::map<QString, int> visits;
    std::map<QString, std::set<QString>> operationsAt;
    // An operation may lead to several places, as a lab's card switches the lab on before it opens the lab.
    std::map<std::pair<QString, QString>, std::set<QString>> ledTo;
    std::pair<QString, QString> pendingTap;
    QString lastTop;
    int sameTop = 0;
    int reboots = 0;
    int outOfReach = 0;
    // The steps of the route being walked, and how many routes were walked to their end or cut short.
    std::deque<QString> route;
    QString routeName;
    QString routeEndedBefore;
    bool routeDismissed = false;
    std::map<QString, std::pair<int, int>> routeCounts;
    // Controls tapped anywhere, by operation and label, and window classes that no route or tap has reached yet.
    std::set<QString> tappedAnywhere;
    QStringList unreached;
    QStringList typed;
    QMap<QString, QByteArray> sampleFiles;
    // The samples' files as first saved, by folder name.
    QMap<QString, QMap<QString, QByteArray>> pristine;
    std::set<QString> escapeIgnored;
    // Live objects and resident memory each time the main menu stood alone since the last reboot, new place or
    // longest library.
    std::vector<std::pair<long, long>> atMenu;
    qsizetype longestLibrary = 0;
    std::size_t mostLooks = 0;
};

// The authored events, and one more whose world conditions fill all but the last block an event may have, so that
// adding a condition to it meets the limit.
QString SampleEvents() {
    QString crowded = QStringLiteral(
        "<GameEvent Tutorial=\"false\" Debug=\"false\" RecentEventCounter=\"0\" ResetRecentEventCounter=\"true\" "
        "Name=\"Crowded\" Editable=\"EDITABLE\" Scenarios=\"ALL\" Limit=\"1\"><DiseaseCondition><Conditions>");
    for (int i = 0; i < BlockPanel::defaultBlockLimit - 1; ++i)
        crowded += QStringLiteral("<Cond Target=\"DISEASE\" Field=\"dnaPoints\" Comp=\"GREATER_THAN\" MapOp=\"SELF\" "
                                  "SumOp=\"SELF\" Val=\"1\" />");
    crowded += QStringLiteral("</Conditions></DiseaseCondition></GameEvent></GameEvents>");
    return QString::fromUtf8(authoredEventsXml).replace(QStringLiteral("</GameEvents>"), crowded);
}

QString Monkey::TopName() const {
    Window* top = driver ? driver->stage.Top() : nullptr;
    return top ? top->ClassName() : QStringLiteral("none");
}

QString Monkey::Place() const {
    // A box is told apart by the screen it stands on: a question on the editor's home leads elsewhere than one on
    // a list.
    const auto windows = driver->stage.Manager().GetCurrentWindows();
    QString place = TopName();
    if (windows.size() >= 2)
        place += u'@' + windows[windows.size() - 2]->ClassName();
    return place;
}

namespace {
void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            CopyTree(entry.filePath(), to + u'/' + entry.fileName());
        else
            QFile::copy(entry.filePath(), to + u'/' + entry.fileName());
    }
}
} // namespace

QString Monkey::StartFolder() const {
    return QFileInfo(QStringLiteral("monkey-") + QString::number(options.seed) + QStringLiteral("-start"))
        .absoluteFilePath();
}

// Begins the replay script over a copy of the data folder as it is now, with the app at its first screen.
void Monkey::StartScript(const char* why) {
    script.close();
    script.setFileName(QStringLiteral("monkey-") + QString::number(options.seed) + QStringLiteral(".drive"));
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return;
    const QString start = StartFolder();
    QDir(start).removeRecursively();
    CopyTree(files::DataDir(), start + QStringLiteral("/quillmere"));
    script.write("# The actions of monkey seed " + QByteArray::number(options.seed) + " since " + why +
                 ". Replay them over a copy of its data folder:\n#   cp -r " + start.toUtf8() +
                 " /tmp/replay && XDG_DATA_HOME=/tmp/replay build/bin/drive < " +
                 QFileInfo(script).absoluteFilePath().toUtf8() +
                 "\n# The monkey's account actions went to its own stand-in of the service.\n");
    script.write("size " + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + '\n');
}

bool Monkey::Boot() {
    driver = std::make_unique<Driver>(size);
    // Some windows close by themselves before the app settles: each opening counts.
    opened = driver->stage.Manager().OnWindowOpen.Add([this](Window* window) {
        ++reached[window->ClassName()];
        unreached.removeOne(window->ClassName());
    });
    if (!driver->Boot())
        return false;
    // The library holds a scenario with every lab on and a few events, for the labs' deeper windows; the monkey may
    // delete it, and a reboot brings it back.
    const QString sample = QStringLiteral("GreyWinter");
    if (!CustomScenario::DoesScenarioExist(sample)) {
        GalleryScenario();
        if (const auto scenario = Quillmere::instance->CurrentScenario()) {
            if (scenario->eventsLab)
                scenario->eventsLab->Import(SampleEvents());
            scenario->SetFilename(sample, false);
            User::me().SaveScenario(scenario);
        }
        Quillmere::instance->FinishEditing();
    }
    // A second one whose disease has active abilities, for the technology page's ability picker.
    const QString vampire = QStringLiteral("NightThirst");
    if (!CustomScenario::DoesScenarioExist(vampire)) {
        GalleryScenario();
        if (const auto scenario = Quillmere::instance->CurrentScenario()) {
            scenario->scenarioData->diseaseType->SetValue(QStringLiteral("VAMPIRE"));
            scenario->SetFilename(vampire, false);
            User::me().SaveScenario(scenario);
        }
        Quillmere::instance->FinishEditing();
    }
    for (const QString& name : {sample, vampire})
        if (!pristine.contains(name))
            pristine[name] = FolderFiles(CustomScenario::GetScenarioLocalStoragePath() + u'/' + name);
    sampleFiles = pristine.value(sample);
    StockService();
    StartScript(reboots ? "the app started again" : "the app started");
    return true;
}

QMap<QString, QByteArray> Monkey::FolderFiles(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (const QString& file : files::FileNames(folder))
        contents[file] = files::Read(folder + u'/' + file).value_or(QByteArray());
    return contents;
}

// Puts the samples back as they were made, at the main menu before a route that leads into them: the monkey edits,
// renames and deletes them, and a route finds its way by their events and titles.
void Monkey::StockLibrary() {
    bool changed = false;
    for (auto it = pristine.begin(); it != pristine.end(); ++it) {
        const QString folder = CustomScenario::GetScenarioLocalStoragePath() + u'/' + it.key();
        if (FolderFiles(folder) == it.value())
            continue;
        files::RemoveTree(folder);
        QDir().mkpath(folder);
        for (auto file = it.value().begin(); file != it.value().end(); ++file)
            files::WriteDurably(folder + u'/' + file.key(), file.value());
        changed = true;
    }
    if (changed) {
        User::me().LoadLocalScenarios();
        StartScript("the monkey put its samples back, at the main menu");
    }
}

// The account, with a published scenario and a backup made from the sample for the info, manage and download
// windows. The monkey may remove them, or the whole account; the next route puts them back, and the app sees them
// once it signs in again.
void Monkey::StockService() {
    if (!service.accounts.contains(accountEmail))
        service.AddAccount(accountEmail, QStringLiteral("author"), accountPassword);
    const auto owner = service.accounts.value(accountEmail).uid;
    for (const auto& [title, visibility] : {std::pair{"Shared Winter", 0}, std::pair{"Kept Winter", 2}}) {
        const bool there = std::any_of(service.scenarios.begin(), service.scenarios.end(), [&](const auto& held) {
            return held.owner == owner && held.meta.value("title").toString() == QLatin1String(title);
        });
        if (!there)
            service.AddScenario(
                accountEmail,
                {{"title", title}, {"filename", QString::fromLatin1(title).remove(u' ')}, {"visibility", visibility}},
                sampleFiles);
    }
}

void Monkey::Reboot(const char* why, bool afresh) {
    Note(QStringLiteral("# reboot: ") + QString::fromUtf8(why));
    ++reboots;
    atMenu.clear();
    mostLooks = 0;
    route.clear();
    driver->root.OnQuit();
    User::Shutdown();
    opened.Reset();
    driver.reset();
    if (afresh) {
        SessionKeeper::Set(std::make_unique<accounttest::MemoryKeeper>());
        files::RemoveTree(files::DataDir() + QStringLiteral("/settings.ini"));
    }
    Settings::Reload();
    if (!Boot())
        warnings << QStringLiteral("the app did not finish starting again");
}

void Monkey::Note(const QString& line) {
    if (options.trace)
        fprintf(stderr, "%s\n", qUtf8Printable(line));
    if (script.isOpen())
        script.write(line.toUtf8() + '\n');
    recent.push_back(line);
    while (recent.size() > 20)
        recent.pop_front();
}

// Lets the stand-in's replies arrive while the app waits on the service, so that what follows an answer happens
// at the same action whatever the machine's speed; a request the service never answers gives up after a while.
void Monkey::AwaitService() {
    auto waiting = [this] {
        if (User::Exists() && User::me().HasRootWork())
            return true;
        for (Window* window : driver->stage.Manager().GetCurrentWindows()) {
            if (window->inherits("AccountProgressWindow"))
                return true;
            // A mail request or an erasure hides its buttons until the answer is in.
            if (window->inherits("MailRequestWindow") || window->inherits("DeleteAccountWindow")) {
                const auto buttons = window->property("buttonsGrp").value<QQuickItem*>();
                if (buttons && !buttons->isVisible())
                    return true;
            }
        }
        return false;
    };
    QElapsedTimer timer;
    timer.start();
    const qsizetype before = service.requests.size();
    while (timer.elapsed() < 10000 && (waiting() || driver->stage.Manager().Busy())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        driver->stage.Settle(20);
    }
    if (service.requests.size() != before)
        driver->stage.Settle();
}

bool Monkey::Act(const QString& line) {
    Note(line);
    QString listing;
    QTextStream out(&listing);
    const bool ran = driver->Run(line, out);
    AwaitService();
    if (!ran) {
        // A control that its page clips with no way to scroll to it is counted for the report, not failed.
        if (driver->error.endsWith(QStringLiteral("where no scrolling brings it"))) {
            ++outOfReach;
            return true;
        }
        warnings << driver->error;
        return false;
    }
    return true;
}

// What tells a control apart from others of its operation, as the rows of a list: its own text or the first text
// inside it.
QString Label(QQuickItem* item) {
    std::deque<QQuickItem*> queue{item};
    for (int looked = 0; !queue.empty() && looked < 24; ++looked) {
        QQuickItem* next = queue.front();
        queue.pop_front();
        const QString text = next->property("shownText").toString();
        if (!text.isEmpty())
            return text;
        for (QQuickItem* child : next->childItems())
            queue.push_back(child);
    }
    return {};
}

bool InsideButton(QQuickItem* item) {
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (!up->property("operation").toString().isEmpty())
            return true;
    return false;
}

// Each control as its operation, its label and the caption of the row it stands in: the last text before it that
// is no button's, as a property's title is for its Change button.
std::vector<QString> TapKeys(const std::vector<QQuickItem*>& controls) {
    std::vector<QString> keys;
    QString caption;
    for (QQuickItem* item : controls) {
        const QString operation = OperationOf(item);
        if (operation.isEmpty() && !InsideButton(item))
            caption = item->property("shownText").toString();
        keys.push_back(operation + u'|' + Label(item) + u'|' + caption);
    }
    return keys;
}

double Monkey::Weight(QQuickItem* item, const QString& key, const QString& place, double here) {
    if (Stage::IsField(item))
        return 1;
    const QString operation = OperationOf(item);
    if (operation.isEmpty() || !item->isEnabled())
        return 0;
    // Towards what it has not seen: an operation not tried here yet, or one that led to a place less visited than
    // this one.
    const bool away = LeadsAway(operation);
    double weight = away ? 3 : 12;
    if (const auto led = ledTo.find({place, operation}); led != ledTo.end()) {
        int least = visits[*led->second.begin()];
        for (const QString& to : led->second)
            least = std::min(least, visits[to]);
        weight = std::clamp(here / (least + 1), 0.25, 20.0);
    }
    // A control never tapped anywhere counts more, and more still when its operation echoes the name of a window
    // class not reached yet, as ClickDeleteAccount does DeleteAccountWindow.
    if (!away && !tappedAnywhere.contains(key)) {
        weight *= 2;
        const QString stem = operation.startsWith(QStringLiteral("Click")) ? operation.mid(5) : operation;
        if (stem.size() >= 4 && std::any_of(unreached.begin(), unreached.end(), [&](const QString& name) {
                return name.contains(stem, Qt::CaseInsensitive);
            }))
            weight *= 3;
    }
    return weight;
}

QString Monkey::ChooseTap(const std::vector<QQuickItem*>& controls) {
    const QString place = Place();
    const double here = visits[place] + 1;
    std::vector<double> weights;
    double total = 0;
    const std::vector<QString> keys = TapKeys(controls);
    for (size_t i = 0; i < controls.size(); ++i) {
        weights.push_back(Weight(controls[i], keys[i], place, here));
        total += weights.back();
    }
    if (total == 0)
        return {};
    double pick = std::uniform_real_distribution<double>(0, total)(random);
    for (size_t i = 0; i < controls.size(); ++i) {
        pick -= weights[i];
        if (weights[i] > 0 && pick <= 0) {
            tappedAnywhere.insert(keys[i]);
            return TapOn(controls, i);
        }
    }
    return {};
}

QString Monkey::TapOn(const std::vector<QQuickItem*>& controls, size_t index) {
    const QString operation = OperationOf(controls[index]);
    if (!operation.isEmpty())
        pendingTap = {Place(), operation};
    return QStringLiteral("tap #") + QString::number(index);
}

// Picks a route that leads towards window classes not reached yet, the more of them the likelier; once every class
// is reached, any route, so that the deep windows keep being visited. The walk starts at the main menu.
bool Monkey::PlanRoute(const QString& name) {
    std::vector<const MonkeyRoute*> candidates;
    std::vector<double> weights;
    for (const MonkeyRoute& candidate : MonkeyRoutes()) {
        double weight = 0;
        if (!name.isEmpty())
            weight = name == QLatin1String(candidate.name) ? 1 : 0;
        else {
            for (const char* aim : candidate.aims)
                if (unreached.contains(QLatin1String(aim)))
                    weight += 1;
        }
        if (weight > 0) {
            candidates.push_back(&candidate);
            weights.push_back(weight);
        }
    }
    if (candidates.empty() && name.isEmpty())
        for (const MonkeyRoute& candidate : MonkeyRoutes()) {
            candidates.push_back(&candidate);
            weights.push_back(1);
        }
    if (candidates.empty())
        return false;
    const MonkeyRoute& chosen = *candidates[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
    routeName = QString::fromLatin1(chosen.name);
    route.assign({QStringLiteral("# route ") + routeName});
    for (const char* step : chosen.steps)
        route.push_back(QString::fromUtf8(step)
                            .replace(QStringLiteral("{email}"), accountEmail)
                            .replace(QStringLiteral("{password}"), accountPassword)
                            .replace(QStringLiteral("{keyword}"), LogInWindow::DEFAULT_DEVELOPER_KEYWORD)
                            .replace(QStringLiteral("{image}"), sampleImage));
    return true;
}

// The route's next command, once what it needs is there: its first step goes home, a tap needs its control shown
// and typing a focused field. Otherwise the walk ends where it stands and an empty text says so.
QString Monkey::NextRouteStep() {
    const QString step = route.front();
    route.pop_front();
    if (step.startsWith(u'#')) {
        if (!ToMainMenu() && warnings.isEmpty())
            warnings << QStringLiteral("the main menu cannot be reached");
        StockService();
        if (std::any_of(route.begin(), route.end(), [](const QString& later) {
                return later.contains(QStringLiteral("GreyWinter")) || later.contains(QStringLiteral("NightThirst"));
            }))
            StockLibrary();
        // The routes find controls by their English texts, where they have no operation of their own.
        if (CLocalisationManager::ActiveLanguage() != u"English")
            for (const char* back : {"tap ClickClose", "tap English", "tap ClickChangeLanguage", "tap ClickSettings"})
                route.push_front(QString::fromLatin1(back));
        return step;
    }
    const bool optional = step.startsWith(u'?');
    QString command = optional ? step.mid(1) : step;
    // An operation taps the first control of it that takes input; "tap Text*" the first control whose text starts
    // so, as a category that shows its count; "tap Operation in Caption" the one in the row of that caption.
    if (command.startsWith(QStringLiteral("tap "))) {
        const QString target = command.mid(4);
        const QString operation = target.section(QStringLiteral(" in "), 0, 0);
        const QString caption = target.section(QStringLiteral(" in "), 1);
        const auto controls = driver->stage.Controls();
        const std::vector<QString> keys = TapKeys(controls);
        for (size_t i = 0; i < controls.size(); ++i) {
            QQuickItem* item = controls[i];
            const bool fits = target.endsWith(u'*')
                                  ? item->property("shownText").toString().startsWith(target.chopped(1))
                                  : item->isEnabled() && OperationOf(item) == operation &&
                                        (caption.isEmpty() || keys[i].section(u'|', 2) == caption);
            if (fits) {
                command = QStringLiteral("tap #") + QString::number(i);
                break;
            }
        }
    }
    bool ready = true;
    if (command.startsWith(QStringLiteral("tap ")) && !command.startsWith(QStringLiteral("tap #")))
        ready = driver->stage.Find(command.mid(4)) != nullptr;
    else if (command.startsWith(QStringLiteral("type "))) {
        QQuickItem* focused = driver->stage.Surface().activeFocusItem();
        ready = focused && focused->metaObject()->indexOfProperty("text") >= 0;
    }
    // A box that came up meanwhile, as the offer to rate the app, is answered No once and the step tried again.
    if (!ready && !routeDismissed && driver->stage.Manager().GetCurrentWindows().size() >= 2)
        for (const char* way : {"ClickNo", "ClickClose"})
            if (driver->stage.Find(QString::fromLatin1(way))) {
                routeDismissed = true;
                route.push_front(step);
                return QStringLiteral("tap ") + QString::fromLatin1(way);
            }
    routeDismissed = false;
    if (!ready && optional) {
        while (!route.empty() && route.front().startsWith(u'?'))
            route.pop_front();
        if (!route.empty())
            return NextRouteStep();
        ++routeCounts[routeName].first;
        return {};
    }
    if (!ready) {
        routeEndedBefore = step;
        Note(QStringLiteral("# the route ends before: ") + step);
        if (options.trace) {
            QTextStream out(stderr);
            driver->Run(QStringLiteral("list"), out);
        }
        ++routeCounts[routeName].second;
        route.clear();
        return {};
    }
    if (route.empty())
        ++routeCounts[routeName].first;
    return command;
}

int Monkey::WalkEveryRoute() {
    QStringList broken;
    int number = 0;
    QString why;
    for (const MonkeyRoute& walked : MonkeyRoutes()) {
        const QString name = QString::fromLatin1(walked.name);
        // Each as from a first start: a route that signs in, or changes a setting, changes the next one's way.
        Reboot("each route from a fresh start", true);
        const std::map<QString, int> before = reached;
        PlanRoute(name);
        routeEndedBefore.clear();
        while (!route.empty()) {
            alarm(120);
            ++number;
            driver->stage.Shot();
            const QString step = NextRouteStep();
            if (step.isEmpty())
                break;
            if (!Act(step) || !warnings.isEmpty() || !Sound(&why))
                return Fail(number, warnings.value(0, why));
        }
        if (!warnings.isEmpty())
            return Fail(number, warnings.value(0));
        const bool opened = std::any_of(walked.aims.begin(), walked.aims.end(), [&](const char* aim) {
            const auto earlier = before.find(QString::fromLatin1(aim));
            return reached[QString::fromLatin1(aim)] > (earlier == before.end() ? 0 : earlier->second);
        });
        if (!routeEndedBefore.isEmpty())
            broken << name + QStringLiteral(" ends before: ") + routeEndedBefore;
        else if (!opened)
            broken << name + QStringLiteral(" opens none of its windows");
    }
    alarm(0);
    QTextStream out(stdout);
    for (const QString& line : broken)
        out << "FAULT: the route " << line << "\n";
    out << MonkeyRoutes().size() - size_t(broken.size()) << " of " << MonkeyRoutes().size()
        << " routes walked to their end\n";
    script.remove();
    QDir(StartFolder()).removeRecursively();
    return broken.isEmpty() ? 0 : 1;
}

// The first step of the shortest known way to a place that still has operations to try or, failing that, to a
// place that the monkey has seen less than this one.
QString Monkey::Towards(const std::vector<QQuickItem*>& controls) {
    auto untried = [this](const QString& place) {
        for (const QString& operation : operationsAt[place])
            if (!ledTo.contains({place, operation}))
                return true;
        return false;
    };
    const QString start = Place();
    if (untried(start))
        return {};
    std::map<QString, std::vector<std::pair<QString, QString>>> edges;
    for (const auto& [from, places] : ledTo)
        for (const QString& to : places)
            if (from.first != to)
                edges[from.first].push_back({from.second, to});
    std::map<QString, std::pair<QString, int>> firstStep{{start, {QString(), 0}}};
    std::deque<QString> queue{start};
    QString rare;
    double rarest = visits[start];
    while (!queue.empty()) {
        const QString place = queue.front();
        queue.pop_front();
        const auto [step, distance] = firstStep[place];
        if (place != start && untried(place)) {
            rare = place;
            break;
        }
        if (place != start && visits[place] + 4.0 * distance < rarest) {
            rare = place;
            rarest = visits[place] + 4.0 * distance;
        }
        for (const auto& [operation, to] : edges[place])
            if (!firstStep.contains(to)) {
                firstStep[to] = {place == start ? operation : step, distance + 1};
                queue.push_back(to);
            }
    }
    if (rare.isEmpty())
        return {};
    const QString& operation = firstStep[rare].first;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->isEnabled() && OperationOf(controls[i]) == operation)
            return TapOn(controls, i);
    return {};
}

QString Monkey::Choose() {
    // Lists make their rows and layouts settle when a frame is drawn, which the test clock does not wait for.
    driver->stage.Shot();
    if (!route.empty()) {
        const QString step = NextRouteStep();
        if (!step.isEmpty())
            return step;
    }
    const auto controls = driver->stage.Controls();
    const QSize shown = driver->stage.Surface().size();
    auto point = [&]() -> QString {
        return QString::number(Below(size_t(shown.width()))) + u',' + QString::number(Below(size_t(shown.height())));
    };
    // A drag starts and ends inside the window, on controls in view.
    std::vector<size_t> inView;
    for (size_t i = 0; i < controls.size(); ++i)
        // Pixels run from 0 to one less than the size: a centre on the far edge lies outside.
        if (QRect(QPoint(), shown).contains(controls[i]->mapToScene(controls[i]->boundingRect().center()).toPoint()))
            inView.push_back(i);
    auto anyControl = [&]() -> QString { return QStringLiteral("#") + QString::number(inView[Below(inView.size())]); };
    QQuickItem* focused = driver->stage.Surface().activeFocusItem();
    const bool typing = focused && focused->metaObject()->indexOfProperty("text") >= 0 &&
                        focused->metaObject()->indexOfProperty("cursorPosition") >= 0;
    auto& seen = operationsAt[Place()];
    for (QQuickItem* item : controls)
        if (const QString operation = OperationOf(item); item->isEnabled() && !operation.isEmpty())
            seen.insert(operation);
    const double roll = std::uniform_real_distribution<double>(0, 1)(random);
    if (Chance(0.45)) {
        const QString step = Towards(controls);
        if (!step.isEmpty())
            return step;
    }
    if (typing && roll < 0.35) {
        // The account's own texts now and then, so that signing in and registering get past their checks.
        if (Chance(0.25))
            return QStringLiteral("type ") + typed[Below(size_t(typed.size()))];
        return QStringLiteral("type ") + texts[Below(std::size(texts))];
    }
    if (roll < 0.62 && !controls.empty()) {
        // A picker asks the host for a file: sometimes one is ready for it, a good one or a bad one.
        if (Chance(0.15) && driver->host.picks.empty()) {
            const QString files[] = {sampleImage, sampleLanguageFile, QStringLiteral("/nonexistent/x.png"),
                                     QStringLiteral("../x")};
            return QStringLiteral("pick ") + files[Below(std::size(files))];
        }
        const QString tap = ChooseTap(controls);
        if (!tap.isEmpty())
            return tap;
    }
    if (roll < 0.67)
        return QStringLiteral("tap ") + point();
    if (roll < 0.75) {
        if (inView.size() >= 2 && Chance(0.6))
            return QStringLiteral("drag ") + anyControl() + QStringLiteral(" -> ") + anyControl();
        return QStringLiteral("drag ") + point() + QStringLiteral(" -> ") + point();
    }
    if (roll < 0.93) {
        // Escape and Back leave the screen: fewer of them, so that the monkey stays to look around.
        const size_t key = Below(std::size(keys));
        if (key < 2 && Chance(0.6))
            return QStringLiteral("key ") + QString::fromLatin1(keys[2 + Below(std::size(keys) - 2)]);
        return QStringLiteral("key ") + QString::fromLatin1(keys[key]);
    }
    if (roll < 0.995) {
        // Now and then long enough for the timed autosave.
        if (Chance(0.02))
            return QStringLiteral("wait 121");
        return QStringLiteral("wait ") + QString::number(1 + Below(4));
    }
    const QSize next = sizes[Below(std::size(sizes))];
    return QStringLiteral("size ") + QString::number(next.width()) + u'x' + QString::number(next.height());
}

bool Monkey::Sound(QString* why) {
    auto& stack = driver->stage.Manager();
    const auto windows = stack.GetCurrentWindows();
    if (windows.empty()) {
        *why = QStringLiteral("no window is open");
        return false;
    }
    std::set<Window*> distinct(windows.begin(), windows.end());
    if (distinct.size() != windows.size()) {
        *why = QStringLiteral("the stack holds a window twice");
        return false;
    }
    Window* top = windows.back();
    if (!top->isEnabled()) {
        *why = QStringLiteral("the top window ") + top->ClassName() + QStringLiteral(" takes no input");
        return false;
    }
    for (Window* window : windows)
        if (window != top && window->isEnabled()) {
            *why = QStringLiteral("the covered window ") + window->ClassName() + QStringLiteral(" takes input");
            return false;
        }
    return true;
}

// Escape, with Yes for a question that Escape does not leave (a question asked again, or the offer to recover the
// autosave, which Escape keeps), leads back to the editor's home or the main menu.
bool Monkey::ReturnsToKnownScreen(QString* why) {
    QStringList path;
    for (int press = 0; press < 16; ++press) {
        const QString top = TopName();
        path << top;
        if (top == u"MainMenuWindow" || top == u"UIScenarioEditor_Home_Window")
            return true;
        const bool askedAgain = press > 0 && path[press - 1] == top && driver->stage.Find(QStringLiteral("ClickYes"));
        const QString line = askedAgain ? QStringLiteral("tap ClickYes") : QStringLiteral("key Escape");
        if (!Act(line))
            return false;
        if (top == TopName() && line == u"key Escape" && !driver->stage.Find(QStringLiteral("ClickYes"))) {
            // Escape did nothing here: the window has no way back but its own buttons.
            escapeIgnored.insert(top);
            for (const char* way : {"ClickBack", "ClickClose", "ClickedClose", "ClickOK", "ClickOk", "ClickCancel"})
                if (driver->stage.Find(QString::fromLatin1(way))) {
                    if (!Act(QStringLiteral("tap ") + QString::fromLatin1(way)))
                        return false;
                    break;
                }
        }
    }
    *why = QStringLiteral("Escape does not lead back to a known screen: ") + path.join(QStringLiteral(" > "));
    return false;
}

bool Monkey::ToMainMenu() {
    QString why;
    for (int step = 0; step < 8 && TopName() != u"MainMenuWindow"; ++step) {
        if (!ReturnsToKnownScreen(&why))
            return false;
        if (TopName() == u"UIScenarioEditor_Home_Window") {
            if (!Act(QStringLiteral("tap ClickBack")))
                return false;
            if (TopName() == u"AlertWindow" && !Act(QStringLiteral("tap ClickYes")))
                return false;
        }
    }
    return TopName() == u"MainMenuWindow";
}

void Monkey::Sample() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // A library longer than ever before fills more pooled rows, as a new place does, and so does any list longer
    // than before, whose rows are given their looks when first shown.
    const qsizetype library = User::me().scenarios.size();
    const std::size_t looks =
        UIScenarioEditor_CacheManager::instance ? UIScenarioEditor_CacheManager::instance->MadeLooks() : 0;
    if (library > longestLibrary || looks > mostLooks) {
        longestLibrary = std::max(library, longestLibrary);
        mostLooks = std::max(looks, mostLooks);
        atMenu.clear();
    }
    atMenu.emplace_back(liveObjects.load(), ResidentKiB());
}

int Monkey::Fail(int number, const QString& why) {
    QTextStream err(stderr);
    err << "\nFAULT at action " << number << " of seed " << options.seed << " on " << TopName() << ":\n  " << why
        << "\n";
    for (const QString& warning : warnings)
        if (warning != why)
            err << "  " << warning << "\n";
    err << "The last actions:\n";
    for (const QString& line : recent)
        err << "  " << line << "\n";
    err << "Every action since the app last started: " << QFileInfo(script).absoluteFilePath() << "\n";
    return 1;
}

bool Monkey::Step(int number) {
    if (number == options.look) {
        QTextStream out(stdout);
        driver->Run(QStringLiteral("list"), out);
        const QString shot = QStringLiteral("monkey-") + QString::number(number) + QStringLiteral(".png");
        driver->Run(QStringLiteral("shot ") + shot, out);
        out << "wrote " << shot << "\n";
    }
    if (number == 1 && !options.route.isEmpty()) {
        if (!PlanRoute(options.route))
            warnings << QStringLiteral("there is no route ") + options.route;
    } else if (route.empty()) {
        const bool aimed = std::any_of(MonkeyRoutes().begin(), MonkeyRoutes().end(), [this](const MonkeyRoute& r) {
            return std::any_of(r.aims.begin(), r.aims.end(),
                               [this](const char* aim) { return unreached.contains(QLatin1String(aim)); });
        });
        if (Chance(aimed ? 1.0 / 60 : 1.0 / 400))
            PlanRoute();
    }
    const QString line = Choose();
    // The note a crash prints is built before the action that may crash.
    QByteArray note = "\nCRASH at action " + QByteArray::number(number) + " of seed " +
                      QByteArray::number(options.seed) + " on " + TopName().toUtf8() + "; the last actions:\n";
    for (const QString& earlier : recent)
        note += "  " + earlier.toUtf8() + '\n';
    note += "  " + line.toUtf8() + '\n';
    note += "Every action since the app last started: " + QFileInfo(script).absoluteFilePath().toUtf8() + '\n';
    qstrncpy(crashNote, note.right(sizeof crashNote - 1).constData(), sizeof crashNote);
    if (line.startsWith(QStringLiteral("size ")))
        size = QSize(line.mid(5).section(u'x', 0, 0).toInt(), line.section(u'x', 1).toInt());
    return Act(line);
}

int Monkey::Run() {
    const QString samples = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/samples");
    QDir().mkpath(samples);
    sampleImage = samples + QStringLiteral("/picture.png");
    QImage picture(96, 64, QImage::Format_ARGB32);
    picture.fill(QColor(200, 120, 40));
    picture.save(sampleImage);
    sampleLanguageFile = samples + QStringLiteral("/de.txt");
    QFile language(sampleLanguageFile);
    if (language.open(QIODevice::WriteOnly))
        language.write("\"scen_title\" = \"Grauer Winter\";\n");
    language.close();

    for (const QString& name : GalleryWindows())
        if (!Unopened(name))
            unreached << name;
    typed = {accountEmail, accountPassword, QStringLiteral("author"), QStringLiteral("newcomer@x.example"),
             LogInWindow::DEFAULT_DEVELOPER_KEYWORD};
    if (!Boot())
        return Fail(0, QStringLiteral("the app did not finish starting"));
    if (options.everyRoute)
        return WalkEveryRoute();
    QString why;
    for (int number = 1; number <= options.actions; ++number) {
        alarm(120);
        bool ok = Step(number);
        if (ok && !warnings.isEmpty())
            ok = false;
        if (ok && !Sound(&why)) {
            warnings << why;
            ok = false;
        }
        const QString top = TopName();
        const QString place = Place();
        if (!visits.contains(place))
            atMenu.clear();
        ++visits[place];
        if (!pendingTap.first.isEmpty())
            ledTo[pendingTap].insert(place);
        pendingTap = {};
        sameTop = top == lastTop ? sameTop + 1 : 0;
        lastTop = top;
        // Every so often, and when the monkey has stayed long on one window, check the way back.
        if (ok && route.empty() && (number % 250 == 0 || sameTop > 80)) {
            ok = ReturnsToKnownScreen(&why);
            if (!ok)
                warnings << why;
            sameTop = 0;
        }
        // No reboot in the second half, which the memory check looks at.
        if (ok && number < options.actions / 2 && Chance(0.002))
            Reboot("now and then, as a person quits and starts again");
        if (ok && !warnings.isEmpty())
            ok = false;
        if (!ok)
            return Fail(number, warnings.value(0));
        if (driver->stage.Manager().GetCurrentWindows().size() == 1 && TopName() == u"MainMenuWindow")
            Sample();
        // A route tried on its own ends the run where it ends, showing what is there.
        if (!options.route.isEmpty() && route.empty()) {
            QTextStream out(stdout);
            driver->Run(QStringLiteral("list"), out);
            break;
        }
    }
    alarm(120);
    if (!ToMainMenu() || !warnings.isEmpty())
        return Fail(options.actions, warnings.value(0, QStringLiteral("the main menu cannot be reached")));
    Sample();
    alarm(0);

    QTextStream out(stdout);
    // Every window class that has a template, less those that no screen opens.
    QStringList all;
    for (const QString& name : GalleryWindows())
        if (!Unopened(name))
            all << name;
    out << options.actions << " actions of seed " << options.seed << ", " << reboots << " reboots, " << outOfReach
        << " taps on controls out of reach; reached " << all.size() - unreached.size() << " of " << all.size()
        << " window classes\n";
    std::map<QString, int> onTop;
    for (const auto& [place, count] : visits)
        onTop[place.section(u'@', 0, 0)] += count;
    for (const auto& [name, count] : reached)
        out << "  " << name << ": opened " << count << ", on top for " << onTop[name] << " actions\n";
    out << "not reached: " << (unreached.isEmpty() ? QStringLiteral("none") : unreached.join(u' ')) << "\n";
    out << "not counted, as no screen opens them:";
    for (const auto& [name, why] : unopened)
        out << " " << name << " (" << why << ")";
    out << "\nEscape did nothing on:";
    for (const QString& name : escapeIgnored)
        out << " " << name;
    out << "\nroutes walked to their end, and cut short:";
    for (const auto& [name, counts] : routeCounts)
        out << " " << name << " " << counts.first << "/" << counts.second;
    out << "\n";

    bool fine = true;
    if (options.actions >= 10000 && !unreached.isEmpty()) {
        out << "SHORT: a long run must reach every window class that a screen opens\n";
        fine = false;
    }
    // Pools and caches grow when a screen or a longer list is first shown, so only the samples taken since the
    // monkey last found a new place judge the growth: the end may exceed the first of them by a small margin.
    const auto [firstObjects, firstKiB] = atMenu.front();
    const auto [lastObjects, lastKiB] = atMenu.back();
    out << "live objects at the main menu: " << atMenu.size() << " visits since the last new place or longer list, "
        << firstObjects << " at the first, " << lastObjects << " at the end; resident memory " << firstKiB
        << " KiB, then " << lastKiB << " KiB\n";
    if (counting && lastObjects > firstObjects + firstObjects / 10 + 300) {
        out << "FAULT: the live objects grew by " << lastObjects - firstObjects << "\n";
        fine = false;
    }
    if (!counting && lastKiB > firstKiB + firstKiB / 5) {
        out << "FAULT: the resident memory grew by " << lastKiB - firstKiB << " KiB\n";
        fine = false;
    }
    out << (fine ? "1 passed, 0 failed\n" : "0 passed, 1 failed\n");
    if (fine) {
        script.remove();
        QDir(StartFolder()).removeRecursively();
    } else
        out << "every action since the app last started: " << QFileInfo(script).absoluteFilePath() << "\n";
    return fine ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        if (argument == "--seed" && i + 1 < argc)
            options.seed = QByteArray(argv[++i]).toUInt();
        else if (argument == "--actions" && i + 1 < argc)
            options.actions = std::max(1, QByteArray(argv[++i]).toInt());
        else if (argument == "--look" && i + 1 < argc)
            options.look = QByteArray(argv[++i]).toInt();
        else if (argument == "--trace")
            options.trace = true;
        else if (argument == "--route" && i + 1 < argc)
            options.route = QString::fromUtf8(argv[++i]);
        else if (argument == "--every-route")
            options.everyRoute = true;
        else {
            fprintf(stderr, "monkey [--seed N] [--actions N] [--trace] [--look N] [--route NAME | --every-route]\n");
            return 2;
        }
    }
    const bool counting = CountObjects();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // Everything the run writes stays in a data folder of its own.
    testenv::ScratchFolders();
    printAll = qEnvironmentVariableIsSet("QUILLMERE_TEST_VERBOSE");
    qInstallMessageHandler(Handler);
#ifdef QM_SANITIZED
    __sanitizer_set_death_callback(WriteCrashNote);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, OnFatalSignal);
    std::signal(SIGALRM, OnTimeout);
    QApplication app(argc, argv);
    const UrlCatcher pages;
    if (!counting)
        fprintf(stderr, "This Qt does not count objects: the memory check compares resident memory only\n");
    // The account service is the stand-in, in this process; the keyring lives in memory across reboots.
    AccountStandIn service;
    QString error;
    if (!service.Start(&error)) {
        fprintf(stderr, "The account service stand-in did not start: %s\n", qUtf8Printable(error));
        return 2;
    }
    qputenv("QUILLMERE_SERVICE_URL", service.BaseUrl().toUtf8());
    qputenv("QUILLMERE_SERVICE_CA", service.CertificateFile().toUtf8());
    AccountService::Reset();
    SessionKeeper::Set(std::make_unique<accounttest::MemoryKeeper>());
    return Monkey(options, counting, service).Run();
}
