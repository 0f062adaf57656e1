#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// Offers, over the main menu, to go on with the scenario that an unclean end of the app left in the autosave.
/// Only its discard button throws the autosave away: the back key leaves the box as it is.
class RecoverAutoSaveWindow : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickYes();
    Q_INVOKABLE void ClickNo();
};
