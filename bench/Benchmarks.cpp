// The app's timings: start to main menu, the whole save and load of a large scenario, the library listing, the
// opening of an event of many blocks, the editor's largest screens and pages, and the drag on the grid.
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "editor/EditorParams.h"
#include "editor/pages/UIScenarioEditor_ItemCore_Window.h"
#include "editor/tech_grid/TechHex.h"
#include "editor/tech_grid/UIScenarioEditor_TechGrid_Window.h"
#include "shell/Quillmere.h"
#include "shell/windows/WindowManager.h"
#include "support/Driver.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {
// A scenario with every lab on, as the built-in world and technologies give them, and a hundred events.
std::shared_ptr<CustomScenario> LargeScenario(const QString& name) {
    auto scenario = User::me().CreateNewScenario();
    scenario->SetFilename(name, false);
    for (Lab::Type lab : {Lab::Type::DiseaseLab, Lab::Type::WorldLab, Lab::Type::GovActionsLab, Lab::Type::EventsLab})
        if (!scenario->GetLab(lab))
            scenario->ToggleLab(lab);
    if (auto* events = dynamic_cast<EventsLab*>(scenario->GetLab(Lab::Type::EventsLab)))
        while (events->events.size() < 100)
            events->AddNewEvent();
    return scenario;
}

// The first boot of the process is the one an author waits for: it also loads the fonts, compiles the templates and
// opens the audio device. Later boots show what the boot itself costs.
void Boot(benchmark::State& state) {
    static double firstMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Driver driver;
        if (!driver.Boot())
            state.SkipWithError("the app did not start");
        if (firstMs == 0)
            firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        User::Shutdown();
    }
    state.counters["first_ms"] = firstMs;
    // Boot runs first, so the process's peak so far is the start's, with the software renderer.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(Boot)->Unit(benchmark::kMillisecond);

void SaveFull(benchmark::State& state) {
    Driver driver;
    driver.Boot();
    const auto scenario = LargeScenario(QStringLiteral("Large"));
    for (auto _ : state)
        if (!scenario->Save())
            state.SkipWithError("the save failed");
}
BENCHMARK(SaveFull)->Unit(benchmark::kMillisecond);

void LoadFull(benchmark::State& state) {
    Driver driver;
    driver.Boot();
    LargeScenario(QStringLiteral("Large"))->Save();
    for (auto _ : state) {
        auto scenario = CustomScenario::Load(CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Large"));
        if (!scenario || !scenario->LoadFull())
            state.SkipWithError("the load failed");
    }
}
BENCHMARK(LoadFull)->Unit(benchmark::kMillisecond);

void ListLibrary(benchmark::State& state) {
    Driver driver;
    driver.Boot();
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    QDir(library).removeRecursively();
    auto scenario = User::me().CreateNewScenario();
    for (int i = 0; i < state.range(0); ++i) {
        scenario->SetFilename(QStringLiteral("Scenario%1").arg(i), false);
        scenario->Save();
    }
    for (auto _ : state)
        User::me().LoadLocalScenarios();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ListLibrary)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
// An event whose global conditions are `blocks` blocks: groups of one comparison each, a group and its
// alternative being two blocks.
QString EventOfBlocks(int blocks) {
    QString conditions;
    for (int i = 0; i < blocks / 2; ++i)
        conditions +=
            QStringLiteral(
                R"(<Cond CombineOp="GREATER_THAN" MapOp="SELF" SumOp="SELF">)"
                R"(<Cond Target="DISEASE" MapOp="SELF" SumOp="SELF"><FieldVal Field="totalInfected" Op="SET" /></Cond>)"
                R"(<Cond MapOp="SELF" SumOp="SELF"><LiteralVal Val="%1" /></Cond></Cond>)")
                .arg(i * 1000);
    return QStringLiteral(
               R"(<Data><GameEvents><GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" )"
               R"(ResetRecentEventCounter="true" Name="Wave" Editable="EDITABLE" Scenarios="ALL" Limit="0">)"
               R"(<DiseaseCondition><Conditions>%1</Conditions></DiseaseCondition></GameEvent></GameEvents></Data>)")
        .arg(conditions);
}

