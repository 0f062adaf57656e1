/*
 * Reads events files and adds the chosen events to a load-ordered list and a name index, which
 * share the same objects. The text overload converts to UTF-8 and hands over to the byte overload,
 * which does the work. Parsing finishes into a local record before anything is added, so a failed
 * file leaves both collections untouched. When a category filter is given, the category list is
 * read anew for that load.
 */
#include "events/GameEventManager.h"

#include "events/EventsXml.h"
#include "events/EventsXmlReader.h"
#include "platform/Log.h"
#include "shell/text/CUtils.h"

GameEventManager::GameEventManager()
    : GameEventManager([] { return CUtils::LoadData(QStringLiteral("Events/event_catagories")); }) {}

GameEventManager::GameEventManager(CategorySource categories) : categorySource(std::move(categories)) {}

const QSet<QString>& GameEventManager::CustomDisabledCategories() {
    static const QSet<QString> disabled{QStringLiteral("boost_mechanic"), QStringLiteral("narrative_specific"),
                                        QStringLiteral("scenario_specific"), QStringLiteral("achievements")};
    return disabled;
}

bool GameEventManager::LoadEvents(const QString& text, EEventDiseaseType eventType, bool achievements,
                                  const std::optional<QString>& categories, QString* error) {
    if (text.isEmpty())
        return true;
    return LoadEvents(text.toUtf8(), eventType, achievements, categories, error);
}

QHash<QString, QString> GameEventManager::ReadCategories() const {
    QHash<QString, QString> categoryOf;
    // A manager built with an empty function has no category list, and calling that function would
    // throw.
    const auto text = categorySource ? categorySource() : std::nullopt;
    // An unreadable list has been reported by its reader; it selects nothing.
    if (!text)
        return categoryOf;
    for (const auto& rawLine : text->split(u'\n')) {
        const QString line = rawLine.trimmed();
        const qsizetype colon = line.indexOf(u':');
        if (line.isEmpty() || colon < 0)
            continue;
        const qsizetype second = line.indexOf(u':', colon + 1);
        // Keeps what lies between the first two colons, or all the rest when there is one:
        // "ab:cd:e" maps "ab" to "cd". A repeated name takes its last line's category.
        categoryOf.insert(line.left(colon), line.mid(colon + 1, second < 0 ? -1 : second - colon - 1));
    }
    return categoryOf;
}

bool GameEventManager::LoadEvents(const QByteArray& bytes, EEventDiseaseType eventType, bool achievements,
                                  const std::optional<QString>& categories, QString* error) {
    if (bytes.isEmpty())
        return true;
    // Set before the check for a loaded family, so a repeated load still updates it.
    allowAchievement = achievements;
    if (eventTypesLoaded.contains(eventType))
        return true;
    eventTypesLoaded.insert(eventType);

    const QString text = QString::fromUtf8(bytes);
    AllEvents file;
    try {
        file = eventsxml::Read(text);
    } catch (const EventsXmlError& failure) {
        qCCritical(logEvents).noquote() << u"Error importing xml: " + failure.Message() + u"\n\n" + text;
        if (error)
            *error = failure.Message();
        return false;
    }
    if (!file.gameEvents)
        return true;

    std::vector<GameEvent>& read = *file.gameEvents;
    std::vector<std::shared_ptr<GameEvent>> selected;
    // Without a filter everything is taken, the custom disabled categories included.
    if (!categories || categories->isEmpty()) {
        for (auto& event : read)
            selected.push_back(std::make_shared<GameEvent>(std::move(event)));
    } else {
        const QStringList wanted = categories->split(u',');
        const QSet<QString> requested(wanted.begin(), wanted.end());
        const auto categoryOf = ReadCategories();
        for (auto& event : read) {
            // Under a filter, an event with no name or no listed category is left out.
            const auto found = event.name ? categoryOf.constFind(*event.name) : categoryOf.constEnd();
            if (found != categoryOf.constEnd() && requested.contains(*found) &&
                !CustomDisabledCategories().contains(*found))
                selected.push_back(std::make_shared<GameEvent>(std::move(event)));
        }
    }
    for (auto& event : selected) {
        event->finished = false;
        // An event without a name is run like any other but cannot be referred to.
        if (event->name)
            eventList.insert(*event->name, event);
        // The index is filled first because this move empties `event`. A repeated name replaces
        // the index entry, while the earlier event stays in the list.
        events.push_back(std::move(event));
    }
    return true;
}
