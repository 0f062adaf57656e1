/*
 * Provides what each window of the app needs to be opened by itself for a picture: its parameters,
 * the window that stands beneath it and the state it shows. OpenGallerySample looks a name up in
 * the table of GallerySamples and works in a fixed order: it makes the parameters, opens the
 * window beneath, runs the preparation and opens the sample on top. A parameter builder therefore
 * has to create the data it reads, as the preparation comes later. The data lives in the shared
 * User and Quillmere objects, and its builders return early when it is already there, so samples
 * can be opened one after another.
 */
#include "support/GallerySamples.h"

#include "account/AccountService.h"
#include "account/User.h"
#include "account/windows/SignInParams.h"
#include "account/windows/TransferParams.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventVariable.h"
#include "document/labs/EventsLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ListProperties.h"
#include "document/properties/ValueProperties.h"
#include "editor/EditorParams.h"
#include "editor/pickers/PickerParams.h"
#include "event_editor/expressions/EventEditorWidgets.h"
#include "event_editor/expressions/ExpressionParams.h"
#include "event_editor/expressions/ExpressionPickers.h"
#include "event_editor/overlays/EventOverlayParams.h"
#include "event_editor/overlays/EventPickers.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/EffectConverter.h"
#include "model/vocabulary/Enumerations.h"
#include "platform/Resources.h"
#include "shell/Quillmere.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/settings/TermsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"
#include "support/AccountStandIn.h"
#include "support/Stage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {
// Wraps a function that fills parameters into one that makes them. Nothing is filled while the
// table is being built: each call creates a fresh P and runs `fill` at that moment, so `fill` may
// look up texts and read the open scenario. P has to derive from WindowParams for the result to
// convert.
template <typename P>
std::function<std::shared_ptr<WindowParams>()> Record(std::function<void(P&)> fill) {
    return [fill] {
        auto params = std::make_shared<P>();
        fill(*params);
        return params;
    };
}

// Stands beneath every message box whose table entry names no other window.
const QString menu = QStringLiteral("MainMenuWindow");

// Builds a binary operator node with the left operand first: Op(">", a, b) reads a > b. The symbol
// is decoded as UTF-8 because some callers pass signs such as "≥", which Latin-1 does not have.
EventNode Op(const char* symbol, EventNode a, EventNode b) {
    return EventNode(QStringLiteral("operator"), QString::fromUtf8(symbol), {std::move(a), std::move(b)});
}

// Holds bare pointers that the table keeps for as long as it lives, so they have to point to
// string literals or to something that lasts as long.
struct Choice {
    const char* value;
    const char* labelTag; // a tag, or the label itself
    bool marked;
};

// Makes the parameters of a window that offers a list of values. The choices are copied into the
// returned function, and their labels are looked up when it is called, so they follow the language
// in use at that time.
std::function<std::shared_ptr<WindowParams>()> Choices(const char* headingTag, std::vector<Choice> choices) {
    return [headingTag, choices] {
        auto params = std::make_shared<ExpressionChoice_WindowParams>();
        params->headingTag = QString::fromLatin1(headingTag);
        for (const Choice& choice : choices)
            params->entries.push_back({QString::fromUtf8(choice.value),
                                       CLocalisationManager::GetText(QString::fromUtf8(choice.labelTag), true),
                                       choice.marked});
        return params;
    };
}

// The number stays text in the node and is not parsed or checked here.
EventNode Number(const char* text) {
    return EventNode(QStringLiteral("literal"), QString::fromLatin1(text));
}

// Stands beneath the boxes that the editor opens, as `menu` does for plain message boxes.
const QString home = QStringLiteral("UIScenarioEditor_Home_Window");

// The gallery scenario's settings, the scenario made when first asked for.
ScenarioData* GalleryData() {
    // The scenario is made first if there is none. The result is borrowed from the scenario, which
    // owns its settings, and is null when no scenario is open, so callers test it before they read
    // a property from it.
    GalleryScenario();
    const auto& scenario = Quillmere::instance->CurrentScenario();
    return scenario ? scenario->scenarioData.get() : nullptr;
}

// The first titled property of that kind among the gallery scenario's technologies.
template <typename P>
P* FirstTechProperty() {
    // Makes sure that there is a scenario to search. Without a disease lab, or without a matching
    // property, the result is null, and the pickers that use it are then given a null property.
    GalleryScenario();
    const auto& scenario = Quillmere::instance->CurrentScenario();
    if (!scenario || !scenario->diseaseLab)
        return nullptr;
    // The technologies are searched in the order the lab returns them. The dynamic_cast selects
    // the kind of property, and one with an empty textId is passed over even when its kind fits.
    // The pointer returned still belongs to its technology.
    for (Tech* tech : DiseaseLab::GetAllTechs(scenario->diseaseLab.get()))
        for (Property* property : tech->AllProperties())
            if (auto* typed = dynamic_cast<P*>(property); typed && !typed->textId.isEmpty())
                return typed;
    return nullptr;
}