// From the events list to the event's conditions drawn, and back untimed.
void OpenEvent(benchmark::State& state) {
    Driver driver;
    driver.Boot();
    const auto scenario = LargeScenario(QStringLiteral("Events"));
    scenario->eventsLab->Import(EventOfBlocks(static_cast<int>(state.range(0))));
    Quillmere::instance->SetEditScenario(scenario);
    WindowManager& windows = driver.stage.Manager();
    auto params = std::make_shared<UIScenarioEditor_EventCore_WindowParams>();
    params->startLabSubSectionIndex = 1;
    for (auto _ : state) {
        windows.OpenWindowByName(QStringLiteral("UIScenarioEditor_EventCore_Window"), params, 0);
        driver.stage.Settle();
        driver.stage.Surface().grabWindow();
        state.PauseTiming();
        if (!driver.stage.Top() || driver.stage.Top()->ClassName() != u"UIScenarioEditor_EventCore_Window")
            state.SkipWithError("the event window did not open");
        windows.OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 0);
        driver.stage.Settle();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(OpenEvent)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The editor's screens with the software renderer: each iteration opens the screen in place of the last (or the
// box over the home screen) and draws its first frame.
struct Editing {
    Driver driver;
    std::shared_ptr<CustomScenario> scenario;

    Editing() {
        driver.Boot();
        scenario = LargeScenario(QStringLiteral("Screens"));
        Quillmere::instance->SetEditScenario(scenario);
        driver.stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_Home_Window"), {}, 0);
        driver.stage.Settle();
    }
    ~Editing() {
        driver.stage.Manager().CloseAllWindows();
        driver.stage.Settle();
        Quillmere::instance->SetEditScenario(nullptr);
        User::Shutdown();
    }
    bool Open(const QString& name, std::shared_ptr<WindowParams> params, bool overlay) {
        auto& stack = driver.stage.Manager();
        if (overlay)
            stack.OpenWindowOverlayByName(name, std::move(params));
        else
            stack.OpenWindowByName(name, std::move(params), 0);
        driver.stage.Settle();
        driver.stage.Shot();
        return driver.stage.Top() && driver.stage.Top()->ClassName() == name;
    }
    // `first_ms` is the first opening after the boot, which also makes the looks of the rows it takes.
    void Time(benchmark::State& state, const QString& name, std::function<std::shared_ptr<WindowParams>()> params,
              bool overlay) {
        bool first = true;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (!Open(name, params(), overlay))
                state.SkipWithError("the window did not open");
            if (first) {
                state.counters["first_ms"] =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                first = false;
            }
            if (overlay) {
                state.PauseTiming();
                driver.stage.Manager().CloseWindow(driver.stage.Top());
                driver.stage.Settle();
                state.ResumeTiming();
            }
        }
    }
};

// How many widgets a group of properties shows, as the pages decide.
int ShownWidgets(const CustomScenario& scenario, const LabSubSection& group) {
    int shown = 0;
    for (Property* property : group.properties)
        shown += property->isShow && Requirement::DoesMatch(&scenario, &group.properties, &property->showRequirements);
    return shown;
}

// The lab page that shows the most widgets, over every lab and disease type; the scenario keeps that type.
void OpenPage(benchmark::State& state) {
    Editing editing;
    CustomScenario& scenario = *editing.scenario;
    auto params = std::make_shared<UIScenarioEditor_LabCore_WindowParams>();
    int most = 0;
    DiseaseType bestType = diseasetype::Playable().front();
    for (DiseaseType type : diseasetype::Playable()) {
        scenario.SetDiseaseType(type);
        for (Lab::Type labType : {Lab::Type::ScenarioData, Lab::Type::DiseaseLab, Lab::Type::WorldLab,
                                  Lab::Type::GovActionsLab, Lab::Type::EventsLab, Lab::Type::Translations})
            if (Lab* lab = scenario.GetLab(labType))
                for (std::size_t i = 0; i < lab->subSections.size(); ++i) {
                    const LabSubSection& group = lab->subSections[i];
                    const int shown = ShownWidgets(scenario, group);
                    if (shown > most && Requirement::DoesMatch(&scenario, &group.properties, &group.showRequirements)) {
                        most = shown;
                        bestType = type;
                        params->labType = labType;
                        params->startLabSubSectionIndex = int(i);
                    }
                }
    }
    scenario.SetDiseaseType(bestType);
    editing.Time(
        state, QStringLiteral("UIScenarioEditor_LabCore_Window"), [params] { return params; }, false);
    state.counters["widgets"] = double(most);
}
BENCHMARK(OpenPage)->Unit(benchmark::kMillisecond);

