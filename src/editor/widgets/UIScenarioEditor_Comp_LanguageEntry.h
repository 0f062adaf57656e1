#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

class LanguageEntryProperty;

/// One language into which the scenario can be translated: enable it (which makes and shares a file of the
/// scenario's texts), export that file again, or import the translated file through the host, which answers the
/// row by its name.
class UIScenarioEditor_Comp_LanguageEntry : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(QString titleTag READ TitleTag NOTIFY shown)
    Q_PROPERTY(bool isEnabled READ IsEnabled NOTIFY shown)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;
    static inline const QString NAME_PREFIX = QStringLiteral("UIScenarioEditor_Comp_LanguageEntry_");

    void Init(Property* root) override;
    void Refresh() override;
    void Reset() override;
    Q_INVOKABLE void ClickEnable();
    Q_INVOKABLE void ClickReExport();
    Q_INVOKABLE void ClickImport();
    /// The host's answer to an import: the path of the picked file.
    Q_INVOKABLE void OnProcessTranslationFile(const QString& filePath);

    QString Language() const { return language; }
    QString TitleTag() const;
    bool IsEnabled() const { return isEnabled; }

private:
    void ShowMessage(const QString& message);

    LanguageEntryProperty* property = nullptr;
    QString language;
    bool isEnabled = false;
};
