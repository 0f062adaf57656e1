#include "shell/boxes/NoMorbexIncWindow.h"

#include "shell/Quillmere.h"

QML_TYPE(NoMorbexIncWindow)

Routine NoMorbexIncWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    messageLbl->SetText(QStringLiteral("Morbex Inc is not installed!"));
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

void NoMorbexIncWindow::ClickDownloadNow() {
    // The host reports nothing back: the box closes whether or not the download page opened.
    if (Quillmere::instance && Quillmere::instance->currentActivity())
        Quillmere::instance->currentActivity()->DownloadMorbexInc();
    CloseSelf();
}
