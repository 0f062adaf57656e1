#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <span>

#include "shell/text/EnumUtil.h"

class CustomScenario;

/// The scenario's publishing metadata: publish.txt in the folder, and the record the account service exchanges.
struct MetaData {
    enum class Visibility : std::int32_t { Public = 0, FriendsOnly = 1, Private = 2, None = 3 };

    QString filename;
    QString author;
    QString dateCreated;
    QString dateUpdated;
    QString description;
    QString iconUrl;
    QImage iconTexture;
    std::int64_t uniqId = 0;
    std::int64_t scenarioFamilyId = 0;
    float score = 0;
    std::int32_t voteUps = 0;
    std::int32_t voteDowns = 0;
    QString title;
    Visibility visibility = Visibility::Public;
    std::int32_t hidden = 0;
    std::int32_t numPlayed = 0;
    std::int32_t numDownloaded = 0;
    QString languageTags;

    /// publish.txt; the language_tags line only when the scenario has language tags.
    QString Export(const CustomScenario& scenario) const;
    /// Reads publish.txt. A visibility that names no member is a labtext::ParseError.
    void Import(const QString& content);
    MetaData Clone() const { return *this; }

    static QString VisibilityName(Visibility visibility);
    friend std::span<const EnumMember<Visibility>> EnumMembers(Visibility);
};
