/*
 * Routes each key and value of a lab file to the property whose id equals the key, so the
 * properties must be built before reading starts.
 */
#include "document/labs/Lab.h"
#include "document/properties/LabText.h"
#include "platform/Log.h"
#include "shell/text/CExtraUtils.h"

void Lab::Import(const QString& content) {
    labtext::Entry entry;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        if (!labtext::SplitEntry(line, entry))
            continue;
        if (auto* prop = FindProperty<Property>(entry.key))
            prop->ImportValue(entry.value);
        else
            qCInfo(logDocument).noquote() << "Couldn't find " + entry.key + u':' + entry.value;
    }
}
