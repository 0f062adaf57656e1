#include "events/evaluation/EventEvaluator.h"
#include "events/GameEventManager.h"
#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace {
QString Str(const std::optional<QString>& text) {
    return text.value_or(QString());
}

QString TypeText(const TypeInfo& type) {
    return QString::fromLatin1(type.name.data(), qsizetype(type.name.size()));
}

QString ObjectText(const ModelObject* ob) {
    return ob ? ob->ToString() : QStringLiteral("null");
}

// A number as a double the way the game's conversions take one: flags as 1 and 0, text parsed, absent as 0.
std::optional<double> LooseDouble(const ModelValue& value) {
    if (auto d = modelvalue::ToDouble(value))
        return d;
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? 1.0 : 0.0;
    if (const auto* text = std::get_if<QString>(&value))
        return text->isNull() ? std::optional<double>(0.0) : numbers::ParseDouble(text->trimmed());
    if (std::holds_alternative<std::monostate>(value))
        return 0.0;
    return std::nullopt;
}

int Compare(const ModelValue& a, const ModelValue& b, bool* ok) {
    *ok = a.index() == b.index();
    if (!*ok)
        return 0;
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (const auto* v = std::get_if<std::int32_t>(&a))
        return order(*v, std::get<std::int32_t>(b));
    if (const auto* v = std::get_if<std::int64_t>(&a))
        return order(*v, std::get<std::int64_t>(b));
    if (const auto* v = std::get_if<float>(&a))
        return order(*v, std::get<float>(b));
    if (const auto* v = std::get_if<double>(&a))
        return order(*v, std::get<double>(b));
    if (const auto* v = std::get_if<bool>(&a))
        return order(int(*v), int(std::get<bool>(b)));
    if (const auto* v = std::get_if<QString>(&a))
        return order(QString::compare(*v, std::get<QString>(b), Qt::CaseSensitive), 0);
    if (const auto* v = std::get_if<EnumValue>(&a)) {
        const auto& w = std::get<EnumValue>(b);
        *ok = *v->type == *w.type;
        return order(v->value, w.value);
    }
    *ok = false; // references and records have no order
    return 0;
}

