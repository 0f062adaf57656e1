#pragma once

class QGuiApplication;
class QWindow;
class Quillmere;

/// Ties the root object to the app's life on the desktop: a minimised or hidden window pauses it, and every way of
/// ending (the window closed, SIGTERM, SIGINT, SIGHUP, the end of the desktop session) autosaves the scenario being
/// edited, with the text still being typed. A second signal while the app is quitting ends it at once.
void ConnectLifecycle(QGuiApplication& app, QWindow& window, Quillmere& root);
