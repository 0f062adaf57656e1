#pragma once
#include "events/Conditions.h"
#include "events/Effects.h"
#include "events/ParameterisedString.h"

/// One outcome of an event: its place in the chain, its own conditions, and what happens when it applies.
struct EventOutcome {
    using ELogicalOp = ::ELogicalOp;
    using EEventNewsVisibility = ::EEventNewsVisibility;

    /// Weight of a NONE outcome in its group of weighted outcomes; 0 is never picked.
    std::int32_t chance = 1;
    ELogicalOp logicalOp = ELogicalOp::NONE;
    std::optional<DiseaseEffect> diseaseEffect;
    std::optional<CountryEffect> countryEffect;
    std::optional<LocalEffect> localEffect;
    /// A built-in icon id, or the name of an image file of the scenario folder.
    std::optional<QString> popupIcon;
    std::optional<ParameterisedString> popupTitle;
    std::optional<ParameterisedString> popupMessage;
    std::optional<PopupType> popupType;
    std::optional<QString> debugMessage;
    /// The achievement's name as the file gives it. Files name achievements that this program need not know, so
    /// the name is carried as text; AchievementValue() says which member it is when it is one.
    std::optional<QString> achievement;
    std::optional<std::vector<ParameterisedString>> newsMessages;
    std::optional<EEventNewsVisibility> visibility;
    bool dynamicNewsItem = false;
    /// The priority of the news message of the same index; a shorter list lends its first entry.
    std::optional<std::vector<std::int32_t>> newsPriorities;
    std::optional<DiseaseCondition> diseaseCondition;
    std::optional<CountryCondition> countryCondition;
    std::optional<LocalCondition> localCondition;
    std::optional<GameEndMessageSettings> gameEndMessage;

    std::optional<EAchievement> AchievementValue() const {
        return achievement ? enums::Parse<EAchievement>(*achievement) : std::nullopt;
    }

    /// The first news message, or null.
    const ParameterisedString* newsMessage() const {
        return newsMessages && !newsMessages->empty() ? &newsMessages->front() : nullptr;
    }
    /// Replaces the first news message, or appends one; makes the list when it is absent.
    void SetNewsMessage(ParameterisedString message) { SetFirst(newsMessages, std::move(message)); }
    /// The first priority, or 0.
    std::int32_t newsPriority() const {
        return newsPriorities && !newsPriorities->empty() ? newsPriorities->front() : 0;
    }
    void SetNewsPriority(std::int32_t priority) { SetFirst(newsPriorities, priority); }

private:
    template <typename V>
    static void SetFirst(std::optional<std::vector<V>>& list, V value) {
        if (!list)
            list.emplace();
        if (list->empty())
            list->push_back(std::move(value));
        else
            list->front() = std::move(value);
    }
};
