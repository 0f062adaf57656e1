/*
 * Converts the list properties between comma-joined text and their values. ImportValue replaces
 * the list without notice, and the SetValue overloads then call OnUpdated. Exports share one join
 * helper, while the parsing rules for empty or short text differ between the classes.
 */
#include "document/properties/ListProperties.h"
#include "document/properties/LabText.h"

#include <algorithm>

namespace {
// Joins with "," but writes no separator while the text is still empty, as the game's writer does.
QString JoinSkippingLeadingEmpty(const QStringList& pieces) {
    // Only leading empty pieces vanish: "", "a", "", "b" gives "a,,b".
    QString text;
    for (const auto& piece : pieces) {
        if (!text.isEmpty())
            text += u',';
        text += piece;
    }
    return text;
}
} // namespace

void DiseaseListProperty::Init() {
    type = Type::DiseaseList;
    values = defaultValues;
}
void DiseaseListProperty::ImportValue(const QString& text) {
    values.clear();
    for (const auto& piece : text.split(u',')) {
        if (piece.isEmpty())
            continue;
        // A throw here leaves SetValue before OnUpdated, so no change is reported although the old
        // list is already gone.
        values.push_back(diseasetype::Parse(piece));
    }
}
void DiseaseListProperty::SetValue(const QString& text) {
    ImportValue(text);
    OnUpdated();
}
void DiseaseListProperty::SetValue(std::vector<DiseaseType> list) {
    values = std::move(list);
    OnUpdated();
}
QString DiseaseListProperty::GetValue() const {
    // The cast is needed because GenerateExportValue is not const; this override only reads
    // `values`. Calling it directly also bypasses a customExport.
    return const_cast<DiseaseListProperty*>(this)->GenerateExportValue(false);
}
QString DiseaseListProperty::GenerateExportValue(bool) {
    QStringList names;
    for (auto type : values)
        names.append(diseasetype::Name(type));
    return JoinSkippingLeadingEmpty(names);
}
std::unique_ptr<Property> DiseaseListProperty::Clone() const {
    auto clone = std::make_unique<DiseaseListProperty>(id);
    // The defaults are not copied, so running Init on the clone would replace these values with
    // its own empty default list.
    clone->values = values;
    PopulateClone(*clone);
    return clone;
}
bool DiseaseListProperty::Contains(DiseaseType t) const {
    return std::find(values.begin(), values.end(), t) != values.end();
}

void DifficultyListProperty::ImportValue(const QString& text) {
    values.clear();
    // Text under two characters means no difficulties, so a lone digit such as "3" gives an empty
    // list and no error.
    if (text.size() < 2)
        return;
    static const auto members = EnumUtil::GetValues<Game::Difficulty>();
    for (QString piece : text.split(u',')) {
        // Undoes the hyphen that export writes: "mega-brutal" becomes "mega_brutal", which the
        // parse must match to Mega_Brutal whatever the letter case.
        piece.replace(u'-', u'_');
        const auto value = labtext::ParseEnum<Game::Difficulty>(piece);
        // A number that names no difficulty would be written back as its digits, which a later reading drops when
        // there is only one of them.
        if (std::find(members.begin(), members.end(), value) == members.end())
            throw labtext::ParseError(QStringLiteral("no difficulty numbered '%1'").arg(piece));
        values.push_back(value);
    }
}
void DifficultyListProperty::SetValue(const QString& text) {
    ImportValue(text);
    OnUpdated();
}
void DifficultyListProperty::SetValue(std::vector<Game::Difficulty> list) {
    values = std::move(list);
    OnUpdated();
}
QString DifficultyListProperty::GetValue() const {
    return const_cast<DifficultyListProperty*>(this)->GenerateExportValue(false);
}
QString DifficultyListProperty::GenerateExportValue(bool) {
    QStringList names;
    // Mega_Brutal is written as "mega-brutal"; ImportValue reverses the hyphen, so the two must
    // change together.
    for (auto d : values)
        names.append(EnumUtil::GetName(d).replace(u'_', u'-').toLower());
    return JoinSkippingLeadingEmpty(names);
}
std::unique_ptr<Property> DifficultyListProperty::Clone() const {
    auto clone = std::make_unique<DifficultyListProperty>(id);
    clone->values = values;
    PopulateClone(*clone);
    return clone;
}

void IdListProperty::ImportValue(const QString& text) {
    values.clear();
    // "0,12,,7" gives "12" and "7". The list overload of SetValue does not filter, so its caller
    // must leave out "0" and empty ids.
    for (const auto& piece : text.split(u','))
        if (!piece.isEmpty() && piece != u"0")
            values.append(piece);
}
void IdListProperty::SetValue(const QString& text) {
    ImportValue(text);
    OnUpdated();
}
void IdListProperty::SetValue(QStringList list) {
    values = std::move(list);
    OnUpdated();
}
QString IdListProperty::GenerateExportValue(bool) {
    // Differs from GetValue when the list begins with empty entries: "" and "7" export as "7",
    // while GetValue gives ",7".
    return JoinSkippingLeadingEmpty(values);
}

void TechListProperty::Init() {
    type = Type::TechList;
    values = defaultValues;
}
std::unique_ptr<Property> TechListProperty::Clone() const {
    auto clone = std::make_unique<TechListProperty>(id);
    // Copied here because PopulateClone knows only the base fields; the type comes from there, so
    // Init need not run.
    clone->values = values;
    PopulateClone(*clone);
    return clone;
}

void ActiveAbilityListProperty::Init() {
    type = Type::ActiveAbilityList;
    values = defaultValues;
}
std::unique_ptr<Property> ActiveAbilityListProperty::Clone() const {
    auto clone = std::make_unique<ActiveAbilityListProperty>(id);
    clone->values = values;
    PopulateClone(*clone);
    return clone;
}

void LanguageTagListProperty::ImportValue(const QString& text) {
    values.clear();
    // Without this check an empty text would split into one empty tag. A single character is
    // dropped too.
    if (text.size() < 2)
        return;
    // Inner gaps survive a round trip: "en,,fr" becomes three entries and is exported as "en,,fr".
    values = text.split(u',');
}
void LanguageTagListProperty::SetValue(const QString& text) {
    ImportValue(text);
    OnUpdated();
}
void LanguageTagListProperty::SetValue(QStringList list) {
    values = std::move(list);
    OnUpdated();
}
QString LanguageTagListProperty::GenerateExportValue(bool) {
    return JoinSkippingLeadingEmpty(values);
}
std::unique_ptr<Property> LanguageTagListProperty::Clone() const {
    auto clone = std::make_unique<LanguageTagListProperty>(id);
    clone->values = values;
    PopulateClone(*clone);
    return clone;
}
