#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

/// Confirms a save, adding the warning of the last save when it left one.
class ScenarioSavedConfirmationWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, mainLbl)

public:
    Q_INVOKABLE void ClickOK() { CloseSelf(); }
    void NavigateBack() override { ClickOK(); }

    /// The text the box shows for the warning of the last save (none when empty).
    static QString Message(const QString& warning);

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
};
