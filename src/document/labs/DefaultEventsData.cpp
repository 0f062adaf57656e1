/*
 * Builds two property panels: one toggle for each built-in event category, and the form for a news
 * popup and ticker item. For the first, the working state is the list currentDefaultEvents, parsed
 * from a comma-separated string. The toggles take their defaults from that list and write back to
 * it through change handlers, and GetCurrentDefaultEvents joins it into the same text format. The
 * news form declares its sections through the schema builder and then keeps direct pointers to the
 * properties, found by key.
 */
#include "document/labs/DefaultEventsData.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"

using namespace schema;

// The three lists run in parallel, since Init reads them with one index: position 3 is "cure" in
// the first, its title in the second and its help text in the third. A new category needs an entry
// at the same position in each.
DefaultEventsData::DefaultEventsData()
    : allDefaultEvents({"general_narrative", "news", "tutorial", "cure", "nature", "human", "disease", "transmission",
                        "symptom_combos"}),
      allDefaultEventTextIds({"UI_Catagory_General_Narrative_Title", "UI_Catagory_News_Title",
                              "UI_Catagory_Tutorial_Title", "UI_Catagory_Cure_Title", "UI_Catagory_Nature_Title",
                              "UI_Catagory_Human_Title", "UI_Catagory_Disease_Title", "UI_Catagory_Transmission_Title",
                              "UI_Catagory_Symptom_Combos_Title"}),
      allDefaultEventHelpIds({"UI_Event_Category_General_Narrative_Desc", "UI_Event_Category_News_Desc",
                              "UI_Event_Category_Tutorial_Desc", "UI_Event_Category_Cure_Desc",
                              "UI_Event_Category_Nature_Desc", "UI_Event_Category_Human_Desc",
                              "UI_Event_Category_Disease_Desc", "UI_Event_Category_Transmission_Desc",
                              "UI_Event_Category_Symptom_Combos_Desc"}) {}

void DefaultEventsData::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::DefaultEvents;
    // A stored value counts even when it is empty, so a scenario with every category off stays
    // that way. The built-in list applies when there is no owner, no scenario data or no such
    // property, so the scenario data has to exist before this runs.
    const auto* stored =
        owner && owner->scenarioData ? owner->scenarioData->FindProperty<TextProperty>("scen_default_events") : nullptr;
    PopulateDefaultEvents(stored ? stored->value : ScenarioData::defaultEventsList);
    LabSubSection section{QStringLiteral("UI_Default_Events_Title"), true, {}, {}};
    for (qsizetype i = 0; i < allDefaultEvents.size(); ++i) {
        auto toggle = std::make_unique<ToggleProperty>(allDefaultEvents[i]);
        toggle->textId = allDefaultEventTextIds[i];
        toggle->helpId = allDefaultEventHelpIds[i];
        // Reads currentDefaultEvents, which is why PopulateDefaultEvents has to come before this
        // loop.
        toggle->defaultValue = IsDefaultEventOn(allDefaultEvents[i]);
        // The section holds a plain pointer and ownedProperties the ownership; the pointer is
        // taken before the move empties the local one.
        section.properties.push_back(toggle.get());
        ownedProperties.push_back(std::move(toggle));
    }
    subSections.push_back(std::move(section));
    // Goes through the stored section, as the local one has been moved from. The handler is
    // attached after InitProperty, so a change raised during that call does not reach
    // ToggleDefaultEvent.
    for (auto* prop : subSections.back().properties) {
        InitProperty(prop);
        handlers.push_back(prop->AddOnChanged([this](Property* changed) {
            ToggleDefaultEvent(changed->id, static_cast<ToggleProperty*>(changed)->value);
        }));
    }
}

// Replaces the whole list. Splitting "cure,news," gives a third, empty entry, which is dropped;
// splitting an empty string gives one empty entry, so the result is an empty list.
void DefaultEventsData::PopulateDefaultEvents(const QString& ids) {
    currentDefaultEvents = ids.split(u',');
    if (!currentDefaultEvents.isEmpty() && currentDefaultEvents.back().isEmpty())
        currentDefaultEvents.removeLast();
}

// A category switched on goes to the end, so turning "news" off and on again changes "news,cure"
// into "cure,news".
void DefaultEventsData::ToggleDefaultEvent(const QString& id, bool isOn) {
    if (isOn && !currentDefaultEvents.contains(id))
        currentDefaultEvents.append(id);
    else if (!isOn)
        currentDefaultEvents.removeOne(id);
}

QString DefaultEventsData::GetCurrentDefaultEvents() const {
    QString text;
    for (const auto& id : currentDefaultEvents) {
        if (!text.isEmpty())
            text += u',';
        text += id;
    }
    return text;
}

void NewsTriggerData::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::ScenarioData;
    using R = Requirement;
    Build({
        Section("UI_Event_News_Popup_Header",
                {
                    Toggle("trigger_popup")
                        .Title("UI_Event_News_Popup_Toggle")
                        .Help("Help_Event_News_Popup_Toggle")
                        .Default(true),
                    Text("popup_title")
                        .Title("UI_Event_News_Popup_Title")
                        .Help("Help_Events_News_Popup_Title")
                        .Limit(50)
                        .Placeholder("UI_Enter_Text")
                        .ShowWhen({R::ToggleOn("trigger_popup")}),
                    LongText("popup_text")
                        .Title("UI_Events_News_Popup_Text")
                        .Help("Help_Events_News_Popup_Text")
                        .Limit(250)
                        .Placeholder("UI_Enter_Text")
                        .ShowWhen({R::ToggleOn("trigger_popup")}),
                    Icon("popup_icon", Game::IconType::EventNewsIcon, 184, 184)
                        .Title("UI_Event_News_Popup_Icon")
                        .Help("Help_Events_News_Popup_Icon")
                        .Default(QStringLiteral("scenario_DEFAULT"))
                        .ShowWhen({R::ToggleOn("trigger_popup")}),
                }),
        Section("UI_Event_News_Ticker_Header",
                {
                    Toggle("trigger_news_bar_item")
                        .Title("UI_Event_News_Ticker_Toggle")
                        .Help("Help_Event_News_Ticker_Toggle")
                        .Default(true),
                    Make<NewsPriorityProperty>("news_colour")
                        .Title("UI_GA_Trigger_News_Priority")
                        .Help("Help_GA_Trigger_News_Priority")
                        .Default(Game::NewsPriority(0))
                        .ShowWhen({R::ToggleOn("trigger_news_bar_item")}),
                    LongText("news_content")
                        .Title("UI_GA_News_Content")
                        .Help("Help_GA_News_Content")
                        .Limit(50)
                        .Placeholder("UI_Enter_Text")
                        .ShowWhen({R::ToggleOn("trigger_news_bar_item")}),
                }),
    });
    // These pointers own nothing. Key and property class must match the declarations above, so a
    // change there has to be repeated here.
    triggerPopup = FindProperty<ToggleProperty>("trigger_popup");
    popupTitle = FindProperty<TextProperty>("popup_title");
    popupText = FindProperty<LongTextProperty>("popup_text");
    popupIcon = FindProperty<IconProperty>("popup_icon");
    triggerNewsBarItem = FindProperty<ToggleProperty>("trigger_news_bar_item");
    newsColour = FindProperty<NewsPriorityProperty>("news_colour");
    newsContent = FindProperty<LongTextProperty>("news_content");
}
