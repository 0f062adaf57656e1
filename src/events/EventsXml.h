#pragma once
#include "events/GameEvent.h"

#include <QByteArray>
#include <QString>

/// The events file: the event records as XML, written in the exact layout that the game reads, and read back with
/// every element, attribute and node it does not know reported and skipped.
namespace eventsxml {
/// The whole file, root element Data.
QByteArray Write(const AllEvents& events);
/// The whole file for events held elsewhere, in the given order.
QByteArray Write(const std::vector<const GameEvent*>& events);
/// Reads a whole file; throws EventsXmlError, naming the line and position, when it cannot be read.
AllEvents Read(const QString& document);

/// One event alone, root element GameEvent.
QByteArray WriteEvent(const GameEvent& event);
GameEvent ReadEvent(const QString& document);
/// One condition node alone, root element ParameterCondition.
QString WriteCondition(const ParameterCondition& condition);
} // namespace eventsxml
