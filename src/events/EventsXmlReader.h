#pragma once
#include <QString>
#include <QXmlStreamReader>

#include <stdexcept>
#include <vector>

/// Why a document could not be read, with the line and position it was found at.
class EventsXmlError : public std::runtime_error {
public:
    explicit EventsXmlError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

/// Steps through a document for the events mapping: counts the nesting, knows where each node starts, and reports
/// what the mapping does not know, naming it, its content, its line and its position.
class EventsXmlReader {
public:
    /// Deeper documents fail: no file of ours comes near it, and each level costs the reader stack.
    static constexpr int MAX_DEPTH = 200;

    explicit EventsXmlReader(const QString& document);

    /// The next token that matters inside an element: a start or end tag or text. Comments are passed over and
    /// anything else is reported; a malformed document, a DTD or too deep a nesting throws.
    QXmlStreamReader::TokenType Next();
    /// Moves to the root element and returns its name.
    QString StartDocument();

    QXmlStreamReader& Xml() { return xml; }
    QStringView Name() const { return xml.name(); }
    bool IsOurs() const { return xml.namespaceUri().isEmpty(); }

    /// The text of the current element, which must hold no elements (they are reported and skipped); ends on its
    /// end tag.
    QString ReadText();
    /// Skips the current element, through its end tag, when it is marked xsi:nil="true": an item or member that
    /// reads as nothing.
    bool SkipIfNil();
    static bool IsNilMark(const QXmlStreamAttribute& attribute);
    /// Reports the current element as unknown and skips it, ending on its end tag.
    void SkipUnknownElement();
    void ReportUnknownAttribute(const QXmlStreamAttribute& attribute);
    void ReportUnknownNode();

    /// Throws a read failure that names where the current node starts.
    [[noreturn]] void Fail(const QString& message) const;
    /// Throws a read failure that names where an attribute of the current start tag is.
    [[noreturn]] void FailAttribute(const QString& name, const QString& message) const;
    /// "line L, position P" of where the current node starts.
    QString Where() const;

private:
    /// Reads on from a start tag through its end tag.
    void SkipToEndTag();
    std::pair<qsizetype, qsizetype> LineAndPosition(qsizetype offset) const;
    std::pair<qsizetype, qsizetype> NodePosition() const;
    qsizetype AttributeOffset(const QString& name) const;
    void Check() const;

    const QString& source;
    QXmlStreamReader xml;
    std::vector<qsizetype> lineStarts;
    int depth = 0;
    /// Where the current token starts in the source, and where the one before it ended.
    qsizetype tokenStart = 0;
    qsizetype previousEnd = 0;
};
