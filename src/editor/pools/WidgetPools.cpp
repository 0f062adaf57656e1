#include "editor/pools/WidgetPools.h"

#include "shell/windows/SceneObjectExt.h"

#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <QQmlComponent>
#include <QQmlEngine>

WidgetPools::WidgetPools(QQuickItem* home) : QObject(home), home(home) {}

namespace {
struct Kind {
    const char* member; // the kind's name, as the log shows it
    const char* widget; // the template of its widget
};

const QHash<Property::Type, Kind>& Kinds() {
    using T = Property::Type;
    static const QHash<T, Kind> kinds = {
        {T::Text, {"Text", "UIScenarioEditor_Comp_Text"}},
        {T::Integer, {"Integer", "UIScenarioEditor_Comp_Integer"}},
        {T::Float, {"Float", "UIScenarioEditor_Comp_Float"}},
        {T::Icon, {"Icon", "UIScenarioEditor_Comp_IconSelect"}},
        {T::Toggle, {"Toggle", "UIScenarioEditor_Comp_Toggle"}},
        {T::Selection, {"Selection", "UIScenarioEditor_Comp_Selection"}},
        {T::DateTime, {"DateTime", "UIScenarioEditor_Comp_Date"}},
        {T::DiseaseList, {"DiseaseList", "UIScenarioEditor_Comp_DiseaseList"}},
        {T::DifficultyList, {"DifficultyList", "UIScenarioEditor_Comp_DifficultyList"}},
        {T::Label, {"Label", "UIScenarioEditor_Comp_Label"}},
        {T::BorderStatus, {"BorderStatus", "UIScenarioEditor_Comp_BorderStatus"}},
        {T::AllowedStatus, {"AllowedStatus", "UIScenarioEditor_Comp_AllowedStatus"}},
        {T::IgnoredStatus, {"IgnoredStatus", "UIScenarioEditor_Comp_IgnoredStatus"}},
        {T::NewsPriority, {"NewsPriority", "UIScenarioEditor_Comp_NewsPriority"}},
        {T::HexType, {"HexType", "UIScenarioEditor_Comp_HexType"}},
        {T::Double, {"Double", "UIScenarioEditor_Comp_Double"}},
        {T::Long, {"Long", "UIScenarioEditor_Comp_Long"}},
        {T::SeaRoute, {"SeaRoute", "UIScenarioEditor_Comp_SeaRoute"}},
        {T::AirRoute, {"AirRoute", "UIScenarioEditor_Comp_AirRoute"}},
        {T::TechIcon, {"TechIcon", "UIScenarioEditor_Comp_TechIconEdit"}},
        {T::LongText, {"LongText", "UIScenarioEditor_Comp_LongText"}},
        {T::MainLanguage, {"MainLanguage", "UIScenarioEditor_Comp_MainLanguage"}},
        {T::LanguageEntry, {"LanguageEntry", "UIScenarioEditor_Comp_LanguageEntry"}},
        {T::DefaultLanguage, {"DefaultLanguage", "UIScenarioEditor_Comp_DefaultLanguage"}},
        {T::ActiveAbilityHeader, {"ActiveAbilityHeader", "UIScenarioEditor_Comp_ActiveAbilityHeader"}},
        {T::TechList, {"TechList", "UIScenarioEditor_Comp_TechList"}},
        {T::LanguageTagList, {"LanguageTagList", "UIScenarioEditor_Comp_LanguageTagList"}},
        {T::ActiveAbilityList, {"ActiveAbilityList", "UIScenarioEditor_Comp_ActiveAbilityList"}},
    };
    return kinds;
}
} // namespace

QString WidgetPools::WidgetTemplate(Property::Type type) {
    const auto found = Kinds().constFind(type);
    if (found == Kinds().constEnd())
        return {};
    const QString name = QString::fromLatin1(found->widget);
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
    auto& pool = pools[name];
    for (auto& piece : pool) {
        // A piece whose owner went without handing it back is free again.
        if (piece.lent && !piece.owner)
            TakeBack(piece);
        if (!piece.lent) {
            piece.owner = owner;
            piece.lent = true;
            return piece.item;
        }
    }
    QQuickItem* item = Make(name);
    if (item)
        pool.push_back({item, owner, true});
    return item;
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
    if (auto* widget = qobject_cast<UIScenarioEditor_CompCore*>(piece.item))
        widget->Reset();
    piece.item->setVisible(false);
    piece.item->setParentItem(home);
}

void WidgetPools::Fill(const QString& name, int count) {
    auto& pool = pools[name];
    while (static_cast<int>(pool.size()) < count) {
        QQuickItem* item = Make(name);
        if (!item)
            return;
        pool.push_back({item, nullptr, false});
    }
}

QQuickItem* WidgetPools::Make(const QString& name) {
    QQmlEngine* engine = qmlEngine(home);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/UI/Windows/") + name + QStringLiteral(".qml")));
    return SceneObjectExt::CustomInstantiate(home, component, false, engine->rootContext());
}
