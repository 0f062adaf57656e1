/*
 * Builds the small records a running game produces: history entries, popups, bonus icons, pooled
 * vampires and per-turn statistics. Bonus icons and vampires take their ids from two counters
 * shared by the whole process, which can be read and reset from outside. Creating a bonus icon
 * also writes a replay log event when a game and a world exist.
 */
#include "model/Records.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
// Both counters are raised before use, so the first id after a start or a reset to 0 is 1.
int bonusIconCounter = 0;
int vampireCounter = 0;

QString NameOrNull(const QString& name, bool present) {
    return present ? name : QStringLiteral("null");
}
} // namespace

History::History(int turn, int sort, Disease* disease) : turn(turn), sort(sort), disease(disease) {}

// The local player's disease is looked up only when the given one is null.
TechHistory::TechHistory(QString id, bool evolved, int turn, int sort, Disease* disease)
    : History(turn, sort, disease ? disease : ModelHost::Current().localPlayerDisease()), id(std::move(id)),
      evolved(evolved) {}

AbilityHistory::AbilityHistory(EAbilityType ability, int turn, int sort, Disease* disease)
    : History(turn, sort, disease ? disease : ModelHost::Current().localPlayerDisease()), ability(ability) {}

// Wraps the single disease and country into lists. A null pointer gives a list holding one null,
// not an empty list, so loops over the lists must expect null entries.
PopupMessage::PopupMessage(QString icon, std::shared_ptr<ParameterisedString> title, QString date,
                           std::shared_ptr<ParameterisedString> message, Disease* disease, Country* country,
                           PopupType type)
    : PopupMessage(std::move(icon), std::move(title), std::move(date), std::move(message), QList<Disease*>{disease},
                   QList<Country*>{country}, type) {}

// An empty icon name is replaced by "popup_news"; other names are kept as given.
PopupMessage::PopupMessage(QString icon, std::shared_ptr<ParameterisedString> title, QString date,
                           std::shared_ptr<ParameterisedString> message, QList<Disease*> diseases,
                           QList<Country*> countries, PopupType type)
    : icon(icon.isEmpty() ? QStringLiteral("popup_news") : std::move(icon)), date(std::move(date)),
      diseases(std::move(diseases)), countries(std::move(countries)), popupType(type), title(std::move(title)),
      message(std::move(message)) {}

// Takes an id but logs no event, and showTime stays 0.
BonusIcon::BonusIcon() : id(++bonusIconCounter) {}

BonusIcon::BonusIcon(Disease* disease, Country* country, EBonusIconType type)
    : disease(disease), country(country), type(type) {
    // Set before the log event below, because ToString writes the id.
    id = ++bonusIconCounter;
    // Only INFECT bubbles draw a random delay; the others appear with none and leave the random
    // sequence untouched.
    delay = type == EBonusIconType::INFECT ? ModelUtils::FloatRand(0, 1.5f) : 0.0f;
    // Vampire bubbles stay longer as the zombie total grows: 0 gives 13, 2 gives 25, and 3 gives
    // 31, which is cut to 30. A null disease takes the fixed 5.
    if (disease && disease->isVampire())
        showTime = float(std::clamp(disease->totalZombie() * 6 + 13, std::int64_t(10), std::int64_t(30)));
    else
        showTime = 5;
    auto& host = ModelHost::Current();
    if (host.hasGame() && World::instance) {
        const int turn = World::instance->DiseaseTurn();
        const int eventTurn = World::instance->eventTurn;
        host.AddReplayEvent(QStringLiteral("LOG_MESSAGE"), turn, eventTurn, disease,
                            QStringLiteral("----%1/%2 - CREATED: %3")
                                .arg(numbers::FormatInt(turn), numbers::FormatInt(eventTurn), ToString()));
    }
}

int BonusIcon::GetCounter() {
    return bonusIconCounter;
}

void BonusIcon::ResetCounter(int to) {
    bonusIconCounter = to;
}

QString BonusIcon::ToString() const {
    // All four values go in with one arg call, so a "%1" inside a disease or country name is not
    // replaced in turn.
    return QStringLiteral("BonusIcon(%1,%2, %3/%4)")
        .arg(enums::Text(type), numbers::FormatInt(id), disease ? NameOrNull(disease->name, true) : "null",
             country ? NameOrNull(country->name, true) : "null");
}

// Takes the longest-waiting vampire from the pool, or makes a new one if the pool is empty. A
// reused object keeps its old values except for those reset here, so a field added to Vampire
// needs a reset here too.
std::shared_ptr<Vampire> Vampire::Create() {
    std::shared_ptr<Vampire> vampire;
    if (!recycle.isEmpty()) {
        vampire = recycle.takeFirst();
        vampire->actingDisease = nullptr;
        vampire->currentCountry = nullptr;
        vampire->currentPosition.reset();
        vampire->vampireHealth = 10;
        vampire->vampireHealthMax = 100;
    } else {
        vampire = std::make_shared<Vampire>();
        // Lets Destroy get a shared pointer to this object. It is weak because a strong one would
        // keep the vampire alive for good.
        vampire->self = vampire;
    }
    // Reused vampires get a fresh id as well, so an id identifies one life of the object, not the
    // object.
    vampire->id = ++vampireCounter;
    return vampire;
}

// Frees nothing: the vampire goes to the pool, and pointers still held elsewhere will see it
// change when Create hands it out again. The contains check stops a second Destroy from pooling it
// twice, which would give one object to two callers.
void Vampire::Destroy() {
    if (auto me = self.lock(); me && !recycle.contains(me))
        recycle.append(me);
}

int Vampire::GetCounter() {
    return vampireCounter;
}

void Vampire::ResetCounter(int to) {
    vampireCounter = to;
}

namespace {
// Converting a double outside the target's range is undefined, so the ends are handled first:
// negatives and NaN give 0, and values from 2^64 up give the largest count. In between the
// fraction is dropped, 2.9 becoming 2.
std::uint64_t Unsigned(double v) {
    return v <= 0 || std::isnan(v) ? 0 : (v >= 18446744073709551615.0 ? ~std::uint64_t(0) : std::uint64_t(v));
}
} // namespace

// A snapshot: later changes to the disease do not reach it. geneticDomination is not filled here
// and stays 0.
GameStats::GameStats(const Disease& disease) {
    turn = disease.turnNumber();
    totalDNAEarned = disease.dnaPointsGained();
    dnaPointsSpent = disease.evoPointsSpent();
    infectiousness = ModelUtils::TruncToInt(std::floor(disease.globalInfectiousness()));
    severity = ModelUtils::TruncToInt(std::floor(disease.globalSeverity()));
    lethality = ModelUtils::TruncToInt(std::floor(disease.globalLethality()));
    totalHealthy = Unsigned(double(disease.totalHealthy()));
    totalInfected = Unsigned(double(disease.totalInfected()));
    totalZombie = Unsigned(double(disease.totalZombie()));
    totalDead = Unsigned(double(disease.totalDead()));
    apeTotalHealthy = Unsigned(disease.apeTotalHealthy());
    apeTotalInfected = Unsigned(disease.apeTotalInfected());
    apeTotalDead = Unsigned(disease.apeTotalDead());
    cureRequirements = disease.cureRequirements();
    cureProgress = disease.globalCureResearch();
}
