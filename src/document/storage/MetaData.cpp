/*
 * Converts between the publishing metadata and the `key:value` lines of publish.txt. Export writes
 * the keys in a fixed order, and Import accepts them in any order, picking out four and ignoring
 * the rest. The remaining fields, such as title and score, do not pass through the file.
 */
#include "document/storage/MetaData.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/properties/LabText.h"
#include "platform/Numbers.h"
#include "shell/text/CExtraUtils.h"

namespace {
// Export writes these spellings through VisibilityName, so changing one changes the file format.
constexpr EnumMember<MetaData::Visibility> visibilities[] = {{MetaData::Visibility::Public, "Public"},
                                                             {MetaData::Visibility::FriendsOnly, "FriendsOnly"},
                                                             {MetaData::Visibility::Private, "Private"},
                                                             {MetaData::Visibility::None, "None"}};
}

// The unnamed argument only selects the overload by type. The span stays valid because the array
// has static lifetime.
std::span<const EnumMember<MetaData::Visibility>> EnumMembers(MetaData::Visibility) {
    return visibilities;
}

QString MetaData::VisibilityName(Visibility visibility) {
    return EnumUtil::GetName(visibility);
}

QString MetaData::Export(const CustomScenario& scenario) const {
    QString out = QStringLiteral("publish:\n");
    out += QStringLiteral(" visibility:") + VisibilityName(visibility) + u'\n';
    out += QStringLiteral(" publish_id:") + numbers::FormatInt(uniqId) + u'\n';
    out += QStringLiteral(" scenario_family_id:") + numbers::FormatInt(scenarioFamilyId) + u'\n';
    // Written the same whatever the metadata holds: a zero here, and empty values for the four
    // keys below.
    out += QStringLiteral(" has_published:0\n");
    out += QStringLiteral(" image_counter_text:\n");
    out += QStringLiteral(" export_text:\n");
    out += QStringLiteral(" import_text:\n");
    out += QStringLiteral(" category_tag:\n");
    // The tags come from the scenario's translations, not from the `languageTags` field that
    // Import fills. A scenario that is only listed has no translations loaded and gets no such
    // line.
    if (scenario.translationsData && !scenario.translationsData->languageTagList->values.isEmpty())
        out += QStringLiteral(" language_tags:") + scenario.translationsData->languageTagList->GetExportValue(true) +
               u'\n';
    return out;
}

// Fields whose key is absent keep their present value, whereas an id that does not parse becomes
// 0.
void MetaData::Import(const QString& content) {
    labtext::Entry entry;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        if (!labtext::SplitEntry(line, entry))
            continue;
        // A parse error here leaves the loop at once: fields set by earlier lines stay set, and
        // later lines go unread.
        if (entry.key == u"visibility")
            visibility = labtext::ParseEnum<Visibility>(entry.value);
        else if (entry.key == u"publish_id")
            uniqId = numbers::ParseLong(entry.value).value_or(0);
        else if (entry.key == u"scenario_family_id")
            scenarioFamilyId = numbers::ParseLong(entry.value).value_or(0);
        else if (entry.key == u"language_tags")
            languageTags = entry.value;
    }
}
