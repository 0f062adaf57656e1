#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

struct TermsWindowParams : WindowParams {
    /// Asks the author to agree before publishing or backing up; otherwise the terms are only shown.
    bool doesRequireConfirm = false;
};

/// The terms of use for the scenarios an author publishes or backs up.
class TermsWindow : public TypedWindow<TermsWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, bodyLbl)
    TEMPLATE_FIELD(QQuickItem, confirmGrp)
    TEMPLATE_FIELD(AutoTranslateLabel, privacyPolicy)
    TEMPLATE_FIELD(QQuickItem, closeBtn)

public:
    Q_INVOKABLE void ClickAgree();
    Q_INVOKABLE void ClickReject();
    Q_INVOKABLE void ClickClose();
    Q_INVOKABLE void ClickPrivacyTitle();
    void NavigateBack() override { ClickClose(); }
    void Refresh() override { FillFromParams(); }

    /// The terms in the UI language, each part followed by a blank line.
    static QString Body();

protected:
    void FillFromParams() override;
};
