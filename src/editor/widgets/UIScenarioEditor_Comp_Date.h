#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

class DateProperty;

/// A calendar date as three fields, day, month and year, with the month also chosen from a list. A typed part
/// that makes no real date is dropped and the fields show the stored date again.
class UIScenarioEditor_Comp_Date : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(QString day READ Day NOTIFY shown)
    Q_PROPERTY(QString month READ Month NOTIFY shown)
    Q_PROPERTY(QString year READ Year NOTIFY shown)
    Q_PROPERTY(QString monthName READ MonthName NOTIFY shown)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;

    void Init(Property* property) override;
    void Reset() override;
    Q_INVOKABLE void OnEndEditDay(const QString& text);
    Q_INVOKABLE void OnEndEditMonth(const QString& text);
    Q_INVOKABLE void OnEndEditYear(const QString& text);
    Q_INVOKABLE void ClickMonth();

    QString Day() const;
    QString Month() const;
    QString Year() const;
    QString MonthName() const;

private:
    enum class Part { Day, Month, Year };
    void Edit(Part part, const QString& text);

    DateProperty* property = nullptr;
};
