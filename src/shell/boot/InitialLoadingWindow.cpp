/*
 * Starts each loading window's work once its opening animation is complete, and closes the window
 * when that work ends.
 */
#include "shell/boot/InitialLoadingWindow.h"

QML_TYPE(InitialLoadingWindow)
QML_TYPE(LoadingWindow)

void InitialLoadingWindow::OnAnimateInComplete() {
    QuillmereWindow::OnAnimateInComplete();
    routines.Start(DoLoadProcessCo());
}

Routine InitialLoadingWindow::DoLoadProcessCo() {
    // A step that never finishes keeps the window open and holds back the later ones.
    for (const auto& step : Steps())
        co_await step();
    CloseSelf();
}

void LoadingWindow::OnAnimateInComplete() {
    QuillmereWindow::OnAnimateInComplete();
    routines.Start(DoLoadProcessCo());
}

Routine LoadingWindow::DoLoadProcessCo() {
    const bool made = PrepareEditor() && PrepareEditor()();
    co_await Seconds(made ? 0.2 : 0.5);
    CloseSelf();
}
