#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

struct InitialLoadingWindowParams : WindowParams {};

/// The first window of every run: once it has appeared it prepares the pools, the master data and the library, one
/// step after another, then closes; its closeFunc opens the main menu.
class InitialLoadingWindow : public TypedWindow<InitialLoadingWindowParams, QuillmereWindow> {
    Q_OBJECT

public:
    /// The steps of the boot, in order (listed in BootSteps.cpp); a test may add its own.
    static std::vector<std::function<Routine()>>& Steps();

protected:
    void OnAnimateInComplete() override;

private:
    Routine DoLoadProcessCo();
};

struct LoadingWindowParams : WindowParams {};

/// Stands between the menus and the editor while the editor's pools are made ready.
class LoadingWindow : public TypedWindow<LoadingWindowParams, QuillmereWindow> {
    Q_OBJECT

public:
    /// Makes the editor's pools when they are missing; true when it had to.
    static std::function<bool()>& PrepareEditor();

protected:
    void OnAnimateInComplete() override;

private:
    Routine DoLoadProcessCo();
};
