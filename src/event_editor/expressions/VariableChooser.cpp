#include "event_editor/expressions/VariableChooser.h"

#include "document/labs/EventVariable.h"
#include "event_editor/expressions/CatalogueContext.h"
#include "event_editor/expressions/ExpressionPickers.h"
#include "model/vocabulary/Enumerations.h"
#include "platform/Numbers.h"
#include "shell/text/CLocalisationManager.h"

namespace variablechooser {
EventNode Node(const QString& name, const QString& targetName) {
    return EventNode(QStringLiteral("variable"), name, {}, targetName);
}

void Choose(const Request& request, std::function<void(const EventNode&)> onChoose) {
    std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries;
    std::vector<EventNode> nodes;
    for (const auto& variable : EventVariableCatalogue::Sorted()) {
        if (!CatalogueContext::Offered(*variable, request.scope, request.localEvent, request.allowNonNumeric))
            continue;
        const QString name = variable->CamelCaseID();
        const QString target = enums::Text(variable->ReflectionTarget());
        const bool marked = request.current.Is(u"variable") && request.current.Data == name &&
                            request.current.Label.value_or(QString()) == target;
        entries.push_back({numbers::FormatInt(static_cast<long long>(nodes.size())),
                           CLocalisationManager::GetText(variable->variableString, true), marked});
        nodes.push_back(Node(name, target));
    }
    expressionpickers::Open<UIScenarioEditor_Comp_Event_Expression_Variable_Window>(
        QStringLiteral("UI_Variable"), std::move(entries),
        [nodes = std::move(nodes), onChoose = std::move(onChoose)](const QString& value) {
            const auto index = numbers::ParseInt(value);
            if (index && *index >= 0 && static_cast<std::size_t>(*index) < nodes.size() && onChoose)
                onChoose(nodes[static_cast<std::size_t>(*index)]);
        });
}
} // namespace variablechooser
