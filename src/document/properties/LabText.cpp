/*
 * Splits lab lines into key and value and decodes file bytes.
 */
#include "document/properties/LabText.h"
#include "shell/text/CExtraUtils.h"

namespace labtext {

bool SplitEntry(const QString& line, Entry& entry) {
    // Only the first colon separates: "a:b:c" gives key "a" and value "b:c".
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return false;
    // Until this point `entry` is untouched, so a failed split leaves it unchanged.
    entry.key = line.left(colon).trimmed();
    entry.value = CExtraUtils::RemoveLineEndings(line.mid(colon + 1));
    return true;
}

QString FromFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

} // namespace labtext
