#pragma once
#include "events/GameEvent.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The events that one or more events files contribute, in load order and by name, optionally only those of the
/// requested categories. Each family of events loads once per manager.
class GameEventManager {
public:
    /// The category list's text: lines of an event name, ":" and its category. Nothing when it cannot be read,
    /// which the source reports.
    using CategorySource = std::function<std::optional<QString>()>;

    /// Reads the built-in category list.
    GameEventManager();
    explicit GameEventManager(CategorySource categories);

    /// Appends the events of `text` (selected by `categories`, a comma list, when it is not empty) to `events` and
    /// indexes them by name. Empty text does nothing at all; a family already loaded adds nothing. Returns false,
    /// with the reason in `error`, when the text cannot be read; then no event of it is added, and the family still
    /// counts as loaded.
    bool LoadEvents(const QString& text, EEventDiseaseType eventType, bool achievements,
                    const std::optional<QString>& categories, QString* error = nullptr);
    bool LoadEvents(const QByteArray& bytes, EEventDiseaseType eventType, bool achievements,
                    const std::optional<QString>& categories, QString* error = nullptr);

    /// Every event selected by any load, in load order, duplicates of a name included.
    std::vector<std::shared_ptr<GameEvent>> events;

    /// The latest loaded event of that name, or null.
    GameEvent* Find(const QString& name) const { return eventList.value(name).get(); }
    /// Whether outcomes may grant achievements, as the latest load with text said.
    bool AllowAchievement() const { return allowAchievement; }

    /// Categories that a filter never selects.
    static const QSet<QString>& CustomDisabledCategories();

private:
    QHash<QString, QString> ReadCategories() const;

    CategorySource categorySource;
    QHash<QString, std::shared_ptr<GameEvent>> eventList;
    QSet<EEventDiseaseType> eventTypesLoaded;
    bool allowAchievement = false;
};
