/*
 * Holds countries and travel routes in two sets: static master lists, and the copies that a lab
 * edits and exports. One pair of readers fills both, a null lab meaning the master set. Master
 * countries have to be read before any routes, because route ends are looked up among them, and
 * both before Init, which copies the lists. Route ends are plain pointers that own nothing and may
 * point to a master or a lab country, so they are compared by id, not by address. Route edits pass
 * through Changed, which marks the scenario dirty.
 */
#include "document/labs/WorldLab.h"
#include "document/CustomScenario.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CLocalisationManager.h"

#include <QCollator>
#include <algorithm>

WorldLab::Countries WorldLab::masterCountries;
std::unique_ptr<CountryData> WorldLab::randomCountry;
std::vector<AirRoute> WorldLab::masterAirRoutes;
std::vector<SeaRoute> WorldLab::masterSeaRoutes;
std::vector<SeaRoute> WorldLab::masterApeMigrationSeaRoutes;
int WorldLab::masterLandRoutesMultiplier = 0;

namespace {
// The collation is fixed to US English so that the order of titles does not depend on the user's
// locale.
const QCollator& TitleOrder() {
    static const QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    return collator;
}

// An unset route end gives an empty id, which lets callers compare ends without a null check.
QString IdOf(const CountryData* country) {
    return country ? country->id->value : QString();
}

// The file stores a rate per day, not a duration: 10 days become 0.1. Zero days are written as 0
// to avoid the division, and ReadRoutes skips such a line.
QString Rate(int days) {
    return numbers::FormatFloat(days == 0 ? 0.0f : 1.0f / float(days), 7);
}

template <typename Route>
std::vector<Route*> RoutesOf(std::vector<std::unique_ptr<Route>>& routes, const CountryData& country) {
    std::vector<Route*> found;
    const QString id = country.id->value;
    // Walking from the back puts the newest routes first, and the stable sort keeps that order
    // among equal titles.
    for (auto it = routes.rbegin(); it != routes.rend(); ++it)
        if (IdOf((*it)->country1) == id || IdOf((*it)->country2) == id)
            found.push_back(it->get());
    const auto other = [&](const Route* r) {
        const CountryData* end = IdOf(r->country1) == id ? r->country2 : r->country1;
        // An end not picked yet counts as an empty title, so its route sorts ahead of the named
        // ones.
        return end ? end->title->value : QString();
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Route* a, const Route* b) { return TitleOrder().compare(other(a), other(b)) < 0; });
    return found;
}
} // namespace

// The dictionary borrows its pointers from masterCountries, so an entry is valid only as long as
// that list keeps the country.
QHash<QString, CountryData*>& WorldLab::CountryDict() {
    static QHash<QString, CountryData*> dict;
    return dict;
}

void WorldLab::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::WorldLab;
    landRoutesMultiplier = masterLandRoutesMultiplier;
    countries.clear();
    // Countries are cloned for the new owner, while the routes below are copied with their
    // pointers as they are: their ends still refer to master countries.
    for (const auto& master : masterCountries)
        countries.push_back(master->Clone(owner));
    airRoutes.clear();
    for (const auto& route : masterAirRoutes)
        airRoutes.push_back(std::make_unique<AirRoute>(route));
    seaRoutes.clear();
    for (const auto& route : masterSeaRoutes)
        seaRoutes.push_back(std::make_unique<SeaRoute>(route));
    apeMigrationSeaRoutes.clear();
    for (const auto& route : masterApeMigrationSeaRoutes)
        apeMigrationSeaRoutes.push_back(std::make_unique<SeaRoute>(route));
}

void WorldLab::OnDisable() {
    for (const auto& country : countries)
        for (auto* prop : country->AllProperties())
            prop->OnDisable();
}

QString WorldLab::ExportCountries() {
    QString out = QStringLiteral("\n");
    for (const auto& country : countries) {
        out += country->id->value + QStringLiteral(":\n");
        out += country->ExportEntries(QStringLiteral(" "), true, false, false);
        out += u'\n';
    }
    return out;
}

