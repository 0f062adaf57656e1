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
    TEMPLATE_FIELD(QQuickItem, bodyLbl)
    TEMPLATE_FIELD(QQuickItem, confirmGrp)
    TEMPLATE_FIELD(AutoTranslateLabel, privacyPolicy)
    TEMPLATE_FIELD(QQuickItem, closeBtn)
    Q_PROPERTY(QVariantList parts READ Shown NOTIFY filled)

public:
    Q_INVOKABLE void ClickAgree();
    Q_INVOKABLE void ClickReject();
    Q_INVOKABLE void ClickClose();
    Q_INVOKABLE void ClickPrivacyTitle();
    void NavigateBack() override { ClickClose(); }
    void Refresh() override { FillFromParams(); }

    /// The terms in the UI language, part by part in their order: each a map of its `text` and whether it is a
    /// `heading`.
    static QVariantList Parts();
    QVariantList Shown() const { return parts; }

Q_SIGNALS:
    void filled();

protected:
    void FillFromParams() override;

private:
    QVariantList parts;
};
