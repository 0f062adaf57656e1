#include "account/windows/ScenarioInfoWindow.h"
#include "account/windows/AccountTexts.h"

#include "account/windows/TransferProgressWindows.h"
#include "platform/Numbers.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

#include <QDateTime>
#include <cmath>

QML_TYPE(PublishedScenarioInfoWindow)
QML_TYPE(BackupScenarioInfoWindow)
QML_TYPE(BackUpScenarioInfoWindow)
QML_TYPE(UIScenarioEditor_Backup_Manage_Window)
QML_TYPE(UIScenarioEditor_Publish_Manage_Window)

namespace {
QString Tag(const char* tag) {
    return AccountText(QString::fromLatin1(tag));
}

// Every question here takes a scenario off the service, so its yes is drawn as one that destroys.
void AskToRemove(const QString& message, std::function<void()> yes) {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = message;
    params->yesFunc = std::move(yes);
    params->destructive = true;
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

std::shared_ptr<SelectPublishScenarioWindowParams> Replacing(const std::shared_ptr<CustomScenario>& scenario) {
    auto params = std::make_shared<SelectPublishScenarioWindowParams>();
    params->removeScenario = scenario;
    return params;
}

// The flow an entry belongs to decides which windows follow: a backup stays a backup.
const ShareFlow& FlowOf(const std::shared_ptr<CustomScenario>& scenario) {
    return scenario ? ShareFlow::Of(*scenario) : ShareFlow::Publish();
}
} // namespace

QString PublishedScenarioInfoWindow::ShortDate(const QString& date) {
    for (const char* format : {"MM/dd/yyyy HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime parsed = QDateTime::fromString(date.trimmed(), QString::fromLatin1(format));
        if (parsed.isValid())
            return parsed.toString(QStringLiteral("dd-MM-yy"));
    }
    return date;
}

QString PublishedScenarioInfoWindow::Score(float score) {
    return numbers::FormatFloat(std::round(double(score) * 100) / 100, 7);
}

void PublishedScenarioInfoWindow::FillFromParams() {
    if (!Params().scenario)
        return;
    CustomScenario& scenario = *Params().scenario;
    const MetaData& meta = scenario.metaData;
    title = meta.title;
    dateUpdated = Tag("UI_Last_Updated") + QStringLiteral(": ") + ShortDate(meta.dateUpdated);
    downloads = Tag("UI_Num_Downloads") + QStringLiteral(": ") + QString::number(meta.numDownloaded);
    rating = Tag("FE_Scenarios_Rating") + QStringLiteral(": ") + Score(meta.score) + QStringLiteral("/5");
    description = DescriptionOf(scenario);
    icon = IconSource(scenario);
    Q_EMIT filled();
}

void PublishedScenarioInfoWindow::ClickUnpublish() {
    const auto scenario = Params().scenario;
    // A backup is private: no player loses anything, so its question is the one of deleting a backup.
    const bool published = scenario && scenario->metaData.visibility == MetaData::Visibility::Public;
    SetCloseFunc([scenario, published] {
        AskToRemove(Tag(published ? "UI_Unpublish_Warning" : "UI_Backup_Delete"), [scenario] {
            auto params = std::make_shared<UnpublishingWindowParams>();
            params->scenario = scenario;
            WindowManager::instance()->OpenWindowOverlay<UnpublishingWindow>(params);
        });
    });
    CloseSelf();
}

void PublishedScenarioInfoWindow::ClickUpdate() {
    const auto scenario = Params().scenario;
    SetCloseFunc([scenario] {
        WindowManager::instance()->OpenWindowByName(QString::fromLatin1(FlowOf(scenario).selectWindow),
                                                    Replacing(scenario), 0);
    });
    CloseSelf();
}

void PublishedScenarioInfoWindow::ClickManage() {
    WindowManager::instance()->OpenWindowByName(QString::fromLatin1(FlowOf(Params().scenario).manageWindow),
                                                Replacing(Params().scenario), 0);
}

void UIScenarioEditor_Backup_Manage_Window::ClickUpdate() {
    const auto scenario = Params().removeScenario;
    SetCloseFunc([scenario] {
        WindowManager::instance()->OpenWindowByName(QString::fromLatin1(FlowOf(scenario).selectWindow),
                                                    Replacing(scenario), 0);
    });
    CloseSelf();
}

void UIScenarioEditor_Backup_Manage_Window::ClickDownload() {
    auto params = std::make_shared<DownloadWindowParams>();
    params->scenario = Params().removeScenario;
    WindowManager::instance()->OpenWindow<DownloadingWindow>(params, 0);
}

void UIScenarioEditor_Backup_Manage_Window::ClickDelete() {
    const auto scenario = Params().removeScenario;
    const bool published = scenario && scenario->metaData.visibility == MetaData::Visibility::Public;
    SetCloseFunc([scenario, published] {
        AskToRemove(Tag(published ? "UI_Unpublish_Warning" : "UI_Backup_Delete"), [scenario, published] {
            if (published) {
                auto params = std::make_shared<UnpublishingWindowParams>();
                params->scenario = scenario;
                WindowManager::instance()->OpenWindowOverlay<UnpublishingWindow>(params);
                return;
            }
            auto params = std::make_shared<DeleteWindowParams>();
            params->scenario = scenario;
            params->deleteOnline = true;
            WindowManager::instance()->OpenWindowOverlay<DeleteWindow>(params);
        });
    });
    CloseSelf();
}
