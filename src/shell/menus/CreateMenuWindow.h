#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// Starts a new scenario, opens the list of the author's scenarios, or starts a backup to the account.
class CreateMenuWindow : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickHome();
    Q_INVOKABLE void ClickCreateNew();
    Q_INVOKABLE void ClickLoad();
    Q_INVOKABLE void ClickSettings();
    Q_INVOKABLE void ClickBackup();
    void NavigateBack() override { ClickHome(); }

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
};
