/*
 * Chooses a localised sentence for an operator symbol and puts the operands into it. Callers take
 * a tag from ComparisonTag or AssignmentTag and hand it to Fill with the texts of both sides.
 */
#include "event_editor/syntax/SummaryWords.h"

#include "shell/text/CLocalisationManager.h"

namespace summarywords {
// Typographic and ASCII spellings lead to the same tag, so "≤" and "<=" read alike; the match is
// exact, with no trimming.
const char* ComparisonTag(const QString& symbol) {
    if (symbol == u"=")
        return "UI_Event_Summary_Is";
    if (symbol == u"≠" || symbol == u"!=")
        return "UI_Event_Summary_Is_Not";
    if (symbol == u"<")
        return "UI_Event_Summary_Less";
    if (symbol == u">")
        return "UI_Event_Summary_More";
    if (symbol == u"≤" || symbol == u"<=")
        return "UI_Event_Summary_At_Most";
    if (symbol == u"≥" || symbol == u">=")
        return "UI_Event_Summary_At_Least";
    return nullptr;
}

const char* AssignmentTag(const QString& symbol) {
    if (symbol == u"=")
        return "UI_Event_Summary_Set";
    if (symbol == u"+=")
        return "UI_Event_Summary_Add";
    if (symbol == u"-=")
        return "UI_Event_Summary_Take";
    if (symbol == u"*=")
        return "UI_Event_Summary_Multiply";
    if (symbol == u"/=")
        return "UI_Event_Summary_Divide";
    return nullptr;
}

QString Fill(const char* tag, const QString& first, const QString& second) {
    // The placeholders are replaced by name, not by position, so a translation may put {1} before
    // {0} or leave one out.
    QString text = CLocalisationManager::GetText(QString::fromUtf8(tag));
    text.replace(QStringLiteral("{0}"), first);
    text.replace(QStringLiteral("{1}"), second);
    return text;
}
} // namespace summarywords
