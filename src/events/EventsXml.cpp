/*
 * Turns event records into XML and back. Each specialisation of Map holds a static table that
 * pairs the XML names of one record type with its members, and WriteObject and ReadObject work
 * from those tables. The Format and Parse overloads convert single booleans and numbers. The
 * eventsxml functions at the end create a writer or reader, put or check the root element and hand
 * over to the tables. A member without a table entry is neither written nor read.
 */
#include "events/EventsXml.h"

#include "events/XmlMapping.h"

#include <charconv>
#include <cmath>

namespace xmlmap {

QString Format(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString Format(std::int32_t value) {
    return numbers::FormatInt(value);
}

// Gives the shortest text that reads back as the same float, because to_chars is called without a
// precision. NaN and the infinities are handled first, since to_chars would spell them nan and
// inf, which Parse does not accept.
QString Format(float value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // Exponents as 1E-06 and 1E+15.
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // to_chars puts a sign after every e, so the sign is at e + 1 and the digits start at e +
        // 2: 1e-06 splits into 1, - and 06 and is joined again as 1E-06.
        const QChar sign = text[e + 1];
        QString digits = text.mid(e + 2);
        while (digits.size() < 2)
            digits.prepend(u'0');
        text = text.left(e) + u'E' + sign + digits;
    }
    return text;
}

// Accepts the two lower-case words and the digits 1 and 0, with outer white space ignored; True or
// TRUE fails. On failure value keeps what it had, and the other Parse overloads keep to the same
// rule.
bool Parse(const QString& text, bool& value) {
    const QString trimmed = text.trimmed();
    if (trimmed == u"true" || trimmed == u"1")
        value = true;
    else if (trimmed == u"false" || trimmed == u"0")
        value = false;
    else
        return false;
    return true;
}

bool Parse(const QString& text, std::int32_t& value) {
    const auto parsed = numbers::ParseInt(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

bool Parse(const QString& text, float& value) {
    const QString trimmed = text.trimmed();
    // The three special values are matched exactly as Format spells them, so each survives being
    // written and read back. They have to come before the test for the letter n further down,
    // which would turn all three away.
    if (trimmed == u"INF") {
        value = INFINITY;
        return true;
    }
    if (trimmed == u"-INF") {
        value = -INFINITY;
        return true;
    }
    if (trimmed == u"NaN") {
        value = NAN;
        return true;
    }
    // Only numbers: from_chars would also take "inf" and "nan" spelled in other ways.
    if (trimmed.isEmpty() || trimmed.contains(u'n', Qt::CaseInsensitive))
        return false;
    const auto parsed = numbers::ParseFloat(trimmed);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

namespace {
// Test handed to Attribute to decide when a target is left out of the XML. A missing target reads
// back unchanged only as long as the record itself starts out with SELF.
template <typename T>
bool IsSelf(EReflectionTarget T::*member, const T& object) {
    return object.*member == EReflectionTarget::SELF;
}

// Entry for a list kept in a Conditions element with one Cond item for each condition. Nested
// conditions do not use it: they stand as Cond items directly inside their parent Cond.
template <typename T>
typename ClassMap<T>::Element Conditions(std::optional<std::vector<ParameterCondition>> T::*member) {
    return Wrapped(QStringLiteral("Conditions"), QStringLiteral("Cond"), member);
}

// The same arrangement for effects: only the outer list has the Effects wrapper, and nested
// effects stand directly inside their parent.
template <typename T>
typename ClassMap<T>::Element Effects(std::optional<std::vector<ParameterEffect>> T::*member) {
    return Wrapped(QStringLiteral("Effects"), QStringLiteral("Effect"), member);
}

// The random gate is left out only when neither of its numbers is set.
template <typename T>
bool NoRandomGate(const T& object) {
    // Both random attributes use this one test, so they are written or left out as a pair: chance
    // 0 with roll 10 writes both, 0 with 0 writes neither.
    return object.randomChance == 0 && object.randomRoll == 0;
}

// Entry that only reads. Its writer is empty because the unnamed entry in the ParameterCondition
// table writes the arguments of every kind, and writing here as well would put them out twice.
// Each reader appends to the one shared list when its element is met, so a FieldVal followed by a
// LiteralVal keeps that order.
template <typename A>
ClassMap<ParameterCondition>::Element Argument(QString name) {
    return {name, [](const ParameterCondition&, EventsXmlWriter&) {},
            [](ParameterCondition& condition, EventsXmlReader& reader) {
                // Tested before the list is created, so a condition whose only argument is nil
                // ends up with no list at all instead of an empty one.
                if (reader.SkipIfNil())
                    return;
                if (!condition.arguments)
                    condition.arguments.emplace();
                A argument;
                ReadObject(argument, reader);
                condition.arguments->push_back(std::move(argument));
            }};
}

// The variant's index picks the name, so the array must list the kinds in the order in which
// BaseArgument declares them. A kind added to the variant needs its name at the same place here,
// and an Argument entry in the ParameterCondition table so that it can be read.
const char* ArgumentName(const BaseArgument& argument) {
    static const char* const names[] = {"LiteralVal", "FieldVal", "RandomVal", "EventVal", "TechVal"};
    return names[argument.index()];
}
} // namespace

#define QS QStringLiteral

template <>
const ClassMap<RandomVal>& Map() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The other tables work the same way.
    static const ClassMap<RandomVal> map{.attributes = {Attribute(QS("IsFloat"), &RandomVal::isFloat),
                                                        Attribute(QS("Min"), &RandomVal::min),
                                                        Attribute(QS("Max"), &RandomVal::max)}};
    return map;
}

template <>
const ClassMap<LiteralVal>& Map() {
    static const ClassMap<LiteralVal> map{
        .attributes = {Attribute(QS("DataType"), &LiteralVal::dataType), Attribute(QS("Val"), &LiteralVal::val)}};
    return map;
}

// Random and FieldVal children are lists that stand directly in the element, without a wrapper
// around them. Target is left out when it is SELF, as it is for conditions and effects.
template <>
const ClassMap<FieldVal>& Map() {
    static const ClassMap<FieldVal> map{
        .attributes = {Attribute(QS("Val"), &FieldVal::val), Attribute(QS("Field"), &FieldVal::fieldName),
                       Attribute(QS("Op"), &FieldVal::op),
                       Attribute<FieldVal>(QS("Target"), &FieldVal::target,
                                           [](const FieldVal& o) { return IsSelf(&FieldVal::target, o); }),
                       Attribute(QS("Reference"), &FieldVal::reference)},
        .elements = {Flat(QS("Random"), &FieldVal::randoms), Flat(QS("FieldVal"), &FieldVal::fields)},
        .finish = {Present(&FieldVal::randoms), Present(&FieldVal::fields)}};
    return map;
}

// The lower-case first letters belong to the file layout. XML names are case-sensitive, so
// IsTriggered or Tech would be a different attribute.
template <>
const ClassMap<TechVal>& Map() {
    static const ClassMap<TechVal> map{
        .attributes = {Attribute(QS("isTriggered"), &TechVal::triggered), Attribute(QS("tech"), &TechVal::techID)}};
    return map;
}

template <>
const ClassMap<EventVal>& Map() {
    static const ClassMap<EventVal> map{
        .attributes = {Attribute(QS("isTriggered"), &EventVal::triggered), Attribute(QS("event"), &EventVal::eventID)}};
    return map;
}

// Target is left out when it is SELF, Comp and CombineOp when they are NONE. The last entry maps
// nested conditions as Cond items, and these go through this same table again, which is how a
// whole tree of conditions is written and read.
template <>
const ClassMap<ParameterCondition>& Map() {
    using C = ParameterCondition;
    static const ClassMap<C> map{
        .attributes = {Attribute<C>(QS("Target"), &C::target, [](const C& o) { return IsSelf(&C::target, o); }),
                       Attribute(QS("Field"), &C::fieldName),
                       Attribute<C>(QS("Comp"), &C::comparison,
                                    [](const C& o) { return o.comparison == EComparison::NONE; }),
                       Attribute<C>(QS("CombineOp"), &C::combinationOperation,
                                    [](const C& o) { return o.combinationOperation == ECombinationOp::NONE; }),
                       Attribute(QS("MapOp"), &C::mapOperation), Attribute(QS("SumOp"), &C::sumOperation),
                       Attribute(QS("MapReference"), &C::mapReference), Attribute(QS("Val"), &C::val)},
        .elements = {
            // The arguments are one list whose items are named after their kind: one entry writes them all in
            // their order, and one entry for each kind reads it.
            {QString(),
             [](const C& condition, EventsXmlWriter& writer) {
                 // A missing list writes nothing. Each argument becomes an element directly inside
                 // the condition, named after its kind, and std::visit hands over the concrete
                 // value so that WriteObject picks the table of that kind.
                 if (condition.arguments)
                     for (const auto& argument : *condition.arguments)
                         std::visit(
                             [&](const auto& value) {
                                 WriteObject(QString::fromLatin1(ArgumentName(argument)), value, writer);
                             },
                             argument);
             },
             nullptr},
            Argument<LiteralVal>(QS("LiteralVal")),
            Argument<FieldVal>(QS("FieldVal")),
            Argument<RandomVal>(QS("RandomVal")),
            Argument<EventVal>(QS("EventVal")),
            Argument<TechVal>(QS("TechVal")),
            {QS("BaseArgument"), [](const C&, EventsXmlWriter&) {},
             [](C&, EventsXmlReader& reader) {
                 // This ends the read with an error. Were the element skipped as unknown, the
                 // condition would load with one argument fewer and only a log line to show for
                 // it.
                 reader.Fail(QS("BaseArgument is abstract: an argument must be one of LiteralVal, FieldVal, "
                                "RandomVal, EventVal or TechVal"));
             }},
            Flat(QS("Cond"), &C::parameterConditions),
        }};
    return map;
}

template <>
const ClassMap<TypeCondition>& Map() {
    static const ClassMap<TypeCondition> map{.elements = {{QS("Type"),
                                                           [](const TypeCondition& condition, EventsXmlWriter& writer) {
                                                               // One Type element for each entry, directly inside
                                                               // the condition and without a wrapper.
                                                               for (const auto type : condition.types)
                                                                   WriteItem(QS("Type"), type, writer);
                                                           },
                                                           [](TypeCondition& condition, EventsXmlReader& reader) {
                                                               // Items go in through Add and not straight into
                                                               // types, so whatever Add enforces also holds for a
                                                               // condition that was read. A nil Type adds nothing.
                                                               if (!reader.SkipIfNil())
                                                                   condition.Add(ReadItem<EDiseaseType>(reader));
                                                           }}}};
    return map;
}

// The tech and event lists each have their own wrapper, with Tech or Event items inside.
// EventsFired and EventsNotFired hold event names and are the lists that eventreferences::Rename
// rewrites, so another list of event names added here needs handling there too.
template <>
const ClassMap<DiseaseCondition>& Map() {
    using C = DiseaseCondition;
    static const ClassMap<C> map{.attributes = {Attribute<C>(QS("RandomChance"), &C::randomChance, NoRandomGate<C>),
                                                Attribute<C>(QS("RandomRoll"), &C::randomRoll, NoRandomGate<C>)},
                                 .elements = {Element(QS("AnyTechResearched"), &C::anyTechResearched, true),
                                              Element(QS("AnyEventFired"), &C::anyEventFired, true),
                                              Conditions(&C::parameterConditions),
                                              Wrapped(QS("TechNotResearched"), QS("Tech"), &C::techNotResearched),
                                              Wrapped(QS("TechResearched"), QS("Tech"), &C::techResearched),
                                              Wrapped(QS("SelectPreemptiveTech"), QS("Tech"), &C::preemptiveTech),
                                              Wrapped(QS("EventsNotFired"), QS("Event"), &C::eventsNotFired),
                                              Wrapped(QS("EventsFired"), QS("Event"), &C::eventsFired)}};
    return map;
}

// Unlike the disease and local conditions, this one has no random gate, so RandomChance on a
// CountryCondition counts as an unknown attribute.
template <>
const ClassMap<CountryCondition>& Map() {
    static const ClassMap<CountryCondition> map{.elements = {Conditions(&CountryCondition::parameterConditions)}};
    return map;
}

template <>
const ClassMap<LocalCondition>& Map() {
    using C = LocalCondition;
    static const ClassMap<C> map{.attributes = {Attribute<C>(QS("RandomChance"), &C::randomChance, NoRandomGate<C>),
                                                Attribute<C>(QS("RandomRoll"), &C::randomRoll, NoRandomGate<C>)},
                                 .elements = {Conditions(&C::parameterConditions)}};
    return map;
}

template <>
const ClassMap<StringParameter>& Map() {
    static const ClassMap<StringParameter> map{.attributes = {Attribute(QS("Field"), &StringParameter::field),
                                                              Attribute(QS("Reference"), &StringParameter::reference)},
                                               .elements = {Element(QS("literal"), &StringParameter::literal)}};
    return map;
}

// The string itself is the element's own text, while its parameters and useLocalisation are child
// elements beside that text.
template <>
const ClassMap<ParameterisedString>& Map() {
    using S = ParameterisedString;
    static const ClassMap<S> map{
        .attributes = {Attribute(QS("OnlyIfNotNoticed"), &S::onlyIfNotNoticed)},
        .text = &S::text,
        .elements = {Flat(QS("Parameter"), &S::parameters), Element(QS("useLocalisation"), &S::useLocalisation)},
        .finish = {Present(&S::parameters)}};
    return map;
}

template <>
const ClassMap<GameEndMessageSettings>& Map() {
    using G = GameEndMessageSettings;
    static const ClassMap<G> map{
        .elements = {Element(QS("Icon"), &G::icon), Element(QS("Title"), &G::title), Element(QS("Text"), &G::text)}};
    return map;
}

// An effect can hold further effects as Effect items, which go through this same table again.
// Random and FieldVal are single children here, whereas inside a FieldVal they are lists.
template <>
const ClassMap<ParameterEffect>& Map() {
    using E = ParameterEffect;
    static const ClassMap<E> map{
        .attributes = {Attribute(QS("MapOp"), &E::mapOperation), Attribute(QS("MapReference"), &E::mapReference),
                       Attribute<E>(QS("Target"), &E::target, [](const E& o) { return IsSelf(&E::target, o); }),
                       Attribute(QS("PopulationFrom"), &E::popFrom), Attribute(QS("PopulationTo"), &E::popTo),
                       Attribute(QS("Field"), &E::fieldName), Attribute(QS("Op"), &E::op),
                       Attribute(QS("Val"), &E::val)},
        .elements = {Element(QS("Random"), &E::random), Element(QS("FieldVal"), &E::field),
                     Flat(QS("Parameter"), &E::parameters), Flat(QS("Effect"), &E::effects)}};
    return map;
}

template <>
const ClassMap<DiseaseEffect>& Map() {
    using E = DiseaseEffect;
    static const ClassMap<E> map{
        .elements = {Effects(&E::parameterEffects), Element(QS("EvolveRandomTech"), &E::evolveRandomTech),
                     Element(QS("DeEvolveRandomTech"), &E::deEvolveRandomTech), Flat(QS("RandomTech"), &E::randomTech),
                     Element(QS("Function"), &E::function)}};
    return map;
}

template <>
const ClassMap<CountryEffect>& Map() {
    using E = CountryEffect;
    static const ClassMap<E> map{
        .elements = {Effects(&E::parameterEffects), Element(QS("ChangeApeLabState"), &E::apeLabStatus)}};
    return map;
}

template <>
const ClassMap<LocalEffect>& Map() {
    static const ClassMap<LocalEffect> map{.elements = {Effects(&LocalEffect::parameterEffects)}};
    return map;
}

template <>
const ClassMap<EventOutcome>& Map() {
    using O = EventOutcome;
    // Chance is left out only when it is 1 and the operation is ALWAYS. A chance of 1 with another
    // operation is written, and so is 0.5 with ALWAYS.
    static const ClassMap<O> map{
        .attributes = {Attribute<O>(QS("Chance"), &O::chance,
                                    [](const O& o) { return o.chance == 1 && o.logicalOp == ELogicalOp::ALWAYS; }),
                       Attribute(QS("LogicalOp"), &O::logicalOp)},
        .elements = {Element(QS("DiseaseEffect"), &O::diseaseEffect), Element(QS("CountryEffect"), &O::countryEffect),
                     Element(QS("LocalEffect"), &O::localEffect), Element(QS("PopupIcon"), &O::popupIcon),
                     Element(QS("PopupTitle"), &O::popupTitle), Element(QS("PopupMessage"), &O::popupMessage),
                     Element(QS("PopupType"), &O::popupType), Element(QS("DebugOut"), &O::debugMessage),
                     Element(QS("Achievement"), &O::achievement), Flat(QS("NewsMessage"), &O::newsMessages),
                     Element(QS("NewsVisibility"), &O::visibility), Element(QS("DynamicNewsItem"), &O::dynamicNewsItem),
                     Flat(QS("NewsPriority"), &O::newsPriorities),
                     Element(QS("DiseaseCondition"), &O::diseaseCondition),
                     Element(QS("CountryCondition"), &O::countryCondition),
                     Element(QS("LocalCondition"), &O::localCondition),
                     Element(QS("GameEndMessage"), &O::gameEndMessage)},
        .finish = {Present(&O::newsMessages), Present(&O::newsPriorities)}};
    return map;
}

template <>
const ClassMap<GameEvent>& Map() {
    using G = GameEvent;
    // The disease, country and local conditions use the same tables as the ones inside an outcome,
    // so a change to one of those tables shows in both places.
    static const ClassMap<G> map{
        .attributes = {Attribute(QS("Tutorial"), &G::tutorial), Attribute(QS("Debug"), &G::debug),
                       Attribute(QS("RecentEventCounter"), &G::recentEventCounter),
                       Attribute(QS("ResetRecentEventCounter"), &G::resetRecentEventCounter),
                       Attribute(QS("Name"), &G::name), Attribute(QS("Editable"), &G::editable),
                       Attribute(QS("Scenarios"), &G::scenarios), Attribute(QS("RequireScenario"), &G::requireScenario),
                       Attribute(QS("TutorialComplete"), &G::tutorialComplete), Attribute(QS("Limit"), &G::limit)},
        .elements = {
            Element(QS("TypeCondition"), &G::typeCondition), Element(QS("DiseaseCondition"), &G::diseaseCondition),
            Element(QS("CountryCondition"), &G::countryCondition), Element(QS("LocalCondition"), &G::localCondition),
            Wrapped(QS("Outcomes"), QS("Outcome"), &G::eventOutcomes)}};
    return map;
}

// Describes only what stands inside the root: a GameEvents element with one GameEvent for each
// event. The root's name and namespace declarations are not in the table; StartRoot writes them.
template <>
const ClassMap<AllEvents>& Map() {
    static const ClassMap<AllEvents> map{
        .elements = {Wrapped(QS("GameEvents"), QS("GameEvent"), &AllEvents::gameEvents)}};
    return map;
}

#undef QS

} // namespace xmlmap

namespace eventsxml {
namespace {
// Reads one object from a document whose root must have exactly the given name and no namespace. A
// read failure throws, so the caller never receives a half-filled object.
template <typename T>
T ReadDocument(const QString& document, QStringView rootName) {
    EventsXmlReader reader(document);
    // The reader keeps a reference to document. StartDocument leaves it on the root's start tag,
    // which is where ReadObject takes over.
    const QString root = reader.StartDocument();
    if (root != rootName || !reader.IsOurs())
        reader.Fail(u"the root element is '" + root + u"', not '" + rootName + u"'");
    T object;
    xmlmap::ReadObject(object, reader);
    // Reads on after the root to the end of the document, so that a malformed tail makes the read
    // fail instead of going unseen. Comments there are passed over and processing instructions
    // reported by Next.
    for (;;) {
        const auto type = reader.Next();
        if (type == QXmlStreamReader::EndDocument)
            return object;
        if (type == QXmlStreamReader::Characters && !reader.Xml().isWhitespace())
            reader.ReportUnknownNode();
    }
}

// Leaves the Data element open: each caller writes the content and then closes it with its own
// EndElement.
void StartRoot(EventsXmlWriter& writer) {
    writer.StartElement(u"Data");
    // The namespace declarations that readers of the format have always seen on the root.
    writer.Attribute(u"xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    writer.Attribute(u"xmlns:xsd", QStringLiteral("http://www.w3.org/2001/XMLSchema"));
}
} // namespace

QByteArray Write(const AllEvents& events) {
    EventsXmlWriter writer;
    StartRoot(writer);
    // The entries are run directly and not through WriteObject, because the root is already open
    // with its namespace declarations. The loop covers elements only, so an attribute added to the
    // AllEvents table would also have to be written here.
    for (const auto& element : xmlmap::Map<AllEvents>().elements)
        element.write(events, writer);
    writer.EndElement();
    return writer.Bytes();
}

// Builds the same nesting that the AllEvents table describes, without first copying the events
// into an AllEvents; a change to that layout has to be made in both places. No pointer may be
// null, as each is dereferenced. An empty list still gives a GameEvents element.
QByteArray Write(const std::vector<const GameEvent*>& events) {
    EventsXmlWriter writer;
    StartRoot(writer);
    writer.StartElement(u"GameEvents");
    for (const GameEvent* event : events)
        xmlmap::WriteObject(u"GameEvent", *event, writer);
    // The first call closes GameEvents, the second Data.
    writer.EndElement();
    writer.EndElement();
    return writer.Bytes();
}

AllEvents Read(const QString& document) {
    return ReadDocument<AllEvents>(document, u"Data");
}

// The event itself is the root, with no Data element and no call to StartRoot. ReadEvent expects
// this form.
QByteArray WriteEvent(const GameEvent& event) {
    EventsXmlWriter writer;
    xmlmap::WriteObject(u"GameEvent", event, writer);
    return writer.Bytes();
}

// A whole events file fails here, since its root is Data.
GameEvent ReadEvent(const QString& document) {
    return ReadDocument<GameEvent>(document, u"GameEvent");
}

QString WriteCondition(const ParameterCondition& condition) {
    EventsXmlWriter writer;
    xmlmap::WriteObject(u"ParameterCondition", condition, writer);
    return writer.Document();
}
} // namespace eventsxml

// Copies by writing the event as XML and reading it back, so the copy holds only what the tables
// cover: a new member needs a table entry, or it has its default value in the copy. The call costs
// a full write and parse, and it can throw EventsXmlError, for example when conditions are nested
// beyond the reader's depth limit.
GameEvent GameEvent::Clone() const {
    return eventsxml::ReadEvent(QString::fromUtf8(eventsxml::WriteEvent(*this)));
}

QString ParameterCondition::ToXMLString() const {
    return eventsxml::WriteCondition(*this);
}
