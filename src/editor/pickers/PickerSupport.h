#pragma once
#include <QCollator>
#include <QString>

class CustomScenario;
class TextProperty;

namespace pickers {
/// The text of a tag; a tag without text shows as itself.
QString Text(const QString& tag);
/// An item's title: a tag shows its translation, anything else as typed.
QString Title(const TextProperty* title);
/// The culture-aware order of titles, the same on every device.
const QCollator& TitleOrder();
/// The scenario being edited, if any.
CustomScenario* Current();
} // namespace pickers
