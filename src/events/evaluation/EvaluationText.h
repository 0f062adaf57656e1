#pragma once
#include "model/ModelObject.h"
#include "platform/Numbers.h"

#include <optional>

// Small conversions that the event evaluator's parts share.
namespace evaluation {
inline QString Str(const std::optional<QString>& text) {
    return text.value_or(QString());
}

inline QString TypeText(const TypeInfo& type) {
    return QString::fromLatin1(type.name.data(), qsizetype(type.name.size()));
}

inline QString ObjectText(const ModelObject* ob) {
    return ob ? ob->ToString() : QStringLiteral("null");
}

// A number as a double the way the game's conversions take one: flags as 1 and 0, text parsed, absent as 0.
inline std::optional<double> LooseDouble(const ModelValue& value) {
    if (auto d = modelvalue::ToDouble(value))
        return d;
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? 1.0 : 0.0;
    if (const auto* text = std::get_if<QString>(&value))
        return text->isNull() ? std::optional<double>(0.0) : numbers::ParseDouble(text->trimmed());
    if (std::holds_alternative<std::monostate>(value))
        return 0.0;
    return std::nullopt;
}

inline QString MemberText(const MemberHandle& handle, MemberKind kind) {
    if (!handle || handle.member().kind != kind)
        return QString();
    return TypeText(handle.type()) + " " + QString::fromLatin1(handle.member().name.data());
}
} // namespace evaluation
