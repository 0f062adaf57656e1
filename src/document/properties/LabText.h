#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "shell/text/EnumUtil.h"

/// The line grammar shared by the lab files.
namespace labtext {

/// A value that a strict reader cannot take. Readers let it reach the loader, which refuses the whole folder.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A line split at its first colon: the trimmed key and the untrimmed value without line ends.
struct Entry {
    QString key;
    QString value;
};
/// False for a line without a colon.
bool SplitEntry(const QString& line, Entry& entry);

/// The text as UTF-8 text, a leading byte-order mark skipped.
QString FromFile(const QByteArray& bytes);

/// EnumUtil::ParseEnum, failing with a ParseError.
template <NamedEnum E>
E ParseEnum(const QString& text) {
    if (auto value = EnumUtil::TryParseEnum<E>(text))
        return *value;
    throw ParseError(QStringLiteral("no member named '%1'").arg(text));
}

} // namespace labtext
