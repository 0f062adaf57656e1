/*
 * Keeps the monkey's routes as one table of plain texts, built from a few shared stretches of
 * steps. Join strings those stretches and a route's own steps together, and MonkeyRoutes builds
 * the table at its first call and hands out the same one afterwards. The stretches fit only where
 * the previous one ends: signIn starts and ends at the main menu, editSample leads from there to
 * the editor home, firstEvent from there to the event window, and newCondition goes on inside that
 * window. Nothing here runs a step; whoever walks a route interprets the texts.
 */
#pragma once
#include <initializer_list>
#include <vector>

/// A way from the main menu to a part of the app that random input seldom finds, as `drive` commands, and the
/// window classes that it leads towards. The monkey walks a route step by step, as actions of their own, and stops
/// where a step's control is not shown. A line starting with "#" goes back to the main menu; a run of steps marked
/// "?" is skipped from the first whose control is missing, as signing in is when the author already is. A tap's
/// target may be "Operation in Caption", for the control in the row of that caption, or "Text*", for the first
/// text that starts so; a caption that opens a picker has the operation "text:" and its text. {email},
/// {password} and {keyword} stand for the stand-in account's texts and the developer keyword, {image} for a picture
/// that a picker may be given.
struct MonkeyRoute {
    // Differs in every entry of the table, though nothing here enforces it, so a new route needs a
    // name that is not taken yet. Like the steps and aims it is a bare pointer: give it a string
    // literal, which lives as long as the program, and not the buffer of a temporary string.
    const char* name;
    // Order matters, and a repeated step need not be a duplicate: "starting-country" taps
    // ClickScenarioData twice, while "translations" taps it once and goes on with
    // ClickTranslations, so the second tap belongs to the screen that the first one opens. The
    // compiler checks none of these texts against the app. When a method, a caption or a sample
    // scenario is renamed, the route still compiles, but its walk stops at the step whose control
    // no longer turns up, or leaves out the rest of a "?" run.
    std::vector<const char*> steps;
    // Class names as text, so renaming a window class means changing them here by hand. Several
    // routes may share an aim, as "published" and "backup" share DownloadingWindow and
    // DeleteWindow. An aim may be passed on the way, like the events lab in "events", or lie
    // beyond the last step: "published" ends at ClickManage, and none of its steps chooses between
    // unpublishing, downloading and deleting.
    std::vector<const char*> aims;
};

