/*
 * Creates gems, keeps them registered with the country they work on and reads their modifier
 * texts. Create hands ownership to the caller, while the country is given a plain pointer.
 * SetCountry moves that registration and the destructor ends it, so a country must outlive its
 * gems or be detached from them first.
 */
#include "model/Gems.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/ModelUtils.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {
int gemCounter = 0;
} // namespace

GemEffect::GemEffect() : id(++gemCounter) {}

GemEffect::~GemEffect() {
    if (auto* holder = dynamic_cast<GemCountry*>(country))
        holder->RemoveGem(this);
}

std::unique_ptr<GemEffect> GemEffect::Create(Disease* d, Country* c, const GemAbility& ga) {
    auto* holder = dynamic_cast<GemCountry*>(c);
    // The check comes before the gem is built, so a refused call uses up no id.
    if (!holder) {
        qCCritical(logModel).noquote() << "A gem needs a versus country, not " + (c ? c->ToString() : "null");
        return nullptr;
    }
    std::unique_ptr<GemEffect> gem(new GemEffect);
    gem->disease = d;
    gem->country = c;
    // The country sees the gem with only its id, disease and country set; lifetime, modifiers and
    // cost follow below.
    holder->AddGem(gem.get());
    gem->lifeTime = ga.duration;
    // A null text leaves the modifier at 0 and the flag false. "*1.5" gives 1.5 and true, "-0.2"
    // gives -0.2 and false.
    const auto read = [](const QString& text, float& modifier, bool& multiplier) {
        if (text.isNull())
            return;
        modifier = ReadModifier(text);
        multiplier = text.startsWith(u'*');
    };
    read(ga.infectivity, gem->infectivityModifer, gem->isInfectityAMultiplyer);
    read(ga.lethality, gem->lethalityModifer, gem->isLethalityAMultiplyer);
    read(ga.severity, gem->severityModifer, gem->isSeverityAMultiplyer);
    gem->localConditionMultiplierMin = ga.localConditionMultiplierMin;
    gem->localConditionMultiplierMax = ga.localConditionMultiplierMax;
    gem->providesVisibility = ga.providesVisibility;
    gem->smashGems = ga.smashGems;
    gem->abilityName = ga.name;
    gem->cost = ga.cost;
    return gem;
}

int GemEffect::GetCounter() {
    return gemCounter;
}

void GemEffect::ResetCounter(int to) {
    // The next gem gets the number after this one: a reset to 41 makes the next id 42.
    gemCounter = to;
}

void GemEffect::SetCountry(Country* c, int pause) {
    if (auto* holder = dynamic_cast<GemCountry*>(country))
        holder->RemoveGem(this);
    country = c;
    if (auto* holder = dynamic_cast<GemCountry*>(c))
        holder->AddGem(this);
    pauseTime = pause;
}

QString GemEffect::ToString() const {
    return "GemEffect(" + numbers::FormatInt(id) + ", " + (disease ? disease->name : QStringLiteral("null")) + "/" +
           (country ? country->name : QStringLiteral("null")) + ")";
}

float GemEffect::ReadModifier(const QString& text) {
    if (text.isEmpty())
        return 1;
    // An unreadable number counts as 0, so "+abc" gives 0, not the 1 of an empty text.
    const auto value = numbers::ParseFloat(text.mid(1).trimmed()).value_or(0.0f);
    switch (text[0].unicode()) {
    case u'*':
    case u'+':
        return value;
    case u'-':
        return -value;
    case u'/':
        return ModelUtils::Quotient(1.0f, value);
    default:
        qCCritical(logModel).noquote() << "Unsupported operation " + QString(text[0]);
        return 1;
    }
}
