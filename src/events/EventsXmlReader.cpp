/*
 * Wraps a QXmlStreamReader and works out where each token starts in the source, so that errors and
 * reports can name a line and position. Next is the one place that advances the parser; the other
 * reading methods go through it, which keeps the nesting depth and the token offsets right.
 * Failures throw EventsXmlError, while unknown elements, attributes and nodes are logged and
 * reading goes on. The document is held by reference and must outlive the reader.
 */
#include "events/EventsXmlReader.h"

#include "platform/Log.h"

#include <algorithm>

EventsXmlReader::EventsXmlReader(const QString& document) : source(document), xml(document) {
    // Holds the offset of each line's first character in rising order: ab, a line break and cd
    // give 0 and 3. LineAndPosition needs that order for its binary search, and the leading 0 so
    // that every offset falls on some line.
    lineStarts.push_back(0);
    for (qsizetype i = 0; i < document.size(); ++i)
        if (document[i] == u'\n')
            lineStarts.push_back(i + 1);
}

// Both results count from 1. With line starts 0 and 3, offset 4 lies past both, so the line is 2
// and the position is 4 - 3 + 1 = 2.
std::pair<qsizetype, qsizetype> EventsXmlReader::LineAndPosition(qsizetype offset) const {
    const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin();
    return {line, offset - lineStarts[std::size_t(line - 1)] + 1};
}

std::pair<qsizetype, qsizetype> EventsXmlReader::NodePosition() const {
    // A tag is said to be where its name is, one past its "<".
    qsizetype at = tokenStart;
    if (at < source.size() && source[at] == u'<' && (xml.isStartElement() || xml.isEndElement()))
        ++at;
    return LineAndPosition(at);
}

QString EventsXmlReader::Where() const {
    const auto [line, position] = NodePosition();
    return QStringLiteral("line %1, position %2").arg(line).arg(position);
}

void EventsXmlReader::Fail(const QString& message) const {
    throw EventsXmlError(Where() + u": " + message);
}

void EventsXmlReader::Check() const {
    if (xml.hasError()) {
        // The parser's own position is used because tokenStart still belongs to the token before
        // the failure.
        const auto [line, position] = std::pair{xml.lineNumber(), xml.columnNumber()};
        throw EventsXmlError(QStringLiteral("line %1, position %2: %3").arg(line).arg(position).arg(xml.errorString()));
    }
}

QXmlStreamReader::TokenType EventsXmlReader::Next() {
    for (;;) {
        const auto type = xml.readNext();
        Check();
        qsizetype end = xml.characterOffset();
        // The reader reports text as ending past the "<" that ended it.
        if (type == QXmlStreamReader::Characters && !xml.isCDATA() && end > 0 && end <= source.size() &&
            source[end - 1] == u'<')
            --end;
        // Tokens follow one another without gaps, so a token starts where the last one ended. For
        // an element a holding x, eight characters in all, the start tag ends at 3, the text runs
        // from 3 to 4, and the end tag is found by its "<" at 4.
        tokenStart = previousEnd;
        if (type == QXmlStreamReader::StartElement || type == QXmlStreamReader::EndElement) {
            // No "<" can stand inside a tag, so the last one before the tag's end is where it starts.
            const qsizetype lt = source.lastIndexOf(u'<', std::max<qsizetype>(end - 1, 0));
            if (lt >= 0)
                tokenStart = lt;
        }
        previousEnd = end;
        switch (type) {
        case QXmlStreamReader::StartElement:
            // The root is level 1, so 200 levels pass and the 201st throws.
            if (++depth > MAX_DEPTH)
                Fail(QStringLiteral("elements are nested more than %1 deep").arg(MAX_DEPTH));
            return type;
        case QXmlStreamReader::EndElement:
            --depth;
            return type;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EndDocument:
            return type;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::StartDocument:
            // previousEnd has already moved past the comment, so the token after it still gets the
            // right start.
            continue;
        case QXmlStreamReader::DTD:
            // Entity declarations could make a small file expand without bound.
            Fail(QStringLiteral("a document type declaration is not allowed"));
        default:
            ReportUnknownNode();
            continue;
        }
    }
}

QString EventsXmlReader::StartDocument() {
    for (;;) {
        const auto type = Next();
        // The qualified name keeps any prefix, so a prefixed root does not compare equal to the
        // plain name.
        if (type == QXmlStreamReader::StartElement)
            return xml.qualifiedName().toString();
        if (type == QXmlStreamReader::EndDocument)
            Fail(QStringLiteral("the document has no root element"));
        if (type == QXmlStreamReader::Characters && !xml.isWhitespace())
            ReportUnknownNode();
    }
}

QString EventsXmlReader::ReadText() {
    QString text;
    for (;;) {
        switch (Next()) {
        case QXmlStreamReader::Characters:
            // Text can come in pieces, split by comments, CDATA sections or skipped elements. The
            // pieces are joined: ab, a comment and cd give abcd.
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            // Consumes the child's end tag too, so the next end tag seen here is the current
            // element's own.
            SkipUnknownElement();
            break;
        case QXmlStreamReader::EndElement:
            return text;
        default:
            Fail(QStringLiteral("the document ends inside an element"));
        }
    }
}

