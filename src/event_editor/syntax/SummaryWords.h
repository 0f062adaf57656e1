#pragma once
#include <QString>

/// The words in which the editor reads conditions and assignments to the author: a whole sentence a comparison or
/// assignment, since the verb stands last in some languages.
namespace summarywords {
/// The sentence tag of a comparison text ("=", "≠", "<", ">", "≤", "≥" and the ASCII forms), or null.
const char* ComparisonTag(const QString& symbol);
/// The sentence tag of an assignment text ("=", "+=", "-=", "*=", "/="), or null.
const char* AssignmentTag(const QString& symbol);
/// The text of `tag` in the author's language with {0} and {1} filled in.
QString Fill(const char* tag, const QString& first = {}, const QString& second = {});
} // namespace summarywords
