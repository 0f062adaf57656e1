#include "editor/pools/WidgetPools.h"

#include "shell/windows/SceneObjectExt.h"

#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <QQmlComponent>
#include <QQmlEngine>

WidgetPools::WidgetPools(QQuickItem* home) : QObject(home), home(home) {}

QString WidgetPools::WidgetTemplate(Property::Type type) {
    using T = Property::Type;
    static const QHash<T, QString> names = {
        {T::Text, QStringLiteral("UIScenarioEditor_Comp_Text")},
        {T::LongText, QStringLiteral("UIScenarioEditor_Comp_LongText")},
        {T::Integer, QStringLiteral("UIScenarioEditor_Comp_Integer")},
        {T::Float, QStringLiteral("UIScenarioEditor_Comp_Float")},
        {T::Double, QStringLiteral("UIScenarioEditor_Comp_Double")},
        {T::Long, QStringLiteral("UIScenarioEditor_Comp_Long")},
        {T::Label, QStringLiteral("UIScenarioEditor_Comp_Label")},
        {T::Toggle, QStringLiteral("UIScenarioEditor_Comp_Toggle")},
        {T::Selection, QStringLiteral("UIScenarioEditor_Comp_Selection")},
        {T::DateTime, QStringLiteral("UIScenarioEditor_Comp_Date")},
        {T::Icon, QStringLiteral("UIScenarioEditor_Comp_IconSelect")},
        {T::DiseaseList, QStringLiteral("UIScenarioEditor_Comp_DiseaseList")},
        {T::DifficultyList, QStringLiteral("UIScenarioEditor_Comp_DifficultyList")},
        {T::BorderStatus, QStringLiteral("UIScenarioEditor_Comp_BorderStatus")},
        {T::AllowedStatus, QStringLiteral("UIScenarioEditor_Comp_AllowedStatus")},
        {T::IgnoredStatus, QStringLiteral("UIScenarioEditor_Comp_IgnoredStatus")},
        {T::NewsPriority, QStringLiteral("UIScenarioEditor_Comp_NewsPriority")},
        {T::HexType, QStringLiteral("UIScenarioEditor_Comp_HexType")},
        {T::SeaRoute, QStringLiteral("UIScenarioEditor_Comp_SeaRoute")},
        {T::AirRoute, QStringLiteral("UIScenarioEditor_Comp_AirRoute")},
        {T::TechIcon, QStringLiteral("UIScenarioEditor_Comp_TechIconEdit")},
        {T::MainLanguage, QStringLiteral("UIScenarioEditor_Comp_MainLanguage")},
        {T::LanguageEntry, QStringLiteral("UIScenarioEditor_Comp_LanguageEntry")},
        {T::DefaultLanguage, QStringLiteral("UIScenarioEditor_Comp_DefaultLanguage")},
        {T::ActiveAbilityHeader, QStringLiteral("UIScenarioEditor_Comp_ActiveAbilityHeader")},
        {T::TechList, QStringLiteral("UIScenarioEditor_Comp_TechList")},
        {T::LanguageTagList, QStringLiteral("UIScenarioEditor_Comp_LanguageTagList")},
        {T::ActiveAbilityList, QStringLiteral("UIScenarioEditor_Comp_ActiveAbilityList")},
    };
    const QString name = names.value(type);
    return resources::Exists(QStringLiteral("UI/Windows/") + name + QStringLiteral(".qml")) ? name : QString();
}

UIScenarioEditor_CompCore* WidgetPools::GetComponentItem(Property::Type type, QObject* owner) {
    const QString name = WidgetTemplate(type);
    return name.isEmpty() ? nullptr : qobject_cast<UIScenarioEditor_CompCore*>(Get(name, owner));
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
