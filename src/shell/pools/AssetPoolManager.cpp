/*
 * Lends list rows from one pool for each row class and keeps them for reuse. For and
 * WithDefaultPools find or make the scene's manager, and CreateCache turns `items` into the
 * entries of poolDict. After that, Get moves a row from availablePool to takenPool, and Reset or
 * ResetItems moves it back; a row is never in both. CreateCache has to come before Get, which
 * throws for a class without a pool.
 */
#include "shell/pools/AssetPoolManager.h"

#include "shell/windows/SceneObjectExt.h"

#include "platform/Log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <stdexcept>

AssetPoolManager* AssetPoolManager::instance = nullptr;

namespace {
// The row's own class, beneath the type its template makes of it.
QString RowClass(const QObject* row) {
    const QMetaObject* meta = row->metaObject();
    // QML derives a generated class from the C++ one and marks its name with _QML. The climb turns
    // a name such as SongRow_QMLTYPE_4 into SongRow, the form used as a key in poolDict.
    while (meta->superClass() && QByteArray(meta->className()).contains("_QML"))
        meta = meta->superClass();
    return QString::fromLatin1(meta->className());
}
} // namespace

AssetPoolManager::AssetPoolManager(QQuickItem* parent) : QQuickItem(parent) {
    instance = this;
    // Children of a hidden item are not drawn, so idle rows stay out of sight whatever their own
    // flag says.
    setVisible(false);
}

AssetPoolManager::~AssetPoolManager() {
    // If a later manager has taken over the pointer, it must stay set.
    if (instance == this)
        instance = nullptr;
}

std::vector<AssetPoolManager::AssetListItem>& AssetPoolManager::DefaultItems() {
    // Built on the first call, so code adding its row during static initialisation finds a ready
    // vector.
    static std::vector<AssetListItem> rows;
    return rows;
}

AssetPoolManager* AssetPoolManager::For(QQuickItem* sceneItem) {
    if (instance)
        return instance;
    // The window supplies the parent and the engine supplies the context; lacking either, the
    // caller gets null.
    if (!sceneItem || !sceneItem->window() || !qmlEngine(sceneItem))
        return nullptr;
    // The content item owns the manager. When both go, the destructor clears `instance` and a
    // later call can make a new manager.
    auto* manager = new AssetPoolManager(sceneItem->window()->contentItem());
    // An object made with new has no QML context, and CreateCache would then find no engine and
    // throw.
    QQmlEngine::setContextForObject(manager, qmlEngine(sceneItem)->rootContext());
    return manager;
}

AssetPoolManager* AssetPoolManager::WithDefaultPools(QQuickItem* sceneItem) {
    AssetPoolManager* pools = For(sceneItem);
    // Once `items` is filled the pools are not made again, even if the first try failed. The
    // manager is still returned then, and Get throws for the classes left without a pool.
    if (pools && pools->items.empty()) {
        pools->items = DefaultItems();
        try {
            pools->CreateCache();
        } catch (const std::exception& error) {
            qCWarning(logWindows) << "The row pools could not be made:" << error.what();
        }
    }
    return pools;
}

void AssetPoolManager::CreateCache() {
    if (!poolDict.empty())
        throw std::logic_error("Cache has already been created");
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        throw std::logic_error("The row pools need the scene's engine");
    for (const AssetListItem& entry : items) {
        if (poolDict.count(entry.rowClass))
            throw std::invalid_argument("Two pools for " + entry.rowClass.toStdString());
        auto* rowTemplate = new QQmlComponent(
            engine, QUrl(QStringLiteral("qrc:/UI/Windows/") + entry.rowClass + QStringLiteral(".qml")), this);
        if (!rowTemplate->isReady()) {
            const std::string reason = rowTemplate->errorString().toStdString();
            // The manager is the template's parent, so without this a failed template would live
            // as long as the manager.
            delete rowTemplate;
            throw std::invalid_argument("The row " + entry.rowClass.toStdString() + " did not load: " + reason);
        }
        // The entry and its template must be in place before AddItem, which looks the pool up by
        // name. An initialCount of 0 leaves a pool with no rows, and the first Get makes one.
        AssetItemPool& pool = poolDict[entry.rowClass];
        pool.rowTemplate = rowTemplate;
        order.push_back(entry.rowClass);
        for (int i = 0; i < entry.initialCount; ++i)
            AddItem(entry.rowClass);
    }
}