std::optional<std::int32_t> DoubleToInt(double d) {
    if (std::isnan(d) || d < -2147483648.0 || d > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(d);
}

std::optional<std::int64_t> DoubleToLong(double d) {
    if (std::isnan(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

QString MemberText(const MemberHandle& handle, MemberKind kind) {
    if (!handle || handle.member().kind != kind)
        return QString();
    return TypeText(handle.type()) + " " + QString::fromLatin1(handle.member().name.data());
}
} // namespace

EventEvaluator::EventEvaluator(World& world) : world(world) {}

void EventEvaluator::SetContext(GameEvent* event, Disease* disease, Country* country, LocalDisease* local) {
    currentEvent = event;
    currentDisease = disease;
    currentCountry = country;
    currentLocal = local;
}

QString EventEvaluator::Name() const {
    return currentEvent ? Str(currentEvent->name) : QString();
}

void EventEvaluator::Debug(const QString& line) const {
    if (currentEvent && currentEvent->debug)
        qCInfo(logEvents).noquote() << line;
}

void EventEvaluator::Error(const QString& line) const {
    qCCritical(logEvents).noquote() << line;
}

LocalDisease* EventEvaluator::LocalOf(Disease* disease) {
    return disease && currentCountry ? disease->GetLocalDisease(currentCountry) : nullptr;
}

void EventEvaluator::Evaluate(Disease& disease) {
    if (!world.eventManager)
        return;
    // A copy of the list: an outcome may load events and so grow the manager's list.
    const auto events = world.eventManager->events;
    for (const auto& shared : events) {
        GameEvent& ev = *shared;
        currentEvent = &ev;
        const QString name = Str(ev.name);
        if (!(disease.recentEventCounter() > ev.recentEventCounter))
            continue;
        const auto fired = world.firedEvents.find(name);
        if (fired != world.firedEvents.end()) {
            const auto count = fired->second.find(disease.id());
            if (count != fired->second.end() && ev.limit >= 0 && (ev.limit == 0 || count->second >= ev.limit))
                continue;
        }
        if (ev.tutorial && (disease.isSpeedRun() || !disease.showExtraPopups())) {
            ev.finished = true;
            continue;
        }
        const QString scenario = disease.scenario();
        if (ev.requireScenario == QStringLiteral("Empty") && !scenario.isEmpty())
            continue;
        if (ev.scenarios == EEventScenarioType::RESTRICTED && world.scenarioEventRestriction)
            continue;
        if (ev.requireScenario && !ev.requireScenario->isEmpty() && *ev.requireScenario != "Empty" &&
            *ev.requireScenario != scenario)
            continue;

        currentCountry = nullptr;
        currentLocal = nullptr;
        currentDisease = &disease;
        diseaseMapReference.clear();
        diseaseMapReference.insert(QStringLiteral("ACTING_DISEASE"), &disease);

        if (ev.diseaseCondition && !CheckDiseaseCondition(*ev.diseaseCondition, disease, false))
            continue;

        const auto* countryNodes = ev.countryCondition ? &ev.countryCondition->parameterConditions : nullptr;
        const auto* localNodes = ev.localCondition ? &ev.localCondition->parameterConditions : nullptr;
        const bool hasCountryNodes = countryNodes && *countryNodes && !(*countryNodes)->empty();
        const bool hasLocalNodes = localNodes && *localNodes && !(*localNodes)->empty();
        if (hasCountryNodes || hasLocalNodes) {
            QList<Country*> canRunCountries;
            QList<LocalDisease*> canRunLocalDiseases;
            for (Country* country : world.countries) {
                currentCountry = country;
                currentLocal = disease.GetLocalDisease(country);
                if (hasCountryNodes && CheckParameters(*countryNodes, country, false, ECombinationOp::NONE) == 0)
                    continue;
                if (hasLocalNodes && CheckParameters(*localNodes, currentLocal, false, ECombinationOp::NONE) == 0)
                    continue;
                if (hasLocalNodes && ev.localCondition->randomRoll >= 1 && ev.localCondition->randomChance >= 1 &&
                    !(ModelUtils::IntRand(0, ev.localCondition->randomRoll) < ev.localCondition->randomChance))
                    continue;
                canRunCountries.append(country);
                canRunLocalDiseases.append(currentLocal);
            }
            if (canRunCountries.isEmpty()) {
                currentCountry = nullptr;
                currentLocal = nullptr;
                continue;
            }
            const int pick = ModelUtils::IntRand(0, int(canRunCountries.size()) - 1);
            currentCountry = canRunCountries[pick];
            currentLocal = canRunLocalDiseases[pick];
        }

        auto& host = ModelHost::Current();
        if (host.isMultiplayerGame())
            host.AddReplayEvent(QStringLiteral("LOG_MESSAGE"), world.DiseaseTurn(), world.eventTurn, &disease,
                                QStringLiteral("%1/%2: event: %3 running for %4 in country: %5")
                                    .arg(numbers::FormatInt(world.DiseaseTurn()), numbers::FormatInt(world.eventTurn),
                                         name, disease.name,
                                         currentCountry ? currentCountry->id() : QStringLiteral("none")));

        chances.clear();
        chanceTotal = 0;
        if (ev.eventOutcomes)
            RunOutcomes(disease);

        int& count = world.firedEvents[name][disease.id()];
        count += 1;
        if (count >= ev.limit)
            ev.finished = true;
        if (ev.resetRecentEventCounter)
            disease.recentEventCounter(0);
    }
    currentEvent = nullptr;
}

void EventEvaluator::RunOutcomes(Disease& disease) {
    GameEvent& ev = *currentEvent;
    const auto& outcomes = *ev.eventOutcomes;
    const QString name = Name();
    if (outcomes.size() == 1) {
        if (CheckConditions(disease, currentLocal, currentCountry, outcomes.front(), false))
            ApplyOutcome(disease, currentLocal, currentCountry, &outcomes.front(), ev);
        return;
    }
    bool chainOpen = false;
    bool branchTaken = false;
    for (const auto& oc : outcomes) {
        if (oc.logicalOp != ELogicalOp::NONE && !chances.empty())
            DrawWeighted(disease);
        const bool ownCondition = oc.diseaseCondition || oc.countryCondition || oc.localCondition;
        switch (oc.logicalOp) {
        case ELogicalOp::IF: {
            Debug(name + " IF CONDITION");
            bool applied = false;
            if (CheckConditions(disease, currentLocal, currentCountry, oc, false)) {
                Debug(name + " IF CONDITION MATCHED");
                ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
                applied = true;
            }
            chainOpen = true;
            branchTaken = applied;
            break;
        }
        case ELogicalOp::ELSEIF:
            if (!chainOpen) {
                Error(name + " No preceding IF - invalid ELSEIF");
                chainOpen = false;
            } else if (branchTaken) {
                chainOpen = true;
            } else {
                const bool applied = CheckConditions(disease, currentLocal, currentCountry, oc, false);
                if (applied)
                    ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
                chainOpen = true;
                branchTaken = applied;
            }
            break;
        case ELogicalOp::ELSE:
            if (branchTaken) {
                branchTaken = true;
            } else if (!chainOpen) {
                Error(name + " No preceding IF - invalid ELSE");
                chainOpen = false;
                branchTaken = false;
            } else {
                if (ownCondition)
                    Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE "
                                 "Outcome - ignoring.");
                ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
                chainOpen = true;
                branchTaken = false;
            }
            break;
        case ELogicalOp::ALWAYS:
            if (ownCondition)
                Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE Outcome - "
                             "ignoring.");
            else
                ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
            break;
        default:
            if (branchTaken) {
                branchTaken = true;
            } else if (oc.chance == 0) {
                Error(name + " Zero chance event found - skipping");
                branchTaken = false;
            } else {
                Debug(name + " adding chance");
                if (CheckConditions(disease, currentLocal, currentCountry, oc, false)) {
                    chances.push_back({&oc, oc.chance});
                    chanceTotal += oc.chance;
                }
                branchTaken = false;
            }
            break;
        }
    }
    Debug(name + " chances: " + numbers::FormatInt(qint64(chances.size())));
    if (!chances.empty())
        DrawWeighted(disease);
}

void EventEvaluator::DrawWeighted(Disease& disease) {
    const int total =
        int(std::clamp<std::int64_t>(chanceTotal, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    std::int64_t r = ModelUtils::IntRand(0, total);
    const auto list = std::move(chances);
    chances.clear();
    chanceTotal = 0;
    for (const auto& weighted : list) {
        r -= weighted.chance;
        if (r <= 0) {
            ApplyOutcome(disease, currentLocal, currentCountry, weighted.outcome, *currentEvent);
            break;
        }
    }
}

bool EventEvaluator::CheckConditions(Disease& disease, LocalDisease* local, Country* country, const EventOutcome& oc,
                                     bool test) {
    bool pass = true;
    if (oc.diseaseCondition && !CheckDiseaseCondition(*oc.diseaseCondition, disease, test))
        pass = false;
    if (oc.countryCondition &&
        CheckParameters(oc.countryCondition->parameterConditions, country, test, ECombinationOp::NONE) == 0)
        pass = false;
    if (oc.localCondition &&
        CheckParameters(oc.localCondition->parameterConditions, local, test, ECombinationOp::NONE) == 0)
        pass = false;
    return test || pass;
}

bool EventEvaluator::CheckDiseaseCondition(const DiseaseCondition& dc, Disease& disease, bool test) {
    if (dc.preemptiveTech && !dc.preemptiveTech->empty()) {
        const QStringList ids(dc.preemptiveTech->begin(), dc.preemptiveTech->end());
        if (Technology* tech = disease.SelectRandomTech(&ids)) {
            disease.preemptiveTech = tech->id;
            disease.preemptiveName = tech->name;
        }
    }
    const auto hasFired = [&](const QString& eventName) {
        const auto it = world.firedEvents.find(eventName);
        return it != world.firedEvents.end() && it->second.count(disease.id()) > 0;
    };
    const GameEventManager& manager = *world.eventManager;
    if (dc.eventsFired) {
        if (dc.anyEventFired) {
            bool any = false;
            for (const auto& eventName : *dc.eventsFired)
                if (manager.Find(eventName) && hasFired(eventName))
                    any = true;
            if (!any)
                return false;
        } else {
            for (const auto& eventName : *dc.eventsFired) {
                const GameEvent* listed = manager.Find(eventName);
                if (listed && !listed->finished && !hasFired(eventName))
                    return false;
            }
        }
    }
    if (dc.eventsNotFired)
        for (const auto& eventName : *dc.eventsNotFired)
            if (manager.Find(eventName) && hasFired(eventName))
                return false;
    const auto substitute = [&](const QString& id) {
        return id == QStringLiteral("disease.preemptiveTech") ? disease.preemptiveTech : id;
    };
    if (dc.techNotResearched)
        for (const auto& id : *dc.techNotResearched)
            if (disease.IsTechEvolved(substitute(id)))
                return false;
    if (dc.techResearched) {
        if (dc.techResearched->empty()) {
            if (!disease.EvolvedTechnologies().empty())
                return false;
        } else if (dc.anyTechResearched) {
            bool any = false;
            for (const auto& id : *dc.techResearched)
                if (disease.IsTechEvolved(id))
                    any = true;
            if (!any)
                return false;
        } else {
            for (const auto& id : *dc.techResearched)
                if (!disease.IsTechEvolved(substitute(id)))
                    return false;
        }
    }
    if (dc.parameterConditions && !dc.parameterConditions->empty() &&
        CheckParameters(dc.parameterConditions, &disease, test, ECombinationOp::NONE) == 0)
        return false;
    if (dc.randomRoll >= 1 && dc.randomChance >= 1)
        return ModelUtils::IntRand(0, dc.randomRoll) < dc.randomChance;
    return true;
}

ModelObject* EventEvaluator::TargetObject(EReflectionTarget target, ModelObject* ob, bool report) {
    switch (target) {
    case EReflectionTarget::COUNTRY:
        if (!currentCountry && report)
            Error("Error in " + Name() + " - tried to target COUNTRY somewhere we have no country...");
        return currentCountry;
    case EReflectionTarget::DISEASE:
        if (!currentDisease && report)
            Error("Error in " + Name() + " - tried to target DISEASE somewhere we have no disease...");
        return currentDisease;
    case EReflectionTarget::LOCALDISEASE:
        if (!currentLocal && report)
            Error("Error in " + Name() + " - tried to target LOCAL somewhere we have no local disease...");
        return currentLocal;
    default:
        return ob;
    }
}

const MemberHandle* EventEvaluator::LookUp(const void* node, const ClassInfo& cls, const QString& name) {
    if (auto it = memberCache.find(node); it != memberCache.end())
        return &it->second;
    MemberHandle handle = modelaccess::Find(cls, name);
    if (!handle)
        return nullptr;
    return &memberCache.emplace(node, handle).first->second;
}

void EventEvaluator::TryCacheLookupData(const ParameterCondition& cond, ModelObject* ob) {
    if (!cond.fieldName || cond.fieldName->isEmpty() || memberCache.count(&cond))
        return;
    if (cond.target == EReflectionTarget::SELF && !ob)
        return;
    const ClassInfo* cls = nullptr;
    switch (cond.target) {
    case EReflectionTarget::COUNTRY:
        cls = &members::Country();
        break;
    case EReflectionTarget::LOCALDISEASE:
        cls = &members::LocalDisease();
        break;
    case EReflectionTarget::DISEASE:
        cls = &members::Disease();
        break;
    default:
        cls = &ob->Class();
        break;
    }
    LookUp(&cond, *cls, *cond.fieldName);
}

double EventEvaluator::CheckParameters(const std::optional<std::vector<ParameterCondition>>& conditions,
                                       ModelObject* ob, bool test, ECombinationOp parent) {
    const QString name = Name();
    if (currentEvent && currentEvent->debug)
        Debug(QStringLiteral("[%1/%2] %3 EVALUATE: %4 PARENT: %5 D: %6 C: %7 LD: %8")
                  .arg(numbers::FormatInt(world.DiseaseTurn()), numbers::FormatInt(world.eventTurn), name,
                       numbers::FormatInt(conditions ? qint64(conditions->size()) : 0), enums::Text(parent),
                       currentDisease ? currentDisease->name : QStringLiteral("NULL"),
                       currentCountry ? currentCountry->id() : QStringLiteral("none"),
                       numbers::FormatInt(currentLocal ? currentLocal->diseaseID() : -1)));
    const std::size_t count = conditions ? conditions->size() : 0;
    switch (parent) {
    case ECombinationOp::PLUS:
    case ECombinationOp::MINUS:
    case ECombinationOp::MULTIPLY:
    case ECombinationOp::DIVIDE: {
        if (count == 0)
            return 0;
        double result = GetDoubleOperand(*conditions, ob, test, 0);
        for (std::size_t i = 1; i < count; ++i) {
            const double operand = GetDoubleOperand(*conditions, ob, test, i);
            if (parent == ECombinationOp::PLUS)
                result += operand;
            else if (parent == ECombinationOp::MINUS)
                result -= operand;
            else if (parent == ECombinationOp::MULTIPLY)
                result *= operand;
            else if (operand == 0)
                return 0;
            else
                result /= operand;
        }
        return result;
    }
    case ECombinationOp::MIN:
    case ECombinationOp::MAX: {
        if (count == 0)
            return 0;
        double result = GetDoubleOperand(*conditions, ob, test, 0);
        for (std::size_t i = 1; i < count; ++i) {
            const double operand = GetDoubleOperand(*conditions, ob, test, i);
            result = parent == ECombinationOp::MIN ? std::min(result, operand) : std::max(result, operand);
        }
        return result;
    }
    case ECombinationOp::LESS_THAN:
    case ECombinationOp::GREATER_THAN:
    case ECombinationOp::LESS_THAN_OR_EQUAL:
    case ECombinationOp::GREATER_THAN_OR_EQUAL:
    case ECombinationOp::NOT_EQUAL:
    case ECombinationOp::EQUALS: {
        if (count != 2) {
            Error(name + ": CheckParameters had a " + enums::Text(parent) + " with " +
                  numbers::FormatInt(qint64(count)) + " conditions, needs exactly 2");
            return 0;
        }
        const double a = GetDoubleOperand(*conditions, ob, test, 0);
        const double b = GetDoubleOperand(*conditions, ob, test, 1);
        bool holds = false;
        switch (parent) {
        case ECombinationOp::LESS_THAN:
            holds = a < b;
            break;
        case ECombinationOp::GREATER_THAN:
            holds = a > b;
            break;
        case ECombinationOp::LESS_THAN_OR_EQUAL:
            holds = a <= b;
            break;
        case ECombinationOp::GREATER_THAN_OR_EQUAL:
            holds = a >= b;
            break;
        case ECombinationOp::NOT_EQUAL:
            holds = a != b;
            break;
        default:
            holds = a == b;
            break;
        }
        return holds ? 1 : 0;
    }
    default:
        break;
    }

    if (parent == ECombinationOp::NONE && test)
        testRandomEncountered = false;
    if (!conditions)
        return 1;
    if (conditions->empty())
        return 0;
    for (const auto& node : *conditions) {
        TryCacheLookupData(node, ob);
        bool value = false;
        if (node.parameterConditions && !node.parameterConditions->empty()) {
            Disease* savedDisease = currentDisease;
            LocalDisease* savedLocal = currentLocal;
            const auto nodeObject = [&](Disease* visited) -> ModelObject* {
                if (dynamic_cast<Disease*>(ob))
                    return visited;
                if (dynamic_cast<LocalDisease*>(ob))
                    return LocalOf(visited);
                return currentCountry;
            };
            const auto visit = [&](Disease* d) {
                currentDisease = d;
                if (currentCountry)
                    currentLocal = d->GetLocalDisease(currentCountry);
                return CheckParameters(node.parameterConditions, nodeObject(d), test, node.combinationOperation) != 0;
            };
            const int n = int(world.diseases.size());
            switch (node.mapOperation) {
            case EMapOp::SELF:
                value = CheckParameters(node.parameterConditions, ob, test, node.combinationOperation) != 0;
                break;
            case EMapOp::ALL:
            case EMapOp::ALL_OTHER:
                value = true;
                for (Disease* d : world.diseases) {
                    if (node.mapOperation == EMapOp::ALL_OTHER && d == savedDisease)
                        continue;
                    if (!visit(d)) {
                        value = false;
                        break;
                    }
                }
                break;
            case EMapOp::ONE_OTHER:
            case EMapOp::ANY_ONE:
                value = false;
                for (int i = 0; i < n; ++i) {
                    Disease* d = world.diseases[(world.DiseaseTurn() % n + n + i) % n];
                    if (node.mapOperation == EMapOp::ONE_OTHER && d == savedDisease)
                        continue;
                    if (visit(d)) {
                        value = true;
                        if (node.mapReference && !node.mapReference->isEmpty())
                            diseaseMapReference.insert(*node.mapReference, d);
                        break;
                    }
                }
                break;
            default:
                value = false;
                break;
            }
            currentDisease = savedDisease;
            currentLocal = savedLocal;
        } else {
            value = ResolveCondition(node, ob, false);
        }
        if (test && testRandomEncountered) {
            value = true;
            testRandomEncountered = false;
        }
        if (parent == ECombinationOp::NOT)
            return value ? 0 : 1;
        if (parent == ECombinationOp::OR) {
            if (value)
                return 1;
        } else if (!value) {
            return 0;
        }
    }
    return parent == ECombinationOp::OR ? 0 : 1;
}

double EventEvaluator::GetDoubleOperand(const std::vector<ParameterCondition>& conditions, ModelObject* ob, bool test,
                                        std::size_t position) {
    const QString name = Name();
    if (position >= conditions.size())
        return 0;
    const ParameterCondition& node = conditions[position];
    ModelObject* object = TargetObject(node.target, ob, true);
    if (node.parameterConditions) {
        if (node.sumOperation == EMapOp::SELF)
            return CheckParameters(node.parameterConditions, object, test, node.combinationOperation);
        Debug(name + " SUM OP: " + enums::Text(node.sumOperation));
        const ECombinationOp operation =
            node.combinationOperation == ECombinationOp::NONE ? ECombinationOp::PLUS : node.combinationOperation;
        Disease* savedDisease = currentDisease;
        LocalDisease* savedLocal = currentLocal;
        const auto nodeObject = [&](Disease* visited) -> ModelObject* {
            if (dynamic_cast<Disease*>(object))
                return visited;
            if (dynamic_cast<LocalDisease*>(object))
                return LocalOf(visited);
            return currentCountry;
        };
        const auto enter = [&](Disease* d) {
            currentDisease = d;
            if (currentCountry)
                currentLocal = d->GetLocalDisease(currentCountry);
        };
        double result = 0;
        const int n = int(world.diseases.size());
        if (node.sumOperation == EMapOp::ALL || node.mapOperation == EMapOp::ALL_OTHER) {
            for (Disease* d : world.diseases) {
                if (node.mapOperation == EMapOp::ALL_OTHER && d == savedDisease)
                    continue;
                enter(d);
                result += CheckParameters(node.parameterConditions, nodeObject(d), test, operation);
            }
            Debug(name + " - SUM ALL: " + numbers::FormatFloat(result, 15));
        } else if (node.sumOperation == EMapOp::ONE_OTHER || node.sumOperation == EMapOp::ANY_ONE) {
            for (int i = 0; i < n; ++i) {
                Disease* d = world.diseases[(world.DiseaseTurn() % n + n + i) % n];
                if (node.mapOperation == EMapOp::ONE_OTHER && d == savedDisease)
                    continue;
                enter(d);
                result = CheckParameters(node.parameterConditions, nodeObject(d), test, operation);
                if (node.mapReference && !node.mapReference->isEmpty()) {
                    diseaseMapReference.insert(*node.mapReference, d);
                    qCInfo(logEvents).noquote() << "TARGET FOR: " + *node.mapReference + " is " + d->name;
                }
                break;
            }
            Debug(name + " - SUM ONE: " + numbers::FormatFloat(result, 15));
        }
        currentDisease = savedDisease;
        currentLocal = savedLocal;
        return result;
    }
    if (node.arguments && !node.arguments->empty()) {
        const auto& arguments = *node.arguments;
        if (arguments.size() > 1)
            qCWarning(logEvents).noquote() << name +
                                                  " has multiple arguments inside a parameter condition - only first "
                                                  "is used: " +
                                                  node.ToXMLString() +
                                                  " CONDITION: " + numbers::FormatInt(qint64(position));
        const BaseArgument& first = arguments.front();
        if (const auto* random = std::get_if<RandomVal>(&first)) {
            const auto value = GetRandom(*random);
            return value ? LooseDouble(*value).value_or(0) : 0;
        }
        if (const auto* field = std::get_if<FieldVal>(&first)) {
            Disease* savedDisease = currentDisease;
            LocalDisease* savedLocal = currentLocal;
            bool referenced = false;
            if (field->reference && !field->reference->isEmpty()) {
                if (Disease* d = diseaseMapReference.value(*field->reference)) {
                    currentDisease = d;
                    currentLocal = LocalOf(d);
                    referenced = true;
                }
            }
            ModelObject* read = object;
            if (field->target != EReflectionTarget::SELF) {
                read = TargetObject(field->target, object, true);
            } else if (referenced) {
                if (dynamic_cast<Disease*>(object))
                    read = currentDisease;
                else if (dynamic_cast<LocalDisease*>(object))
                    read = currentLocal;
            }
            const auto value = GetOtherField(*field, read, mt::Double::info);
            currentDisease = savedDisease;
            currentLocal = savedLocal;
            return value ? LooseDouble(*value).value_or(0) : 0;
        }
        if (const auto* literal = std::get_if<LiteralVal>(&first))
            return CustomDoubleParse(Str(literal->val));
        if (const auto* tech = std::get_if<TechVal>(&first))
            return (currentDisease && currentDisease->IsTechEvolved(Str(tech->techID))) == tech->triggered ? 1 : 0;
        return 0;
    }
    qCInfo(logEvents) << "GetDoubleOperand - failed to parse argument";
    return 0;
}

bool EventEvaluator::ResolveCondition(const ParameterCondition& cond, ModelObject* ob, bool) {
    const QString name = Name();
    ModelObject* object = TargetObject(cond.target, ob, true);
    if (!object)
        return false;
    if (const TechVal* tech = cond.techTrigger())
        return (currentDisease && currentDisease->IsTechEvolved(Str(tech->techID))) == tech->triggered;
    if (const EventVal* event = cond.eventTrigger()) {
        const auto it = world.firedEvents.find(Str(event->eventID));
        const bool fired =
            it != world.firedEvents.end() && currentDisease && it->second.count(currentDisease->id()) > 0;
        return fired == event->triggered;
    }
    const auto cached = memberCache.find(&cond);
    if (cached == memberCache.end()) {
        Error(name + " CONDITION: " + ObjectText(object) + " does not have field named: " + Str(cond.fieldName));
        return false;
    }
    const MemberHandle& member = cached->second;
    QString failure;
    auto current = member.Get(*object, &failure);
    if (!current) {
        Error(name + " CONDITION: " + ObjectText(object) + " does not have field named: " + Str(cond.fieldName) + " (" +
              failure + ")");
        return false;
    }
    if (member.type().kind == ValueKind::String && modelvalue::IsAbsent(*current))
        current = ModelValue(QStringLiteral(""));
    if (modelvalue::IsAbsent(*current)) {
        Error(name + " field: " + MemberText(member, MemberKind::Field) +
              " prop: " + MemberText(member, MemberKind::Property) + " on " + ObjectText(object) + " is null");
        return false;
    }
    const auto fail = [&](const ModelValue* target, const QString& why) {
        Error(name + " - Error comparing " + Str(cond.fieldName) + " on " + ObjectText(object) + " to '" +
              Str(cond.val) + "' " + modelvalue::Text(*current) + " " + enums::Text(cond.comparison) + " " +
              (target ? modelvalue::Text(*target) : QStringLiteral("null")) + "\n" + why);
        return false;
    };
    std::optional<ModelValue> target;
    if (const RandomVal* random = cond.random()) {
        target = GetRandom(*random);
    } else if (const FieldVal* field = cond.field()) {
        target = GetOtherField(*field, object, member.type());
    } else if (auto it = targetCache.find(&cond); it != targetCache.end()) {
        target = it->second;
    } else {
        QString why;
        target = ConvertTo(ModelValue(Str(cond.val)), member.type(), &why);
        if (!target)
            return fail(nullptr, why);
        targetCache.emplace(&cond, *target);
    }
    if (!target)
        return fail(nullptr, QStringLiteral("no value to compare with"));
    bool ok = false;
    const int order = Compare(*current, *target, &ok);
    if (!ok)
        return fail(&*target, QStringLiteral("values of different types cannot be compared"));
    switch (cond.comparison) {
    case EComparison::EQUALS:
        return order == 0;
    case EComparison::LESS_THAN:
        return order < 0;
    case EComparison::GREATER_THAN:
        return order > 0;
    case EComparison::LESS_THAN_OR_EQUAL:
        return order <= 0;
    case EComparison::GREATER_THAN_OR_EQUAL:
        return order >= 0;
    case EComparison::NOT_EQUAL:
        return order != 0;
    default:
        Error(name + " effect on " + ObjectText(object) + " field: " + Str(cond.fieldName) +
              ": Unsupported comparison: " + enums::Text(cond.comparison));
        return false;
    }
}

std::optional<ModelValue> EventEvaluator::GetRandom(const RandomVal& r) {
    testRandomEncountered = true;
    if (r.isFloat)
        return ModelValue(ModelUtils::FloatRand(r.min, r.max));
    return ModelValue(std::int32_t(ModelUtils::IntRand(ModelUtils::TruncToInt(r.min), ModelUtils::TruncToInt(r.max))));
}

std::optional<ModelValue> EventEvaluator::GetOtherField(const FieldVal& field, ModelObject* ob,
                                                        const TypeInfo& outputType) {
    const QString name = Name();
    ModelObject* object = TargetObject(field.target, ob, true);
    const MemberHandle* member = object ? LookUp(&field, object->Class(), Str(field.fieldName)) : nullptr;
    if (!member) {
        Error(name + " comparison field " + Str(field.fieldName) + " on " + ObjectText(object) + " not found");
        return std::nullopt;
    }
    QString failure;
    auto start = member->Get(*object, &failure);
    if (!start) {
        Error(name + " comparison field " + Str(field.fieldName) + " on " + ObjectText(object) + " not found (" +
              failure + ")");
        return std::nullopt;
    }
    if (modelvalue::IsAbsent(*start))
        Error(name + " Comparison field value for " + Str(field.fieldName) + " on " + ObjectText(object) + " is null");
    if (field.val) {
        if (field.op == EOperator::SET) {
            Error(name + " Cannot use SET on a comparison field: " + Str(field.fieldName));
            return std::nullopt;
        }
        QString error;
        auto result = ApplyOperation(*start, field.op, ModelValue(*field.val), outputType, &error);
        if (!error.isEmpty())
            Error(error);
        return result;
    }
    ModelValue value = *start;
    const auto combine = [&](const std::optional<ModelValue>& change) {
        if (!change)
            return;
        QString error;
        auto result = ApplyOperation(value, field.op, *change, outputType, &error);
        if (!error.isEmpty())
            Error(error);
        value = result.value_or(ModelValue{});
    };
    if (field.randoms)
        for (const auto& r : *field.randoms)
            combine(GetRandom(r));
    if (field.fields)
        for (const auto& f : *field.fields)
            combine(GetOtherField(f, object, outputType));
    return value;
}

std::optional<ModelValue> EventEvaluator::ApplyOperation(const ModelValue& start, EOperator op,
                                                         const ModelValue& change, const TypeInfo& outputType,
                                                         QString* error) {
    const auto failWith = [&](const QString& why) -> std::optional<ModelValue> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const bool arithmetic =
        op == EOperator::PLUS || op == EOperator::MINUS || op == EOperator::TIMES || op == EOperator::DIVIDED_BY;
    const QString opName = enums::Text(op);
    switch (outputType.kind) {
    case ValueKind::Int: {
        const auto* s = std::get_if<std::int32_t>(&start);
        if (!s)
            return failWith("Unable to use: " + opName + " on a start value of type other than int");
        if (!arithmetic) {
            if (error)
                *error = "Unsupported operator: " + opName;
            return start;
        }
        const auto d = LooseDouble(change);
        const auto c = d ? DoubleToInt(std::nearbyint(*d)) : std::nullopt;
        if (!c)
            return failWith("Unable to convert '" + modelvalue::Text(change) + "' to int");
        const std::uint32_t a = std::uint32_t(*s), b = std::uint32_t(*c);
        switch (op) {
        case EOperator::PLUS:
            return ModelValue(std::int32_t(a + b));
        case EOperator::MINUS:
            return ModelValue(std::int32_t(a - b));
        case EOperator::TIMES:
            return ModelValue(std::int32_t(a * b));
        default:
            if (*c == 0)
                return ModelValue(std::int32_t(0));
            if (*s == std::numeric_limits<std::int32_t>::min() && *c == -1)
                return failWith(QStringLiteral("the result is out of range"));
            return ModelValue(std::int32_t(*s / *c));
        }
    }
    case ValueKind::Float:
    case ValueKind::Double: {
        const bool single = outputType.kind == ValueKind::Float;
        if (!arithmetic) {
            if (error)
                *error = "Unsupported operator: " + opName;
            return start;
        }
        const auto s = LooseDouble(start);
        const auto c = LooseDouble(change);
        if (!s || !c)
            return failWith("Unable to convert '" + modelvalue::Text(s ? change : start) + "' to a number");
        if (single) {
            const float a = float(*s), b = float(*c);
            float r = 0;
            switch (op) {
            case EOperator::PLUS:
                r = a + b;
                break;
            case EOperator::MINUS:
                r = a - b;
                break;
            case EOperator::TIMES:
                r = a * b;
                break;
            default:
                r = b == 0 ? 0 : a / b;
                break;
            }
            return ModelValue(r);
        }
        const double a = *s, b = *c;
        switch (op) {
        case EOperator::PLUS:
            return ModelValue(a + b);
        case EOperator::MINUS:
            return ModelValue(a - b);
        case EOperator::TIMES:
            return ModelValue(a * b);
        default:
            return ModelValue(b == 0 ? 0.0 : a / b);
        }
    }
    case ValueKind::Long: {
        const auto* s = std::get_if<std::int64_t>(&start);
        if (!s)
            return failWith("Unable to use: " + opName + " on a start value of type other than long");
        if (!arithmetic) {
            if (error)
                *error = "Unsupported operator: " + opName;
            return start;
        }
        const auto c = LooseDouble(change);
        if (!c)
            return failWith("Unable to convert '" + modelvalue::Text(change) + "' to a number");
        const double a = double(*s), b = *c;
        double r = 0;
        switch (op) {
        case EOperator::PLUS:
            r = a + b;
            break;
        case EOperator::MINUS:
            r = a - b;
            break;
        case EOperator::TIMES:
            r = a * b;
            break;
        default:
            r = b == 0 ? 0 : a / b;
            break;
        }
        const auto result = DoubleToLong(r);
        if (!result)
            return failWith("the result is out of range");
        return ModelValue(*result);
    }
    default:
        return failWith("Unable to use: " + opName + " on variable of type: " + TypeText(outputType));
    }
}

std::optional<ModelValue> EventEvaluator::ConvertTo(const ModelValue& value, const TypeInfo& type, QString* error) {
    const auto failWith = [&](const QString& why) -> std::optional<ModelValue> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString text = modelvalue::Text(value);
    const auto* asText = std::get_if<QString>(&value);
    switch (type.kind) {
    case ValueKind::Int:
    case ValueKind::Long: {
        std::optional<double> d;
        if (asText) {
            if (type.kind == ValueKind::Int) {
                if (auto i = numbers::ParseInt(asText->trimmed()))
                    return ModelValue(std::int32_t(*i));
            } else if (auto l = numbers::ParseLong(asText->trimmed())) {
                return ModelValue(std::int64_t(*l));
            }
            return failWith("'" + *asText + "' is not a whole number");
        }
        d = LooseDouble(value);
        if (!d)
            return failWith("Unable to convert " + text);
        const double rounded = std::nearbyint(*d);
        if (type.kind == ValueKind::Int) {
            if (auto i = DoubleToInt(rounded))
                return ModelValue(*i);
        } else if (auto l = DoubleToLong(rounded)) {
            return ModelValue(*l);
        }
        return failWith(text + " is out of range");
    }
    case ValueKind::Float:
    case ValueKind::Double: {
        const auto d = asText ? numbers::ParseDouble(asText->trimmed()) : LooseDouble(value);
        if (!d)
            return failWith("'" + text + "' is not a number");
        if (type.kind == ValueKind::Float)
            return ModelValue(float(*d));
        return ModelValue(*d);
    }
    case ValueKind::Bool: {
        if (asText) {
            const QString t = asText->trimmed();
            if (t.compare("true", Qt::CaseInsensitive) == 0)
                return ModelValue(true);
            if (t.compare("false", Qt::CaseInsensitive) == 0)
                return ModelValue(false);
            return failWith("'" + *asText + "' is not a flag");
        }
        if (const auto* b = std::get_if<bool>(&value))
            return ModelValue(*b);
        if (const auto d = modelvalue::ToDouble(value))
            return ModelValue(*d != 0);
        return failWith("Unable to convert " + text + " to bool");
    }
    case ValueKind::String:
        return ModelValue(modelvalue::IsAbsent(value) ? QString() : text);
    case ValueKind::Enumeration: {
        const QString name = asText ? asText->trimmed() : text;
        const int index = enums::FindName(type.enumNames, name, Qt::CaseSensitive);
        if (index >= 0)
            return ModelValue(EnumValue{&type, index});
        if (auto number = numbers::ParseInt(name))
            return ModelValue(EnumValue{&type, *number});
        return failWith("'" + name + "' names no member");
    }
    default:
        return failWith("Unable to convert " + text + " to " + TypeText(type));
    }
}

double EventEvaluator::CustomPow(int num, int exp) {
    double result = 1;
    while (exp > 0) {
        if (exp % 2 == 1)
            result *= num;
        num = int(std::uint32_t(num) * std::uint32_t(num));
        exp /= 2;
    }
    return result;
}

double EventEvaluator::CustomDoubleParse(QStringView input) {
    if (input.isEmpty())
        return std::nan("");
    qsizetype i = 0;
    const bool negative = input.startsWith(u'-');
    if (negative)
        i = 1;
    double digits = 0;
    int afterSeparator = 0;
    bool separator = false;
    for (; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c == u'.' || c == u',') {
            if (separator)
                return std::nan("");
            separator = true;
        } else if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c.unicode() - u'0');
            if (separator)
                ++afterSeparator;
        } else {
            return std::nan("");
        }
    }
    const double value = digits / CustomPow(10, afterSeparator);
    return negative ? -value : value;
}

