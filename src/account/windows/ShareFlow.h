#pragma once
#include <QString>

#include "account/User.h"

/// What tells publishing and backing up apart; everything else about the two is one flow. Window names are those of
/// the flow's own screens.
struct ShareFlow {
    MetaData::Visibility visibility;
    const char* listWindow;
    const char* selectWindow;
    const char* progressWindow;
    const char* infoWindow;
    const char* manageWindow;
    const char* menuWindow; // where the list's back button leads
    const char* newTitleTag;
    const char* confirmTag;
    const char* listHelpTag;
    const char* selectHelpTag;
    User::ScenarioList User::*list;

    static const ShareFlow& Publish();
    static const ShareFlow& Backup();
    /// The flow whose list a server entry belongs to.
    static const ShareFlow& Of(const CustomScenario& scenario);
    User::ScenarioList& Entries() const { return User::me().*list; }
};

/// The scenario's picture as an address an image element can show: the fetched icon of an online scenario, else
/// the picture of its icon setting; empty when there is none.
QString IconSource(CustomScenario& scenario);
/// The description, or the text that says there is none.
QString DescriptionOf(const CustomScenario& scenario);
