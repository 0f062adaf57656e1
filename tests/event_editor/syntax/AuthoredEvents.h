/*
 * Supplies the block tests with one events document and a small catalogue that describes its
 * variables. The reader turns the text into events, the converters ask the catalogue what kind of
 * variable a name is, and the writer's output is compared with the text byte for byte. Indentation
 * and the empty lines inside conditions are therefore part of the data. Tests also address
 * conditions and outcomes by position and expect their labels, so inserting, removing or moving
 * one in "Alpha outbreak" shifts those expectations.
 */
#pragma once
#include "event_editor/syntax/SyntaxContext.h"

#include <QHash>

// An events file as an author's scenario holds it, events in title order, in the layout the writer produces. It
// uses every shape the editor shows and, beside them, what it cannot show: a country condition, random gates,
// technology and event lists, map and sum operations, an unknown variable, "<" on a variable that is no number,
// NOT over a trigger, outcomes without a link and out of order, chances, disease effects and later news.
inline constexpr char authoredEventsXml[] =
    R"xml(<Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <GameEvents>
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Name="Alpha outbreak" Editable="EDITABLE" Scenarios="ALL" Limit="1">
      <DiseaseCondition RandomChance="2" RandomRoll="10">
        
        <AnyEventFired>true</AnyEventFired>
        <Conditions>
          <Cond CombineOp="GREATER_THAN" MapOp="SELF" SumOp="SELF">
            <Cond Target="DISEASE" MapOp="SELF" SumOp="SELF">
              <FieldVal Field="dnaPoints" Op="SET" />
            </Cond>
            <Cond MapOp="SELF" SumOp="SELF">
              <LiteralVal Val="5" />
            </Cond>
          </Cond>
          <Cond CombineOp="OR" MapOp="SELF" SumOp="SELF">
            <Cond Target="DISEASE" Field="diseaseType" Comp="NOT_EQUAL" MapOp="SELF" SumOp="SELF" Val="VIRUS" />
            <Cond CombineOp="GREATER_THAN_OR_EQUAL" MapOp="SELF" SumOp="SELF">
              <Cond CombineOp="MULTIPLY" MapOp="SELF" SumOp="SELF">
                <Cond CombineOp="PLUS" MapOp="SELF" SumOp="SELF">
                  <Cond Target="DISEASE" MapOp="SELF" SumOp="SELF">
                    <FieldVal Field="dnaPoints" Op="SET" />
                  </Cond>
                  <Cond MapOp="SELF" SumOp="SELF">
                    <LiteralVal Val="3" />
                  </Cond>
                </Cond>
                <Cond MapOp="SELF" SumOp="SELF">
                  <LiteralVal DataType="float" Val="2" />
                </Cond>
              </Cond>
              <Cond CombineOp="MINUS" MapOp="SELF" SumOp="SELF">
                <Cond Target="DISEASE" MapOp="SELF" SumOp="SELF">
                  <FieldVal Field="infectiousness" Op="SET" />
                </Cond>
                <Cond CombineOp="MINUS" MapOp="SELF" SumOp="SELF">
                  <Cond MapOp="SELF" SumOp="SELF">
                    <LiteralVal Val="10" />
                  </Cond>
                  <Cond MapOp="SELF" SumOp="SELF">
                    <RandomVal IsFloat="false" Min="1" Max="4" />
                  </Cond>
                </Cond>
              </Cond>
            </Cond>
            <Cond CombineOp="AND" MapOp="SELF" SumOp="SELF">
              <Cond MapOp="SELF" SumOp="SELF">
                <EventVal isTriggered="true" event="Beta wave" />
              </Cond>
              <Cond MapOp="SELF" SumOp="SELF">
                <EventVal isTriggered="false" event="Gamma" />
              </Cond>
            </Cond>
          </Cond>
          <Cond CombineOp="AND" MapOp="SELF" SumOp="SELF">
            <Cond MapOp="SELF" SumOp="SELF">
              <TechVal isTriggered="true" tech="cough" />
            </Cond>
          </Cond>
          <Cond Target="DISEASE" Field="dnaPoints" Comp="LESS_THAN" MapOp="ALL_OTHER" SumOp="ALL" Val="3" />
          <Cond CombineOp="NOT" MapOp="SELF" SumOp="SELF">
            <Cond MapOp="SELF" SumOp="SELF">
              <EventVal isTriggered="true" event="Gamma" />
            </Cond>
          </Cond>
          <Cond Field="mysteryValue" Comp="LESS_THAN" MapOp="SELF" SumOp="SELF" Val="4" />
          <Cond CombineOp="GREATER_THAN" MapOp="SELF" SumOp="SELF">
            <Cond MapOp="SELF" SumOp="SELF">
              <RandomVal IsFloat="true" Min="0" Max="1" />
            </Cond>
            <Cond MapOp="SELF" SumOp="SELF">
              <LiteralVal Val="0.5" />
            </Cond>
          </Cond>
          <Cond Target="DISEASE" Field="diseaseType" Comp="LESS_THAN" MapOp="SELF" SumOp="SELF" Val="FUNGUS" />
        </Conditions>
        <TechNotResearched>
          <Tech>sneeze</Tech>
        </TechNotResearched>
        <EventsFired>
          <Event>Beta wave</Event>
        </EventsFired>
      </DiseaseCondition>
      <CountryCondition>
        <Conditions>
          <Cond Target="COUNTRY" Field="wealthy" Comp="EQUALS" MapOp="SELF" SumOp="SELF" Val="1" />
        </Conditions>
      </CountryCondition>
      <LocalCondition RandomChance="1" RandomRoll="4">
        <Conditions>
          <Cond Target="COUNTRY" Field="wealthy" Comp="EQUALS" MapOp="SELF" SumOp="SELF" Val="1" />
        </Conditions>
      </LocalCondition>
      <Outcomes>
        <Outcome Chance="1" LogicalOp="IF">
          <LocalEffect>
            <Effects>
              <Effect MapOp="SELF" Target="DISEASE" Field="dnaPoints" Op="PLUS">
                <Parameter CombineOp="MULTIPLY" MapOp="SELF" SumOp="SELF">
                  <Cond MapOp="SELF" SumOp="SELF">
                    <RandomVal IsFloat="false" Min="1" Max="5" />
                  </Cond>
                  <Cond MapOp="SELF" SumOp="SELF">
                    <LiteralVal Val="2" />
                  </Cond>
                </Parameter>
              </Effect>
              <Effect MapOp="SELF" Target="DISEASE" Field="diseaseType" Op="SET" Val="FUNGUS" />
              <Effect MapOp="SELF" Target="COUNTRY" Field="wealthy" Op="SET" Val="0" />
              <Effect MapOp="SELF" Target="DISEASE" Field="mysteryValue" Op="TIMES" Val="3" />
            </Effects>
          </LocalEffect>
          <DynamicNewsItem>false</DynamicNewsItem>
          <DiseaseCondition>
            
            
            <Conditions>
              <Cond CombineOp="GREATER_THAN" MapOp="SELF" SumOp="SELF">
                <Cond Target="LOCALDISEASE" MapOp="SELF" SumOp="SELF">
                  <FieldVal Field="infectedPercent" Op="SET" />
                </Cond>
                <Cond MapOp="SELF" SumOp="SELF">
                  <LiteralVal Val="10" />
                </Cond>
              </Cond>
            </Conditions>
          </DiseaseCondition>
        </Outcome>
        <Outcome Chance="1" LogicalOp="ELSEIF">
          <LocalEffect>
            <Effects>
              <Effect MapOp="SELF" Target="DISEASE" Field="dnaPoints" Op="MINUS">
                <Parameter MapOp="SELF" SumOp="SELF">
                  <LiteralVal Val="1" />
                </Parameter>
              </Effect>
            </Effects>
          </LocalEffect>
          <PopupIcon>virus_icon</PopupIcon>
          <PopupTitle OnlyIfNotNoticed="false">Alpha spreads<Parameter Field="disease.name" /><useLocalisation>false</useLocalisation></PopupTitle>
          <PopupMessage OnlyIfNotNoticed="false">It is everywhere<useLocalisation>true</useLocalisation></PopupMessage>
          <PopupType>Warning</PopupType>
          <NewsMessage OnlyIfNotNoticed="false">First news<useLocalisation>true</useLocalisation></NewsMessage>
          <NewsMessage OnlyIfNotNoticed="true">Second news<useLocalisation>true</useLocalisation></NewsMessage>
          <NewsVisibility>Public</NewsVisibility>
          <DynamicNewsItem>false</DynamicNewsItem>
          <NewsPriority>2</NewsPriority>
          <NewsPriority>4</NewsPriority>
          <LocalCondition>
            <Conditions>
              <Cond Target="DISEASE" Field="diseaseType" Comp="EQUALS" MapOp="SELF" SumOp="SELF" Val="FUNGUS" />
            </Conditions>
          </LocalCondition>
        </Outcome>
        <Outcome Chance="3" LogicalOp="ELSE">
          <DiseaseEffect>
            <Effects>
              <Effect MapOp="SELF" Target="DISEASE" Field="dnaPoints" Op="SET" Val="0" />
            </Effects>
            <EvolveRandomTech>true</EvolveRandomTech>
            <DeEvolveRandomTech>false</DeEvolveRandomTech>
          </DiseaseEffect>
          <DebugOut>else taken</DebugOut>
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome LogicalOp="ALWAYS">
          <LocalEffect>
            <Effects>
              <Effect MapOp="SELF" Target="COUNTRY" PopulationFrom="HEALTHY" PopulationTo="INFECTED" Field="population" Op="SET" Val="10" />
              <Effect MapOp="ALL" Target="DISEASE" Field="dnaPoints" Op="PLUS" Val="1" />
              <Effect MapOp="SELF" Op="SET" />
            </Effects>
          </LocalEffect>
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="2" LogicalOp="NONE">
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="5" LogicalOp="NONE">
          <DynamicNewsItem>true</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="1" LogicalOp="ELSE">
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="1" LogicalOp="IF">
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="1" LogicalOp="ELSE">
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="1" LogicalOp="ELSEIF">
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
      </Outcomes>
    </GameEvent>
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Name="Beta wave" Editable="EDITABLE" Scenarios="ALL" Limit="0">
      <DiseaseCondition>
        
        
        <EventsFired>
          <Event>Alpha outbreak</Event>
        </EventsFired>
      </DiseaseCondition>
      <Outcomes>
        <Outcome LogicalOp="ALWAYS">
          <LocalEffect>
            <Effects />
          </LocalEffect>
          <PopupTitle OnlyIfNotNoticed="false"><useLocalisation>true</useLocalisation></PopupTitle>
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
      </Outcomes>
    </GameEvent>
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Name="Gamma" Editable="EDITABLE" Scenarios="ALL" Limit="0" />
  </GameEvents>
