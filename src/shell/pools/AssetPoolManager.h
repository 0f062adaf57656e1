#pragma once
#include "shell/pools/AssetPoolItem.h"

#include <QQuickItem>
#include <map>
#include <vector>

class QQmlComponent;

/// Pools of reusable list rows, one a row class: a list takes rows with Get, fills and shows them, and gives them
/// all back with ResetItems when it redraws or closes. Rows are made at boot, more when a pool runs dry, and never
/// destroyed; idle rows wait hidden under this item. A row's template is the one named after its class.
class AssetPoolManager : public QQuickItem {
    Q_OBJECT

public:
    struct AssetListItem {
        QString rowClass;
        int initialCount = 0;
    };

    explicit AssetPoolManager(QQuickItem* parent = nullptr);
    ~AssetPoolManager() override;

    static AssetPoolManager* instance;
    /// The rows the app pools and how many of each the boot makes; each kind of list adds its row here.
    static std::vector<AssetListItem>& DefaultItems();
    /// The scene's manager, made under `sceneItem`'s window when there is none yet.
    static AssetPoolManager* For(QQuickItem* sceneItem);
    /// The scene's manager with the app's pools, made now when the boot has not made them.
    static AssetPoolManager* WithDefaultPools(QQuickItem* sceneItem);

    std::vector<AssetListItem> items;

    /// Makes every pool of `items`. Throws std::logic_error when pools exist already, and std::invalid_argument
    /// for a row class listed twice or a template that does not load; pools made before that stay.
    void CreateCache();
    template <typename T>
    T* Get() {
        return static_cast<T*>(Get(QString::fromLatin1(T::staticMetaObject.className())));
    }
    template <typename T>
    void ResetItems() {
        ResetItems(QString::fromLatin1(T::staticMetaObject.className()));
    }
    /// A hidden row of the class, taken from its pool, made first when none is free. Throws std::out_of_range for
    /// a class without a pool.
    AssetPoolItem* Get(const QString& rowClass);
    AssetPoolItem* AddItem(const QString& rowClass);
    /// Takes back every row of the class that is lent, in the order they were taken.
    void ResetItems(const QString& rowClass);
    /// Takes back one lent row.
    void Reset(AssetPoolItem* row);
    void ResetEverything();

    std::size_t Available(const QString& rowClass) const;
    std::size_t Taken(const QString& rowClass) const;

private:
    struct AssetItemPool {
        QQmlComponent* rowTemplate = nullptr;
        std::vector<AssetPoolItem*> availablePool;
        std::vector<AssetPoolItem*> takenPool;
    };

    void ResetItem(AssetPoolItem* row);
    AssetItemPool& Pool(const QString& rowClass);

    std::map<QString, AssetItemPool> poolDict;
    std::vector<QString> order;
};
