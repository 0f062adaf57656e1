#include "document/storage/MetaData.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/properties/EnumNames.h"
#include "document/properties/LabText.h"
#include "platform/Numbers.h"

namespace {
constexpr EnumMember<MetaData::Visibility> visibilities[] = {{MetaData::Visibility::Public, u"Public"},
                                                             {MetaData::Visibility::FriendsOnly, u"FriendsOnly"},
                                                             {MetaData::Visibility::Private, u"Private"},
                                                             {MetaData::Visibility::None, u"None"}};
}

QString MetaData::VisibilityName(Visibility visibility) {
    return enumnames::Name<Visibility>(visibilities, visibility);
}

QString MetaData::Export(const CustomScenario& scenario) const {
    QString out = QStringLiteral("publish:\n");
    out += QStringLiteral(" visibility:") + VisibilityName(visibility) + u'\n';
    out += QStringLiteral(" publish_id:") + numbers::FormatInt(uniqId) + u'\n';
    out += QStringLiteral(" scenario_family_id:") + numbers::FormatInt(scenarioFamilyId) + u'\n';
    out += QStringLiteral(" has_published:0\n");
    out += QStringLiteral(" image_counter_text:\n");
    out += QStringLiteral(" export_text:\n");
    out += QStringLiteral(" import_text:\n");
    out += QStringLiteral(" category_tag:\n");
    if (scenario.translationsData && !scenario.translationsData->languageTagList->values.isEmpty())
        out += QStringLiteral(" language_tags:") + scenario.translationsData->languageTagList->GetExportValue(true) +
               u'\n';
    return out;
}

void MetaData::Import(const QString& content) {
    labtext::Entry entry;
    for (const auto& line : labtext::GetLines(content)) {
        if (!labtext::SplitEntry(line, entry))
            continue;
        if (entry.key == u"visibility")
            visibility = enumnames::Parse<Visibility>(visibilities, entry.value);
        else if (entry.key == u"publish_id")
            uniqId = numbers::ParseLong(entry.value).value_or(0);
        else if (entry.key == u"scenario_family_id")
            scenarioFamilyId = numbers::ParseLong(entry.value).value_or(0);
        else if (entry.key == u"language_tags")
            languageTags = entry.value;
    }
}
