/*
 * Turns an event tree into a readable line by recognising its shape and filling a localised
 * template. Of is the entry point and chooses the reader; List calls back into Of for each
 * alternative, so a condition inside a pair reads just as it does alone. Shapes that no reader
 * takes fall back on the node's own Summary. Only the context reference is kept, so each call uses
 * the titles the context gives at that moment.
 */
#include "event_editor/windows/EventSummary.h"

#include "event_editor/syntax/SummaryWords.h"
#include "shell/text/CLocalisationManager.h"

using summarywords::AssignmentTag;
using summarywords::ComparisonTag;
using summarywords::Fill;

namespace {
QString Text(const char* tag) {
    return CLocalisationManager::GetText(QString::fromUtf8(tag));
}

} // namespace

// The order of the tests matters. Null and preserved trees are settled first, and triggers and
// news are recognised by shape before the kind is looked at. Comparison and Assignment are reached
// only with two children and an operator that has a tag, which is why they index the children
// without checking.
QString EventSummary::Of(const EventNode& tree, Kind kind) const {
    if (tree.IsNull())
        return context.EmptyText();
    if (tree.IsPreserved())
        return tree.Summary(true, context);
    // Triggers dereferences Data, so the test for it here is that method's precondition.
    if (tree.Is(u"function") && tree.Data && tree.Data->startsWith(u"triggers"))
        return Triggers(tree);
    if (tree.Is(u"function", u"news"))
        return News(tree);
    if (kind == Kind::ConditionPair)
        return Pair(tree);
    if (tree.Is(u"operator") && tree.Children.size() == 2) {
        if (kind == Kind::Effect && AssignmentTag(tree.Data.value_or(QString())))
            return Assignment(tree);
        if (kind == Kind::Condition && ComparisonTag(tree.Data.value_or(QString())))
            return Comparison(tree);
    }
    return tree.Summary(true, context);
}

QString EventSummary::Comparison(const EventNode& node) const {
    // A whole sentence a language, since the verb stands last in some.
    const EventNode& left = node.Children[0];
    // Value also receives the left side, because the text of a literal depends on the variable it
    // is compared with.
    return Fill(ComparisonTag(node.Data.value_or(QString())), Operand(left), Value(node.Children[1], left));
}

QString EventSummary::Assignment(const EventNode& node) const {
    const EventNode& target = node.Children[0];
    // A nullary variable reads as its name alone; the value on the right is left out.
    if (target.Is(u"variable"))
        if (const auto info = context.FindVariable(target.Data.value_or(QString()), target.Label.value_or(QString()));
            info && info->nullary)
            return Operand(target);
    return Fill(AssignmentTag(node.Data.value_or(QString())), Operand(target), Value(node.Children[1], target));
}

QString EventSummary::Operand(const EventNode& node) const {
    if (node.IsNull())
        return context.EmptyText();
    if (node.Is(u"function", u"random")) {
        const EventNode* minimum = node.Find(u"minimum");
        const EventNode* maximum = node.Find(u"maximum");
        return Fill("UI_Event_Summary_Random", minimum ? minimum->Summary(true, context) : QString(),
                    maximum ? maximum->Summary(true, context) : QString());
    }
    if (node.Is(u"literal") && node.Data && *node.Data == u"not set")
        return context.EmptyText();
    return node.Summary(true, context);
}

// A country without a title shows its id. A literal is given to the context only when the other
// side is a plain variable; when that yields no text, or the other side is an expression, the
// value reads as an ordinary operand.
QString EventSummary::Value(const EventNode& value, const EventNode& variable) const {
    const QString data = value.Data.value_or(QString());
    if (value.Is(u"country")) {
        const QString shown = context.CountryTitle(data);
        return shown.isEmpty() ? data : shown;
    }
    if (variable.Is(u"variable") && value.Is(u"literal"))
        if (auto shown = context.ValueText(data, variable.Data.value_or(QString()), variable.Label.value_or(QString())))
            return *shown;
    return Operand(value);
}

QString EventSummary::Triggers(const EventNode& node) const {
    // For data such as "triggers.tech" the kind is "tech". Other kinds get the wording for events.
    const QString kind = node.Data->section(u'.', 1, 1);
    auto titles = [&](const char* label) {
        QStringList names;
        if (const EventNode* list = node.Find(QString::fromUtf8(label)))
            for (const EventNode& entry : list->Children)
                names << context.TriggerText(kind, entry.Data.value_or(QString()));
        return names.join(QStringLiteral(", "));
    };
    const QString triggered = titles("triggered");
    const QString untriggered = titles("untriggered");
    const bool tech = kind == u"tech";
    // Titles within a part are joined by commas and the parts by a semicolon, so triggered A and B
    // with untriggered C fill two templates, with "A, B" and with "C".
    QStringList parts;
    if (!triggered.isEmpty())
        parts << Fill(tech ? "UI_Event_Summary_Evolved" : "UI_Event_Summary_Fired", triggered);
    if (!untriggered.isEmpty())
        parts << Fill(tech ? "UI_Event_Summary_Not_Evolved" : "UI_Event_Summary_Not_Fired", untriggered);
    if (parts.isEmpty())
        return Text(tech ? "UI_Event_Summary_No_Techs" : "UI_Event_Summary_No_Events");
    return parts.join(QStringLiteral("; "));
}

QString EventSummary::News(const EventNode& node) const {
    // A missing part and one of blanks alone both count as empty, so a popup with a blank title is
    // read by its news message instead.
    auto text = [&](const char* label) {
        const EventNode* part = node.Find(QString::fromUtf8(label), true);
        return part ? part->Summary(true, context).trimmed() : QString();
    };
    const QString popup = text("popup.title");
    const QString news = text("news.message");
    if (!popup.isEmpty() && !news.isEmpty())
        return Fill("UI_Event_Summary_Popup_And_News", popup, news);
    if (!popup.isEmpty())
        return Fill("UI_Event_Summary_Popup", popup);
    if (!news.isEmpty())
        return Fill("UI_Event_Summary_News", news);
    return Text("UI_Event_Summary_Empty_News");
}

// The groups must all hold, while one alternative is enough within a group. Brackets appear only
// where both joins meet: {a, b} and {c} read "(a or b) and c", but {a, b} alone reads "a or b". An
// empty list gives empty text, which Pair relies on.
QString EventSummary::List(const EventNode& list) const {
    QStringList groups;
    for (const EventNode& group : list.Children) {
        QStringList alternatives;
        for (const EventNode& alternative : group.Children)
            alternatives << Of(alternative, Kind::Condition);
        const QString joined = alternatives.join(u' ' + Text("UI_Event_Summary_Or") + u' ');
        groups << (alternatives.size() > 1 && list.Children.size() > 1 ? u'(' + joined + u')' : joined);
    }
    return groups.join(u' ' + Text("UI_Event_Summary_And") + u' ');
}

QString EventSummary::Pair(const EventNode& pair) const {
    const EventNode* global = pair.Find(u"global");
    const EventNode* local = pair.Find(u"local");
    // Should Find answer with the pair itself, it is not taken for the global list, since List
    // would then read the pair's own children as groups.
    const QString globalText = global && global != &pair ? List(*global) : QString();
    const QString localText = local ? List(*local) : QString();
    if (globalText.isEmpty() && localText.isEmpty())
        return Text("UI_Event_Summary_No_Conditions");
    if (localText.isEmpty())
        return globalText;
    if (globalText.isEmpty())
        return Fill("UI_Event_Summary_In_Country", localText);
    return globalText + u"; " + Fill("UI_Event_Summary_In_Country", localText);
}
