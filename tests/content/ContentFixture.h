#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

#include "document/DocumentFixture.h"
#include "support/TestEnvironment.h"

namespace contenttest {

/// The built-in files as the app reads them, and the names that the data may refer to: the English tags, the icons
/// of every set and the outlines of the map.
class ContentTest : public doctest::DocumentTest {
public:
    /// Reads all master data once for the whole program, as the boot does once for the app.
    void SetUp() override;

    /// The resource's text, or empty text after a failure when it is missing.
    static QString Resource(const QString& name);
    /// The readers' complaints about the data logged so far in this test, one a line, but for those that contain
    /// one of `allowed`.
    static QString ReaderComplaints(const QStringList& allowed = {});

    /// Whether the English file holds the tag (tags are found in any case, as the catalogue does).
    static bool HasEnglish(const QString& tag);
    /// The icon set of that name from the icon list, or every icon of all sets for an empty name.
    static const QSet<QString>& Icons(const QString& set = {});
    /// How the one reading of all master data went: whether it succeeded, its error, and the readers' complaints.
    struct MasterLoad {
        bool ok = false;
        QString error;
        QString complaints;
    };
    static const MasterLoad& Masters();

    /// The ids of the map's outlines.
    static const QSet<QString>& MapOutlines();
};

} // namespace contenttest
