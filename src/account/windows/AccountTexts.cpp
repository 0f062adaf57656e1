#include "account/windows/AccountTexts.h"

#include "shell/text/CLocalisationManager.h"

#include <QHash>

namespace {
const QHash<QString, QString>& English() {
    static const QHash<QString, QString> texts{
        {"UI_Publish", "Publish"},
        {"UI_Backup", "Back up"},
        {"UI_Upload", "Upload"},
        {"UI_Update", "Update"},
        {"UI_No_Description", "No description"},
        {"Empty Slot", "Empty slot"},
        {"UI_Press_To_Add", "Tap to add a scenario"},
        {"UI_Page", "Page"},
        {"UI_Last_Updated", "Last updated"},
        {"UI_Num_Downloads", "Downloads"},
        {"FE_Scenarios_Rating", "Rating"},
        {"FE_Are_You_Sure", "Are you sure?"},
        {"UI_Backup_Delete", "Delete this scenario from the service? The copy on this device stays."},
        {"Help_QMR_PublishScenario",
         "Your published scenarios. Tap an empty slot to publish a scenario, or a scenario to see and manage it."},
        {"Help_QMR_BackupScenario", "Your backups, kept privately on the service. Tap an empty slot to back up a "
                                    "scenario, or a backup to update, download or delete it."},
        {"Help_QMR_SelectPublishScenario", "Choose the scenario to publish."},
        {"UI_Rating_Prompt_Description", "Enjoying the editor? Would you rate it in the store?"},
        {"UI_Rating_Prompt_Yes", "Rate now"},
        {"UI_Rating_Prompt_No", "Not now"},
        {"UI_Nexus_Forgotten_Password_Sent", "We have sent you a mail to reset your password."},
        {"UI_Nexus_Resend_Confirmation_Sent", "We have sent you the confirmation mail again."},
    };
    return texts;
}
} // namespace

QString AccountText(const QString& tag) {
    const QString text = CLocalisationManager::GetText(tag);
    if (!text.isEmpty() && text != tag)
        return text;
    return English().value(tag, text.isEmpty() ? tag : text);
}