</Data>)xml";

/// A catalogue entry: a number, or a name or flag variable when `number` is false.
inline EventVariableInfo CatalogueEntry(EReflectionTarget target, bool number, const char* title, bool flag = false) {
    // Fields not assigned below keep the defaults of EventVariableInfo. That includes the storage,
    // which WholeNumber and SinglePrecision set afterwards; infectedPercent goes through neither
    // and so keeps the default.
    EventVariableInfo info;
    info.target = target;
    // Number and flag are separate. A flag such as wealthy passes false for number and true for
    // flag, while diseaseType has both off and is a variable whose values are names.
    info.number = number;
    info.title = QString::fromUtf8(title);
    info.flag = flag;
    // Every flag made here is also one stored as a number. That is why a test that applies the
    // literal True to wealthy finds "1" in the saved event, and False gives "0". Without it the
    // words and the stored digits would not be tied together.
    info.flagStoredAsNumber = flag;
    return info;
}

// Takes the entry by value, changes the storage and hands the copy back, so it can be wrapped
// round CatalogueEntry inside the initialiser of the table. dnaPoints is the entry that uses it.
inline EventVariableInfo WholeNumber(EventVariableInfo info) {
    info.storage = EventVariableInfo::Storage::Int;
    return info;
}

// Works as WholeNumber does but marks the entry as a float; infectiousness uses it. The two
// exclude each other, since both write the same field and the outer call would win.
inline EventVariableInfo SinglePrecision(EventVariableInfo info) {
    info.storage = EventVariableInfo::Storage::Float;
    return info;
}

