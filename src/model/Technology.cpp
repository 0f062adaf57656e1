/*
 * Picks a tile's number and overlay image name; a graphicOverlay containing "tech_" counts as a
 * number, so GetNumber() can return it and GetOverlay() then returns null.
 */
#include "model/Technology.h"

QString Technology::GetNumber() const {
    if (!techOverlay.isEmpty())
        return techOverlay;
    if (!graphicOverlay.isEmpty() && graphicOverlay.contains(QStringLiteral("tech_")))
        return graphicOverlay;
    // Falls back on the id's ending: an id ending in "_3" gives "tech_3", while "_6" matches
    // nothing and gives null.
    for (int n = 1; n <= 5; ++n)
        if (id.endsWith(QStringLiteral("_%1").arg(n)))
            return QStringLiteral("tech_%1").arg(n);
    return QString();
}

QString Technology::GetOverlay() const {
    if (graphicOverlay.isEmpty() || graphicOverlay.contains(QStringLiteral("tech_")))
        return QString();
    return graphicOverlay;
}
