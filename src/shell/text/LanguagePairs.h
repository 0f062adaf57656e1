#pragma once
#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

/// Tag to text, in the order the tags were first stored, each tag once. The unit in which language files are read
/// and written and in which a scenario's translations are held; its order is the order of the file.
class LanguagePairs {
public:
    using Pair = std::pair<QString, QString>;

    /// Stores the pair unless the tag is there already; true when it was stored.
    bool Insert(const QString& tag, const QString& text);
    /// Stores the pair, replacing the text of a tag that is there already (which keeps its place).
    void Set(const QString& tag, const QString& text);
    bool Remove(const QString& tag);

    bool Contains(const QString& tag) const { return index.contains(tag); }
    std::optional<QString> Value(const QString& tag) const;
    qsizetype Size() const { return qsizetype(pairs.size()); }
    bool IsEmpty() const { return pairs.empty(); }
    const std::vector<Pair>& Pairs() const { return pairs; }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

    friend bool operator==(const LanguagePairs& a, const LanguagePairs& b) { return a.pairs == b.pairs; }

private:
    std::vector<Pair> pairs;
    QHash<QString, qsizetype> index;
};
