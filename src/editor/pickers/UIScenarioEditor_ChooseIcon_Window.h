#pragma once
#include "editor/pickers/PickerParams.h"
#include "editor/pools/IconDictionaries.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

#include <QPointer>
#include <vector>

class TechHex;
class UIScenarioEditor_IconHolder;

/// Picks an image for an icon property, or the hex colour, icon, overlay and numeral of a technology, among the
/// built-in icons; a picture of the author's own can be uploaded through the host. Each tap applies at once;
/// Cancel gives an icon property back the image it had, while a technology keeps what was chosen.
class UIScenarioEditor_ChooseIcon_Window
    : public TypedWindow<UIScenarioEditor_ChooseIcon_WindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    TEMPLATE_FIELD(QQuickItem, iconHolder)
    Q_PROPERTY(bool isTech READ IsTech NOTIFY tabChanged)
    Q_PROPERTY(QString standaloneTab READ StandaloneTab NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabTags READ TabTags NOTIFY tabChanged)
    Q_PROPERTY(int currentTab READ CurrentTab NOTIFY tabChanged)
    Q_PROPERTY(bool canUpload READ CanUpload NOTIFY tabChanged)
    Q_PROPERTY(bool canClear READ CanClear NOTIFY tabChanged)
    Q_PROPERTY(bool hasHelp READ HasHelp NOTIFY tabChanged)

public:
    enum class TechSubType { HexColour = 0, TraitIcon = 1, OverlayIcon = 2, Numeral = 3 };
    static constexpr const char* RECEIVER = "UIScenarioEditor_ChooseIcon_Window";

    Q_INVOKABLE void ClickTab1() { SelectTab(0); }
    Q_INVOKABLE void ClickTab2() { SelectTab(1); }
    Q_INVOKABLE void ClickTab3() { SelectTab(2); }
    Q_INVOKABLE void ClickTab4() { SelectTab(3); }
    Q_INVOKABLE void ClickConfirm();
    Q_INVOKABLE void ClickCancel();
    Q_INVOKABLE void ClickClear();
    Q_INVOKABLE void ClickHelp();
    Q_INVOKABLE void ClickUpload();
    /// The host's answer to an upload: "width||height||path".
    Q_INVOKABLE void OnProcessImage(const QString& fileData);
    /// Leaves only while Cancel would give nothing back: a picked image stays until a button says what becomes of it.
    void NavigateBack() override;

    bool IsTech() const { return Params().iconType == Game::IconType::Tech; }
    QString StandaloneTab() const;
    QStringList TabTags() const;
    int CurrentTab() const { return static_cast<int>(currentTechSubType); }
    bool CanUpload() const;
    bool CanClear() const;
    bool HasHelp() const { return !HelpTag().isEmpty(); }
    const std::vector<UIScenarioEditor_IconHolder*>& Tiles() const { return tiles; }
    UIScenarioEditor_IconHolder* SelectedIcon() const { return selectedIcon; }
    TechHex* PreviewHex() const { return previewHex; }

    /// Reads, scales and stores the picked picture; the work of the processing box.
    void OnCompleteProcessImage(const QString& fileData);

Q_SIGNALS:
    void tabChanged();

protected:
    void FillFromParams() override;
    void FinaliseDestroy() override;

private:
    void SelectTab(int position);
    void DrawIcons();
    void ResetIconHolders();
    void ComponentItem_onClick(UIScenarioEditor_IconHolder* tile);
    void CreatePreview();
    void RefreshPreview();
    QString HelpTag() const;
    Routine DelayedCloseSelfCo();
    void ShowMessage(const QString& message);

    QString originalIconName;
    UIScenarioEditor_IconHolder* selectedIcon = nullptr;
    TechSubType currentTechSubType = TechSubType::HexColour;
    TechHex* previewHex = nullptr;
    std::vector<UIScenarioEditor_IconHolder*> tiles;
    std::vector<Subscription> tileClicks;
    bool closing = false;
};
