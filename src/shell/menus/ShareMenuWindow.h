#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// Starts publishing a scenario, or exports one as an archive to share.
class ShareMenuWindow : public QuillmereWindow {
    Q_OBJECT

public:
    /// What the account windows do after a log-in that a menu started.
    enum class NextAction { Nothing = 0, Publish = 1, BackUp = 2 };

    Q_INVOKABLE void ClickPublish();
    Q_INVOKABLE void ClickExport();
    Q_INVOKABLE void ClickHome();
    Q_INVOKABLE void ClickSettings();
    /// The back key does what the frame's back button does.
    void NavigateBack() override { ClickHome(); }

    /// Publishing and backing up need, in this order, a network, a log-in and accepted terms.
    static void StartGuarded(NextAction action);
};
