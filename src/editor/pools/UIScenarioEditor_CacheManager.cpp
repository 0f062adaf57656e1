/*
 * Owns the shared pools and icon dictionaries and gives access to them through one static pointer.
 * The constructor loads the icons, while Create builds the widgets and fills the row pools, which
 * needs a QML engine.
 */
#include "editor/pools/UIScenarioEditor_CacheManager.h"

#include "platform/Log.h"
#include "shell/windows/WindowManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

UIScenarioEditor_CacheManager* UIScenarioEditor_CacheManager::instance = nullptr;

UIScenarioEditor_CacheManager::UIScenarioEditor_CacheManager(QQuickItem* parent) : QQuickItem(parent) {
    instance = this;
    setVisible(false);
    // The icons are at hand from the start, for a manager made on demand as much as for the boot's.
    icons.Create();
    icons.CreateUI();
}

UIScenarioEditor_CacheManager::~UIScenarioEditor_CacheManager() {
    // A manager made later takes over the pointer, so an older one must not clear it.
    if (instance == this)
        instance = nullptr;
}

UIScenarioEditor_CacheManager* UIScenarioEditor_CacheManager::For(QQuickItem* sceneItem) {
    if (instance)
        return instance;
    if (!sceneItem || !sceneItem->window() || !qmlEngine(sceneItem))
        return nullptr;
    auto* manager = new UIScenarioEditor_CacheManager(sceneItem->window()->contentItem());
    // Without a context, qmlEngine(this) would be null and Create would stop before the pools.
    QQmlEngine::setContextForObject(manager, qmlEngine(sceneItem)->rootContext());
    return manager;
}

bool UIScenarioEditor_CacheManager::Create() {
    qCDebug(logWindows) << "Create!";
    // Repeating the constructor's fill adds no duplicates, since inserting an existing name
    // replaces its entry.
    icons.Create();
    if (!qmlEngine(this))
        return false;
    const bool built = widgets.Build();
    ForEachFixedPool(*this, [](auto& pool) { pool.Fill(); });
    return built;
}

std::size_t UIScenarioEditor_CacheManager::MadeLooks() const {
    std::size_t made = widgets.Made();
    ForEachFixedPool(*this, [&made](const auto& pool) { made += pool.Looks(); });
    return made;
}
