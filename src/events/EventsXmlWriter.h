#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

/// Writes XML in the layout of the events file: no declaration, two blanks an indent level, "\n" between lines and
/// none at the end, and no indentation from where an element's text starts up to that element's end tag.
class EventsXmlWriter {
public:
    void StartElement(QStringView name);
    void Attribute(QStringView name, const QString& value);
    void Text(const QString& text);
    void EndElement();
    /// The line that a left-out element still takes, holding only its indentation.
    void EmptyLine();
    QByteArray Bytes() const { return out.toUtf8(); }
    const QString& Document() const { return out; }

    // Characters that XML cannot carry at all (most control characters, lone surrogates, U+FFFE and U+FFFF) are
    // left out; line breaks become "\n" in text and character references in attributes.
    static QString EscapeText(const QString& text);
    static QString EscapeAttribute(const QString& value);

private:
    struct Open {
        QString name;
        bool hasChildElement = false;
    };
    void CloseStartTag();
    void Indent();
    bool InText() const { return textDepth >= 0; }

    QString out;
    std::vector<Open> open;
    bool startTagOpen = false;
    /// The nesting depth of the element whose text started, or -1.
    int textDepth = -1;
};