Country* EventEvaluator::PickRandomCountry() {
    if (world.countries.isEmpty())
        return nullptr;
    return world.countries[ModelUtils::IntRand(0, int(world.countries.size()) - 1)];
}

bool EventEvaluator::Visible(const EventOutcome& oc, Disease& disease) const {
    const auto& host = ModelHost::Current();
    const bool multiplayer = host.isMultiplayerGame();
    if (!oc.visibility)
        return !multiplayer;
    switch (*oc.visibility) {
    case EEventNewsVisibility::Public:
        return true;
    case EEventNewsVisibility::Private:
        return !multiplayer || &disease == host.localPlayerDisease();
    default:
        return !host.isAIGame() && &disease == host.opponentPlayerDisease();
    }
}

bool EventEvaluator::TutorialBlocked() {
    auto& host = ModelHost::Current();
    if (host.gameType() != GameType::Tutorial)
        return false;
    if (!host.IsModuleSectionComplete(QStringLiteral("Free Play"))) {
        diseaseTurn = world.DiseaseTurn();
        return true;
    }
    return world.DiseaseTurn() < diseaseTurn + 10;
}

void EventEvaluator::RewriteDiseaseFields(ParameterisedString& text, Disease& disease) {
    if (!text.parameters)
        return;
    for (auto& parameter : *text.parameters) {
        if (!parameter.field)
            continue;
        const QStringList parts = parameter.field->split(u'.');
        if (parts.size() != 2 || parts[0] != QStringLiteral("disease"))
            continue;
        Disease* named = &disease;
        if (parameter.reference && !parameter.reference->isEmpty())
            if (Disease* remembered = diseaseMapReference.value(*parameter.reference))
                named = remembered;
        parameter.field = "disease." + numbers::FormatInt(named->id()) + "." + parts[1];
    }
}

