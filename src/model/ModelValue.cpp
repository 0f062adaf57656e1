/*
 * Answers questions about a ModelValue by looking at which alternative the variant holds: whether
 * it stands for nothing, how it reads as text and whether it is a number. IsAbsent and Text
 * recognise the same four forms of absence, so a value that counts as absent also reads as "null";
 * a new form has to be added to both. PointFromText stands apart, as it works on plain text.
 */
#include "model/ModelValue.h"
#include "model/ModelObject.h"
#include "platform/Numbers.h"

namespace modelvalue {
bool IsAbsent(const ModelValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    // The test is for null, not for empty: an empty text that isn't null counts as present.
    if (const auto* text = std::get_if<QString>(&value))
        return text->isNull();
    if (const auto* ref = std::get_if<ObjectRef>(&value))
        return ref->object == nullptr;
    if (const auto* opaque = std::get_if<OpaqueValue>(&value))
        return !opaque->present;
    // Numbers, booleans and enumerations are present whatever they hold, zero and false included.
    return false;
}

QString Text(const ModelValue& value) {
    struct Visitor {
        QString operator()(std::monostate) const { return QStringLiteral("null"); }
        QString operator()(std::int32_t v) const { return numbers::FormatInt(v); }
        QString operator()(std::int64_t v) const { return numbers::FormatInt(v); }
        QString operator()(float v) const { return numbers::FormatFloat(v, 9); }
        QString operator()(double v) const { return numbers::FormatFloat(v, 17); }
        QString operator()(bool v) const { return v ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(const QString& v) const { return v.isNull() ? QStringLiteral("null") : v; }
        QString operator()(const EnumValue& v) const {
            // The value serves as the index into the names. With three names, 2 gives the third,
            // while 3 and -1 lie outside the list and are written as numbers.
            if (v.value >= 0 && std::size_t(v.value) < v.type->enumNames.size()) {
                const auto name = v.type->enumNames[std::size_t(v.value)];
                return QString::fromLatin1(name.data(), qsizetype(name.size()));
            }
            return numbers::FormatInt(v.value);
        }
        QString operator()(const ObjectRef& v) const {
            return v.object ? v.object->ToString() : QStringLiteral("null");
        }
        QString operator()(const OpaqueValue& v) const {
            return v.present ? QString::fromLatin1(v.type->name.data(), qsizetype(v.type->name.size()))
                             : QStringLiteral("null");
        }
    };
    return std::visit(Visitor{}, value);
}

// Booleans and enumerations don't count as numbers here. A 64-bit integer beyond 2^53 may be
// rounded to the nearest double.
std::optional<double> ToDouble(const ModelValue& value) {
    if (const auto* v = std::get_if<std::int32_t>(&value))
        return double(*v);
    if (const auto* v = std::get_if<std::int64_t>(&value))
        return double(*v);
    if (const auto* v = std::get_if<float>(&value))
        return double(*v);
    if (const auto* v = std::get_if<double>(&value))
        return *v;
    return std::nullopt;
}
std::optional<Vec2> PointFromText(const QString& text) {
    const QStringList parts = text.split(u',');
    // Exactly two parts are required, so "3" and "1,2,3" are refused, while "1, 2" passes because
    // each part is trimmed before parsing.
    if (parts.size() != 2)
        return std::nullopt;
    const auto x = numbers::ParseFloat(parts[0].trimmed());
    const auto y = numbers::ParseFloat(parts[1].trimmed());
    if (!x || !y)
        return std::nullopt;
    return Vec2{*x, *y};
}
} // namespace modelvalue
