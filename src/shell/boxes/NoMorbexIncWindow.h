#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

/// Says that the main game is missing for a test run, and offers its download.
class NoMorbexIncWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, messageLbl)

public:
    Q_INVOKABLE void ClickDownloadNow();
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
};
