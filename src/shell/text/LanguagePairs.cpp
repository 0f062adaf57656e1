/*
 * Keeps the pairs in a vector for their order and a hash from tag to position for lookup. Each
 * hash entry must match its tag's place in the vector, so both change together.
 */
#include "shell/text/LanguagePairs.h"

bool LanguagePairs::Insert(const QString& tag, const QString& text) {
    if (index.contains(tag))
        return false;
    index.insert(tag, qsizetype(pairs.size()));
    pairs.emplace_back(tag, text);
    return true;
}

void LanguagePairs::Set(const QString& tag, const QString& text) {
    if (const auto found = index.constFind(tag); found != index.cend())
        pairs[size_t(*found)].second = text;
    else
        Insert(tag, text);
}

bool LanguagePairs::Remove(const QString& tag) {
    const auto found = index.constFind(tag);
    if (found == index.cend())
        return false;
    // Erasing moves the later pairs down by one, so their stored positions are rebuilt, at a cost
    // that grows with the list.
    pairs.erase(pairs.begin() + *found);
    index.clear();
    for (size_t i = 0; i < pairs.size(); ++i)
        index.insert(pairs[i].first, qsizetype(i));
    return true;
}

std::optional<QString> LanguagePairs::Value(const QString& tag) const {
    if (const auto found = index.constFind(tag); found != index.cend())
        return pairs[size_t(*found)].second;
    return std::nullopt;
}
