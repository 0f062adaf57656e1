/*
 * Builds an XML document piece by piece in one growing string. A start tag stays unfinished after
 * StartElement so that attributes can still be appended; the next child, text or empty line closes
 * it, and EndElement turns a still unfinished one into a self-closing tag. The stack of open
 * elements gives the indentation, and the recorded text depth switches indentation off inside
 * text. Attribute therefore belongs directly after StartElement, and EndElement and EmptyLine need
 * an open element.
 */
#include "events/EventsXmlWriter.h"

namespace {
// Appends `text` to `out` without the characters XML forbids, escaping through `escape`, which returns false for
// characters that it leaves to be copied as they are.
template <typename Escape>
void Append(QString& out, const QString& text, Escape escape) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            // A valid pair is copied whole without asking `escape`; a high surrogate with no
            // partner falls through to the `continue` and is dropped.
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            }
            continue;
        }
        if (c.isLowSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            continue;
        // `escape` gets the index by reference, so it can consume more than one character, as
        // EscapeText does for CR LF.
        if (!escape(out, text, i))
            out += c;
    }
}

// Escapes the three characters that are markup wherever they stand; false for any other.
bool EscapeMarkup(QString& out, QChar c) {
    switch (c.unicode()) {
    case '&':
        out += u"&amp;";
        return true;
    case '<':
        out += u"&lt;";
        return true;
    case '>':
        out += u"&gt;";
        return true;
    default:
        return false;
    }
}
} // namespace

QString EventsXmlWriter::EscapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    Append(out, text, [](QString& out, const QString& text, qsizetype& i) {
        if (EscapeMarkup(out, text[i]))
            return true;
        switch (text[i].unicode()) {
        case '\r':
            // A reader turns a bare or paired CR into a line feed anyway; write what it will read.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u'\n';
            return true;
        default:
            return false;
        }
    });
    return out;
}

QString EventsXmlWriter::EscapeAttribute(const QString& value) {
    QString out;
    out.reserve(value.size());
    Append(out, value, [](QString& out, const QString& text, qsizetype& i) {
        if (EscapeMarkup(out, text[i]))
            return true;
        switch (text[i].unicode()) {
        case '"':
            out += u"&quot;";
            return true;
        // A parser turns a literal line break or tab in an attribute value into a blank; only a
        // character reference survives reading.
        case '\n':
            out += u"&#xA;";
            return true;
        case '\r':
            out += u"&#xD;";
            return true;
        case '\t':
            out += u"&#x9;";
            return true;
        default:
            return false;
        }
    });
    return out;
}

void EventsXmlWriter::CloseStartTag() {
    if (startTagOpen) {
        out += u'>';
        startTagOpen = false;
    }
}

// Callers run this before pushing or after popping the element, so both its tags line up: with two
// elements still open, four blanks.
void EventsXmlWriter::Indent() {
    out += u'\n';
    out += QString(qsizetype(open.size()) * 2, u' ');
}

void EventsXmlWriter::StartElement(QStringView name) {
    CloseStartTag();
    if (!open.empty()) {
        open.back().hasChildElement = true;
        if (!InText())
            Indent();
    }
    out += u'<';
    out += name;
    open.push_back({name.toString()});
    startTagOpen = true;
}

void EventsXmlWriter::Attribute(QStringView name, const QString& value) {
    out += u' ';
    out += name;
    out += u"=\"";
    out += EscapeAttribute(value);
    out += u'"';
}

void EventsXmlWriter::Text(const QString& text) {
    CloseStartTag();
    // Only the outermost text sets the depth; text in a nested element must not replace it, or
    // indentation would resume too early.
    if (!InText())
        textDepth = int(open.size());
    out += EscapeText(text);
}

void EventsXmlWriter::EmptyLine() {
    CloseStartTag();
    open.back().hasChildElement = true;
    if (!InText())
        Indent();
}

void EventsXmlWriter::EndElement() {
    const Open element = std::move(open.back());
    open.pop_back();
    if (startTagOpen) {
        out += u" />";
        startTagOpen = false;
    } else {
        // Tested before the depth is reset below, so the end tag of the element that holds the
        // text stays on the text's line.
        if (element.hasChildElement && !InText())
            Indent();
        out += u"</";
        out += element.name;
        out += u'>';
    }
    // With text begun at depth 2, closing a child leaves 2 open and the mode stays; closing the
    // element itself leaves 1 and ends it.
    if (int(open.size()) < textDepth)
        textDepth = -1;
}
