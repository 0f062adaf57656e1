#include "editor/pickers/UploadImageLoadingWindow.h"

QML_TYPE(UploadImageLoadingWindow)

void UploadImageLoadingWindow::OnAnimateInComplete() {
    QuillmereWindow::OnAnimateInComplete();
    if (started)
        return;
    started = true;
    routines.Start(DoLoadProcessCo());
}

Routine UploadImageLoadingWindow::DoLoadProcessCo() {
    // The box is drawn standing once before the work holds up a frame, so that the author sees it; the work runs
    // once, before the box starts to close.
    co_await NextFrame();
    if (const auto work = Params().onProcessFunc)
        work();
    CloseSelf();
}
