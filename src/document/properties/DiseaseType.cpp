/*
 * Turns disease types into text and back, and lists the ones open to play.
 */
#include "document/properties/DiseaseType.h"
#include "document/properties/LabText.h"
#include "platform/Numbers.h"

namespace diseasetype {
QString Name(DiseaseType type) {
    return enums::Text(type);
}

DiseaseType Parse(const QString& text) {
    // The name is tried first, ignoring case and outer spaces; only then is the text read as a
    // number, and text that is neither throws.
    if (auto found = enums::Parse<DiseaseType>(QStringView(text).trimmed(), Qt::CaseInsensitive))
        return *found;
    if (auto number = numbers::ParseInt(text))
        return DiseaseType(*number);
    throw labtext::ParseError(QStringLiteral("no disease type named '%1'").arg(text));
}

const std::vector<DiseaseType>& Playable() {
    // Built once, on the first call, in enum order, so the returned reference stays valid.
    static const std::vector<DiseaseType> list = [] {
        std::vector<DiseaseType> all;
        for (std::size_t i = 0; i < enums::Count<DiseaseType>(); ++i)
            if (enums::FromIndex<DiseaseType>(i) != DiseaseType::TUTORIAL)
                all.push_back(enums::FromIndex<DiseaseType>(i));
        return all;
    }();
    return list;
}
} // namespace diseasetype
