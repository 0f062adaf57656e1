#pragma once
#include <QString>

/// The UI text of a tag of the account windows: the catalogue's when it has one, otherwise the English text these
/// windows were written with, so that a tag the language files do not carry yet never shows as itself.
QString AccountText(const QString& tag);
