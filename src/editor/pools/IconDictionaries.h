#pragma once
#include "document/properties/DiseaseType.h"
#include "document/properties/Game.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

/// One built-in icon image: the name a scenario stores and the drawing shown for it.
struct BuiltInIcon {
    QString name;
    QString drawing;

    /// The image source that QML shows, in the icon's own colours or in white for stock icons.
    QString Source() const { return drawing.isEmpty() ? QString() : QStringLiteral("image://icons/") + drawing; }
};

/// The built-in icon sets, in the order the choosers show them, and the dictionaries that find an icon by name.
/// The sets come from the data's list of icon sets; a name that stands in two sets resolves to the one added last.
class IconDictionaries {
public:
    enum class Set { Disease, Tech, HexColour, Overlay, Numeral, Scenario, Event };

    /// Fills the dictionaries of the disease, technology, hex colour, overlay and numeral sets.
    void Create();
    /// Fills the dictionaries of the scenario and event sets.
    void CreateUI();

    const std::vector<BuiltInIcon>& Icons(Set set) const;
    /// The tile that stands for no image; its name is empty.
    static const BuiltInIcon& EmptyIcon();

    std::optional<BuiltInIcon> GetIcon(const QString& name) const;
    std::optional<BuiltInIcon> GetDiseaseIcon(DiseaseType diseaseType) const;
    std::optional<BuiltInIcon> GetScenarioIcon(const QString& name) const;
    /// The hex colour image at the hex type's position in its set.
    std::optional<BuiltInIcon> GetHexColourIcon(Game::HexType hexType) const;

private:
    void Fill(Set set);

    QHash<Set, QHash<QString, BuiltInIcon>> dictionaries;
    QHash<QString, BuiltInIcon> allIconsDict;
};
