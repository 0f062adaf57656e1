#include "document/properties/DiseaseType.h"
#include "document/properties/EnumNames.h"

namespace {
constexpr EnumMember<DiseaseType> members[] = {
    {DiseaseType::BACTERIA, u"BACTERIA"},     {DiseaseType::VIRUS, u"VIRUS"},
    {DiseaseType::FUNGUS, u"FUNGUS"},         {DiseaseType::PARASITE, u"PARASITE"},
    {DiseaseType::PRION, u"PRION"},           {DiseaseType::NANO_VIRUS, u"NANO_VIRUS"},
    {DiseaseType::BIO_WEAPON, u"BIO_WEAPON"}, {DiseaseType::TOLVAN, u"TOLVAN"},
    {DiseaseType::GREVIK, u"GREVIK"},         {DiseaseType::FENDOR_FLU, u"FENDOR_FLU"},
    {DiseaseType::TUTORIAL, u"TUTORIAL"},     {DiseaseType::VAMPIRE, u"VAMPIRE"},
};
} // namespace

namespace diseasetype {
QString Name(DiseaseType type) {
    return enumnames::Name<DiseaseType>(members, type);
}
DiseaseType Parse(const QString& text) {
    return enumnames::Parse<DiseaseType>(members, text);
}
const std::vector<DiseaseType>& Playable() {
    static const std::vector<DiseaseType> list = {
        DiseaseType::BACTERIA, DiseaseType::VIRUS,      DiseaseType::FUNGUS,     DiseaseType::PARASITE,
        DiseaseType::PRION,    DiseaseType::NANO_VIRUS, DiseaseType::BIO_WEAPON, DiseaseType::TOLVAN,
        DiseaseType::GREVIK,   DiseaseType::FENDOR_FLU, DiseaseType::VAMPIRE,
    };
    return list;
}
} // namespace diseasetype
