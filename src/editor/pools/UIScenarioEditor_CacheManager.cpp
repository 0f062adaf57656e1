#include "editor/pools/UIScenarioEditor_CacheManager.h"

#include "platform/Log.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/windows/WindowManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

UIScenarioEditor_CacheManager* UIScenarioEditor_CacheManager::instance = nullptr;

namespace {
// The pools are the first step of the boot: later steps and the first screens take rows from them.
Routine BuildPools() {
    if (auto* top = WindowManager::instance() ? WindowManager::instance()->GetLoadingOrCurrentWindow() : nullptr)
        if (auto* pools = UIScenarioEditor_CacheManager::For(top)) {
            pools->Create();
            pools->CreateUI();
        }
    co_return;
}

[[maybe_unused]] const bool poolsStep = [] {
    auto& steps = InitialLoadingWindow::Steps();
    steps.insert(steps.begin(), &BuildPools);
    LoadingWindow::PrepareEditor() = [] {
        return UIScenarioEditor_CacheManager::instance && UIScenarioEditor_CacheManager::instance->Create();
    };
    return true;
}();
} // namespace

UIScenarioEditor_CacheManager::UIScenarioEditor_CacheManager(QQuickItem* parent) : QQuickItem(parent) {
    instance = this;
    setVisible(false);
    // The icons are at hand from the start, for a manager made on demand as much as for the boot's.
    icons.Create();
    icons.CreateUI();
}

UIScenarioEditor_CacheManager::~UIScenarioEditor_CacheManager() {
    if (instance == this)
        instance = nullptr;
}

UIScenarioEditor_CacheManager* UIScenarioEditor_CacheManager::For(QQuickItem* sceneItem) {
    if (instance)
        return instance;
    if (!sceneItem || !sceneItem->window() || !qmlEngine(sceneItem))
        return nullptr;
    auto* manager = new UIScenarioEditor_CacheManager(sceneItem->window()->contentItem());
    QQmlEngine::setContextForObject(manager, qmlEngine(sceneItem)->rootContext());
    return manager;
}

bool UIScenarioEditor_CacheManager::Create() {
    qCDebug(logWindows) << "Create!";
    icons.Create();
    if (!qmlEngine(this))
        return false;
    const bool built = widgets.Build();
    labButtons.Fill();
    techButtons.Fill();
    countryButtons.Fill();
    govActionButtons.Fill();
    eventButtons.Fill();
    eventSubButtons.Fill();
    selectionItems.Fill();
    treeCategoryItems.Fill();
    treeItems.Fill();
    techItems.Fill();
    countryItems.Fill();
    govActionItems.Fill();
    techHexes.Fill();
    diseaseIconItems.Fill();
    iconHolders.Fill();
    return built;
}
