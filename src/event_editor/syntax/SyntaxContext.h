#pragma once
#include "events/EventEnums.h"

#include <QString>
#include <QStringList>

#include <optional>

/// What the trees need to know of one event variable of the catalogue.
struct EventVariableInfo {
    /// The object the variable reads or changes.
    EReflectionTarget target = EReflectionTarget::SELF;
    /// Numbers take part in arithmetic; other variables are compared and set with a literal.
    bool number = true;
    /// How the game holds a number: a whole number rounds what it is given, and wraps or refuses what is too large.
    enum class Storage : std::uint8_t { Double, Float, Int, Long };
    Storage storage = Storage::Double;
    /// A yes-or-no variable held by a number (whole or not), written as 1 or 0 and shown as True or False: the game
    /// converts a compared value to the member's type, and "True" is no number.
    bool flagStoredAsNumber = false;
    /// The tag of its display name.
    QString title;
    /// A yes-or-no variable, whatever holds it: its value is True or False.
    bool flag = false;
    /// The tags of a flag's two states, as its switch names them ("Open", "Closed"), when it has its own.
    QStringList toggleLabels;
    /// A variable that takes no value at all: setting it to True makes the game act.
    bool nullary = false;
    /// Its value is a country id, held by a "country" node.
    bool country = false;
    /// The values it may take (enumeration members, words, country ids), when it has a list.
    QStringList options;
};

/// The scenario-side knowledge that converters and summaries ask for: the event-variable catalogue and the
/// titles of countries. The default knows no variable and no country.
class SyntaxContext {
public:
    virtual ~SyntaxContext() = default;
    virtual std::optional<EventVariableInfo> FindVariable(const QString& name, const QString& targetName) const;
    /// The text shown for a variable; the id when the catalogue does not know it.
    virtual QString VariableTitle(const QString& name, const QString& targetName) const;
    /// The title of a country, or the empty text when there is no such country.
    virtual QString CountryTitle(const QString& id) const;
    /// The title of an event ("event") or technology ("tech") of the scenario, or the empty text when it is gone.
    virtual QString TriggerTitle(const QString& kind, const QString& id) const;
    /// A trigger as the author reads it: its title, or its id; a context that knows the scenario says when the id
    /// names nothing there.
    virtual QString TriggerText(const QString& kind, const QString& id) const;
    /// A value as the author reads it when the variable `name` holds it: the flag's own words or yes and no, an
    /// enumeration member's text, a country's title. Nothing when the variable gives the value no words of its own.
    std::optional<QString> ValueText(const QString& value, const QString& name, const QString& targetName) const;
    /// What an empty slot reads as.
    virtual QString EmptyText() const;

    static const SyntaxContext& None();
};
