/*
 * Edits the popup and the news item of an outcome through a temporary lab whose properties are
 * shown as widgets. SetSyntaxTree reads the node into a working outcome, Initialise copies its
 * values into the lab, and SyntaxTree lays the lab's values over a copy of that outcome. The tree
 * therefore has to be set before Initialise runs. Changes in the lab can mark the scenario as
 * changed, so the mark is noted at opening and put back on OK and on cancel before the base class
 * goes on.
 */
#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_NewsTrigger_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/DefaultEventsData.h"
#include "document/properties/IconProperty.h"
#include "document/properties/StatusProperties.h"
#include "document/properties/ValueProperties.h"
#include "editor/pages/CompactMenuButton.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/WidgetPools.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "event_editor/syntax/EffectConverter.h"
#include "event_editor/windows/SubSectionWidgets.h"
#include "platform/Numbers.h"
#include "shell/Quillmere.h"

QML_TYPE(UIScenarioEditor_Event_Outcome_NewsTrigger_Window)

namespace {
std::shared_ptr<CustomScenario> Scenario() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
}

/// The text of `base`, whose parameters and flags stay, replaced by `text`.
ParameterisedString WithText(const ParameterisedString* base, const QString& text) {
    // With no base the result holds the text alone.
    ParameterisedString result = base ? *base : ParameterisedString(QString());
    result.text = text;
    return result;
}
} // namespace

UIScenarioEditor_Event_Outcome_NewsTrigger_Window::UIScenarioEditor_Event_Outcome_NewsTrigger_Window(QQuickItem* parent)
    : TypedWindow(parent) {
    titleTypeTag = QStringLiteral("UI_Set_News_Popup");
}

