#pragma once
#include <QHash>
#include <memory>
#include <vector>

#include "document/labs/CountryData.h"
#include "document/labs/Lab.h"

/// An air route between two countries; either end may be unset while the author picks it.
struct AirRoute {
    const CountryData* country1 = nullptr;
    const CountryData* country2 = nullptr;
    int days = 0;
};

/// A sea route between two countries, or one that apes migrate along; the author switches them on and off.
struct SeaRoute {
    const CountryData* country1 = nullptr;
    const CountryData* country2 = nullptr;
    bool isOn = false;
    int days = 0;
};

/// The world: the countries (countries.txt) and the travel routes (routes.txt). Route ends refer to master
/// countries or to the lab's own; they are matched by id wherever they meet.
class WorldLab : public Lab {
public:
    enum class SubType : std::int32_t { Countries = 0, AirRoutes = 1, SeaRoutes = 2 };
    using Countries = std::vector<std::unique_ptr<CountryData>>;

    static Countries masterCountries;
    static std::unique_ptr<CountryData> randomCountry;
    static std::vector<AirRoute> masterAirRoutes;
    static std::vector<SeaRoute> masterSeaRoutes;
    static std::vector<SeaRoute> masterApeMigrationSeaRoutes;
    static int masterLandRoutesMultiplier;

    void Init(CustomScenario* owner) override;
    void OnDisable() override;
    void Import(const QString&) override {}
    QString Export() override { return {}; }

    void ImportCountries(const QString& content) { ReadCountries(content, this); }
    QString ExportCountries();
    void ImportRoutes(const QString& content) { ReadRoutes(content, this); }
    QString ExportRoutes();
    static void LoadMasterCountries(const QString& content) { ReadCountries(content, nullptr); }
    static void LoadMasterRoutes(const QString& content) { ReadRoutes(content, nullptr); }

    /// The master country of an id, the random country for "-", null for an empty or unknown id.
    static const CountryData* FindCountry(const QString& id);
    CountryData* FindCountryById(const QString& id) const;
    int GetCountryIndex(const CountryData* country) const;
    /// By title, in a fixed English collation; equal titles keep their order.
    void SortCountries();
    static QString GetSubTypeName(SubType subType);

    /// The routes with an end of the country's id, sorted by the title of the other end.
    std::vector<AirRoute*> GetAirRoutes(const CountryData& country);
    std::vector<SeaRoute*> GetSeaRoutes(const CountryData& country);
    AirRoute* CreateAirRoute(const CountryData* country1, const CountryData* country2);
    void RemoveAirRoute(const AirRoute* route);
    /// The edits of the route widgets; each marks the scenario dirty.
    void SetDays(AirRoute& route, int days);
    void SetDays(SeaRoute& route, int days);
    void SetOn(SeaRoute& route, bool on);
    void SetOtherEnd(AirRoute& route, const CountryData& edited, const CountryData* other);

    Countries countries;
    // Lists of routes keep the addresses of their records: the editor holds them while it edits.
    std::vector<std::unique_ptr<AirRoute>> airRoutes;
    std::vector<std::unique_ptr<SeaRoute>> seaRoutes;
    std::vector<std::unique_ptr<SeaRoute>> apeMigrationSeaRoutes;
    int landRoutesMultiplier = 0;

private:
    static void ReadCountries(const QString& content, WorldLab* lab);
    static void ReadRoutes(const QString& content, WorldLab* lab);
    static QHash<QString, CountryData*>& CountryDict();
    void Changed();
};