// A small state machine: the first entry after a break opens a country and its key becomes the id,
// the following entries fill properties, and a line that is no entry closes the country. Comment
// lines are skipped without closing it. For a lab the old countries are dropped first, which ends
// the life of pointers to them.
void WorldLab::ReadCountries(const QString& content, WorldLab* lab) {
    if (lab)
        lab->countries.clear();
    Countries& target = lab ? lab->countries : masterCountries;
    CountryData* current = nullptr;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        if (line.startsWith(u'#'))
            continue;
        labtext::Entry entry;
        if (!labtext::SplitEntry(line, entry)) {
            if (current)
                current->AfterRead();
            current = nullptr;
            continue;
        }
        if (!current) {
            auto country = std::make_unique<CountryData>(lab ? lab->scenario : nullptr);
            country->id->ImportValue(entry.key);
            current = country.get();
            target.push_back(std::move(country));
            continue;
        }
        if (auto* prop = current->FindProperty<Property>(entry.key))
            prop->ImportValue(entry.value);
        else
            qCInfo(logDocument).noquote() << "no country property found for " + entry.key + u':' + entry.value;
    }
    // The text may end without a closing line, so the last country is finished here.
    if (current)
        current->AfterRead();
    // The random country is rebuilt with the master list but kept outside it and the dictionary;
    // FindCountry returns it by its own id.
    if (!lab) {
        randomCountry = std::make_unique<CountryData>(nullptr);
        randomCountry->id->ImportValue(CountryData::RANDOM_COUNTRY_ID);
        randomCountry->title->ImportValue(QStringLiteral("Random"));
    }
    auto& dict = CountryDict();
    // Inserting replaces an existing entry, so of two master countries with the same id the later
    // one is found.
    for (const auto& master : masterCountries)
        dict.insert(master->id->value, master.get());
}

const CountryData* WorldLab::FindCountry(const QString& id) {
    if (id.isEmpty() || id == u"not set")
        return nullptr;
    if (id == CountryData::RANDOM_COUNTRY_ID)
        return randomCountry.get();
    const auto& dict = CountryDict();
    if (auto it = dict.constFind(id); it != dict.constEnd())
        return it.value();
    qCDebug(logDocument).noquote() << "can't find country:" + id + u'(' + QString::number(dict.size()) + u')';
    return nullptr;
}

// Searches the lab's own countries, unlike FindCountry, and gives the editable object. The random
// country is not among them, hence the early null.
CountryData* WorldLab::FindCountryById(const QString& id) const {
    if (id.isEmpty() || id == CountryData::RANDOM_COUNTRY_ID)
        return nullptr;
    for (const auto& country : countries)
        if (country->id->value == id)
            return country.get();
    return nullptr;
}

// Returns 0 for null and for an unknown country too, so a result of 0 does not prove a match. The
// match is by id, so a master country finds its copy in the lab.
int WorldLab::GetCountryIndex(const CountryData* country) const {
    if (!country)
        return 0;
    for (int i = int(countries.size()) - 1; i >= 0; --i)
        if (countries[std::size_t(i)]->id->value == country->id->value)
            return i;
    return 0;
}

void WorldLab::SortCountries() {
    std::stable_sort(countries.begin(), countries.end(), [](const auto& a, const auto& b) {
        return TitleOrder().compare(a->title->value, b->title->value) < 0;
    });
}

QString WorldLab::GetSubTypeName(SubType subType) {
    switch (subType) {
    case SubType::Countries:
        return CLocalisationManager::GetText(QStringLiteral("UI_Country_Data"));
    case SubType::AirRoutes:
        return CLocalisationManager::GetText(QStringLiteral("UI_Air_Routes"));
    case SubType::SeaRoutes:
        return CLocalisationManager::GetText(QStringLiteral("UI_Sea_Routes"));
    }
    return {};
}

std::vector<AirRoute*> WorldLab::GetAirRoutes(const CountryData& country) {
    return RoutesOf(airRoutes, country);
}

std::vector<SeaRoute*> WorldLab::GetSeaRoutes(const CountryData& country) {
    return RoutesOf(seaRoutes, country);
}

// Either end may be null; ExportRoutes leaves the route out until both are set. A new route starts
// at 10 days.
AirRoute* WorldLab::CreateAirRoute(const CountryData* country1, const CountryData* country2) {
    airRoutes.push_back(std::make_unique<AirRoute>(AirRoute{country1, country2, 10}));
    Changed();
    return airRoutes.back().get();
}

void WorldLab::RemoveAirRoute(const AirRoute* route) {
    // The search is by address, so another route between the same countries stays. An unknown
    // pointer changes nothing and does not mark the scenario dirty.
    auto it = std::find_if(airRoutes.begin(), airRoutes.end(), [route](const auto& r) { return r.get() == route; });
    if (it == airRoutes.end())
        return;
    airRoutes.erase(it);
    Changed();
}

void WorldLab::SetDays(AirRoute& route, int days) {
    route.days = days;
    Changed();
}

void WorldLab::SetDays(SeaRoute& route, int days) {
    route.days = days;
    Changed();
}

void WorldLab::SetOn(SeaRoute& route, bool on) {
    route.isOn = on;
    Changed();
}

void WorldLab::SetOtherEnd(AirRoute& route, const CountryData& edited, const CountryData* other) {
    // The end that is the edited country stays and the opposite one is replaced. Ids are compared
    // because the route may hold the master country while the lab's copy is being edited.
    if (IdOf(route.country1) == edited.id->value)
        route.country2 = other;
    else
        route.country1 = other;
    Changed();
}

void WorldLab::Changed() {
    // A lab without a scenario takes the edit but has nothing to mark.
    if (scenario)
        scenario->SetDirty();
}

