/*
 * Lends out pieces made from QML templates and takes them back for reuse. A fixed table links
 * property kinds to templates and starting counts; Build turns those counts into empty places, and
 * Get fills a place when it is first lent. Pools are keyed by template name, so property widgets
 * and pieces asked for by name go through the same lending code. Taking back, whether through
 * ResetItems or because an owner has died, parks the piece under the home item with its place
 * marked idle.
 */
#include "editor/pools/WidgetPools.h"

#include "shell/windows/SceneObjectExt.h"

#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>

// The home item is also the QObject parent, so the pools are deleted together with it.
WidgetPools::WidgetPools(QQuickItem* home) : QObject(home), home(home) {}

namespace {
struct Kind {
    const char* member; // the kind's name, as the log shows it
    const char* widget; // the template of its widget
    int count;          // about as many as the fullest page or group shows at once
};

const QHash<Property::Type, Kind>& Kinds() {
    using T = Property::Type;
    // A kind left out of this table has no template, gets no pool and is logged by its number.
    static const QHash<T, Kind> kinds = {
        {T::Text, {"Text", "UIScenarioEditor_Comp_Text", 6}},
        {T::Integer, {"Integer", "UIScenarioEditor_Comp_Integer", 10}},
        {T::Float, {"Float", "UIScenarioEditor_Comp_Float", 10}},
        {T::Icon, {"Icon", "UIScenarioEditor_Comp_IconSelect", 2}},
        {T::Toggle, {"Toggle", "UIScenarioEditor_Comp_Toggle", 10}},
        {T::Selection, {"Selection", "UIScenarioEditor_Comp_Selection", 4}},
        {T::DateTime, {"DateTime", "UIScenarioEditor_Comp_Date", 2}},
        {T::DiseaseList, {"DiseaseList", "UIScenarioEditor_Comp_DiseaseList", 1}},
        {T::DifficultyList, {"DifficultyList", "UIScenarioEditor_Comp_DifficultyList", 1}},
        {T::Label, {"Label", "UIScenarioEditor_Comp_Label", 4}},
        {T::BorderStatus, {"BorderStatus", "UIScenarioEditor_Comp_BorderStatus", 2}},
        {T::AllowedStatus, {"AllowedStatus", "UIScenarioEditor_Comp_AllowedStatus", 2}},
        {T::IgnoredStatus, {"IgnoredStatus", "UIScenarioEditor_Comp_IgnoredStatus", 2}},
        {T::NewsPriority, {"NewsPriority", "UIScenarioEditor_Comp_NewsPriority", 2}},
        {T::HexType, {"HexType", "UIScenarioEditor_Comp_HexType", 1}},
        {T::Double, {"Double", "UIScenarioEditor_Comp_Double", 4}},
        {T::Long, {"Long", "UIScenarioEditor_Comp_Long", 4}},
        {T::SeaRoute, {"SeaRoute", "UIScenarioEditor_Comp_SeaRoute", 8}},
        {T::AirRoute, {"AirRoute", "UIScenarioEditor_Comp_AirRoute", 8}},
        {T::TechIcon, {"TechIcon", "UIScenarioEditor_Comp_TechIconEdit", 1}},
        {T::LongText, {"LongText", "UIScenarioEditor_Comp_LongText", 3}},
        {T::MainLanguage, {"MainLanguage", "UIScenarioEditor_Comp_MainLanguage", 1}},
        {T::LanguageEntry, {"LanguageEntry", "UIScenarioEditor_Comp_LanguageEntry", 11}},
        {T::DefaultLanguage, {"DefaultLanguage", "UIScenarioEditor_Comp_DefaultLanguage", 1}},
        {T::ActiveAbilityHeader, {"ActiveAbilityHeader", "UIScenarioEditor_Comp_ActiveAbilityHeader", 2}},
        {T::TechList, {"TechList", "UIScenarioEditor_Comp_TechList", 2}},
        {T::LanguageTagList, {"LanguageTagList", "UIScenarioEditor_Comp_LanguageTagList", 1}},
        {T::ActiveAbilityList, {"ActiveAbilityList", "UIScenarioEditor_Comp_ActiveAbilityList", 1}},
    };
    return kinds;
}
} // namespace

const std::vector<WidgetPools::CacheItem>& WidgetPools::Definitions() {
    // Worked out on the first call and kept, so the check for template files behind this list runs
    // once.
    static const std::vector<CacheItem> definitions = [] {
        std::vector<CacheItem> made;
        for (auto kind = Kinds().constBegin(); kind != Kinds().constEnd(); ++kind)
            if (const QString name = WidgetTemplate(kind.key()); !name.isEmpty())
                made.push_back({kind.key(), name, kind->count});
        // A QHash gives no dependable order, so the list is sorted by kind to come out the same in
        // each run.
        std::sort(made.begin(), made.end(), [](const CacheItem& a, const CacheItem& b) { return a.type < b.type; });
        return made;
    }();
    return definitions;
}

