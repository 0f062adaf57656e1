#pragma once
#include <QString>

/// The UI text of a tag of the account windows, in the UI language.
QString AccountText(const QString& tag);