QString WorldLab::ExportRoutes() {
    QString out = QStringLiteral("\nland_routes_mult:") + numbers::FormatInt(landRoutesMultiplier) +
                  QStringLiteral("\n\nair_routes:\n");
    const auto line = [](const CountryData* a, const CountryData* b, int days) -> QString {
        return u' ' + a->id->value + u',' + b->id->value + u':' + Rate(days) + u'\n';
    };
    for (const auto& r : airRoutes)
        if (r->country1 && r->country2)
            out += line(r->country1, r->country2, r->days);
    out += QStringLiteral("\nocean_routes:\n");
    // Routes that are off are left out, which is enough to restore them: ReadRoutes switches the
    // lab's sea routes off before it turns on those listed.
    for (const auto& r : seaRoutes)
        if (r->isOn && r->country1 && r->country2)
            out += line(r->country1, r->country2, r->days);
    out += QStringLiteral("\nape_migration_ocean_routes:\n");
    for (const auto& r : apeMigrationSeaRoutes)
        if (r->isOn && r->country1 && r->country2)
            out += line(r->country1, r->country2, r->days);
    return out;
}

void WorldLab::ReadRoutes(const QString& content, WorldLab* lab) {
    if (lab) {
        // Air and ape routes are rebuilt from the text, but sea routes stay as the list of
        // possible pairs and are only switched off.
        lab->airRoutes.clear();
        lab->apeMigrationSeaRoutes.clear();
        for (auto& route : lab->seaRoutes)
            route->isOn = false;
    }
    enum class Section { None, Air, Sea, Ape } section = Section::None;
    for (const auto& line : CExtraUtils::GetLines(content)) {
        if (line.startsWith(u'#'))
            continue;
        labtext::Entry entry;
        // A line that is no entry ends the section; route lines after it are dropped until the
        // next section key.
        if (!labtext::SplitEntry(line, entry)) {
            section = Section::None;
            continue;
        }
        if (entry.key == u"land_routes_mult") {
            (lab ? lab->landRoutesMultiplier : masterLandRoutesMultiplier) = numbers::ParseInt(entry.value).value_or(0);
            continue;
        }
        if (entry.key == u"air_routes" || entry.key == u"ocean_routes" || entry.key == u"ape_migration_ocean_routes") {
            section = entry.key == u"air_routes"     ? Section::Air
                      : entry.key == u"ocean_routes" ? Section::Sea
                                                     : Section::Ape;
            continue;
        }
        const auto rate = numbers::ParseFloat(entry.value);
        // Written as a negation so that NaN is refused along with zero and negative rates. A rate
        // of 0.1 gives 10 days; a rate of 4 gives 0.25, which rounds to 0 and is raised to 1.
        if (!rate || !(*rate > 0))
            continue;
        // A positive rate is a route of at least a day.
        const int days = std::max(1, numbers::RoundToInt(1.0f / *rate));
        const QStringList ids = entry.key.split(u',');
        // Thrown in the middle of reading, so the routes taken from earlier lines remain.
        if (ids.size() < 2)
            throw labtext::ParseError(QStringLiteral("a route without two countries: ") + entry.key);
        // Both ends come from the master countries even when a lab is read; a route with an
        // unknown end is skipped.
        const CountryData* a = FindCountry(ids[0]);
        const CountryData* b = FindCountry(ids[1]);
        if (!a || !b)
            continue;
        switch (section) {
        case Section::Air:
            if (lab)
                lab->airRoutes.push_back(std::make_unique<AirRoute>(AirRoute{a, b, days}));
            else
                masterAirRoutes.push_back({a, b, days});
            break;
        case Section::Sea:
            if (!lab) {
                masterSeaRoutes.push_back({a, b, true, days});
                break;
            }
            {
                const std::size_t n = lab->seaRoutes.size();
                // A lab only switches on a pair it already has, with the ends in the same order;
                // other pairs add nothing.
                for (std::size_t i = 0; i < n; ++i) {
                    auto& route = lab->seaRoutes[i];
                    if (IdOf(route->country1) == a->id->value && IdOf(route->country2) == b->id->value) {
                        // The match is replaced by a new record at the back, so the routes that
                        // are on follow the order of the file. Pointers to the old record are dead
                        // after the erase.
                        auto moved = std::make_unique<SeaRoute>(SeaRoute{route->country1, route->country2, true, days});
                        lab->seaRoutes.erase(lab->seaRoutes.begin() + std::ptrdiff_t(i));
                        lab->seaRoutes.push_back(std::move(moved));
                        // Leaving at once matters: the list has changed, and going on would meet
                        // the record just added.
                        break;
                    }
                }
            }
            break;
        case Section::Ape:
            if (lab)
                lab->apeMigrationSeaRoutes.push_back(std::make_unique<SeaRoute>(SeaRoute{a, b, true, days}));
            else
                masterApeMigrationSeaRoutes.push_back({a, b, true, days});
            break;
        case Section::None:
            break;
        }
    }
}
