#pragma once
#include <QString>

/// Opens a web page or a mail link in the system's own program; the app does not learn whether it opened.
void OpenExternalPage(const QString& url);

/// A text for a URL's query: form encoding, then every "+" (a blank there) as "%20", which mail programs read.
QString EscapeUrlParameters(const QString& text);
