#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

#include <functional>

struct UploadImageLoadingWindowParams : WindowParams {
    std::function<void()> onProcessFunc; // the work to run while the box is up
};

/// A small box that is up while a picked image is read, scaled and stored: it opens, runs its work once within a
/// frame, and closes again, so the author sees that something happens.
class UploadImageLoadingWindow : public TypedWindow<UploadImageLoadingWindowParams, QuillmereWindow> {
    Q_OBJECT

protected:
    void OnAnimateInComplete() override;

private:
    Routine DoLoadProcessCo();
    bool started = false;
};