// A technology's page switching from its first group to the group that shows the most widgets of any record page,
// over every disease type: the largest page the editor draws.
void ShowGroup(benchmark::State& state) {
    Editing editing;
    CustomScenario& scenario = *editing.scenario;
    int most = 0;
    int position = 0;
    DiseaseType bestType = diseasetype::Playable().front();
    for (DiseaseType type : diseasetype::Playable()) {
        scenario.SetDiseaseType(type);
        const auto* techs = scenario.diseaseLab->GetTechs(DiseaseLab::TechType::Symptom);
        if (!techs || techs->empty())
            continue;
        int shownGroup = 0;
        for (const LabSubSection& group : techs->front()->subSections) {
            if (!Requirement::DoesMatch(&scenario, nullptr, &group.showRequirements))
                continue;
            if (const int shown = ShownWidgets(scenario, group); shown > most) {
                most = shown;
                position = shownGroup;
                bestType = type;
            }
            ++shownGroup;
        }
    }
    scenario.SetDiseaseType(bestType);
    auto params = std::make_shared<UIScenarioEditor_TechCore_WindowParams>();
    params->techType = int(DiseaseLab::TechType::Symptom);
    if (!editing.Open(QStringLiteral("UIScenarioEditor_TechCore_Window"), params, false) || position == 0) {
        state.SkipWithError("the technology page did not open on another group");
        return;
    }
    auto* page = qobject_cast<UIScenarioEditor_ItemCore_Window*>(editing.driver.stage.Top());
    for (auto _ : state) {
        state.PauseTiming();
        page->ClickGroup(0);
        editing.driver.stage.Settle();
        state.ResumeTiming();
        page->ClickGroup(position);
        editing.driver.stage.Settle();
        editing.driver.stage.Shot();
    }
    state.counters["widgets"] = double(most);
}
BENCHMARK(ShowGroup)->Unit(benchmark::kMillisecond);

void OpenGrid(benchmark::State& state) {
    Editing editing;
    auto params = std::make_shared<UIScenarioEditor_TechGrid_WindowParams>();
    params->techType = 1;
    editing.Time(
        state, QStringLiteral("UIScenarioEditor_TechGrid_Window"), [params] { return params; }, false);
}
BENCHMARK(OpenGrid)->Unit(benchmark::kMillisecond);

void OpenMap(benchmark::State& state) {
    Editing editing;
    auto params = std::make_shared<UIScenarioEditor_WorldMap_WindowParams>();
    editing.Time(
        state, QStringLiteral("UIScenarioEditor_WorldMap_Window"), [params] { return params; }, false);
}
BENCHMARK(OpenMap)->Unit(benchmark::kMillisecond);

void OpenPicker(benchmark::State& state) {
    Editing editing;
    editing.Time(
        state, QStringLiteral("UIScenarioEditor_TechSelection_Window"),
        [] { return std::make_shared<UIScenarioEditor_TechSelection_WindowParams>(); }, true);
    state.counters["rows"] = double(DiseaseLab::masterTechs.size());
}
BENCHMARK(OpenPicker)->Unit(benchmark::kMillisecond);

// One frame of a drag on the grid: the finger moves and the grid is drawn again.
void DragHex(benchmark::State& state) {
    Editing editing;
    auto params = std::make_shared<UIScenarioEditor_TechGrid_WindowParams>();
    params->techType = 1;
    if (!editing.Open(QStringLiteral("UIScenarioEditor_TechGrid_Window"), params, false))
        state.SkipWithError("the grid did not open");
    auto* grid = qobject_cast<UIScenarioEditor_TechGrid_Window*>(editing.driver.stage.Top());
    TechHex* tile = nullptr;
    for (int id = 1; grid && id <= UIScenarioEditor_TechGrid_Window::hexCount && !tile; ++id)
        if (grid->Hex(id) && grid->Hex(id)->GetTech())
            tile = grid->Hex(id);
    if (!tile) {
        state.SkipWithError("no technology on the grid");
        return;
    }
    QQuickWindow& window = editing.driver.stage.Surface();
    const QPointF start = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
    QTest::mousePress(&window, Qt::LeftButton, {}, start.toPoint());
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPointF at = start + QPointF(40 + 30 * (step % 8), 20 * (step % 5));
        QTest::mouseMove(&window, at.toPoint());
        editing.driver.stage.Time().Frames(1);
        editing.driver.stage.Shot();
    }
    if (!tile->IsDragging())
        state.SkipWithError("the hex did not follow the finger");
    QTest::mouseRelease(&window, Qt::LeftButton, {}, start.toPoint());
}
BENCHMARK(DragHex)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    testenv::ScratchFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