// The event window on the authored events at one of its sections, for the boxes that stand on it.
std::function<void()> OverEventWindow(int section) {
    // The returned function serves as a sample's preparation, which runs after the window beneath
    // has been opened and before the sample itself. The stack therefore becomes the home window,
    // the event window and then the box. The condition boxes use section 1 and the outcome boxes
    // section 3.
    return [section] {
        GalleryScenario();
        if (auto scenario = Quillmere::instance->CurrentScenario(); scenario && scenario->eventsLab)
            scenario->eventsLab->Import(QString::fromUtf8(authoredEventsXml));
        // Opened after the import, so that the window finds the authored events when it is built.
        auto params = std::make_shared<UIScenarioEditor_EventCore_WindowParams>();
        params->startLabSubSectionIndex = section;
        WindowManager::instance()->OpenWindowByName(QStringLiteral("UIScenarioEditor_EventCore_Window"), params, 0);
    };
}

// Wraps a single alternative in an "or" node. A condition tree here is an "and" of such groups, so
// even a group with one alternative keeps its own level.
EventNode Group(EventNode alternative) {
    return EventNode(QStringLiteral("operator"), QStringLiteral("or"), {std::move(alternative)});
}

// The sample scenario that the editor's windows show, and the first of the library.
const char* const greyWinter = "A slow fungus creeps north from the Andes as the coldest winter in a century begins.";

// A scenario's title, in its metadata and its settings alike, and its description.
void Describe(CustomScenario& scenario, const QString& title, const QString& description) {
    // Only the title goes to the metadata; its description is left alone, and GalleryServerLists
    // sets that itself. A scenario without settings gets the metadata title and nothing else, so
    // the settings have to exist before this is called.
    scenario.metaData.title = title;
    if (scenario.scenarioData && scenario.scenarioData->title)
        scenario.scenarioData->title->ImportValue(title);
    if (scenario.scenarioData && scenario.scenarioData->description)
        scenario.scenarioData->description->ImportValue(description);
}

// Starts from the blank tree of ConditionConverter and adds a leaf for each id: the first child
// takes the triggered ones, the second the untriggered ones. It relies on the blank tree having
// both children. With "Beta wave" triggered and "Vanished" untriggered, each branch gains one
// leaf.
EventNode Triggers(const QString& kind, const QStringList& triggered, const QStringList& untriggered) {
    EventNode tree = ConditionConverter::BlankTriggers(kind);
    for (const QString& id : triggered)
        tree.Children[0].Children.emplace_back(kind, id);
    for (const QString& id : untriggered)
        tree.Children[1].Children.emplace_back(kind, id);
    return tree;
}
} // namespace

// Finds a variable by its catalogue id, but the node carries the variable's CamelCaseID and the
// text of its reflection target, not the id passed in. An unknown id gives the null node and no
// error, so a misspelt id shows only in the picture.
EventNode CatalogueVariable(const char* id) {
    for (const auto& variable : EventVariableCatalogue::Sorted())
        if (variable->id == QLatin1String(id))
            return EventNode(QStringLiteral("variable"), variable->CamelCaseID(), {},
                             enums::Text(variable->ReflectionTarget()));
    return EventNode::Null();
}

// An author's library of four scenarios, saved as the editor saves them, for the windows that list it.
void GalleryLibrary() {
    // Several samples call this, so a library that already holds a scenario is left as it is and
    // the four are not added twice.
    if (!User::me().scenarios.empty())
        return;
    struct Entry {
        const char* file;
        const char* title;
        const char* description;
    };
    for (const Entry& entry :
         {Entry{"Grey_Winter", "Grey Winter", greyWinter},
          Entry{"Harbour_Fever", "Harbour Fever", "Sailors carry a fever from port to port before anyone notices."},
          Entry{"Night_Shift", "Night Shift", "Hospitals run short of staff as a sleeping sickness spreads at night."},
          Entry{"Last_Orchard", "The Last Orchard",
                "A blight of the apple trees jumps to the people who tend them."}}) {
        auto scenario = User::me().CreateNewScenario();
        // The file name, title and description are all set before SaveScenario, so that what is
        // saved carries them.
        scenario->SetFilename(QString::fromLatin1(entry.file), false);
        Describe(*scenario, QString::fromUtf8(entry.title), QString::fromUtf8(entry.description));
        User::me().SaveScenario(scenario);
    }
}

