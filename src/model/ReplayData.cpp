/*
 * Records what a replay needs and hands it back turn by turn, and turns save summaries into text
 * and back. Seeds are looked up by a turn number counted from 1, while events are read through a
 * cursor, lastEvent, that moves only forward until Rewind. SaveMetaData's ToString and FromText
 * must agree on the order of the fields.
 */
#include "model/ReplayData.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/Gene.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>

// With three seeds recorded, turn 3 reads index 2, while turns 0 and 4 give nothing.
std::optional<int> ReplayData::GetGameSeed(int turn) const {
    if (turn < 1 || turn > gameSeeds.size())
        return std::nullopt;
    return gameSeeds[turn - 1];
}

std::optional<int> ReplayData::GetEventSeed(int turn) const {
    if (turn < 1 || turn > eventSeeds.size())
        return std::nullopt;
    return eventSeeds[turn - 1];
}

// Replaces the earlier list. A null gene leaves an empty id, so the positions still match those of
// the given list.
void ReplayData::SetGenes(const QList<std::shared_ptr<Gene>>& list) {
    genes.clear();
    for (const auto& gene : list)
        genes.append(gene ? gene->id : QString());
}

// Copies the values as they are now. The techWin texts and playerID are not taken from the disease
// and keep their defaults.
void ReplayData::AddDisease(const Disease& d) {
    DiseaseParameters parameters;
    parameters.name = d.name;
    parameters.type = d.diseaseType();
    parameters.difficulty = d.difficulty();
    // Without a nexus or a super-cure country the id is empty rather than a crash.
    parameters.nexus = d.nexus() ? d.nexus()->id() : QString();
    parameters.superCure = d.superCureCountry() ? d.superCureCountry()->id() : QString();
    parameters.shuffleMap = d.shuffleMap;
    parameters.shuffleStartMap = d.shuffleStartMap;
    diseases.append(parameters);
}

// The braces fill ReplayEvent in declaration order, so reordering its fields would break both
// overloads. An event without a disease gets diseaseID 0.
void ReplayData::AddEvent(ReplayEventType type, int turn, int eventTurn, const Disease* d, int id) {
    replayEvents.append({type, turn, eventTurn, id, QString(), d ? d->id() : 0});
}

void ReplayData::AddEvent(ReplayEventType type, int turn, int eventTurn, const Disease* d, QString param) {
    replayEvents.append({type, turn, eventTurn, 0, std::move(param), d ? d->id() : 0});
}

// Turn pairs must be asked for in ascending order, each once between rewinds. With events at
// (1,1), (1,1) and (1,2), asking for (1,1) returns two and leaves the cursor on the second; asking
// for (1,2) starts there, passes over it and returns the third.
std::optional<QList<ReplayData::ReplayEvent>> ReplayData::GetEvents(int gameTurn, int eventTurn) {
    QList<ReplayEvent> result;
    for (qsizetype i = lastEvent; i < replayEvents.size(); ++i) {
        const ReplayEvent& event = replayEvents[i];
        // Ends the walk at the first later event, which relies on neither number falling along the
        // list.
        if (event.turn > gameTurn || event.eventTurn > eventTurn)
            break;
        lastEvent = i;
        if (event.turn == gameTurn && event.eventTurn == eventTurn)
            result.append(event);
    }
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

// Accepts shorter texts too: with fewer than eleven parts, even an empty text, the defaults stay
// and a summary with valid false comes back.
std::optional<SaveMetaData> SaveMetaData::FromText(const QString& text) {
    SaveMetaData data;
    const QStringList parts = text.split(u':');
    if (parts.size() > 10) {
        const auto integer = [&](int i) { return numbers::ParseInt(parts[i]); };
        // Text that is not base64 decodes to an empty string, which as a date fails the isValid
        // check below.
        const auto base64 = [&](int i) {
            return QString::fromUtf8(
                QByteArray::fromBase64(parts[i].toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
        };
        const auto slot = integer(0), turn = integer(1), difficulty = integer(2), infected = integer(3),
                   dead = integer(4), cure = integer(5);
        const auto diseaseType = enums::Parse<EDiseaseType>(parts[9]);
        const auto gameType = enums::Parse<EGameType>(parts[10]);
        const QDateTime date = QDateTime::fromString(base64(8), Qt::ISODateWithMs);
        // Everything is checked before the first field is stored.
        if (!slot || !turn || !difficulty || !infected || !dead || !cure || !diseaseType || !gameType ||
            !date.isValid())
            return std::nullopt;
        data.saveSlot = *slot;
        data.gameTurn = *turn;
        data.difficulty = *difficulty;
        data.infectedPercent = *infected;
        data.deadPercent = *dead;
        data.curePercent = *cure;
        data.diseaseName = base64(6);
        data.scenario = base64(7);
        data.date = date;
        data.diseaseType = *diseaseType;
        data.gameType = *gameType;
    }
    if (parts.size() > 11) {
        const auto version = numbers::ParseInt(parts[11]);
        if (!version)
            return std::nullopt;
        data.saveVersion = *version;
        // Only an exact match counts: a summary of another version is still read, but valid stays
        // false.
        data.valid = data.saveVersion == CURRENT_SAVE_VERSION;
    } else {
        // Eleven parts or fewer carry no version field and count as version 1.
        data.saveVersion = 1;
    }
    return data;
}

// The free texts and the date go in as base64, whose alphabet has no ":", so they cannot split a
// field: "a:b" becomes "YTpi". The ISO date itself contains colons.
QString SaveMetaData::ToString() const {
    const auto base64 = [](const QString& s) { return QString::fromLatin1(s.toUtf8().toBase64()); };
    return QStringList{numbers::FormatInt(saveSlot),
                       numbers::FormatInt(gameTurn),
                       numbers::FormatInt(difficulty),
                       numbers::FormatInt(infectedPercent),
                       numbers::FormatInt(deadPercent),
                       numbers::FormatInt(curePercent),
                       base64(diseaseName),
                       base64(scenario),
                       base64(date.toString(Qt::ISODateWithMs)),
                       enums::Text(diseaseType),
                       enums::Text(gameType),
                       numbers::FormatInt(saveVersion)}
        .join(u':');
}
