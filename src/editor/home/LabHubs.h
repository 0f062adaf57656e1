/*
 * Declares one small window per lab, all built on a common hub that supplies the way back. A hub
 * keeps no state of its own: its click methods either open a fixed screen or pass a number to a
 * private static opener, which puts it into the next screen's parameters. The government actions'
 * hub also reads the current scenario to decide which cards to show.
 */
#pragma once
#include "editor/home/EditorScreen.h"
#include "platform/QmlType.h"

/// A lab's hub: cards that lead to the lab's editing screens, and back to the editor's home.
class UIScenarioEditor_Hub : public EditorScreen {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickBack();
    // Back navigation and the back button share one path, so both end at the editor's home.
    void NavigateBack() override { ClickBack(); }
};

class UIScenarioEditor_ScenarioData_Window : public UIScenarioEditor_Hub {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickScenarioData();
    Q_INVOKABLE void ClickTranslations();

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_ScenarioData"); }
};

class UIScenarioEditor_DiseaseLab_Window : public UIScenarioEditor_Hub {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickStartingStats();
    // The number is all that tells these three cards apart; it reaches the grid screen unchanged
    // as `techType`.
    Q_INVOKABLE void ClickTransmissions() { OpenGrid(0); }
    Q_INVOKABLE void ClickSymptoms() { OpenGrid(1); }
    Q_INVOKABLE void ClickAbilities() { OpenGrid(2); }

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_DiseaseLab"); }

private:
    static void OpenGrid(int techType);
};

class UIScenarioEditor_WorldLab_Window : public UIScenarioEditor_Hub {
    Q_OBJECT

public:
    // As with the grids, one map screen serves all three cards and tells them apart by
    // `worldLabSubType`.
    Q_INVOKABLE void ClickCountries() { OpenMap(0); }
    Q_INVOKABLE void ClickAirRoutes() { OpenMap(1); }
    Q_INVOKABLE void ClickSeaRoutes() { OpenMap(2); }

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_WorldLab"); }

private:
    static void OpenMap(int subType);
};

/// The government actions' hub shows one card for each sub-group that the scenario's disease types use.
class UIScenarioEditor_GovActionsLab_Window : public UIScenarioEditor_Hub {
    Q_OBJECT
    Q_PROPERTY(QList<bool> shownGroups READ ShownGroups NOTIFY groupsChanged)

public:
    // These numbers do two jobs: the list screen casts them to `GovAction::SubGroupType`, and they
    // are the positions in `ShownGroups`. Entry 3 there, Fendor, belongs to the card that opens
    // list 3, so a new group needs both kept in step.
    Q_INVOKABLE void ClickStandardGovActions() { OpenList(0); }
    Q_INVOKABLE void ClickTolvanGovActions() { OpenList(1); }
    Q_INVOKABLE void ClickGrevikGovActions() { OpenList(2); }
    Q_INVOKABLE void ClickFendorGovActions() { OpenList(3); }
    Q_INVOKABLE void ClickVampireGovActions() { OpenList(4); }
    /// Standard, Tolvan, Grevik, Fendor and vampire, in that order.
    QList<bool> ShownGroups() const;

Q_SIGNALS:
    // Sent at each opening of the hub, before the base class's own opening is started.
    void groupsChanged();

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_GovActionsLab"); }
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;

private:
    static void OpenList(int subGroupType);
};

class UIScenarioEditor_EventsLab_Window : public UIScenarioEditor_Hub {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickDefaultEvents();
    Q_INVOKABLE void ClickCustomEvents();

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_EventsLab"); }
};