/// The variables the authored events use, as the catalogue describes them.
class AuthoredCatalogue : public SyntaxContext {
public:
    // The target is left unnamed because the lookup goes by name alone. That is enough while each
    // name belongs to one target; the same name under two targets would need a key made of both. A
    // name that is not in the table gives an empty optional, as mysteryValue and population do.
    // Both occur in the authored text, so adding them here would change what the converters are
    // told about those effects and conditions.
    std::optional<EventVariableInfo> FindVariable(const QString& name, const QString&) const override {
        // Built on the first call and shared by every instance from then on. The class has no
        // members of its own, so a single const object can serve all tests. The entries cover the
        // different kinds: an int, a float, a number with default storage, a name and a flag.
        static const QHash<QString, EventVariableInfo> variables{
            {QStringLiteral("dnaPoints"), WholeNumber(CatalogueEntry(EReflectionTarget::DISEASE, true, "DNA points"))},
            {QStringLiteral("infectiousness"),
             SinglePrecision(CatalogueEntry(EReflectionTarget::DISEASE, true, "infectiousness"))},
            {QStringLiteral("infectedPercent"), CatalogueEntry(EReflectionTarget::LOCALDISEASE, true, "infected %")},
            {QStringLiteral("diseaseType"), CatalogueEntry(EReflectionTarget::DISEASE, false, "type")},
            {QStringLiteral("wealthy"), CatalogueEntry(EReflectionTarget::COUNTRY, false, "wealthy", true)},
        };
        // constFind leaves the table alone and reports a miss. Indexing the const table would
        // return a default entry instead, and an unknown variable would look like a known one.
        const auto found = variables.constFind(name);
        // The entry is copied into the optional, so a caller can change its result without
        // touching the table.
        return found == variables.constEnd() ? std::nullopt : std::optional(*found);
    }
    QString VariableTitle(const QString& name, const QString& target) const override {
        // Goes through FindVariable so that title and description can't disagree about which names
        // are known.
        const auto variable = FindVariable(name, target);
        // An unknown variable is shown under its raw name: dnaPoints becomes "DNA points",
        // mysteryValue stays "mysteryValue".
        return variable ? variable->title : name;
    }
    // A fixed text, so that results don't depend on the active language.
    QString EmptyText() const override { return QStringLiteral("Empty"); }
};
