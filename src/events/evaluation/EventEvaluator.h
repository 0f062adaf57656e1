#pragma once
#include "events/GameEvent.h"
#include "model/ModelObject.h"

#include <QHash>
#include <unordered_map>

class World;
class Disease;
class Country;
class LocalDisease;

/// Runs the loaded events of a world for one disease a turn: which events fire, where, and what their outcomes do to
/// the model. Member lookups are cached per node, as are literals converted for comparisons.
class EventEvaluator {
public:
    explicit EventEvaluator(World& world);

    void Evaluate(Disease& disease);
    /// Runs every loaded event once for the disease at its nexus in test mode, logs the report and returns it.
    QString TestEvents(Disease& disease);

    bool CheckDiseaseCondition(const DiseaseCondition& dc, Disease& disease, bool test);
    double CheckParameters(const std::optional<std::vector<ParameterCondition>>& conditions, ModelObject* ob, bool test,
                           ECombinationOp parent);
    double GetDoubleOperand(const std::vector<ParameterCondition>& conditions, ModelObject* ob, bool test,
                            std::size_t position);
    bool ResolveCondition(const ParameterCondition& cond, ModelObject* ob, bool test);
    void ApplyOutcome(Disease& disease, LocalDisease* localDisease, Country* country, const EventOutcome* oc,
                      const GameEvent& ev);
    void ApplyParameterEffects(const std::optional<std::vector<ParameterEffect>>& effects, ModelObject* ob);

    /// `change` combined into `start` by `op`, for a member of type `outputType`; nothing, with the reason, when the
    /// types or the values do not allow it.
    static std::optional<ModelValue> ApplyOperation(const ModelValue& start, EOperator op, const ModelValue& change,
                                                    const TypeInfo& outputType, QString* error);
    /// A literal number: an optional "-", digits and at most one "." or ","; anything else is NaN.
    static double CustomDoubleParse(QStringView input);
    static double CustomPow(int num, int exp);
    /// A value converted to a member's type as an effect's SET does it, without the flag fallback.
    static std::optional<ModelValue> ConvertTo(const ModelValue& value, const TypeInfo& type, QString* error);

    /// The current event's context, for callers that run single routines (and tests).
    void SetContext(GameEvent* event, Disease* disease, Country* country, LocalDisease* local);
    const QHash<QString, Disease*>& mapReferences() const { return diseaseMapReference; }

private:
    void TestEvent(GameEvent& ev, Disease& disease, Country* country, LocalDisease* local);
    bool CheckConditions(Disease& disease, LocalDisease* local, Country* country, const EventOutcome& oc, bool test);
    void RunOutcomes(Disease& disease);
    void DrawWeighted(Disease& disease);
    bool Visible(const EventOutcome& oc, Disease& disease) const;
    bool TutorialBlocked();

    ModelObject* TargetObject(EReflectionTarget target, ModelObject* ob, bool report);
    const MemberHandle* LookUp(const void* node, const ClassInfo& cls, const QString& name);
    void TryCacheLookupData(const ParameterCondition& cond, ModelObject* ob);
    std::optional<ModelValue> GetRandom(const RandomVal& r);
    std::optional<ModelValue> GetOtherField(const FieldVal& field, ModelObject* ob, const TypeInfo& outputType);
    LocalDisease* LocalOf(Disease* disease);
    Country* PickRandomCountry();
    void RewriteDiseaseFields(ParameterisedString& text, Disease& disease);

    QString Name() const;
    void Debug(const QString& line) const;
    void Error(const QString& line) const;

    World& world;
    GameEvent* currentEvent = nullptr;
    Disease* currentDisease = nullptr;
    Country* currentCountry = nullptr;
    LocalDisease* currentLocal = nullptr;
    QHash<QString, Disease*> diseaseMapReference;
    struct Weighted {
        const EventOutcome* outcome;
        int chance;
    };
    std::vector<Weighted> chances;
    std::int64_t chanceTotal = 0;
    int diseaseTurn = 0;
    bool testRandomEncountered = false;
    float currentTestEventChance = 1;
    QString testReport;
    std::unordered_map<const void*, MemberHandle> memberCache;
    std::unordered_map<const void*, ModelValue> targetCache;
};
