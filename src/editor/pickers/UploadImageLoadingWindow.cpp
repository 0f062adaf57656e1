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
    // The work runs once, before the box starts to close.
    if (const auto work = Params().onProcessFunc)
        work();
    CloseSelf();
    co_return;
}
