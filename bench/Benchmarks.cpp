// The app's timings: start to main menu, the whole save and load of a large scenario, the library listing, and
// the opening of an event of many blocks.
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "editor/EditorParams.h"
#include "shell/Quillmere.h"
#include "support/Driver.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

void Boot(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        if (!driver.Boot())
            state.SkipWithError("the app did not start");
        User::Shutdown();
    }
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
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QDir().mkpath(data.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(data.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (data.path() + QStringLiteral("/runtime")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