void EventEvaluator::ApplyOutcome(Disease& disease, LocalDisease* localDisease, Country* country,
                                  const EventOutcome* oc, const GameEvent& ev) {
    const QString name = Str(ev.name);
    if (!oc) {
        qCInfo(logEvents).noquote() << "Outcome null " + name;
        return;
    }
    const bool blocked = TutorialBlocked();
    if (oc->gameEndMessage) {
        const auto& end = *oc->gameEndMessage;
        disease.endMessageImage = Str(end.icon);
        disease.endMessageText = end.text ? std::make_shared<ParameterisedString>(*end.text) : nullptr;
        disease.endMessageTitle = end.title ? std::make_shared<ParameterisedString>(*end.title) : nullptr;
        world.ShowGameEndMessage(&disease);
    }
    if (oc->diseaseEffect && !blocked) {
        const DiseaseEffect& effect = *oc->diseaseEffect;
        if (effect.function && !effect.function->isEmpty()) {
            const Disease::EventFunction* found = nullptr;
            for (const auto& function : Disease::EventFunctions())
                if (*effect.function == QLatin1String(function.name))
                    found = &function;
            if (!found)
                Error("Could not find method: " + *effect.function);
            else if (!found->marked)
                Error("method: " + *effect.function + " was not marked as [GameEventFunction]");
            else
                found->call(disease, found->parameters == 1 ? country : nullptr);
        }
        if (effect.evolveRandomTech) {
            const QStringList ids =
                effect.randomTech ? QStringList(effect.randomTech->begin(), effect.randomTech->end()) : QStringList();
            world.EvolveRandomTech(&disease, effect.randomTech ? &ids : nullptr, country);
        }
        if (effect.deEvolveRandomTech)
            world.DeEvolveRandomTech(&disease);
        ApplyParameterEffects(effect.parameterEffects, &disease);
    }
    if (oc->localEffect && oc->localEffect->parameterEffects && !oc->localEffect->parameterEffects->empty()) {
        if (!country) {
            country = PickRandomCountry();
            currentCountry = country;
            currentLocal = disease.GetLocalDisease(country);
        }
        if (!localDisease)
            localDisease = disease.GetLocalDisease(currentCountry);
        ApplyParameterEffects(oc->localEffect->parameterEffects, localDisease);
    }
    if (oc->countryEffect) {
        if (!country) {
            country = PickRandomCountry();
            currentCountry = country;
            currentLocal = disease.GetLocalDisease(country);
        }
        if (country) {
            ApplyParameterEffects(oc->countryEffect->parameterEffects, country);
            if (const auto state = oc->countryEffect->apeLabStatus) {
                if (disease.diseaseType() == EDiseaseType::VAMPIRE)
                    qCInfo(logEvents).noquote() << "Event changed vampire lab state in: " + country->id() +
                                                       " from: " + enums::Text(country->apeLabStatus()) +
                                                       " to: " + enums::Text(*state);
                country->ChangeApeLabStateF(*state, false);
            }
        } else {
            Error(name + ": Unable to retrieve: COUNTRY - ob: null to apply effect to country");
        }
    }
    const bool visible = Visible(*oc, disease);
    if (oc->newsMessages && visible) {
        const auto& messages = *oc->newsMessages;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const auto& message = messages[i];
            if (message.onlyIfNotNoticed && disease.diseaseNoticed())
                continue;
            if (!message.text || message.text->isEmpty())
                continue;
            int priority = 1;
            if (oc->newsPriorities && oc->newsPriorities->size() > i)
                priority = (*oc->newsPriorities)[i];
            else if (oc->newsPriorities && !oc->newsPriorities->empty())
                priority = oc->newsPriorities->front();
            world.AddNewsItem(std::make_shared<NewsItem>(std::make_shared<ParameterisedString>(message), &disease,
                                                         country, priority));
        }
    }
    if (oc->debugMessage)
        qCInfo(logEvents).noquote() << *oc->debugMessage;
    if (oc->popupTitle && oc->popupTitle->text && !oc->popupTitle->text->isEmpty() && !blocked && visible) {
        // The outcome's own texts stay as loaded, so that every disease it runs for gets its own id.
        auto title = std::make_shared<ParameterisedString>(*oc->popupTitle);
        auto message = oc->popupMessage ? std::make_shared<ParameterisedString>(*oc->popupMessage) : nullptr;
        for (auto* text : {title.get(), message.get()}) {
            if (!text)
                continue;
            if (text->parameters && text->parameters->empty())
                text->parameters.reset();
            RewriteDiseaseFields(*text, disease);
        }
        world.popupMessages.append(std::make_shared<PopupMessage>(
            Str(oc->popupIcon), title, ModelHost::Current().GetDisplayDate(), message, world.diseases,
            QList<Country*>{country}, oc->popupType.value_or(PopupType::Default)));
    }
    if (oc->achievement && world.eventManager->AllowAchievement()) {
        if (const auto achievement = oc->AchievementValue())
            world.AddAchievement(*achievement);
        else
            qCWarning(logEvents).noquote() << name + ": unknown achievement " + *oc->achievement;
    }
    if (oc->dynamicNewsItem && !world.dynamicNews.isEmpty()) {
        const int index = ModelUtils::IntRand(0, int(world.dynamicNews.size()) - 1);
        const auto item = world.dynamicNews[index];
        if (item) {
            const QString text = item->title.isEmpty() ? item->content : item->title;
            if (!text.isEmpty()) {
                auto news = std::make_shared<ParameterisedString>(text, QStringList{QStringLiteral("disease.name")});
                news->useLocalisation = false;
                world.AddNewsItem(std::make_shared<NewsItem>(news, &disease, country, item->priority));
                if (item->popup && !item->content.isEmpty() && !blocked) {
                    auto content = std::make_shared<ParameterisedString>(item->content,
                                                                         QStringList{QStringLiteral("disease.name")});
                    content->useLocalisation = false;
                    world.popupMessages.append(
                        std::make_shared<PopupMessage>(item->icon, news, ModelHost::Current().GetDisplayDate(), content,
                                                       &disease, country, PopupType::Default));
                }
                disease.recentEventCounter(0);
            }
            world.dynamicNewsSeen.append(item->id);
        }
        world.dynamicNews.removeAt(index);
    }
}

