#pragma once
#include "events/EventsXmlReader.h"
#include "events/EventsXmlWriter.h"
#include "model/vocabulary/Enumerations.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

/// The description of how a record class maps onto XML, one entry a member, from which both the reader and the
/// writer work. Each mapped class has one, made by Map<T>(); entries are written in the order they are listed.
namespace xmlmap {

template <typename T>
struct ClassMap {
    struct Attribute {
        QString name;
        /// The value to write, or nothing to leave the attribute out.
        std::function<std::optional<QString>(const T&)> write;
        std::function<void(T&, const QString&, EventsXmlReader&)> read;
    };
    struct Element {
        /// Empty for an entry that only writes.
        QString name;
        std::function<void(const T&, EventsXmlWriter&)> write;
        /// Reads the element the reader stands on, through its end tag.
        std::function<void(T&, EventsXmlReader&)> read;
    };
    std::vector<Attribute> attributes{};
    /// The element's own text, written before its child elements.
    std::optional<QString> T::*text = nullptr;
    std::vector<Element> elements{};
    /// Runs after an element has been read: lists that are always present once their owner was read.
    std::vector<std::function<void(T&)>> finish{};
};

template <typename T>
const ClassMap<T>& Map();

template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <typename V>
constexpr bool IsScalar = std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> || std::is_same_v<V, float> ||
                          std::is_enum_v<V> || std::is_same_v<V, QString>;

QString Format(bool value);
QString Format(std::int32_t value);
/// The shortest text that reads back to the same float.
QString Format(float value);
inline QString Format(const QString& value) {
    return value;
}
template <typename E>
requires std::is_enum_v<E> QString Format(E value) {
    return enums::Text(value);
}

bool Parse(const QString& text, bool& value);
bool Parse(const QString& text, std::int32_t& value);
bool Parse(const QString& text, float& value);
inline bool Parse(const QString& text, QString& value) {
    value = text;
    return true;
}
template <typename E>
requires std::is_enum_v<E>
bool Parse(const QString& text, E& value) {
    const auto parsed = enums::Parse<E>(QStringView(text).trimmed());
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

template <typename V>
V ParseAttribute(const QString& text, const QString& name, EventsXmlReader& reader) {
    V value{};
    if (!Parse(text, value))
        reader.FailAttribute(name, u"'" + text + u"' is not a valid value of " + name);
    return value;
}

template <typename T>
void WriteObject(QStringView name, const T& object, EventsXmlWriter& writer);
template <typename T>
void ReadObject(T& object, EventsXmlReader& reader);

/// One item of a list: a record, or a scalar as the element's text.
template <typename V>
void WriteItem(QStringView name, const V& value, EventsXmlWriter& writer) {
    if constexpr (IsScalar<V>) {
        writer.StartElement(name);
        const QString text = Format(value);
        if (!text.isEmpty())
            writer.Text(text);
        writer.EndElement();
    } else {
        WriteObject(name, value, writer);
    }
}

template <typename V>
V ReadItem(EventsXmlReader& reader) {
    if constexpr (IsScalar<V>) {
        const QString name = reader.Name().toString();
        const QString where = reader.Where();
        for (const auto& attribute : reader.Xml().attributes())
            if (!EventsXmlReader::IsNilMark(attribute))
                reader.ReportUnknownAttribute(attribute);
        const QString text = reader.ReadText();
        V value{};
        if (!Parse(text, value))
            throw EventsXmlError(where + u": '" + text + u"' is not a valid value of " + name);
        return value;
    } else {
        V value{};
        ReadObject(value, reader);
        return value;
    }
}

/// An attribute for a value member, always written, or for an optional one, written when present. `omit` leaves
/// out a value that a reader gets back from the constructor anyway.
template <typename T, typename M>
typename ClassMap<T>::Attribute Attribute(QString name, M T::*member, std::function<bool(const T&)> omit = nullptr) {
    return {name,
            [member, omit](const T& object) -> std::optional<QString> {
                if (omit && omit(object))
                    return std::nullopt;
                if constexpr (IsOptional<M>::value) {
                    if (!(object.*member))
                        return std::nullopt;
                    return Format(*(object.*member));
                } else {
                    return Format(object.*member);
                }
            },
            [member, name](T& object, const QString& text, EventsXmlReader& reader) {
                if constexpr (IsOptional<M>::value)
                    object.*member = ParseAttribute<typename M::value_type>(text, name, reader);
                else
                    object.*member = ParseAttribute<M>(text, name, reader);
            }};
}

/// A child element for a record member or a scalar one (as the element's text), written when present. For a
/// flag, `blankWhenFalse` leaves out the element when false but keeps the line it would have taken.
template <typename T, typename M>
typename ClassMap<T>::Element Element(QString name, M T::*member, bool blankWhenFalse = false) {
    return {name,
            [member, name, blankWhenFalse](const T& object, EventsXmlWriter& writer) {
                if constexpr (IsOptional<M>::value) {
                    if (object.*member)
                        WriteItem(name, *(object.*member), writer);
                } else if constexpr (std::is_same_v<M, bool>) {
                    if (blankWhenFalse && !(object.*member))
                        writer.EmptyLine();
                    else
                        WriteItem(name, object.*member, writer);
                } else {
                    WriteItem(name, object.*member, writer);
                }
            },
            [member](T& object, EventsXmlReader& reader) {
                if (reader.SkipIfNil()) {
                    if constexpr (IsOptional<M>::value)
                        (object.*member).reset();
                    return;
                }
                if constexpr (IsOptional<M>::value)
                    object.*member = ReadItem<typename M::value_type>(reader);
                else
                    object.*member = ReadItem<M>(reader);
            }};
}

/// A list inside a wrapper element; absent without the wrapper, empty with an empty one.
template <typename T, typename V>
typename ClassMap<T>::Element Wrapped(QString name, QString item, std::optional<std::vector<V>> T::*member) {
    return {name,
            [member, name, item](const T& object, EventsXmlWriter& writer) {
                if (!(object.*member))
                    return;
                writer.StartElement(name);
                for (const auto& value : *(object.*member))
                    WriteItem(item, value, writer);
                writer.EndElement();
            },
            [member, item](T& object, EventsXmlReader& reader) {
                if (reader.SkipIfNil()) {
                    (object.*member).reset();
                    return;
                }
                auto& list = (object.*member).emplace();
                for (const auto& attribute : reader.Xml().attributes())
                    if (!EventsXmlReader::IsNilMark(attribute))
                        reader.ReportUnknownAttribute(attribute);
                for (;;) {
                    const auto type = reader.Next();
                    if (type == QXmlStreamReader::EndElement)
                        return;
                    if (type == QXmlStreamReader::StartElement) {
                        if (reader.IsOurs() && reader.Name() == item) {
                            if (!reader.SkipIfNil())
                                list.push_back(ReadItem<V>(reader));
                        } else
                            reader.SkipUnknownElement();
                    } else if (type == QXmlStreamReader::Characters) {
                        if (!reader.Xml().isWhitespace())
                            reader.ReportUnknownNode();
                    } else {
                        reader.Fail(QStringLiteral("the document ends inside an element"));
                    }
                }
            }};
}

/// A list whose items stand directly in the owner, one element each. Absent while the file has no items, unless
/// the owner's map makes it present with Present().
template <typename T, typename V>
typename ClassMap<T>::Element Flat(QString item, std::optional<std::vector<V>> T::*member) {
    return {item,
            [member, item](const T& object, EventsXmlWriter& writer) {
                if (object.*member)
                    for (const auto& value : *(object.*member))
                        WriteItem(item, value, writer);
            },
            [member](T& object, EventsXmlReader& reader) {
                if (reader.SkipIfNil())
                    return;
                auto& list = object.*member;
                if (!list)
                    list.emplace();
                list->push_back(ReadItem<V>(reader));
            }};
}

template <typename T, typename V>
std::function<void(T&)> Present(std::optional<std::vector<V>> T::*member) {
    return [member](T& object) {
        if (!(object.*member))
            (object.*member).emplace();
    };
}

template <typename T>
void WriteObject(QStringView name, const T& object, EventsXmlWriter& writer) {
    const ClassMap<T>& map = Map<T>();
    writer.StartElement(name);
    for (const auto& attribute : map.attributes)
        if (const auto value = attribute.write(object))
            writer.Attribute(attribute.name, *value);
    if (map.text && object.*map.text)
        writer.Text(*(object.*map.text));
    for (const auto& element : map.elements)
        element.write(object, writer);
    writer.EndElement();
}

template <typename T>
void ReadObject(T& object, EventsXmlReader& reader) {
    const ClassMap<T>& map = Map<T>();
    for (const auto& attribute : reader.Xml().attributes()) {
        const auto known = std::find_if(map.attributes.begin(), map.attributes.end(), [&](const auto& entry) {
            return attribute.namespaceUri().isEmpty() && attribute.name() == entry.name;
        });
        if (known != map.attributes.end())
            known->read(object, attribute.value().toString(), reader);
        else if (!EventsXmlReader::IsNilMark(attribute))
            reader.ReportUnknownAttribute(attribute);
    }
    QString text;
    bool first = true;
    bool indented = false;
    bool blank = true;
    for (;;) {
        const auto type = reader.Next();
        if (type == QXmlStreamReader::EndElement)
            break;
        if (type == QXmlStreamReader::StartElement) {
            const auto known = std::find_if(map.elements.begin(), map.elements.end(), [&](const auto& entry) {
                return entry.read && reader.IsOurs() && reader.Name() == entry.name;
            });
            if (known != map.elements.end())
                known->read(object, reader);
            else
                reader.SkipUnknownElement();
        } else if (type == QXmlStreamReader::Characters) {
            const bool whitespace = reader.Xml().isWhitespace();
            if (map.text) {
                if (first && whitespace && reader.Xml().text().contains(u'\n'))
                    indented = true;
                blank = blank && whitespace;
                text += reader.Xml().text();
            } else if (!whitespace) {
                reader.ReportUnknownNode();
            }
        } else {
            reader.Fail(QStringLiteral("the document ends inside an element"));
        }
        first = false;
    }
    // Text starts right after the start tag; a line break there is the layout's, before the first child element.
    if (map.text && !(blank && (indented || first)))
        object.*map.text = text;
    for (const auto& step : map.finish)
        step(object);
}

} // namespace xmlmap
