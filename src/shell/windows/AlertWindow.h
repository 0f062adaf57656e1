#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

#include <optional>

struct AlertWindowParams : WindowParams {
    QString message;
    std::function<void()> yesFunc;
    std::function<void()> noFunc;
    std::optional<QString> yesText; // none keeps the template's caption
    std::optional<QString> noText;
    bool destructive = false; // yes throws the author's work away: the box says so in red
};

/// A yes/no question. The chosen answer's callback runs once the box has gone.
class AlertWindow : public TypedWindow<AlertWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, messageLbl)
    TEMPLATE_FIELD(AutoTranslateLabel, yesLbl)
    TEMPLATE_FIELD(AutoTranslateLabel, noLbl)
    Q_PROPERTY(bool destructive READ Destructive NOTIFY filled)

public:
    Q_INVOKABLE void ClickYes() { Answer(Params().yesFunc); }
    Q_INVOKABLE void ClickNo() { Answer(Params().noFunc); }
    void NavigateBack() override { ClickNo(); }
    bool Destructive() const { return Params().destructive; }

Q_SIGNALS:
    void filled();

protected:
    void FillFromParams() override;

private:
    void Answer(const std::function<void()>& answer);
};