namespace {
// The account's scenarios on the service, as a list fetch would leave them: three published, two backed up.
void GalleryServerLists() {
    User& user = User::me();
    // The limit and the rating prompt are set on every call, before the early return; only the
    // lists are filled once.
    user.scenarioServerLimit = 5;
    User::SeenRatingPrompt();
    // The loop below fills both lists in one go, so the published one can answer for the backups
    // too.
    if (!user.publishedScenarios.empty())
        return;
    // The rows differ on purpose in what they show: two have a score and downloads, one has
    // neither and no description, and the draft shares its file name with the first row but not
    // its id.
    struct Entry {
        const char* file;
        const char* title;
        const char* description;
        const char* updated;
        float score;
        int downloads;
        MetaData::Visibility visibility;
    };
    // Raised before each use, so the ids run from 4101 to 4105. The first three rows are public
    // and the last two private, which makes 4101, "Grey Winter", the front of the published list
    // and 4104, "The Last Orchard", the front of the backups. ServerEntry picks those two.
    std::int64_t id = 4100;
    for (const Entry& entry :
         {Entry{"Grey_Winter", "Grey Winter", greyWinter, "03/14/2026 18:20:00", 4.25f, 1284,
                MetaData::Visibility::Public},
          Entry{"Harbour_Fever", "Harbour Fever", "Sailors carry a fever from port to port before anyone notices.",
                "01/02/2026 09:05:00", 3.5f, 312, MetaData::Visibility::Public},
          Entry{"Night_Shift", "Night Shift", "", "11/30/2025 22:41:00", 0, 0, MetaData::Visibility::Public},
          Entry{"Last_Orchard", "The Last Orchard", "A blight of the apple trees jumps to the people who tend them.",
                "02/20/2026 14:00:00", 0, 0, MetaData::Visibility::Private},
          Entry{"Grey_Winter", "Grey Winter (draft)", greyWinter, "03/10/2026 08:30:00", 0, 0,
                MetaData::Visibility::Private}}) {
        auto scenario = std::make_shared<CustomScenario>();
        scenario->metaData.filename = QString::fromLatin1(entry.file);
        scenario->metaData.dateUpdated = QString::fromLatin1(entry.updated);
        scenario->metaData.score = entry.score;
        scenario->metaData.numDownloaded = entry.downloads;
        scenario->metaData.visibility = entry.visibility;
        scenario->metaData.uniqId = ++id;
        // This scenario is constructed directly and not through the user, so its settings are made
        // and tied to it here. That has to happen before Describe, which skips settings that are
        // null.
        scenario->scenarioData = std::make_unique<ScenarioData>();
        scenario->scenarioData->Init(scenario.get());
        Describe(*scenario, QString::fromUtf8(entry.title), QString::fromUtf8(entry.description));
        // The title is already in the metadata from Describe, but the description is not.
        scenario->metaData.description = QString::fromUtf8(entry.description);
        (entry.visibility == MetaData::Visibility::Public ? user.publishedScenarios : user.backupScenarios)
            .push_back(scenario);
    }
}

// The progress boxes stand only while their request is out, so the gallery points the app at a stand-in service
// on loopback that holds every reply.
void HoldAccountRequests() {
    // The service is a child of the application object and is destroyed with it. The QPointer
    // turns null then, so a later call starts a new service and does not use a dangling pointer.
    static QPointer<AccountStandIn> service;
    if (!service) {
        auto* standIn = new AccountStandIn(QCoreApplication::instance());
        if (!standIn->Start()) {
            // Deleted at once, as its parent would otherwise keep it until the application ends.
            // `service` stays null, so the next call tries again.
            delete standIn;
            return;
        }
        service = standIn;
        // Address and certificate are in the environment before the reset, so that whatever is set
        // up after it finds the new values. Nothing here restores the old ones, so they hold for
        // the rest of the process.
        qputenv("QUILLMERE_SERVICE_URL", service->BaseUrl().toUtf8());
        qputenv("QUILLMERE_SERVICE_CA", service->CertificateFile().toUtf8());
        AccountService::Reset();
    }
    // FailNext counts one request unless told otherwise, so each call here arranges for one held
    // request on each of the five paths. That is why it has to run again for every progress box,
    // even when the service is already up.
    for (const char* path : {"account/login", "account/register", "morbex/scenarios", "morbex/scenarios_delete",
                             "morbex/scenarios_download"})
        service->FailNext(QString::fromLatin1(path), AccountStandIn::Fault::Hold);
}

// Makes the parameters of a window about one scenario on the service: the first published one for
// true, the first backup for false. The lists are filled at the start, because front() needs a
// list that is not empty and because the window beneath, opened right afterwards, shows them.
template <typename P>
std::function<std::shared_ptr<WindowParams>()> ServerEntry(bool published) {
    return [published] {
        GalleryServerLists();
        auto params = std::make_shared<P>();
        const auto& list = published ? User::me().publishedScenarios : User::me().backupScenarios;
        // The parameter types name their scenario field in two ways, and the choice is made at
        // compile time, so one template serves them all. A type with neither field does not
        // compile.
        if constexpr (requires { params->removeScenario; })
            params->removeScenario = list.front();
        else
            params->scenario = list.front();
        return std::shared_ptr<WindowParams>(params);
    };
}

// The preparation for progress boxes that stand over a list: the list has its rows, and the
// request that the box sends gets no answer and so cannot close it.
void HeldServerLists() {
    GalleryServerLists();
    HoldAccountRequests();
}
} // namespace