QString WidgetPools::WidgetTemplate(Property::Type type) {
    const auto found = Kinds().constFind(type);
    if (found == Kinds().constEnd())
        return {};
    const QString name = QString::fromLatin1(found->widget);
    // A kind that is listed but whose QML file is absent from the resources counts as having no
    // widget.
    return resources::Exists(QStringLiteral("UI/Windows/") + name + QStringLiteral(".qml")) ? name : QString();
}

QString WidgetPools::TypeName(Property::Type type) {
    const auto found = Kinds().constFind(type);
    return found == Kinds().constEnd() ? QString::number(static_cast<int>(type)) : QString::fromLatin1(found->member);
}

UIScenarioEditor_CompCore* WidgetPools::GetComponentItem(Property::Type type, QObject* owner) {
    const QString name = WidgetTemplate(type);
    if (name.isEmpty()) {
        qCCritical(logWindows).noquote() << "NOT CACHED - type:" + TypeName(type);
        return nullptr;
    }
    return qobject_cast<UIScenarioEditor_CompCore*>(Get(name, owner));
}

QQuickItem* WidgetPools::Get(const QString& name, QObject* owner) {
    // Indexing creates the pool if the name is new, so pieces made by name need no entry in the
    // table.
    auto& pool = pools[name];
    for (auto& piece : pool) {
        // A piece whose owner went without handing it back is free again.
        if (piece.lent && !piece.owner)
            TakeBack(piece);
        if (!piece.lent) {
            if (!piece.item)
                piece.item = Make(name);
            // If making the widget fails, the place stays idle and empty, so a later call tries
            // again.
            if (!piece.item)
                return nullptr;
            piece.owner = owner;
            piece.lent = true;
            return piece.item;
        }
    }
    // Reached when all places are lent. With 6 places out, the seventh request makes a piece and
    // the pool stays at 7; a failed make adds nothing.
    QQuickItem* item = Make(name);
    if (item)
        pool.push_back({item, owner, true});
    return item;
}

std::size_t WidgetPools::Made() const {
    std::size_t made = 0;
    for (const CacheItem& definition : Definitions()) {
        const auto pool = pools.constFind(definition.widgetTemplate);
        if (pool == pools.cend())
            continue;
        // Stops at the starting count: with a count of 10 and a pool grown to 12, only places 0 to
        // 9 are looked at. Before Build the pool may hold fewer places, hence the check on its
        // size.
        for (std::size_t i = 0; i < pool->size() && i < static_cast<std::size_t>(definition.count); ++i)
            made += (*pool)[i].item ? 1 : 0;
    }
    return made;
}

void WidgetPools::ResetItems(QObject* owner) {
    for (auto& pool : pools)
        for (auto& piece : pool)
            if (piece.lent && piece.owner == owner)
                TakeBack(piece);
}

void WidgetPools::TakeBack(Piece& piece) {
    piece.owner = nullptr;
    piece.lent = false;
    // Pieces that are not property widgets fail this cast and are only hidden and moved.
    if (auto* widget = qobject_cast<UIScenarioEditor_CompCore*>(piece.item))
        widget->Reset();
    piece.item->setVisible(false);
    // Leaving the owner's item tree keeps the idle piece out of that owner's layout.
    piece.item->setParentItem(home);
}

bool WidgetPools::Build() {
    if (built)
        return false;
    built = true;
    for (const CacheItem& definition : Definitions()) {
        // Pieces lent before Build keep their places. A pool of 2 with a count of 6 gains 4 empty
        // places, and a pool that is already larger is left alone.
        auto& pool = pools[definition.widgetTemplate];
        if (static_cast<int>(pool.size()) < definition.count)
            pool.resize(static_cast<std::size_t>(definition.count));
    }
    return true;
}

int WidgetPools::Size(Property::Type type) const {
    const auto found = pools.constFind(WidgetTemplate(type));
    // Gives 0 for a kind without a widget, and before a pool exists.
    return found == pools.constEnd() ? 0 : static_cast<int>(found->size());
}

QQuickItem* WidgetPools::Make(const QString& name) {
    // The engine comes from the home item's QML context; without one nothing can be made, and Get
    // hands the null on.
    QQmlEngine* engine = qmlEngine(home);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/UI/Windows/") + name + QStringLiteral(".qml")));
    return SceneObjectExt::CustomInstantiate(home, component, false, engine->rootContext());
}
