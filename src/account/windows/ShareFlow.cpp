/*
 * Holds the two fixed descriptions that the sharing windows read to behave as publishing or as
 * backup, and prepares a scenario's picture and description for display. Each flow is built on
 * first use and lives until the program ends, so references to it may be kept freely.
 */
#include "account/windows/ShareFlow.h"
#include "account/windows/AccountTexts.h"

#include "document/labs/ScenarioData.h"
#include "document/properties/IconProperty.h"
#include "platform/Images.h"
#include "platform/ui/PictureProvider.h"
#include "shell/text/CLocalisationManager.h"

const ShareFlow& ShareFlow::Publish() {
    // The values are matched to the fields of ShareFlow by position. Most are plain strings, so
    // two in the wrong order would still compile and open the wrong window or show the wrong text.
    static const ShareFlow flow{MetaData::Visibility::Public,
                                "PublishScenarioWindow",
                                "SelectPublishScenarioWindow",
                                "PublishingWindow",
                                "PublishedScenarioInfoWindow",
                                "UIScenarioEditor_Publish_Manage_Window",
                                "ShareMenuWindow",
                                "UI_Publish",
                                "UI_Upload",
                                "Help_QMR_PublishScenario",
                                "Help_QMR_SelectPublishScenario",
                                &User::publishedScenarios};
    return flow;
}

const ShareFlow& ShareFlow::Backup() {
    // The last value points to a member of User, not to a list. Entries() applies it to User::me()
    // at each call and so reads the current list.
    static const ShareFlow flow{MetaData::Visibility::Private,
                                "BackupScenarioWindow",
                                "SelectBackupScenarioWindow",
                                "BackupWindow",
                                "BackupScenarioInfoWindow",
                                "UIScenarioEditor_Backup_Manage_Window",
                                "CreateMenuWindow",
                                "UI_Backup",
                                "UI_Backup",
                                "Help_QMR_BackupScenario",
                                "Help_QMR_BackupScenario",
                                &User::backupScenarios};
    return flow;
}

const ShareFlow& ShareFlow::Of(const CustomScenario& scenario) {
    // Any visibility other than Public counts as a backup.
    return scenario.metaData.visibility == MetaData::Visibility::Public ? Publish() : Backup();
}

QString IconSource(CustomScenario& scenario) {
    QImage image;
    // An icon address settles the source: the fetched picture is used even while it is still null,
    // with no fall back to the icon setting.
    if (!scenario.metaData.iconUrl.isEmpty())
        image = scenario.metaData.iconTexture;
    else if (scenario.scenarioData && scenario.scenarioData->customIcon &&
             !scenario.scenarioData->customIcon->value.isEmpty())
        image = scenario.scenarioData->customIcon->GetTexture();
    // A null image is passed on as it is, and only a real one is resized to 96 by 96.
    return PictureProvider::Source(image.isNull() ? image : images::Resize(image, 96, 96));
}

QString DescriptionOf(const CustomScenario& scenario) {
    return scenario.metaData.description.isEmpty() ? AccountText(QStringLiteral("UI_No_Description"))
                                                   : scenario.metaData.description;
}
