#pragma once
#include "BuildConstants.h"

#include <QString>
#include <functional>

/// The bridge to code of the device's own. On the desktop only the build label means anything; the host activity
/// does the rest, so the other calls do nothing and give empty answers.
class NativeTools {
public:
    static QString GetBuild() { return QString::fromUtf8(build::buildNumber); }

    static bool LaunchScenario(const QString& /*archivePath*/) { return false; }
    static void SetDebugFunction(std::function<void(const QString&)> /*log*/) {}
    static void SelectImageDialog() {}
    static QString GetCocoaLanguage() { return {}; }
    static void ExportLanguageFile(const QString& /*path*/) {}
    static void ExportScenario(const QString& /*path*/) {}
};
