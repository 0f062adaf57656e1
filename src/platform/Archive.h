#pragma once
#include <QString>

/// Scenario archives: flat zips of a folder's files.
namespace archive {
/// Writes the plain files of `folder` (no subfolders) to `archive`, replacing it only once it is complete.
bool PackFolder(const QString& folder, const QString& archive, QString* error = nullptr);
/// The one way an archive is unpacked. Every entry name must be a relative path of plain file names (one folder
/// level at most); links, absolute paths, "..", oversized or too many entries fail the whole archive, and nothing
/// is left in `destination` then. `destination` must not exist yet.
bool Unpack(const QString& archive, const QString& destination, QString* error = nullptr);
} // namespace archive
