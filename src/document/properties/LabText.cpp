#include "document/properties/LabText.h"

namespace labtext {

QStringList GetLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            const QChar other = c == u'\r' ? u'\n' : u'\r';
            i += (i + 1 < n && text[i + 1] == other) ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString RemoveLineEndings(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (c != u'\r' && c != u'\n' && c != QChar(0x2028) && c != QChar(0x2029))
            result.append(c);
    return result;
}

QString Sanitise(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    result.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return result;
}

QString Desanitise(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("*ret*"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return result;
}

bool SplitEntry(const QString& line, Entry& entry) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return false;
    entry.key = line.left(colon).trimmed();
    entry.value = RemoveLineEndings(line.mid(colon + 1));
    return true;
}

QString FromFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

} // namespace labtext