// Compares the namespace and not the prefix, and ignores the value: a nil attribute set to false
// still counts as a nil mark.
bool EventsXmlReader::IsNilMark(const QXmlStreamAttribute& attribute) {
    return attribute.namespaceUri() == u"http://www.w3.org/2001/XMLSchema-instance" && attribute.name() == u"nil";
}

// Must be called on a start tag. When it gives false nothing has been consumed and the caller can
// read the element; when it gives true the reader stands on the end tag.
bool EventsXmlReader::SkipIfNil() {
    const auto attributes = xml.attributes();
    const bool nil = std::any_of(attributes.begin(), attributes.end(), [](const QXmlStreamAttribute& attribute) {
        const auto value = attribute.value().trimmed();
        return IsNilMark(attribute) && (value == u"true" || value == u"1");
    });
    if (!nil)
        return false;
    SkipToEndTag();
    return true;
}

void EventsXmlReader::SkipToEndTag() {
    // Level 1 is the element whose start tag was already read. A child raises it to 2 and the
    // child's end lowers it again, so the loop stops on the matching end tag.
    for (int level = 1; level > 0;) {
        const auto type = Next();
        if (type == QXmlStreamReader::StartElement)
            ++level;
        else if (type == QXmlStreamReader::EndElement)
            --level;
        else if (type == QXmlStreamReader::EndDocument)
            Fail(QStringLiteral("the document ends inside an element"));
    }
}

void EventsXmlReader::SkipUnknownElement() {
    // Name and position are taken first, because skipping moves the parser on to the end tag.
    const QString name = xml.qualifiedName().toString();
    const auto [line, position] = NodePosition();
    const qsizetype contentStart = xml.characterOffset();
    SkipToEndTag();
    // An element written as a single empty tag ends without the offset moving, so it has no
    // content. Otherwise tokenStart is now the start of the end tag, which is where the content
    // stops.
    const qsizetype contentEnd = xml.characterOffset() == contentStart ? contentStart : tokenStart;
    const QString inner = source.mid(contentStart, std::max<qsizetype>(contentEnd - contentStart, 0));
    qCCritical(logEvents).noquote() << u"Unknown Element: \t'" + name + u"' (contains: '" + inner +
                                           u"')\t LineNumber: " + QString::number(line) + u"\t LinePosition: " +
                                           QString::number(position);
}

qsizetype EventsXmlReader::AttributeOffset(const QString& name) const {
    // The attribute's name inside the current start tag; the tag's own start when it cannot be found.
    const qsizetype tagEnd = xml.characterOffset();
    // A hit counts only with white space before it and an equals sign after it, so a search for Op
    // passes over the end of MapOp.
    for (qsizetype from = tokenStart; (from = source.indexOf(name, from)) >= 0 && from < tagEnd; from += name.size()) {
        qsizetype eq = from + name.size();
        while (eq < tagEnd && source[eq].isSpace())
            ++eq;
        if (from > 0 && source[from - 1].isSpace() && eq < tagEnd && source[eq] == u'=')
            return from;
    }
    return tokenStart;
}

// Call it while the parser is still on the start tag, since the search for the attribute is
// bounded by that tag's offsets.
void EventsXmlReader::FailAttribute(const QString& name, const QString& message) const {
    const auto [line, position] = LineAndPosition(AttributeOffset(name));
    throw EventsXmlError(QStringLiteral("line %1, position %2: ").arg(line).arg(position) + message);
}

void EventsXmlReader::ReportUnknownAttribute(const QXmlStreamAttribute& attribute) {
    const QString name = attribute.qualifiedName().toString();
    const auto [line, position] = LineAndPosition(AttributeOffset(name));
    qCCritical(logEvents).noquote() << u"Unknown Attribute: \t'" + name + u"' (value: '" + attribute.value() +
                                           u"')\t LineNumber: " + QString::number(line) + u"\t LinePosition: " +
                                           QString::number(position);
}

void EventsXmlReader::ReportUnknownNode() {
    QString name;
    QString local;
    switch (xml.tokenType()) {
    case QXmlStreamReader::Characters:
        name = xml.isCDATA() ? QStringLiteral("#cdata-section") : QStringLiteral("#text");
        break;
    case QXmlStreamReader::ProcessingInstruction:
        name = local = xml.processingInstructionTarget().toString();
        break;
    case QXmlStreamReader::EntityReference:
        name = local = xml.name().toString();
        break;
    default:
        name = xml.tokenString();
        break;
    }
    // A processing instruction keeps its content in its data, not in text().
    const QString text = xml.tokenType() == QXmlStreamReader::ProcessingInstruction
                             ? xml.processingInstructionData().toString()
                             : xml.text().toString();
    const auto [line, position] = LineAndPosition(tokenStart);
    qCCritical(logEvents).noquote() << u"Unknown Node: \t'" + name + u"' (local: '" + local + u"')\tNamespace: " +
                                           xml.namespaceUri() + u"\tText: " + text + u"\t LineNumber: " +
                                           QString::number(line) + u"\t LinePosition: " + QString::number(position);
}
