#pragma once
#include <QImage>

#include "document/properties/Game.h"
#include "document/properties/Property.h"

/// An image value: a built-in icon id, or (when it holds a ".") the name of an image of the scenario. The picture
/// itself lives in the scenario's image store until a save writes it.
class IconProperty : public Property {
public:
    using Property::Property;
    ~IconProperty() override;
    void Init() override;
    void SetToDefault() override;
    void ImportValue(const QString& text) override { value = text; }
    /// Picking another value drops the picture of the old one.
    void SetValue(const QString& text) override;
    QString GetValue() const override { return value; }
    /// While the owning scenario saves, hands the picture to the save; otherwise only the value.
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    void OnDisable() override;
    const char* ClassName() const override { return "IconProperty"; }

    bool IsCustom() const { return value.contains(u'.'); }
    /// The picture of the value, or a null image.
    QImage GetTexture();
    /// Takes a picked image under a name derived from `filename` that no icon of the scenario uses yet.
    void SetTexture(const QString& filename, const QImage& image);
    void Reset();

    QImage texture;
    QString value;
    QString defaultValue;
    Game::IconType iconType = Game::IconType::Scenario;
    int width = 0;
    int height = 0;
    bool isScenarioIcon = false;

private:
    QString previousValue;
    bool registered = false;
};
