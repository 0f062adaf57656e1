#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

class CountryData;
struct AirRoute;
struct SeaRoute;

/// The common part of the two route rows: the route's far end as seen from the page's country, and its days.
/// Days of 0 or less are no journey: the row keeps the old days. Only a real change reaches the world lab.
class UIScenarioEditor_Comp_Route : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(QString farEnd READ FarEnd NOTIFY shown)
    Q_PROPERTY(QString days READ Days NOTIFY shown)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;
    /// Routes have no property: the page hands over the route with `CustomInit`.
    void Init(Property*) override {}
    Q_INVOKABLE void OnEndEdit(const QString& text);
    QString FarEnd() const { return farEnd; }
    QString Days() const;

    /// The end of a route that is not `current`.
    static const CountryData* FarEndOf(const CountryData* country1, const CountryData* country2,
                                       const QString& currentId);

protected:
    virtual int* DaysOf() const = 0;
    virtual void WriteDays(int days) = 0;
    QString farEnd;
    QString currentCountryId;
};

class UIScenarioEditor_Comp_AirRoute : public UIScenarioEditor_Comp_Route {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Route::UIScenarioEditor_Comp_Route;
    void CustomInit(AirRoute* route, const CountryData& currentCountry);
    void Refresh() override;
    void Reset() override;
    Q_INVOKABLE void ClickChange();
    Q_INVOKABLE void ClickDelete() { onDelete.Raise(this); }
    Q_INVOKABLE void ClickInfo() override;
    AirRoute* Route() const { return airRoute; }

    Multicast<UIScenarioEditor_Comp_AirRoute*> onDelete;

protected:
    int* DaysOf() const override;
    void WriteDays(int days) override;

private:
    AirRoute* airRoute = nullptr;
    const CountryData* focusCountry = nullptr;
};

class UIScenarioEditor_Comp_SeaRoute : public UIScenarioEditor_Comp_Route {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn NOTIFY shown)

public:
    using UIScenarioEditor_Comp_Route::UIScenarioEditor_Comp_Route;
    void CustomInit(SeaRoute* route, const CountryData& currentCountry);
    void Refresh() override;
    void Reset() override;
    Q_INVOKABLE void DoClickOn() { Switch(true); }
    Q_INVOKABLE void DoClickOff() { Switch(false); }
    Q_INVOKABLE void ClickInfo() override;
    bool IsOn() const;
    SeaRoute* Route() const { return seaRoute; }

protected:
    int* DaysOf() const override;
    void WriteDays(int days) override;

private:
    void Switch(bool on);
    SeaRoute* seaRoute = nullptr;
};
