#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// Says that publishing and backing up need a network connection.
class NoInternetWindow : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
};

/// Recommends the main game, with a way to its store page; the box stays open after the store page opens.
class FlagWindow : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickGetItNow();
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
};

/// Tells of the game's merchandise. There is no shop to open yet, so its button does nothing.
class MerchWindow : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickGetIt() {}
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
};

/// Says that a feature is not available in this version.
class BetaUnavailableFeatureWindow : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickOK() { CloseSelf(); }
    void NavigateBack() override { ClickOK(); }
};