// Built on the first call and returned by reference, so an entry added or changed by a caller
// stays for later lookups. Each entry gives the parameters, the window beneath and the
// preparation, and any of them may be left empty. A window needs no entry to be opened:
// OpenGallerySample then passes null parameters.
std::map<QString, GallerySample>& GallerySamples() {
    static std::map<QString, GallerySample> samples = {
        {QStringLiteral("LoadScenarioWindow"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("ExportScenarioWindow"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("ImportLanguageFileScenarioWindow"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("SelectPublishScenarioWindow"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("SelectBackupScenarioWindow"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("PublishScenarioWindow"), {{}, {}, GalleryServerLists}},
        {QStringLiteral("BackupScenarioWindow"), {{}, {}, GalleryServerLists}},
        {QStringLiteral("PublishedScenarioInfoWindow"),
         {ServerEntry<PublishedScenarioInfoWindowParams>(true), QStringLiteral("PublishScenarioWindow")}},
        {QStringLiteral("BackupScenarioInfoWindow"),
         {ServerEntry<PublishedScenarioInfoWindowParams>(false), QStringLiteral("BackupScenarioWindow")}},
        {QStringLiteral("BackUpScenarioInfoWindow"),
         {ServerEntry<PublishedScenarioInfoWindowParams>(false), QStringLiteral("BackupScenarioWindow")}},
        {QStringLiteral("UIScenarioEditor_Publish_Manage_Window"),
         {ServerEntry<SelectPublishScenarioWindowParams>(true), QStringLiteral("PublishScenarioWindow")}},
        {QStringLiteral("UIScenarioEditor_Backup_Manage_Window"),
         {ServerEntry<SelectPublishScenarioWindowParams>(false), QStringLiteral("BackupScenarioWindow")}},
        {QStringLiteral("UnpublishingWindow"),
         {ServerEntry<UnpublishingWindowParams>(true), QStringLiteral("PublishScenarioWindow"), HeldServerLists}},
        {QStringLiteral("DeleteWindow"),
         {[] {
              // Written out and not made by ServerEntry, because deleteOnline has to be set as
              // well.
              GalleryServerLists();
              auto params = std::make_shared<DeleteWindowParams>();
              params->scenario = User::me().backupScenarios.front();
              params->deleteOnline = true;
              return std::shared_ptr<WindowParams>(params);
          },
          QStringLiteral("BackupScenarioWindow"), HeldServerLists}},
        {QStringLiteral("DownloadingWindow"),
         {ServerEntry<DownloadWindowParams>(false), QStringLiteral("BackupScenarioWindow"), HeldServerLists}},
        {QStringLiteral("PublishingWindow"),
         {[] {
              // The library is filled here and not in the preparation, which would come after
              // front() has been called on the list.
              GalleryLibrary();
              auto params = std::make_shared<PublishingWindowParams>();
              params->publishScenario = User::me().scenarios.front();
              return std::shared_ptr<WindowParams>(params);
          },
          {},
          HoldAccountRequests}},
        {QStringLiteral("BackupWindow"),
         {[] {
              // As for PublishingWindow, the list has to be filled before its front is taken.
              GalleryLibrary();
              auto params = std::make_shared<PublishingWindowParams>();
              params->publishScenario = User::me().scenarios.front();
              return std::shared_ptr<WindowParams>(params);
          },
          {},
          HoldAccountRequests}},
        {QStringLiteral("LoggingInWindow"),
         {Record<LoggingInWindowParams>([](auto& p) {
              // Invented values that no service has to accept: the preparation arranges for the
              // log-in to be held before the window opens.
              p.email = QStringLiteral("ann@example.org");
              p.password = QStringLiteral("not-a-real-password");
          }),
          {},
          HoldAccountRequests}},
        {QStringLiteral("RegisteringWindow"),
         {Record<RegisteringWindowParams>([](auto& p) {
              p.email = QStringLiteral("ann@example.org");
              p.username = QStringLiteral("Ann");
              p.password = QStringLiteral("not-a-real-password");
          }),
          {},
          HoldAccountRequests}},
        {QStringLiteral("UIScenarioManagerWindow"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("UIScenarioEditor_SaveAs_Window"), {{}, {}, GalleryLibrary}},
        {QStringLiteral("UIScenarioEditor_LabCore_Window"),
         {Record<UIScenarioEditor_LabCore_WindowParams>([](auto& p) { p.labType = Lab::Type::ScenarioData; })}},
        {QStringLiteral("UIScenarioEditor_TechGrid_Window"),
         {Record<UIScenarioEditor_TechGrid_WindowParams>([](auto& p) { p.techType = 1; })}},
        {QStringLiteral("UIScenarioEditor_WorldMap_Window"),
         {Record<UIScenarioEditor_WorldMap_WindowParams>([](auto& p) {
             p.worldLabSubType = 1;
             p.currentCountryIndex = 12;
         })}},
        {QStringLiteral("UIScenarioEditor_WorldRouteCore_Window"),
         {Record<UIScenarioEditor_WorldRouteCore_WindowParams>([](auto& p) {
             p.subType = 2;
             p.countryIndex = 12;
         })}},
        {QStringLiteral("UIScenarioEditor_Comp_AirRouteSelection_Window"),
         {Record<UIScenarioEditor_Comp_AirRouteSelection_WindowParams>([](auto& p) {
              // The random entry comes first, followed by all master countries in their own order.
              p.countryIds.push_back(CountryData::RANDOM_COUNTRY_ID);
              for (const auto& country : WorldLab::masterCountries)
                  p.countryIds.push_back(country->id->value);
          }),
          QStringLiteral("UIScenarioEditor_Home_Window")}},
        {QStringLiteral("UIScenarioEditor_CountryCore_Window"),
         {Record<UIScenarioEditor_CountryCore_WindowParams>([](auto& p) { p.countryIndex = 12; })}},
        {QStringLiteral("UIScenarioEditor_TechCore_Window"),
         {Record<UIScenarioEditor_TechCore_WindowParams>([](auto& p) { p.techIndex = 2; })}},
        {QStringLiteral("UIScenarioEditor_GovActionCore_Window"),
         {Record<UIScenarioEditor_GovActionCore_WindowParams>([](auto& p) { p.govActionIndex = 4; })}},
        {QStringLiteral("UIScenarioEditor_EventCore_Window"),
         {Record<UIScenarioEditor_EventCore_WindowParams>([](auto& p) { p.startLabSubSectionIndex = 1; }),
          {},
          [] {
              // The event window is itself the sample here, so the events are only imported;
              // OverEventWindow would open a second window of the same kind beneath it.
              GalleryScenario();
              if (auto scenario = Quillmere::instance->CurrentScenario(); scenario && scenario->eventsLab)
                  scenario->eventsLab->Import(QString::fromUtf8(authoredEventsXml));
          }}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_Select_Variable_Window"),
         {Record<UIScenarioEditor_Comp_Event_Select_Variable_WindowParams>([](auto& p) {
              p.Scope = ExpressionMenu::Scope::Local;
              p.AllowNonNumeric = true;
              p.label = QStringLiteral("2.b");
              p.tree = CatalogueVariable("total_infected");
          }),
          QStringLiteral("UIScenarioEditor_Home_Window"), GalleryScenario}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_FilterComplexity_Window"),
         {Record<UIScenarioEditor_Comp_Event_FilterComplexity_WindowParams>([](auto& p) {
              p.allOptions = UIScenarioEditor_Comp_Event_Select_Variable_Window::allComplexities;
              p.options = {QStringLiteral("basic"), QStringLiteral("advanced")};
          }),
          QStringLiteral("UIScenarioEditor_Home_Window"), GalleryScenario}},
        {QStringLiteral("UIScenarioEditor_Event_Condition_Expression_Window"),
         {Record<UIScenarioEditor_Event_Condition_Expression_WindowParams>([](auto& p) {
              p.label = QStringLiteral("2.b");
              // Reads (evo_points + 5) * 2 > infected_country_count. The sum lies below the
              // product in the tree, so this sample needs brackets to be written out: with 10
              // points the left side is 30, and without the brackets it would be 20.
              p.tree = Op(">", Op("*", Op("+", CatalogueVariable("evo_points"), Number("5")), Number("2")),
                          CatalogueVariable("infected_country_count"));
              p.Scope = ExpressionMenu::Scope::Global;
          }),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Event_Outcome_Expression_Window"),
         {Record<UIScenarioEditor_Event_Outcome_Expression_WindowParams>([](auto& p) {
              p.label = QStringLiteral("1.a");
              // The same helper builds an outcome's expression, with cure_flag on the left and 1
              // on the right of the "=".
              p.tree = Op("=", CatalogueVariable("cure_flag"), Number("1"));
          }),
          home, OverEventWindow(3)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_Expression_Numeric_Window"),
         {Choices("UI_Event_Choose_Operand", {{"Literal", "UI_Event_Literal_Value", true},
                                              {"Random", "UI_Event_Random_Value", false},
                                              {"Variable", "UI_Variable", false}}),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window"),
         {Choices("UI_Event_Choose_Operator",
                  {{"+", "+", false}, {"-", "-", true}, {"*", "*", false}, {"/", "/", false}}),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window"),
         {Choices("UI_Event_Choose_Open_Brackets",
                  {{"0", "UI_Event_No_Bracket", false}, {"1", "(", true}, {"2", "((", false}}),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_ComparisonSelection_Window"),
         {[] {
              // Choices does not fit here, since these labels come from the comparison widget's
              // own Describe and not from a text tag. Only the entry for ">" is marked.
              auto params = std::make_shared<ExpressionChoice_WindowParams>();
              params->headingTag = QStringLiteral("UI_Event_Choose_Comparison");
              for (const char* symbol : {"=", "≠", "<", ">", "≤", "≥"})
                  params->entries.push_back(
                      {QString::fromUtf8(symbol),
                       UIScenarioEditor_Comp_Event_Comparison::Describe(QString::fromUtf8(symbol), false),
                       QString::fromUtf8(symbol) == u">"});
              return std::shared_ptr<WindowParams>(params);
          },
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_Expression_Selection_Window"),
         {Choices("UI_Event_Choose_Value", {{"APE_COLONY_NONE", "UI_Enum_APE_COLONY_NONE", false},
                                            {"APE_COLONY_ALIVE", "UI_Enum_APE_COLONY_ALIVE", true},
                                            {"APE_COLONY_DESTROYED", "UI_Enum_APE_COLONY_DESTROYED", false}}),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_SelectConditionType_Window"),
         {Record<UIScenarioEditor_Comp_Event_SelectConditionType_WindowParams>([](auto& p) {
              p.Scope = ExpressionMenu::Scope::Outcome;
              p.elsesValid = true;
              p.effectValid = true;
          }),
          home, OverEventWindow(3)}},
        {QStringLiteral("UIScenarioEditor_Comp_Event_ConditionType_Window"),
         {Record<UIScenarioEditor_Comp_Event_ConditionType_WindowParams>([](auto&) {}), home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Event_Condition_EventTriggers_Window"),
         {Record<HandleEditor_WindowParams>([](auto& p) {
              p.label = QStringLiteral("2.c");
              // "Beta wave" goes into the triggered branch and "Vanished" into the untriggered
              // one, so both parts of the window have something to show.
              p.tree = Triggers(QStringLiteral("event"), {QStringLiteral("Beta wave")}, {QStringLiteral("Vanished")});
          }),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Event_Condition_TechTriggers_Window"),
         {Record<HandleEditor_WindowParams>([](auto& p) { p.label = QStringLiteral("3"); }), home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Event_Condition_SelectEventTriggers_Window"),
         {Record<UIScenarioEditor_Event_Condition_SelectEventTriggers_WindowParams>([](auto& p) {
              p.eventIdList = {QStringLiteral("Beta wave"), QStringLiteral("Vanished")};
          }),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Event_Condition_SelectTechTriggers_Window"),
         {Record<UIScenarioEditor_Event_Condition_SelectTechTriggers_WindowParams>(
              [](auto& p) { p.isTriggered = false; }),
          home, OverEventWindow(1)}},
        {QStringLiteral("UIScenarioEditor_Event_Outcome_Condition_Window"),
         {Record<UIScenarioEditor_Event_Outcome_Condition_WindowParams>([](auto& p) {
              p.label = QStringLiteral("2");
              // The global part asks for two things at once: that "Beta wave" has been triggered
              // and that total_infected is at least 1000. Each stands in an "or" group of its own,
              // so the window shows two groups with one alternative each.
              EventNode global(QStringLiteral("operator"), QStringLiteral("and"),
                               {Group(Triggers(QStringLiteral("event"), {QStringLiteral("Beta wave")}, {})),
                                Group(Op("≥", CatalogueVariable("total_infected"), Number("1000")))},
                               QStringLiteral("global"));
              // The local part has no groups, which shows the empty state next to the filled
              // global one.
              EventNode local(QStringLiteral("operator"), QStringLiteral("and"), {}, QStringLiteral("local"));
              // The root joins both parts, global first, and bears the name "condition"; the parts
              // are told apart by their names "global" and "local".
              p.tree = EventNode(QStringLiteral("operator"), QStringLiteral("and"), {global, local},
                                 QStringLiteral("condition"));
              p.eventIsLocal = true;
          }),
          home, OverEventWindow(3)}},
        {QStringLiteral("UIScenarioEditor_Event_Outcome_NewsTrigger_Window"),
         {Record<UIScenarioEditor_Event_Outcome_NewsTrigger_WindowParams>([](auto& p) {
              // The news item is described as an outcome and then converted, so the tree has the
              // shape that EffectConverter produces and need not be built by hand as the condition
              // trees are.
              EventOutcome outcome;
              outcome.popupTitle = ParameterisedString(QStringLiteral("Rivers burst their banks"));
              outcome.popupMessage = ParameterisedString(
                  QStringLiteral("Floods drive people from the towns into crowded camps on higher ground."));
              outcome.popupIcon = QStringLiteral("scenario_DEFAULT");
              outcome.SetNewsMessage(ParameterisedString(QStringLiteral("Floods fill the camps")));
              outcome.SetNewsPriority(3);
              p.label = QStringLiteral("1.a");
              p.tree = EffectConverter::TreeFromNews(outcome);
          }),
          home, OverEventWindow(3)}},
        {QStringLiteral("UIScenarioEditor_ChooseIcon_Window"),
         {Record<UIScenarioEditor_ChooseIcon_WindowParams>([](auto& p) {
              // Needed although OpenGallerySample makes the scenario for editor windows too: it
              // does so only after the parameters have been filled, and the symptoms are read
              // here.
              GalleryScenario();
              const auto& scenario = Quillmere::instance->CurrentScenario();
              const auto* techs = scenario && scenario->diseaseLab
                                      ? scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom)
                                      : nullptr;
              // Without a symptom the icon type and the technology keep their defaults. The
              // technology is borrowed from the lab, which goes on owning it.
              if (techs && !techs->empty()) {
                  p.iconType = Game::IconType::Tech;
                  p.tech = techs->front().get();
              }
          }),
          QStringLiteral("UIScenarioEditor_Home_Window")}},
        {QStringLiteral("UIScenarioEditor_Comp_HexType_Window"),
         {Record<UIScenarioEditor_Comp_HexType_WindowParams>([](auto& p) {
              // The scenario has to exist before its first symptom can lend the window its hexType
              // property.
              GalleryScenario();
              const auto& scenario = Quillmere::instance->CurrentScenario();
              const auto* techs = scenario && scenario->diseaseLab
                                      ? scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom)
                                      : nullptr;
              if (techs && !techs->empty())
                  p.property = techs->front()->hexType;
          }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_DifficultyList_Window"),
         {Record<UIScenarioEditor_Comp_DifficultyList_WindowParams>([](auto& p) {
              // GalleryData makes the scenario when there is none, so no separate call is needed.
              if (auto* data = GalleryData())
                  p.property = data->difficultyList;
          }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_DiseaseList_Window"),
         {Record<UIScenarioEditor_Comp_DiseaseList_WindowParams>([](auto& p) {
              if (auto* data = GalleryData())
                  p.property = data->diseaseType;
          }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_TechList_Window"),
         {Record<UIScenarioEditor_Comp_TechList_WindowParams>(
              [](auto& p) { p.property = FirstTechProperty<TechListProperty>(); }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_ActiveAbilityList_Window"),
         {Record<UIScenarioEditor_Comp_ActiveAbilityList_WindowParams>(
              [](auto& p) { p.property = FirstTechProperty<ActiveAbilityListProperty>(); }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_LanguageTagSelection_Window"),
         {Record<UIScenarioEditor_Comp_LanguageTagSelection_WindowParams>([](auto& p) {
              // The tags are read from the scenario's translations, so it is made first; without
              // translations the list stays at its default.
              GalleryScenario();
              if (const auto& scenario = Quillmere::instance->CurrentScenario(); scenario && scenario->translationsData)
                  p.tags = scenario->translationsData->languageTagList;
          }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_Selection_Window"),
         {Record<UIScenarioEditor_Comp_Selection_WindowParams>([](auto& p) {
              GalleryScenario();
              if (const auto& scenario = Quillmere::instance->CurrentScenario(); scenario && scenario->scenarioData)
                  p.property = scenario->scenarioData->nexus;
          }),
          home}},
        {QStringLiteral("UIScenarioEditor_Comp_SmallSelection_Window"),
         {Record<UIScenarioEditor_Comp_SmallSelection_WindowParams>([](auto& p) {
              GalleryScenario();
              if (const auto& scenario = Quillmere::instance->CurrentScenario(); scenario && scenario->scenarioData)
                  p.property = scenario->scenarioData->scenStartDate;
          }),
          home}},
        {QStringLiteral("UIScenarioEditor_GovActionSelection_Window"),
         {Record<UIScenarioEditor_GovActionSelection_WindowParams>([](auto& p) {
              // Offers the actions of the STANDARD group alone. The pointers are borrowed from the
              // master list, which has to outlive the window.
              for (const auto& action : GovActionsLab::masterGovActions[GovAction::SubGroupType::STANDARD])
                  p.govActions.push_back(action.get());
          }),
          QStringLiteral("UIScenarioEditor_Home_Window")}},
        {QStringLiteral("InitialLoadingWindow"),
         {{},
          {},
          [] {
              // Keeps the boot window up for its picture.
              InitialLoadingWindow::Steps().push_back([]() -> Routine { co_await Seconds(60); });
          }}},
        // The boxes ask and tell what the app does, in the window's language. Those that the editor opens stand over
        // the main menu here: a sample that starts editing would leave the scenario open under the windows after it.
        {QStringLiteral("AlertWindow"),
         {Record<AlertWindowParams>([](auto& p) {
              // Done while the parameters are filled, because the window beneath opens straight
              // afterwards and lists the library. In the preparation it would come too late for
              // that window.
              GalleryLibrary();
              p.message = CLocalisationManager::GetText(QStringLiteral("UI_Scenario_Delete_Warning"));
              p.destructive = true;
          }),
          QStringLiteral("LoadScenarioWindow")}},
        {QStringLiteral("SimpleAlertWindow"),
         {Record<SimpleAlertWindowParams>(
              [](auto& p) { p.message = CLocalisationManager::GetText(QStringLiteral("UI_Event_Too_Many_Blocks")); }),
          menu}},
        {QStringLiteral("AccountAlertWindow"),
         {Record<AccountAlertWindowParams>(
              [](auto& p) { p.message = CLocalisationManager::GetText(QStringLiteral("UI_Import_Name_Taken")); }),
          menu}},
        {QStringLiteral("TooltipWindow"),
         {Record<TooltipWindowParams>([](auto& p) {
              // Fills the library before LoadScenarioWindow opens beneath, as for AlertWindow.
              GalleryLibrary();
              p.message = CLocalisationManager::GetText(QStringLiteral("Help_QMR_LoadScenario"));
          }),
          QStringLiteral("LoadScenarioWindow")}},
        {QStringLiteral("ForgotPasswordSubmissionWindow"),
         {Record<ForgotPasswordSubmissionWindowParams>([](auto& p) {
              p.message = CLocalisationManager::GetText(QStringLiteral("UI_Nexus_Forgotten_Password_Sent"));
          }),
          menu}},
        {QStringLiteral("TermsWindow"), {Record<TermsWindowParams>([](auto& p) { p.doesRequireConfirm = true; }), {}}},
        {QStringLiteral("CompInfoWindow"),
         {Record<CompInfoWindowParams>(
              [](auto& p) { p.message = CLocalisationManager::GetText(QStringLiteral("Help_Scenario_Name")); }),
          menu}},
    };
    return samples;
}

void GalleryScenario() {
    // Does nothing without a running app, and keeps a scenario that is already open, whichever it
    // is. Builders can therefore call this freely, but the samples see the gallery's own scenario
    // only if no other was opened before.
    if (!Quillmere::instance || Quillmere::instance->CurrentScenario())
        return;
    auto scenario = User::me().CreateNewScenario();
    Describe(*scenario, QStringLiteral("Grey Winter"), QString::fromUtf8(greyWinter));
    // Some labs may be there already, and toggling is not the same as switching on, so ToggleLab
    // is called just for a lab that GetLab does not find.
    for (Lab::Type lab : {Lab::Type::DiseaseLab, Lab::Type::WorldLab, Lab::Type::GovActionsLab, Lab::Type::EventsLab})
        if (!scenario->GetLab(lab))
            scenario->ToggleLab(lab);
    // Handed to the app last, once it has its title, its description and its labs, so that nothing
    // sees it half made.
    Quillmere::instance->SetEditScenario(scenario);
}

// Finds the windows from the resources and not from the table, so one without a sample is listed
// as well.
QStringList GalleryWindows() {
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(":/UI/Windows")).entryList({QStringLiteral("*.qml")})) {
        const QString name = QFileInfo(file).baseName();
        // "AlertWindow.qml" gives the name "AlertWindow", looked up as the pointer type
        // "AlertWindow*". An unregistered name yields a type without a meta-object, so a file is
        // listed only when a class of the same name is registered and derives from Window.
        const QMetaType type = QMetaType::fromName((name + QStringLiteral("*")).toUtf8());
        if (type.metaObject() && type.metaObject()->inherits(&Window::staticMetaObject))
            names << name;
    }
    return names;
}

Window* OpenGallerySample(Stage& stage, const QString& name) {
    auto& stack = stage.Manager();
    // Each sample starts from an empty stack, settled so that the windows of the one before are
    // gone and cannot be taken for the new one.
    stack.CloseAllWindows();
    stage.Settle();
    const auto sample = GallerySamples().find(name);
    const bool known = sample != GallerySamples().end();
    const QString file = QStringLiteral("UI/Windows/") + name + QStringLiteral(".qml");
    // A message box is recognised by its QML source, which has to contain this very text, the
    // space included. A file that cannot be read counts as empty and so as no box.
    const bool box = resources::Text(file).value_or(QString()).contains(QStringLiteral("MessageBox {"));
    QString under = known ? sample->second.over : QString();
    // The window named in the table comes first; the main menu is used only for a box whose entry
    // names none or that has no entry.
    if (under.isEmpty() && box)
        under = menu;
    // Made before anything is opened, since some builders also create the data that the window
    // beneath lists.
    auto params = known && sample->second.params ? sample->second.params() : std::shared_ptr<WindowParams>();
    if (!under.isEmpty() && resources::Exists(QStringLiteral("UI/Windows/") + under + QStringLiteral(".qml"))) {
        stack.OpenWindowByName(under, {}, 0);
        stage.Settle();
    }
    // The name's prefix decides, so an editor window gets a scenario even without a table entry.
    // If a builder has already made one, this changes nothing.
    if (name.startsWith(QStringLiteral("UIScenarioEditor_")))
        GalleryScenario();
    // Runs between the two openings: OverEventWindow puts its window on top of the one beneath,
    // and HoldAccountRequests is ready before the sample can send its request.
    if (known && sample->second.prepare)
        sample->second.prepare();
    // With nothing beneath, the sample is opened as a window in its own right, otherwise as an
    // overlay that leaves the window beneath in place.
    if (under.isEmpty())
        stack.OpenWindowByName(name, params, 0);
    else
        stack.OpenWindowOverlayByName(name, params);
    // Taken as soon as the window stands, since some, such as the loading windows, close by themselves.
    for (int frame = 0; frame < 600; ++frame) {
        Window* top = stage.Top();
        // The name alone is not enough, as a window that is still fading in would give a pale
        // picture; full opacity marks the end of the fade.
        if (top && top->ClassName() == name && top->opacity() == 1)
            return top;
        // The test clock moves one frame at a time, so the sample is caught at the first frame
        // that fits; processEvents then handles what arrives outside that clock, such as network
        // traffic.
        stage.Time().Frames(1);
        QCoreApplication::processEvents();
    }
    // After 600 frames the sample is accepted at any opacity. The result is null when another
    // window, or none, is on top, so callers have to check it.
    Window* top = stage.Top();
    return top && top->ClassName() == name ? top : nullptr;
}
