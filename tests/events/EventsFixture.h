#pragma once

// An events file that uses every element and attribute of the format, in the layout the writer produces.
inline constexpr char everyElementXml[] =
    R"xml(<Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <GameEvents>
    <GameEvent Tutorial="true" Debug="true" RecentEventCounter="7" ResetRecentEventCounter="false" Name="Grippe &amp; &lt;Co&gt; &quot;é&quot;" Editable="EDITABLE" Scenarios="RESTRICTED" RequireScenario="Empty" TutorialComplete="Free Play" Limit="-1">
      <TypeCondition>
        <Type>VIRUS</Type>
        <Type>BACTERIA</Type>
      </TypeCondition>
      <DiseaseCondition RandomChance="0" RandomRoll="5">
        <AnyTechResearched>true</AnyTechResearched>
        
        <Conditions>
          <Cond CombineOp="OR" MapOp="SELF" SumOp="SELF">
            <Cond Target="DISEASE" Field="infectiousness" Comp="GREATER_THAN" MapOp="ALL_OTHER" SumOp="ALL" MapReference="rival" Val="2.5" />
            <Cond Comp="EQUALS" MapOp="SELF" SumOp="SELF">
              <LiteralVal DataType="float" Val="3" />
              <FieldVal Val="2" Field="dna" Op="TIMES" Target="COUNTRY" Reference="rival">
                <Random IsFloat="true" Min="0.1" Max="1E+20" />
                <FieldVal Field="cure" Op="SET" />
              </FieldVal>
              <RandomVal IsFloat="false" Min="-3" Max="INF" />
              <EventVal isTriggered="true" event="Other event" />
              <TechVal isTriggered="false" tech="cough" />
            </Cond>
          </Cond>
        </Conditions>
        <TechNotResearched>
          <Tech>sneeze</Tech>
        </TechNotResearched>
        <TechResearched />
        <SelectPreemptiveTech>
          <Tech>disease.preemptiveTech</Tech>
          <Tech />
        </SelectPreemptiveTech>
        <EventsNotFired />
        <EventsFired>
          <Event>Other event</Event>
        </EventsFired>
      </DiseaseCondition>
      <CountryCondition>
        <Conditions />
      </CountryCondition>
      <LocalCondition RandomChance="3" RandomRoll="10">
        <Conditions>
          <Cond Field="healthyPopulation" Comp="LESS_THAN_OR_EQUAL" MapOp="SELF" SumOp="SELF" Val="1000" />
        </Conditions>
      </LocalCondition>
      <Outcomes>
        <Outcome LogicalOp="ALWAYS">
          <DiseaseEffect>
            <Effects>
              <Effect MapOp="ANY_ONE" MapReference="rival" Target="LOCALDISEASE" PopulationFrom="HEALTHY" PopulationTo="ZOMBIE" Field="zombies" Op="PLUS" Val="10">
                <Random IsFloat="false" Min="1" Max="5" />
                <FieldVal Field="dna" Op="MINUS" />
                <Parameter CombineOp="PLUS" MapOp="SELF" SumOp="SELF" />
                <Effect MapOp="SELF" Field="dna" Op="DIVIDED_BY" Val="2" />
              </Effect>
            </Effects>
            <EvolveRandomTech>true</EvolveRandomTech>
            <DeEvolveRandomTech>false</DeEvolveRandomTech>
            <RandomTech>cough</RandomTech>
            <RandomTech>rash</RandomTech>
            <Function>RecalculatePaths</Function>
          </DiseaseEffect>
          <CountryEffect>
            <Effects />
            <ChangeApeLabState>APE_LAB_ACTIVE</ChangeApeLabState>
          </CountryEffect>
          <LocalEffect>
            <Effects>
              <Effect MapOp="SELF" Field="infected" Op="SET" Val="" />
            </Effects>
          </LocalEffect>
          <PopupIcon>popup.png</PopupIcon>
          <PopupTitle OnlyIfNotNoticed="false">Outbreak in {0} &amp; "beyond" &lt;AnyEventFired&gt;false&lt;/AnyEventFired&gt;<Parameter Field="disease.name" Reference="rival"><literal>x</literal></Parameter><useLocalisation>true</useLocalisation></PopupTitle>
          <PopupMessage OnlyIfNotNoticed="true">Line one
line two<useLocalisation>false</useLocalisation></PopupMessage>
          <PopupType>Warning</PopupType>
          <DebugOut>fired</DebugOut>
          <Achievement>A_NAME_FROM_A_NEWER_GAME</Achievement>
          <NewsMessage OnlyIfNotNoticed="true">News_Tag_1<useLocalisation>true</useLocalisation></NewsMessage>
          <NewsMessage OnlyIfNotNoticed="false">
            <Parameter>
              <literal>5</literal>
            </Parameter>
            <useLocalisation>true</useLocalisation>
          </NewsMessage>
          <NewsVisibility>Private</NewsVisibility>
          <DynamicNewsItem>true</DynamicNewsItem>
          <NewsPriority>2</NewsPriority>
          <NewsPriority>3</NewsPriority>
          <DiseaseCondition>
            
            
          </DiseaseCondition>
          <CountryCondition />
          <LocalCondition />
          <GameEndMessage>
            <Icon>end_icon</Icon>
            <Title OnlyIfNotNoticed="false">The end<useLocalisation>true</useLocalisation></Title>
            <Text OnlyIfNotNoticed="false"><useLocalisation>true</useLocalisation></Text>
          </GameEndMessage>
        </Outcome>
        <Outcome Chance="1" LogicalOp="IF">
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
        <Outcome Chance="0" LogicalOp="NONE">
          <PopupTitle OnlyIfNotNoticed="false">  <useLocalisation>true</useLocalisation></PopupTitle>
          <DynamicNewsItem>false</DynamicNewsItem>
        </Outcome>
      </Outcomes>
    </GameEvent>
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Editable="HIDDEN" Scenarios="ALL" Limit="0" />
  </GameEvents>
</Data>)xml";