namespace monkeyroutes {
// Puts the parts one after another in the order given, which is the order they are walked in, so
// each part must start on the screen where the one before it ends. A part may be a named stretch
// or a braced list written on the spot. Mind the seams: newCondition ends with a "?" step, so a
// part that began with another "?" step would lengthen that run and be skipped along with it. The
// parts that follow it in the table begin with a plain "tap".
inline std::vector<const char*> Join(std::initializer_list<std::vector<const char*>> parts) {
    // Starts empty, so an empty part adds nothing and no parts at all give a route without steps.
    std::vector<const char*> steps;
    // For "condition-value" the list grows from 4 steps (editSample) to 8 (firstEvent), 11
    // (newCondition) and 15 with the route's own. Only the pointers are copied, and the parts stay
    // as they are, which lets many routes reuse one stretch.
    for (const auto& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    // The caller gets a list of its own: a later change to it would not reach the shared stretches
    // or another route.
    return steps;
}

// From the main menu, signed in afterwards (unless the service refused), back at the main menu.
inline const std::vector<const char*> signIn = {"tap ClickSettings", "?tap ClickLogIn", "?tap Email address",
                                                "?type {email}",     "?tap Password",   "?type {password}",
                                                "?tap ClickLogIn",   "tap ClickClose"};
// From the main menu into the sample scenario's editor home.
inline const std::vector<const char*> editSample = {"tap ClickCreate", "tap ClickLoad", "tap GreyWinter",
                                                    "tap ClickLoad"};
// From the editor home to the first custom event of the sample.
inline const std::vector<const char*> firstEvent = {"tap ClickEventsLab", "tap ClickCustomEvents", "tap Alpha outbreak",
                                                    "tap ClickEdit"};
// In the event window, to the choice of what a new world condition tests; the event's groups ask AND or OR first.
inline const std::vector<const char*> newCondition = {"tap World conditions", "tap ClickAdd",
                                                      "?tap A new condition (AND)"};
} // namespace monkeyroutes

// Returns the whole table by reference. The function is inline, so every source file that includes
// this header shares one table, and a reference or pointer to a route stays good until static
// objects are destroyed at exit. The using directive sits inside the function to keep short names
// such as Join and signIn out of the files that include this.
inline const std::vector<MonkeyRoute>& MonkeyRoutes() {
    using namespace monkeyroutes;
    // Built at the first call and not at program start, because it copies signIn, editSample and
    // the other stretches, which are themselves globals that must be built first. A call from main
    // onwards finds them ready; a call from the initialiser of a global in another source file
    // might copy empty lists. Each route sets out from the main menu, by signIn, by editSample or
    // by its own tap on ClickSettings or ClickCreate, and a new one has to do the same. Routes
    // that publish or back up put signIn first, and their "?" run from ClickAgree on is passed
    // over as a whole when that control is not shown.
    static const std::vector<MonkeyRoute> routes = {
        {"sign-in", signIn, {"LoggingInWindow"}},
        {"register",
         {"tap ClickSettings", "tap ClickRegister", "tap Email address", "type newcomer@x.example", "tap User name",
          "type newcomer", "tap Password", "type n3w-secret", "tap Password again", "type n3w-secret",
          "tap ClickRegister"},
         {"RegisteringWindow", "RegisterConfirmEmailWindow"}},
        {"forgotten-password",
         {"tap ClickSettings", "tap ClickLogIn", "tap ClickForgottenPassword", "tap Email address", "type {email}",
          "tap ClickSubmit"},
         {"ForgotPasswordSubmissionWindow"}},
        {"erase-account",
         Join({signIn, {"tap ClickSettings", "tap ClickDelete", "tap YesClicked"}}),
         {"DeleteAccountWindow", "DeleteAccConfirmationWindow"}},
        {"developer",
         {"tap ClickSettings", "tap ClickLogIn", "tap Email address", "type {keyword}", "tap ClickLogIn",
          "tap ClickClose", "tap ClickCreate", "tap ClickHome", "tap ClickDebugScenarios"},
         {"UIScenarioManagerWindow"}},
        {"publish",
         Join({signIn,
               {"tap ClickShare", "tap ClickPublish", "?tap ClickAgree", "?tap ClickShare", "?tap ClickPublish",
                "tap Tap to add a scenario", "tap GreyWinter", "tap ClickPublish"}}),
         {"PublishScenarioWindow", "SelectPublishScenarioWindow", "PublishingWindow"}},
        {"published",
         Join({signIn,
               {"tap ClickShare", "tap ClickPublish", "?tap ClickAgree", "?tap ClickShare", "?tap ClickPublish",
                "tap Shared Winter", "tap ClickManage"}}),
         {"PublishedScenarioInfoWindow", "UIScenarioEditor_Publish_Manage_Window", "UnpublishingWindow",
          "DownloadingWindow", "DeleteWindow"}},
        {"backup",
         Join({signIn,
               {"tap ClickCreate", "tap ClickBackup", "?tap ClickAgree", "?tap ClickCreate", "?tap ClickBackup",
                "tap Kept Winter", "tap ClickManage"}}),
         {"BackupScenarioWindow", "BackupScenarioInfoWindow", "UIScenarioEditor_Backup_Manage_Window",
          "DownloadingWindow", "DeleteWindow"}},
        {"back-up-new",
         Join({signIn,
               {"tap ClickCreate", "tap ClickBackup", "?tap ClickAgree", "?tap ClickCreate", "?tap ClickBackup",
                "tap Tap to add a scenario", "tap GreyWinter", "tap ClickBackup"}}),
         {"SelectBackupScenarioWindow", "BackupWindow"}},
        {"events",
         Join({editSample, firstEvent}),
         {"UIScenarioEditor_EventsLab_Window", "UIScenarioEditor_EventsList_Window",
          "UIScenarioEditor_EventCore_Window"}},
        {"condition-value",
         Join({editSample,
               firstEvent,
               newCondition,
               {"tap A value of the game", "tap ClickChangeVariable", "tap A variable", "tap ClickChangeComplexity"}}),
         {"UIScenarioEditor_Comp_Event_SelectConditionType_Window", "UIScenarioEditor_Comp_Event_ConditionType_Window",
          "UIScenarioEditor_Event_Condition_Expression_Window", "UIScenarioEditor_Comp_Event_Expression_Numeric_Window",
          "UIScenarioEditor_Comp_Event_Select_Variable_Window", "UIScenarioEditor_Comp_Event_FilterComplexity_Window"}},
        {"condition-enumeration",
         Join({editSample,
               firstEvent,
               {"tap Country conditions", "tap ClickAdd", "?tap A new condition (AND)", "tap A value of the game",
                "tap ClickChangeVariable", "tap A variable", "tap Country data*", "tap Country", "tap ClickedApply",
                "tap Choose the value"}}),
         {"UIScenarioEditor_Comp_Event_Expression_Selection_Window"}},
        {"condition-operator",
         Join({editSample,
               firstEvent,
               newCondition,
               {"tap A value of the game", "tap ClickedNewRow", "tap ClickChangeOperator"}}),
         {"UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window"}},
        {"condition-bracket",
         Join({editSample,
               firstEvent,
               {"tap World conditions", "tap (dnaPoints + 3) * 2 is at least infectiousness - (10 - random(1, 4))",
                "tap ClickEdit", "tap ClickChangeOpenBracket"}}),
         {"UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window"}},
        {"condition-comparison",
         Join({editSample, firstEvent, newCondition, {"tap A value of the game", "tap ClickChange"}}),
         {"UIScenarioEditor_Comp_Event_ComparisonSelection_Window"}},
        {"tech-triggers",
         Join(
             {editSample, firstEvent, newCondition, {"tap Technologies evolved or not", "tap ClickOpenTriggeredList"}}),
         {"UIScenarioEditor_Event_Condition_TechTriggers_Window",
          "UIScenarioEditor_Event_Condition_SelectTechTriggers_Window"}},
        {"event-triggers",
         Join({editSample, firstEvent, newCondition, {"tap Events fired or not", "tap ClickOpenTriggeredList"}}),
         {"UIScenarioEditor_Event_Condition_EventTriggers_Window",
          "UIScenarioEditor_Event_Condition_SelectEventTriggers_Window"}},
        {"outcome-effect",
         Join({editSample,
               firstEvent,
               {"tap Outcomes", "tap Increase dnaPoints by random(1, 5) * 2", "tap ClickEdit",
                "tap ClickChangeTarget"}}),
         {"UIScenarioEditor_Event_Outcome_Expression_Window"}},
        {"outcome-news",
         Join(
             {editSample, firstEvent, {"tap Outcomes", "tap Popup: Alpha spreads; news: First news", "tap ClickEdit"}}),
         {"UIScenarioEditor_Event_Outcome_NewsTrigger_Window"}},
        {"outcome-if",
         Join({editSample,
               firstEvent,
               {"tap Outcomes", "tap ClickAdd", "tap An outcome that happens IF…", "tap ClickEdit"}}),
         {"UIScenarioEditor_Event_Outcome_Condition_Window"}},
        {"starting-country",
         Join({editSample,
               {"tap ClickScenarioData", "tap ClickScenarioData", "tap Starting country", "?tap DoClickOn",
                "tap Choose…"}}),
         {"UIScenarioEditor_Comp_Selection_Window"}},
        {"difficulties",
         Join({editSample,
               {"tap ClickScenarioData", "tap ClickScenarioData", "tap Advanced settings",
                "?tap DoClickOn in Allowed difficulties", "tap text:Choose… in Allowed difficulties"}}),
         {"UIScenarioEditor_Comp_DifficultyList_Window"}},
        {"scenario-icon",
         Join({editSample,
               {"tap ClickScenarioData", "tap ClickScenarioData", "tap Overview", "tap ClickChange in Scenario icon",
                "pick {image}", "tap ClickUpload"}}),
         {"UIScenarioEditor_ChooseIcon_Window", "UploadImageLoadingWindow"}},
        {"disease-types",
         {"tap ClickCreate", "tap ClickCreateNew", "tap ClickScenarioData", "tap ClickScenarioData",
          "tap Scenario settings", "?tap DoClickOn in Allowed diseases", "tap Bacteria*"},
         {"UIScenarioEditor_ChooseDisease_Window"}},
        {"start-date",
         Join({editSample,
               {"tap ClickScenarioData", "tap ClickScenarioData", "tap Advanced settings",
                "?tap DoClickOn in Start date", "tap ClickMonth"}}),
         {"UIScenarioEditor_Comp_SmallSelection_Window"}},
        {"active-abilities",
         {"tap ClickCreate", "tap ClickLoad", "tap NightThirst", "tap ClickLoad", "tap ClickDiseaseLab",
          "tap ClickSymptoms", "tap ClickAddNewTech", "tap ClickEdit", "tap Special effects",
          "tap text:None in Unlocks abilities"},
         {"UIScenarioEditor_Comp_ActiveAbilityList_Window"}},
        {"translations",
         Join({editSample, {"tap ClickScenarioData", "tap ClickTranslations", "tap Not set yet"}}),
         {"UIScenarioEditor_MainLanguageSelection_Window", "UIScenarioEditor_Comp_LanguageTagSelection_Window"}},
        {"technologies",
         Join({editSample, {"tap ClickDiseaseLab", "tap ClickSymptoms", "tap ClickAddNewTech", "tap ClickEdit"}}),
         {"UIScenarioEditor_TechGrid_Window", "UIScenarioEditor_TechCore_Window",
          "UIScenarioEditor_Comp_TechList_Window", "UIScenarioEditor_Comp_HexType_Window",
          "UIScenarioEditor_Comp_ActiveAbilityList_Window"}},
        {"technology-delete",
         Join({editSample,
               {"tap ClickDiseaseLab", "tap ClickSymptoms", "tap ClickAddNewTech", "tap ClickEdit", "tap ClickDelete",
                "tap ClickYes"}}),
         {"UIScenarioEditor_TechList_Window"}},
        {"technology-import",
         Join({editSample, {"tap ClickDiseaseLab", "tap ClickAbilities", "tap ClickImportTech"}}),
         {"UIScenarioEditor_TechSelection_Window"}},
        {"countries",
         Join({editSample, {"tap ClickWorldLab", "tap ClickCountries", "tap ClickListView", "tap ClickEdit"}}),
         {"UIScenarioEditor_WorldLab_Window", "UIScenarioEditor_WorldMap_Window", "UIScenarioEditor_CountryCore_Window",
          "UIScenarioEditor_Comp_SmallSelection_Window"}},
        {"air-routes",
         Join({editSample, {"tap ClickWorldLab", "tap ClickAirRoutes", "tap ClickEdit", "tap ClickChange"}}),
         {"UIScenarioEditor_WorldRouteCore_Window", "UIScenarioEditor_Comp_AirRouteSelection_Window"}},
        {"government-actions",
         Join({editSample, {"tap ClickGovActionsLab", "tap ClickStandardGovActions", "tap ClickImportGovActions"}}),
         {"UIScenarioEditor_GovActionsLab_Window", "UIScenarioEditor_GovActionsList_Window",
          "UIScenarioEditor_GovActionSelection_Window"}},
        {"government-action",
         Join({editSample,
               {"tap ClickGovActionsLab", "tap ClickStandardGovActions", "tap ClickAddNewGovAction", "tap ClickEdit"}}),
         {"UIScenarioEditor_GovActionCore_Window"}},
        {"rename",
         {"tap ClickCreate", "tap ClickLoad", "tap NightThirst", "tap ClickShowMoreActions", "tap ClickRename"},
         {"LoadScenario_MoreActions_Window", "LoadScenario_Rename_Window"}},
        {"too-many-blocks",
         Join({editSample,
               {"tap ClickEventsLab", "tap ClickCustomEvents", "tap Crowded", "tap ClickEdit", "tap World conditions",
                "tap ClickAdd", "?tap A new condition (AND)"}}),
         {"SimpleAlertWindow"}},
    };
    // The texts come back as written, with {email}, {password}, {keyword} and {image} still in
    // them. The table is const, so whoever walks a route fills these in on a copy of the step, and
    // the next walk finds the marks in place again.
    return routes;
}
