/*
 * Reads the disease types out of a scenario's settings, copies settings and compares two sets of
 * them. The comparison is generated from the field list in the header, with the Same overloads
 * deciding equality and the Text overloads supplying the logged values.
 */
#include "model/ScenarioInformation.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {
// QString's own == treats null and empty as equal, so null is tested apart.
bool Same(const QString& a, const QString& b) {
    return a.isNull() ? b.isNull() : (!b.isNull() && a == b);
}
// Compares pointers, not pixels: the same picture loaded twice counts as different.
bool Same(const std::shared_ptr<const QImage>& a, const std::shared_ptr<const QImage>& b) {
    return a == b;
}
template <typename T>
bool Same(const T& a, const T& b) {
    return a == b;
}

QString Text(const QString& v) {
    return v;
}
QString Text(const std::shared_ptr<const QImage>& v) {
    return v ? QStringLiteral("image") : QString();
}
QString Text(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}
QString Text(std::int64_t v) {
    return numbers::FormatInt(v);
}
QString Text(float v) {
    return numbers::FormatFloat(v);
}
} // namespace

// Splitting an empty text yields one empty part, which is skipped, so the result is an empty set.
// Repeated names collapse into one.
QSet<EDiseaseType> ScenarioInformation::GetDiseaseTypes() const {
    QSet<EDiseaseType> types;
    for (const QString& part : scenMorbexType.split(u',')) {
        if (part.isEmpty())
            continue;
        if (const auto type = enums::Parse<EDiseaseType>(part))
            types.insert(*type);
        else
            qCCritical(logModel).noquote() << "'" + part + "' names no disease type";
    }
    return types;
}

// The copy shares the customScenIcon image with its source, so Equals still finds the two icons
// the same. Null gives null.
std::shared_ptr<ScenarioInformation> ScenarioInformation::Instantiate(const ScenarioInformation* scenarioInfo) {
    return scenarioInfo ? std::make_shared<ScenarioInformation>(*scenarioInfo) : nullptr;
}

// A missing side is never equal, not even to another missing one.
bool ScenarioInformation::Equals(const ScenarioInformation* infoA, const ScenarioInformation* infoB) {
    if (!infoA || !infoB)
        return false;
// Each compared field is logged before the first difference ends the call. Skipped fields are
// still compiled, so a field of a new type needs a fitting Text overload even when `compared` is
// false.
#define QM_COMPARE_FIELD(name, T, init, compared)                                                                      \
    if (compared) {                                                                                                    \
        const bool equal = Same(infoA->name, infoB->name);                                                             \
        qCInfo(logModel).noquote() << "--- " #name " infoA: " + Text(infoA->name) + " infoB: " + Text(infoB->name) +   \
                                          " compare: " + (equal ? "True" : "False");                                   \
        if (!equal)                                                                                                    \
            return false;                                                                                              \
    }
    QM_SCENARIO_INFORMATION_FIELDS(QM_COMPARE_FIELD)
#undef QM_COMPARE_FIELD
    return true;
}
