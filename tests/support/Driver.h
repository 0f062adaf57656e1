#pragma once
#include "shell/Quillmere.h"
#include "support/RecordingHost.h"
#include "support/Stage.h"

#include <QTextStream>

/// The real app, offscreen on a test clock with the recording host, driven only through real pointer and key
/// events. Run() takes the commands of `build/bin/drive`, one a line; `pause MS` lets real time pass for a service's
/// replies. A target is an operation, a shown text (for a field, the text it draws), or the placeholder of an empty
/// field; "#N", the Nth control that `list` shows; or, for taps and drags, a point "X,Y".
class Driver {
public:
    explicit Driver(QSize size = {1280, 720});

    /// Boots the app to its first idle screen.
    bool Boot();
    /// Carries out one command; false, with the reason in `error`, when it fails.
    bool Run(const QString& line, QTextStream& out);
    /// The open windows, top first, and the texts that the top one shows.
    QString Scene();
    /// Taps a control, scrolled into view first; false, with the reason in `error`, when no scrolling shows it.
    bool TapItem(QQuickItem* item);

    Stage stage;
    RecordingHost host;
    Quillmere root{&host};
    QString error;

private:
    QQuickItem* Target(const QString& target);
    bool TapTarget(const QString& target);
    QQuickItem* Focused();
};
