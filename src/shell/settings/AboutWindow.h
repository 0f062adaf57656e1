#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

/// The app's version, a way to write to its makers, rating, the terms, the privacy page and two social pages.
class AboutWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, versionLbl)
    TEMPLATE_FIELD(AutoTranslateLabel, bundleLbl)
    TEMPLATE_FIELD(AutoTranslateLabel, bodyLbl)

public:
    Q_INVOKABLE void ClickClose();
    Q_INVOKABLE void ClickContact();
    Q_INVOKABLE void ClickRateUs();
    Q_INVOKABLE void ClickTerms();
    Q_INVOKABLE void ClickPrivacy();
    Q_INVOKABLE void ClickFacebook();
    Q_INVOKABLE void ClickTwitter();
    void NavigateBack() override { ClickClose(); }

    /// The mail link of ClickContact.
    static QString ContactLink();

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
};
