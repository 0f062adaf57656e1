/*
 * Parses the bundled list of icon sets once and answers lookups by set, by name or by enum value.
 * Create and CreateUI copy sets from the parsed list into two kinds of hash, one for each set and
 * one shared by all sets. GetIcon, GetDiseaseIcon and GetScenarioIcon search those hashes, so they
 * find nothing until the matching fill has run. Icons and GetHexColourIcon read the parsed list
 * itself and need no fill.
 */
#include "editor/pools/IconDictionaries.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
using Set = IconDictionaries::Set;

// The list of sets: a set's name, a colon and its icons, one set a line; "#" starts a comment.
const QHash<Set, std::vector<BuiltInIcon>>& Sets() {
    // Parsed on the first call and kept for the rest of the run, so the references that Icons
    // hands out stay valid. When the resource can't be read, the text is empty and there are no
    // sets.
    static const QHash<Set, std::vector<BuiltInIcon>> sets = [] {
        const QHash<QString, Set> names = {
            {QStringLiteral("disease"), Set::Disease},     {QStringLiteral("tech"), Set::Tech},
            {QStringLiteral("hexColour"), Set::HexColour}, {QStringLiteral("overlay"), Set::Overlay},
            {QStringLiteral("numeral"), Set::Numeral},     {QStringLiteral("scenario"), Set::Scenario},
            {QStringLiteral("event"), Set::Event},
        };
        QHash<Set, std::vector<BuiltInIcon>> out;
        const QString text =
            QString::fromUtf8(resources::Read(QStringLiteral("Icons/sets.txt")).value_or(QByteArray()));
        for (const QString& line : text.split(u'\n')) {
            if (line.startsWith(u'#') || !line.contains(u':'))
                continue;
            const auto set = names.constFind(line.section(u':', 0, 0).trimmed());
            if (set == names.constEnd())
                continue;
            // "tech: a b" adds the icons "a" and "b" to Set::Tech, in that order, and a second
            // "tech" line adds to the same set. The order matters for hex colours, which are found
            // by position.
            for (const QString& name : line.section(u':', 1).split(u' ', Qt::SkipEmptyParts))
                out[*set].push_back({name, name});
        }
        return out;
    }();
    return sets;
}
} // namespace

const BuiltInIcon& IconDictionaries::EmptyIcon() {
    static const BuiltInIcon empty{QString(), QStringLiteral("slash-circle")};
    return empty;
}

const std::vector<BuiltInIcon>& IconDictionaries::Icons(Set set) const {
    static const std::vector<BuiltInIcon> none;
    const auto found = Sets().constFind(set);
    return found == Sets().constEnd() ? none : *found;
}

void IconDictionaries::Fill(Set set) {
    auto& dictionary = dictionaries[set];
    for (const BuiltInIcon& icon : Icons(set)) {
        dictionary.insert(icon.name, icon);
        allIconsDict.insert(icon.name, icon);
    }
}

void IconDictionaries::Create() {
    for (Set set : {Set::Disease, Set::Tech, Set::HexColour, Set::Overlay, Set::Numeral})
        Fill(set);
}

void IconDictionaries::CreateUI() {
    Fill(Set::Scenario);
    Fill(Set::Event);
}

std::optional<BuiltInIcon> IconDictionaries::GetIcon(const QString& name) const {
    // An empty name stands for no image, as in EmptyIcon, so it is answered without a warning.
    if (name.isEmpty())
        return std::nullopt;
    if (const auto found = allIconsDict.constFind(name); found != allIconsDict.constEnd())
        return *found;
    qCWarning(logWindows).noquote() << "---Couldn't find tech icon for:" + name;
    return std::nullopt;
}

std::optional<BuiltInIcon> IconDictionaries::GetDiseaseIcon(DiseaseType diseaseType) const {
    const QString member = diseasetype::Name(diseaseType);
    // The lookup is case-sensitive, so the disease set must list its icons in lower case.
    const QString key = member.toLower();
    const auto& dictionary = dictionaries.value(Set::Disease);
    if (const auto found = dictionary.constFind(key); found != dictionary.constEnd())
        return *found;
    qCWarning(logWindows).noquote() << "---Couldn't find disease icon for:" + member + ", id:" + key;
    return std::nullopt;
}

std::optional<BuiltInIcon> IconDictionaries::GetScenarioIcon(const QString& name) const {
    const auto& dictionary = dictionaries.value(Set::Scenario);
    if (const auto found = dictionary.constFind(name); found != dictionary.constEnd())
        return *found;
    qCWarning(logWindows).noquote() << "---Couldn't find tech icon for:" + name;
    return std::nullopt;
}

std::optional<BuiltInIcon> IconDictionaries::GetHexColourIcon(Game::HexType hexType) const {
    const auto& icons = Icons(Set::HexColour);
    // A negative type becomes a huge unsigned value, so one check covers both ends: with 5 icons,
    // types 0 to 4 have an image, while 5 and -1 have none.
    const auto position = static_cast<std::size_t>(static_cast<std::int32_t>(hexType));
    // An out-of-range type, as a hand-edited file may hold, has no image.
    if (position >= icons.size())
        return std::nullopt;
    return icons[position];
}