void EventEvaluator::ApplyParameterEffects(const std::optional<std::vector<ParameterEffect>>& effects,
                                           ModelObject* handedIn) {
    if (!effects || effects->empty())
        return;
    const QString name = Name();
    for (const auto& effect : *effects) {
        Disease* savedDisease = currentDisease;
        LocalDisease* savedLocal = currentLocal;
        ModelObject* ob = handedIn; // every sibling starts from the object handed in
        const auto restore = [&] {
            currentDisease = savedDisease;
            currentLocal = savedLocal;
        };
        if (effect.mapReference && !effect.mapReference->isEmpty()) {
            Disease* remembered = diseaseMapReference.value(*effect.mapReference);
            if (!remembered) {
                restore();
                continue;
            }
            currentDisease = remembered;
            if (currentCountry)
                currentLocal = remembered->GetLocalDisease(currentCountry);
            if (ob && ob == savedDisease)
                ob = currentDisease;
            else if (ob && ob == savedLocal)
                ob = currentLocal;
        }
        if (effect.effects) {
            if (effect.mapOperation == EMapOp::SELF) {
                ApplyParameterEffects(effect.effects, ob);
            } else {
                const int n = int(world.diseases.size());
                Disease* acting = currentDisease;
                const bool isDisease = dynamic_cast<Disease*>(ob) != nullptr;
                const bool isLocal = dynamic_cast<LocalDisease*>(ob) != nullptr;
                for (int i = 0; i < n; ++i) {
                    Disease* d = world.diseases[(world.DiseaseTurn() % n + n + i) % n];
                    if ((effect.mapOperation == EMapOp::ALL_OTHER || effect.mapOperation == EMapOp::ONE_OTHER) &&
                        d == acting)
                        continue;
                    currentDisease = d;
                    currentLocal = currentCountry ? d->GetLocalDisease(currentCountry) : nullptr;
                    ModelObject* target = isDisease ? d : (isLocal ? currentLocal : ob);
                    if (effect.parameters && !effect.parameters->empty() &&
                        CheckParameters(effect.parameters, target, false, ECombinationOp::NONE) == 0)
                        continue;
                    ApplyParameterEffects(effect.effects, target);
                    if (effect.mapOperation == EMapOp::ONE_OTHER || effect.mapOperation == EMapOp::ANY_ONE)
                        break;
                }
            }
            restore();
            continue;
        }
        ModelObject* object = TargetObject(effect.target, ob, false);
        const QString fieldName = Str(effect.fieldName);
        if (!object) {
            Error(name + ": Unable to retrieve: " + enums::Text(effect.target) + " - ob: " + ObjectText(ob) +
                  " to apply effect to " + fieldName);
            restore();
            continue;
        }
        const bool transfer = effect.popFrom && effect.popTo;
        LocalDisease* local = dynamic_cast<LocalDisease*>(object);
        const MemberHandle* member = nullptr;
        if (transfer) {
            if (!local) {
                Error(name + " EFFECT: " + ObjectText(object) + " is not a local disease, cannot affect populations");
                restore();
                continue;
            }
        } else {
            member = LookUp(&effect, object->Class(), fieldName);
            if (!member) {
                Error(name + " EFFECT: " + ObjectText(object) + " does not have field named: " + fieldName);
                restore();
                continue;
            }
        }
        const TypeInfo& memberType = member ? member->type() : mt::Double::info;
        std::optional<ModelValue> value;
        QString failure;
        // The editor writes an empty list beside a plain value: it counts as no list.
        if (effect.parameters && !effect.parameters->empty()) {
            value = ModelValue(GetDoubleOperand(*effect.parameters, object, false, 0));
        } else if (effect.field) {
            value = GetOtherField(*effect.field, object, memberType);
        } else if (effect.random) {
            value = GetRandom(*effect.random);
        } else {
            value = ModelValue(effect.val ? *effect.val : QString());
        }
        bool done = false;
        if (value) {
            if (transfer) {
                const auto number = LooseDouble(*value);
                if (number && local->country()) {
                    local->country()->TransferPopulation(*number, *effect.popFrom, local->disease, *effect.popTo, 0);
                    done = true;
                } else {
                    failure = QStringLiteral("no country or no number to move");
                }
            } else if (effect.op != EOperator::SET) {
                auto current = member->Get(*object, &failure);
                if (current) {
                    QString error;
                    auto result = ApplyOperation(*current, effect.op, *value, memberType, &error);
                    if (!error.isEmpty())
                        Error(error);
                    // An operation without a result leaves the member as it was rather than clearing it.
                    if (result)
                        done = member->Set(*object, *result, &failure);
                    else
                        failure = error;
                }
            } else {
                auto converted = ConvertTo(*value, memberType, &failure);
                if (!converted && memberType.kind != ValueKind::Enumeration) {
                    const bool flag = DataImporter::ParseBool(modelvalue::Text(*value));
                    converted = ConvertTo(ModelValue(std::int32_t(flag ? 1 : 0)), memberType, &failure);
                }
                if (converted)
                    done = member->Set(*object, *converted, &failure);
            }
        } else if (failure.isEmpty()) {
            failure = QStringLiteral("no value");
        }
        if (!done)
            Error(name + " - Error setting '" + fieldName + "' " +
                  (member ? MemberText(*member, MemberKind::Field) : QString()) + "/" +
                  (member ? MemberText(*member, MemberKind::Property) : QString()) + " on " + ObjectText(object) +
                  " to '" + (value ? modelvalue::Text(*value) : QStringLiteral("null")) + "'\n" + failure);
        restore();
    }
}

