/*
 * Cuts text into lines through a cursor that hands out views, and holds small string clean-ups;
 * the reader's views point into the caller's text, which must outlive them, while GetLines copies.
 */
#include "shell/text/CExtraUtils.h"

bool CExtraUtils::LineReader::Next(QStringView& line) {
    const qsizetype size = text.size();
    for (qsizetype i = position; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        line = text.mid(position, i - position);
        // Two different break characters in a row end one line, two equal ones end two: "a\r\nb"
        // gives "a" and "b", but "a\n\nb" gives "a", "" and "b".
        const bool pair = i + 1 < size && text[i + 1] != c && (text[i + 1] == u'\r' || text[i + 1] == u'\n');
        position = i + (pair ? 2 : 1);
        return true;
    }
    if (position < size) {
        line = text.mid(position);
        position = size;
        return true;
    }
    return false;
}

QStringList CExtraUtils::GetLines(QStringView text) {
    QStringList lines;
    LineReader reader(text);
    QStringView line;
    while (reader.Next(line))
        lines.append(line.toString());
    return lines;
}

QString CExtraUtils::RemoveLineEndings(const QString& text) {
    if (text.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (c != u'\r' && c != u'\n' && c != QChar(0x2028) && c != QChar(0x2029))
            result.append(c);
    return result;
}

QString CExtraUtils::ToUppercaseFirst(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("");
    QString result = text;
    result[0] = result[0].toUpper(); // the simple mapping: one character stays one character
    return result;
}

QString CExtraUtils::ToUnderscores(const QString& text) {
    // A null string becomes an empty one that is not null, as in ToUppercaseFirst.
    QString result = text.isNull() ? QStringLiteral("") : text;
    return result.replace(u' ', u'_');
}