UIScenarioEditor_Event_Outcome_NewsTrigger_Window::~UIScenarioEditor_Event_Outcome_NewsTrigger_Window() = default;

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::SetSyntaxTree(const EventNode& tree) {
    // Everything is reset first, so a tree that is not a news function opens with empty texts, the
    // default picture and priority 1, and nothing from an earlier tree remains.
    outcome = EventOutcome();
    outcome.popupTitle = ParameterisedString(QString());
    outcome.popupMessage = ParameterisedString(QString());
    outcome.popupIcon = QStringLiteral("scenario_DEFAULT");
    outcome.SetNewsMessage(ParameterisedString(QString()));
    outcome.SetNewsPriority(1);
    if (tree.Is(u"function", u"news"))
        EffectConverter::NewsIntoOutcome(tree, outcome);
    TreeChanged();
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::Initialise() {
    const auto scenario = Scenario();
    // Noted before the lab exists, since the lab's properties may set the mark.
    wasDirty = scenario && scenario->isDirty;
    lab = std::make_unique<NewsTriggerData>();
    lab->Init(scenario.get());
    // Values are read in, not set: opening is no change.
    lab->popupTitle->ImportValue(outcome.popupTitle ? outcome.popupTitle->text.value_or(QString()) : QString());
    lab->popupText->ImportValue(outcome.popupMessage ? outcome.popupMessage->text.value_or(QString()) : QString());
    // An empty picture is not read in, so the property keeps the value the lab gave it.
    if (outcome.popupIcon && !outcome.popupIcon->isEmpty())
        lab->popupIcon->ImportValue(*outcome.popupIcon);
    // Only the first priority is shown, and a missing or empty list counts as 0. It is passed on
    // as text because ImportValue reads strings.
    const int priority =
        outcome.newsPriorities && !outcome.newsPriorities->empty() ? outcome.newsPriorities->front() : 0;
    lab->newsColour->ImportValue(numbers::FormatInt(priority));
    const ParameterisedString* message = outcome.newsMessage();
    lab->newsContent->ImportValue(message ? message->text.value_or(QString()) : QString());
    currentGroup = 0;
    DrawButtons();
    RedrawComponents();
}

EventNode UIScenarioEditor_Event_Outcome_NewsTrigger_Window::SyntaxTree() const {
    // Until Initialise has built the lab, the outcome is given back as it was read.
    if (!lab)
        return EffectConverter::TreeFromNews(outcome);
    // Works on a copy, so the texts in `outcome` keep serving as the base for parameters and flags
    // however often the tree is asked for.
    EventOutcome shown = outcome;
    // Switching a part off empties it in the tree but not in the lab. With the title "Outbreak"
    // and the popup off, the tree gets an empty title, and switching the popup on again brings
    // "Outbreak" back.
    const bool popup = lab->triggerPopup->value;
    shown.popupTitle =
        WithText(outcome.popupTitle ? &*outcome.popupTitle : nullptr, popup ? lab->popupTitle->value : QString());
    shown.popupMessage =
        WithText(outcome.popupMessage ? &*outcome.popupMessage : nullptr, popup ? lab->popupText->value : QString());
    shown.popupIcon = popup ? lab->popupIcon->value : QString();
    shown.SetNewsMessage(
        WithText(outcome.newsMessage(), lab->triggerNewsBarItem->value ? lab->newsContent->value : QString()));
    shown.SetNewsPriority(static_cast<std::int32_t>(lab->newsColour->value));
    return EffectConverter::TreeFromNews(shown);
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::DrawButtons() {
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    if (!pools || !lab)
        return;
    pools->ResetLabButtons(this);
    std::vector<const LabSubSection*> groups;
    for (const LabSubSection& group : lab->subSections)
        groups.push_back(&group);
    menu.Draw([this, pools] { return CompactMenuButton(pools->labButtons.Take(this, buttonHolder)); }, groups,
              currentGroup,
              [self = QPointer(this)](int position) {
                  // Guards against a click that arrives after the overlay is gone.
                  if (self)
                      self->ClickGroup(position);
              });
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::ClickGroup(int position) {
    // A click on the group already shown is ignored, so its widgets are not rebuilt.
    if (position < 0 || position > 1 || position == currentGroup)
        return;
    for (auto* widget : components)
        widget->CommitPending();
    currentGroup = position;
    menu.Select(position);
    RedrawComponents();
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::RedrawComponents() {
    // Subscriptions end before the widgets go back to the pool, so that no change is reported for
    // a widget this overlay no longer holds.
    componentSubscriptions.clear();
    components.clear();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    WidgetPools* widgets = pools ? pools->Widgets() : nullptr;
    if (widgets)
        widgets->ResetItems(this);
    if (widgets && lab && currentGroup < static_cast<int>(lab->subSections.size())) {
        const QPointer<UIScenarioEditor_Event_Outcome_NewsTrigger_Window> self(this);
        // A toggle shows or hides the fields it governs; every change may change what OK hands back.
        components = PlaceSubSectionWidgets(
            this, itemHolder, lab->subSections[static_cast<std::size_t>(currentGroup)], Scenario().get(),
            [self] {
                if (self) {
                    self->RedrawComponents();
                    self->TreeChanged();
                }
            },
            componentSubscriptions);
    }
    // Sent even when no widget could be placed, because `selectedGroup` is read again on this
    // signal.
    Q_EMIT drawn();
}

// Puts back the noted value and does not simply clear the mark: a scenario that had unsaved
// changes at opening still has them.
void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::RestoreDirty() {
    if (const auto scenario = Scenario())
        scenario->isDirty = wasDirty;
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::ClickedApply() {
    if (IsClosing())
        return;
    // Text still being typed must reach the lab first, or the tree handed back would lack it.
    for (auto* widget : components)
        widget->CommitPending();
    // The handle marks the scenario when the news really changed.
    RestoreDirty();
    // Comes after RestoreDirty, because restoring later would wipe out the mark that applying
    // sets.
    HandleEditorOverlay::ClickedApply();
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::ClickedClose() {
    if (IsClosing())
        return;
    // Pending text is not committed here, as cancelling drops it.
    RestoreDirty();
    HandleEditorOverlay::ClickedClose();
}

void UIScenarioEditor_Event_Outcome_NewsTrigger_Window::FinaliseDestroy() {
    // Same order as in RedrawComponents: subscriptions first, then the pointers, and the pooled
    // widgets last.
    componentSubscriptions.clear();
    components.clear();
    menu.Clear();
    if (auto* pools = UIScenarioEditor_CacheManager::instance) {
        pools->Widgets()->ResetItems(this);
        pools->ResetLabButtons(this);
    }
    HandleEditorOverlay::FinaliseDestroy();
}
