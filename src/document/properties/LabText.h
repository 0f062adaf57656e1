#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

/// The line grammar shared by the lab files: line splitting, line-end removal and the escaping of long texts.
namespace labtext {

/// A value that a strict reader cannot take. Readers let it reach the loader, which refuses the whole folder.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Lines end at CR LF, LF CR, LF or CR; empty lines count, a last piece only when it is not empty.
QStringList GetLines(const QString& text);
/// Drops CR, LF, U+2028 and U+2029.
QString RemoveLineEndings(const QString& text);
/// Line breaks become a backslash and n, quotes a backslash and a quote; backslashes stay.
QString Sanitise(const QString& text);
/// "*ret*" and backslash-n become LF, backslash-quote a quote.
QString Desanitise(const QString& text);

/// A line split at its first colon: the trimmed key and the untrimmed value without line ends.
struct Entry {
    QString key;
    QString value;
};
/// False for a line without a colon.
bool SplitEntry(const QString& line, Entry& entry);

/// The text as UTF-8 text, a leading byte-order mark skipped.
QString FromFile(const QByteArray& bytes);

} // namespace labtext
