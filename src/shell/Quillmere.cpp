#include "shell/Quillmere.h"

#include "BuildConstants.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/ui/Controls.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

#include <QDesktopServices>
#include <QLocale>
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
    params->closeFunc = [] { WindowManager::instance()->OpenWindow<MainMenuWindow>(0); };
    WindowManager::instance()->OpenWindow<InitialLoadingWindow>(params, 0);
    isAutoSaveOn = Settings::GetInt(PP_AUTOSAVE_KEY, 1) == 1;
    routines.Start(DoTimedAutoSaveCo());
}

namespace {
// The system languages the app speaks; every other one, and Chinese of unknown script, stays English.
QString SystemLanguage() {
    const QLocale system = QLocale::system();
    switch (system.language()) {
    case QLocale::French:
        return QStringLiteral("French");
    case QLocale::German:
        return QStringLiteral("German");
    case QLocale::Italian:
        return QStringLiteral("Italian");
    case QLocale::Japanese:
        return QStringLiteral("Japanese");
    case QLocale::Korean:
        return QStringLiteral("Korean");
    case QLocale::Portuguese:
        return QStringLiteral("Portuguese");
    case QLocale::Russian:
        return QStringLiteral("Russian");
    case QLocale::Spanish:
        return QStringLiteral("Spanish");
    case QLocale::Chinese:
        if (system.script() == QLocale::SimplifiedHanScript)
            return QStringLiteral("Chinese Simplified");
        if (system.script() == QLocale::TraditionalHanScript)
            return QStringLiteral("Chinese Traditional");
        return {};
    default:
        return {};
    }
}
} // namespace

void Quillmere::ChooseLanguage() {
    CLocalisationManager::Initialise();
    ui::LabelTexts::lookup = [](const QString& tag) { return CLocalisationManager::GetText(tag, false, {}); };
    ui::LabelTexts::withoutBestFit = [] {
        return !CLocalisationManager::SupportsBestFit(CLocalisationManager::ActiveLanguage());
    };
    ui::LabelTexts::adjustFont = [](QQuickItem* label) {
        if (instance)
            instance->CheckCJKTextField(label);
    };
    languageChanged = CLocalisationManager::LanguageChanged().Add([](const QString&, const QString&) {
        ui::LabelTexts::changed.Raise();
        if (auto* stack = WindowManager::instance())
            stack->RefreshAll();
    });
    CLocalisationManager::SetActiveLanguage(CLocalisationManager::FALLBACK_LANGUAGE);
    const QString stored = Settings::GetString(PP_KEY_LANGAUGE, QStringLiteral("English"));
    // A stored "English" counts as not chosen yet, so the system's language wins at every start.
    if (stored != QStringLiteral("English")) {
        CLocalisationManager::SetActiveLanguage(stored);
        return;
    }
    const QString system = SystemLanguage();
    if (!system.isEmpty())
        CLocalisationManager::SetActiveLanguage(system);
    Settings::SetString(PP_KEY_LANGAUGE, CLocalisationManager::ActiveLanguage());
}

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
    static const QStringList cjk = {QStringLiteral("Korean"), QStringLiteral("Chinese Simplified"),
                                    QStringLiteral("Chinese Traditional"), QStringLiteral("Japanese")};
    return cjk.contains(CLocalisationManager::ActiveLanguage());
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
