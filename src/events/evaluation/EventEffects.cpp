/*
 * Carries out one chosen outcome of an event against the live model. ApplyOutcome works in a fixed
 * order: end message, disease effect, local effect, country effect, news, popup, achievement,
 * dynamic news. The three kinds of effect all end in ApplyParameterEffects, which recurses through
 * nested effects and, for a plain one, writes a member or moves population. Both methods rely on
 * currentDisease, currentCountry and currentLocal, which TargetObject reads to resolve a target,
 * so these must describe the running event before either is called.
 */
#include "events/GameEventManager.h"
#include "events/evaluation/EvaluationText.h"
#include "events/evaluation/EventEvaluator.h"
#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"

// What a fired outcome does: its popup and news, its scripted calls and its effects on the model's members.

using namespace evaluation;

// country and localDisease may be null, since an event without country conditions runs without
// them. The local and country effects then pick a random country and store it in currentCountry
// too, so later outcomes of the same event run for that country.
void EventEvaluator::ApplyOutcome(Disease& disease, LocalDisease* localDisease, Country* country,
                                  const EventOutcome* oc, const GameEvent& ev) {
    const QString name = Str(ev.name);
    if (!oc) {
        qCInfo(logEvents).noquote() << "Outcome null " + name;
        return;
    }
    // Asked once, before anything is applied, because TutorialBlocked may move its own turn mark.
    // While blocked, the disease effect and the popups are left out, but local and country effects
    // and news still go ahead.
    const bool blocked = TutorialBlocked();
    // The texts are copied, so the disease does not share them with the loaded outcome, and an
    // absent text clears what an earlier message left.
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
            // The outcome names its scripted call as text, so it is matched against the table from
            // Disease::EventFunctions. An entry must also be marked before event data may call it.
            // An unknown or unmarked name is logged and the rest of the effect still runs.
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
        // A country already picked for the local effect is reused here, so both effects hit the
        // same place.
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
            // A message takes the priority at its own index, else the first in the list, else 1.
            // Three messages with priorities 5 and 2 get 5, 2 and 5. Messages skipped above still
            // use up their index.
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
        // The drawn entry is removed at the end of the block even when it is null or has no text,
        // so it cannot be drawn again. The id of a non-null entry goes to dynamicNewsSeen whether
        // or not anything was shown.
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
                // Evaluate skips an event until this counter has passed the event's threshold, so
                // the reset also holds back events later in the same pass whose threshold is 0 or
                // more.
                disease.recentEventCounter(0);
            }
            world.dynamicNewsSeen.append(item->id);
        }
        world.dynamicNews.removeAt(index);
    }
}

// Applies the effects in list order, so a later one sees what an earlier one wrote. A node with
// nested effects writes nothing itself and recurses instead. A failed write is logged and the
// siblings still run.
void EventEvaluator::ApplyParameterEffects(const std::optional<std::vector<ParameterEffect>>& effects,
                                           ModelObject* handedIn) {
    if (!effects || effects->empty())
        return;
    const QString name = Name();
    for (const auto& effect : *effects) {
        // Siblings must not see each other's switch of disease, so both pointers are saved per
        // effect and every way out of the loop body calls restore. currentCountry is not saved
        // because this method does not change it.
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
            // The object handed in follows the switch: the old disease becomes the referenced one,
            // and the old local disease likewise, while a country stays as it is.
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
                // Kept apart because currentDisease changes during the loop, while the OTHER
                // operations must go on excluding the disease that was current before it.
                Disease* acting = currentDisease;
                const bool isDisease = dynamic_cast<Disease*>(ob) != nullptr;
                const bool isLocal = dynamic_cast<LocalDisease*>(ob) != nullptr;
                for (int i = 0; i < n; ++i) {
                    // Starts at the disease whose turn it is and wraps round: with three diseases
                    // on turn 7 the order is 1, 2, 0. Adding n before the last modulo keeps a
                    // negative turn from giving a negative index.
                    Disease* d = world.diseases[(world.DiseaseTurn() % n + n + i) % n];
                    if ((effect.mapOperation == EMapOp::ALL_OTHER || effect.mapOperation == EMapOp::ONE_OTHER) &&
                        d == acting)
                        continue;
                    currentDisease = d;
                    currentLocal = currentCountry ? d->GetLocalDisease(currentCountry) : nullptr;
                    // A disease or local disease target moves along with the loop, while another
                    // object, such as a country, is hit again for each disease.
                    ModelObject* target = isDisease ? d : (isLocal ? currentLocal : ob);
                    if (effect.parameters && !effect.parameters->empty() &&
                        CheckParameters(effect.parameters, target, false, ECombinationOp::NONE) == 0)
                        continue;
                    ApplyParameterEffects(effect.effects, target);
                    // These two stop at the first disease that got past the checks above, so one
                    // that fails the parameters does not use up the single go.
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
        // A transfer needs both ends and looks up no member: fieldName then serves just the
        // messages, and the value is worked out as a double.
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
        // The first source present wins: parameters, then field, then random, then the plain val.
        // Without any of them the value is a null text.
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
                // A value that does not convert gets a second try as a flag, so a word that
                // ParseBool takes as true is written to a number member as 1. Enumerations are
                // left out, since 0 or 1 would silently choose some enumerator.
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
        // MemberText is empty for the wrong kind, so a field shows up left of the slash and a
        // property right of it. A transfer leaves both sides empty.
        if (!done)
            Error(name + " - Error setting '" + fieldName + "' " +
                  (member ? MemberText(*member, MemberKind::Field) : QString()) + "/" +
                  (member ? MemberText(*member, MemberKind::Property) : QString()) + " on " + ObjectText(object) +
                  " to '" + (value ? modelvalue::Text(*value) : QStringLiteral("null")) + "'\n" + failure);
        restore();
    }
}
