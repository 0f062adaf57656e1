#pragma once
#include "event_editor/syntax/SyntaxContext.h"

class EventVariable;

/// The syntax trees' view of the built-in variable catalogue and of the countries of the scenario being edited
/// (its world lab, or the built-in countries when that lab is off).
class CatalogueContext : public SyntaxContext {
public:
    std::optional<EventVariableInfo> FindVariable(const QString& name, const QString& targetName) const override;
    QString CountryTitle(const QString& id) const override;

    /// The catalogue entry of a member name and target, found without a log line when there is none.
    static EventVariable* Find(const QString& name, const QString& targetName);
    static EventVariableInfo Describe(EventVariable& variable);
    /// The ids of the countries an author may choose, in the order of their shown titles.
    static QStringList CountryIds();
    /// Whether an outcome may change the variable: one that outcomes may set, and of a country only in an event
    /// with local conditions.
    static bool Assignable(const EventVariable& variable, bool eventIsLocal);
};
