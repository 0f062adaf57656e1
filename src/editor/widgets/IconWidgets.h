#pragma once
#include "editor/widgets/PictureView.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"

class IconProperty;
class TechHex;
class TechIconProperty;

/// An image property (the scenario icon, the victory picture, a message picture): the built-in icon or the
/// uploaded picture it holds, and a button that opens the icon chooser.
class UIScenarioEditor_Comp_IconSelect : public UIScenarioEditor_CompCore {
    Q_OBJECT
    TEMPLATE_FIELD(PictureView, mainRawImg)
    Q_PROPERTY(QString iconSource READ IconSource NOTIFY shown)
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY shown)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;

    void Init(Property* root) override;
    void Refresh() override;
    void Reset() override;
    Q_INVOKABLE void ClickChange();

    /// The built-in icon shown; empty when the value names a picture or nothing is found.
    QString IconSource() const { return iconSource; }
    bool HasImage() const;

private:
    IconProperty* property = nullptr;
    QString iconSource;
};

/// The hex of a technology with its colour, icon, overlay and numeral, and a button that opens the icon chooser on
/// the technology. The hex is the widget's own, lent by the pools while the widget is bound.
class UIScenarioEditor_Comp_TechIconEdit : public UIScenarioEditor_CompCore {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, iconHolder)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;

    void Init(Property* root) override;
    void Refresh() override;
    void Reset() override;
    Q_INVOKABLE void ClickChange();
    TechHex* Hex() const { return techHex; }

private:
    void CreateIcon();

    TechIconProperty* property = nullptr;
    TechHex* techHex = nullptr;
};