QString EventEvaluator::TestEvents(Disease& disease) {
    Country* country = disease.nexus();
    LocalDisease* local = disease.GetLocalDisease(country);
    testReport.clear();
    if (world.eventManager) {
        const auto events = world.eventManager->events;
        for (const auto& ev : events) {
            qCInfo(logEvents).noquote() << "EVENT: " + Str(ev->name);
            TestEvent(*ev, disease, country, local);
        }
    }
    qCInfo(logEvents).noquote() << "Disease: " + disease.name + " type: " + enums::Text(disease.diseaseType()) +
                                       " Report:\n" + testReport;
    currentEvent = nullptr;
    return testReport;
}

void EventEvaluator::TestEvent(GameEvent& ev, Disease& disease, Country* country, LocalDisease* local) {
    const QString name = Str(ev.name);
    const auto verdict = [this](bool yes, const char* text) {
        QString line = QString::fromLatin1(text);
        if (yes)
            line.append(QStringLiteral(". Chance 1 in ")).append(numbers::FormatFloat(currentTestEventChance));
        return line;
    };
    currentEvent = &ev;
    currentTestEventChance = 1;
    if (ev.diseaseCondition && ev.diseaseCondition->randomRoll > 0 && ev.diseaseCondition->randomChance > 0)
        currentTestEventChance = float(ev.diseaseCondition->randomRoll) / float(ev.diseaseCondition->randomChance);
    testReport += name + ":\n";
    currentCountry = nullptr;
    currentLocal = nullptr;
    currentDisease = &disease;
    bool globalPassed = true;
    if (ev.diseaseCondition) {
        const DiseaseCondition& dc = *ev.diseaseCondition;
        if (dc.preemptiveTech && !dc.preemptiveTech->empty()) {
            const QStringList ids(dc.preemptiveTech->begin(), dc.preemptiveTech->end());
            if (Technology* tech = disease.SelectRandomTech(&ids)) {
                disease.preemptiveTech = tech->id;
                disease.preemptiveName = tech->name;
            }
        }
        const GameEventManager& manager = *world.eventManager;
        const auto finished = [&](const QString& eventName) {
            const GameEvent* listed = manager.Find(eventName);
            return listed && listed->finished;
        };
        if (dc.eventsFired) {
            bool any = false, all = true;
            for (const auto& eventName : *dc.eventsFired) {
                if (!manager.Find(eventName))
                    continue;
                any = any || finished(eventName);
                all = all && finished(eventName);
            }
            globalPassed = dc.anyEventFired ? any : all;
        }
        if (dc.eventsNotFired)
            for (const auto& eventName : *dc.eventsNotFired)
                if (finished(eventName))
                    globalPassed = false;
        if (disease.recentEventCounter() < ev.recentEventCounter)
            globalPassed = false;
        if (dc.parameterConditions &&
            CheckParameters(dc.parameterConditions, &disease, true, ECombinationOp::NONE) == 0)
            globalPassed = false;
        const auto checkKnown = [&](const std::optional<std::vector<QString>>& list, bool researched) {
            if (!list)
                return;
            for (const auto& id : *list) {
                if (id == QStringLiteral("disease.preemptiveTech") || disease.GetTechnology(id))
                    continue;
                const QString kind = researched ? QStringLiteral("researched") : QStringLiteral("non-researched");
                Error(name + " tried to check for " + kind + " non-existent tech in " +
                      enums::Text(disease.diseaseType()) + " '" + id + "'");
                testReport += "ERROR: " + name + " Tried to check for " + kind + " non-existent tech '" + id + "'\n";
            }
        };
        checkKnown(dc.techNotResearched, false);
        checkKnown(dc.techResearched, true);
        testReport.append(QStringLiteral("  DISEASE: ")).append(verdict(globalPassed, globalPassed ? "YES" : "NO"));
        testReport.append(u'\n');
    }
    currentCountry = country;
    currentLocal = local;
    const auto* countryNodes = ev.countryCondition ? &ev.countryCondition->parameterConditions : nullptr;
    const auto* localNodes = ev.localCondition ? &ev.localCondition->parameterConditions : nullptr;
    const bool hasCountryNodes = countryNodes && *countryNodes && !(*countryNodes)->empty();
    const bool hasLocalNodes = localNodes && *localNodes && !(*localNodes)->empty();
    if (hasCountryNodes || hasLocalNodes) {
        currentTestEventChance = 1;
        if (ev.localCondition && ev.localCondition->randomRoll > 0 && ev.localCondition->randomChance > 0)
            currentTestEventChance *= float(ev.localCondition->randomRoll) / float(ev.localCondition->randomChance);
        bool countryPassed = true;
        if (hasCountryNodes && CheckParameters(*countryNodes, country, true, ECombinationOp::NONE) == 0)
            countryPassed = false;
        if (hasLocalNodes && CheckParameters(*localNodes, local, true, ECombinationOp::NONE) == 0)
            countryPassed = false;
        if (globalPassed) {
            testReport.append(QStringLiteral("    COUNTRY: ")).append(country ? country->id() : QString());
            testReport.append(verdict(countryPassed, countryPassed ? " YES" : " NO")).append(u'\n');
        }
    }
    if (!ev.eventOutcomes)
        return;
    bool chainOpen = false;
    for (const auto& oc : *ev.eventOutcomes) {
        const bool ownCondition = oc.diseaseCondition || oc.countryCondition || oc.localCondition;
        bool skip = false;
        switch (oc.logicalOp) {
        case ELogicalOp::IF:
            chainOpen = true;
            CheckConditions(disease, local, country, oc, true);
            break;
        case ELogicalOp::ELSEIF:
            if (!chainOpen) {
                qCInfo(logEvents).noquote() << "Incorrect ELSEIF Statement - " + name;
                skip = true;
            } else {
                CheckConditions(disease, local, country, oc, true);
            }
            break;
        case ELogicalOp::ELSE:
            if (!chainOpen)
                Error("No preceding IF - will always trigger - " + name);
            if (ownCondition)
                Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE Outcome - "
                             "ignoring.");
            break;
        case ELogicalOp::ALWAYS:
            if (ownCondition) {
                Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE Outcome - "
                             "ignoring.");
                skip = true;
            }
            break;
        default:
            if (oc.chance == 0) {
                qCInfo(logEvents).noquote() << name + " Zero chance event found - skipping";
                skip = true;
            }
            break;
        }
        if (skip)
            continue;
        if (oc.diseaseEffect)
            ApplyParameterEffects(oc.diseaseEffect->parameterEffects, &disease);
        if (oc.localEffect && local)
            ApplyParameterEffects(oc.localEffect->parameterEffects, local);
        if (oc.countryEffect && country)
            ApplyParameterEffects(oc.countryEffect->parameterEffects, country);
    }
}
