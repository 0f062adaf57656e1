#include "shell/Quillmere.h"

#include "BuildConstants.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/windows/WindowManager.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QUrl>

Quillmere* Quillmere::instance = nullptr;

Quillmere::Quillmere(HostActivity* host) : hostHandle(host) {
    instance = this;
    releaseType = build::development ? ReleaseType::Development : ReleaseType::Release;
}

Quillmere::~Quillmere() {
    routines.CancelAll();
    if (instance == this)
        instance = nullptr;
}

void Quillmere::Start() {
    activity = hostHandle;
    ChooseLanguage();
    auto params = std::make_shared<InitialLoadingWindowParams>();
    // The main menu's window is wired with the scenario library; until then the boot ends on an empty stack.
    WindowManager::instance()->OpenWindow<InitialLoadingWindow>(params, 0);
    isAutoSaveOn = Settings::GetInt(PP_AUTOSAVE_KEY, 1) == 1;
    routines.Start(DoTimedAutoSaveCo());
}

void Quillmere::ChooseLanguage() {}

void Quillmere::OnPause(bool paused) {
    if (paused)
        AutoSaveScenario(false);
}

void Quillmere::OnQuit() {
    AutoSaveScenario(false);
}

bool Quillmere::IsOnline() const {
    return true;
}

void Quillmere::RateApp() const {
    QDesktopServices::openUrl(QUrl(build::storePage));
}

bool Quillmere::IsCJKLanguage() const {
    return false;
}

void Quillmere::CheckCJKTextField(QQuickItem* textField) {
    if (!textField)
        return;
    auto remembered = originalFonts.find(textField);
    if (remembered == originalFonts.end()) {
        remembered = originalFonts.insert(textField, {textField->property("maxFontSize").toInt(),
                                                      textField->property("fontSize").toInt(),
                                                      textField->property("bold").toBool()});
        QObject::connect(textField, &QObject::destroyed, this, [this, textField] { originalFonts.remove(textField); });
    }
    if (IsCJKLanguage()) {
        textField->setProperty("bold", false);
        if (textField->property("fontSize").toInt() > maxCJKFontSize)
            textField->setProperty("fontSize", maxCJKFontSize);
        textField->setProperty("maxFontSize", maxCJKFontSize);
    } else {
        textField->setProperty("bold", remembered->bold);
        textField->setProperty("fontSize", remembered->size);
        textField->setProperty("maxFontSize", remembered->maxSize);
    }
}

void Quillmere::UpdateAutoSave(bool isOn) {
    isAutoSaveOn = isOn;
    Settings::SetInt(PP_AUTOSAVE_KEY, isOn ? 1 : 0);
}

Routine Quillmere::DoTimedAutoSaveCo() {
    for (;;) {
        co_await Seconds(AUTOSAVE_INTERVAL);
        if (isAutoSaveOn)
            AutoSaveScenario(false);
    }
}

// The scenario being edited arrives with the editing work; until then there is nothing to save.
void Quillmere::AutoSaveScenario(bool) {}