AssetPoolManager::AssetItemPool& AssetPoolManager::Pool(const QString& rowClass) {
    const auto found = poolDict.find(rowClass);
    if (found == poolDict.end())
        throw std::out_of_range("No pool for " + rowClass.toStdString());
    return found->second;
}

AssetPoolItem* AssetPoolManager::AddItem(const QString& rowClass) {
    AssetItemPool& pool = Pool(rowClass);
    QQuickItem* made = SceneObjectExt::CustomInstantiate(this, *pool.rowTemplate, false);
    auto* row = qobject_cast<AssetPoolItem*>(made);
    if (!row) {
        // Reached when the template's root is not a pooled row or nothing was made; deleting null
        // does nothing.
        delete made;
        throw std::invalid_argument("The row " + rowClass.toStdString() + " is no pooled row");
    }
    pool.availablePool.push_back(row);
    return row;
}

AssetPoolItem* AssetPoolManager::Get(const QString& rowClass) {
    AssetItemPool& pool = Pool(rowClass);
    // AddItem puts the new row into availablePool, so front() below is valid. With two rows made
    // at boot and both lent, a third Get makes one more, and the pool keeps three.
    if (pool.availablePool.empty())
        AddItem(rowClass);
    // Rows leave at the front and come back at the end, so the one idle longest is lent first.
    AssetPoolItem* row = pool.availablePool.front();
    pool.availablePool.erase(pool.availablePool.begin());
    pool.takenPool.push_back(row);
    return row;
}

void AssetPoolManager::ResetItem(AssetPoolItem* row) {
    // Deactivate runs while the row still sits under its list; afterwards the row moves under the
    // hidden manager.
    row->Deactivate();
    row->setParentItem(this);
}

void AssetPoolManager::ResetItems(const QString& rowClass) {
    AssetItemPool& pool = Pool(rowClass);
    // A row's Deactivate may redraw a list; work on the rows that were lent when the call began.
    const std::vector<AssetPoolItem*> taken = std::exchange(pool.takenPool, {});
    // With C free and A, B lent, the free rows end as C, A, B. Rows lent during the loop land in
    // the emptied takenPool and stay lent.
    for (AssetPoolItem* row : taken) {
        ResetItem(row);
        pool.availablePool.push_back(row);
    }
}

void AssetPoolManager::Reset(AssetPoolItem* row) {
    AssetItemPool& pool = Pool(RowClass(row));
    const auto found = std::find(pool.takenPool.begin(), pool.takenPool.end(), row);
    // A row already given back is passed over, so a second Reset cannot list it as free twice.
    if (found == pool.takenPool.end())
        return;
    pool.takenPool.erase(found);
    ResetItem(row);
    pool.availablePool.push_back(row);
}

void AssetPoolManager::ResetEverything() {
    // `order` follows the sequence of `items`; walking the map would go by class name.
    for (const QString& rowClass : order)
        ResetItems(rowClass);
}

std::size_t AssetPoolManager::Available(const QString& rowClass) const {
    const auto found = poolDict.find(rowClass);
    // An unknown class counts as 0 here, where Pool would throw.
    return found == poolDict.end() ? 0 : found->second.availablePool.size();
}

std::size_t AssetPoolManager::Taken(const QString& rowClass) const {
    const auto found = poolDict.find(rowClass);
    return found == poolDict.end() ? 0 : found->second.takenPool.size();
}
