// The language file format of CLocalisationManager: its reader, its writer and their escaping.
#include "shell/text/CLocalisationManager.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "shell/text/CUtils.h"

#include <QDateTime>

namespace {
// Walks the text once, one character at a time, with a few flags as its state: Read hands the
// characters within quotes to Inside and the rest, comments included, to Outside. For a line
// `"tag" = "text";` Outside sees the opening quotes and Inside the closing ones, where the first
// string becomes lastTag and the second is stored under it. A malformed line only logs a warning,
// and reading goes on.
class Reader {
public:
    Reader(const QString& source, QStringView text) : source(source), text(text) {}

    LanguagePairs Read() {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!inString || inComment)
                Outside(text[i], i);
            else
                Inside(text[i], i);
        }
        // Tags and texts keep their escaped quotes up to here, so warnings show them escaped too.
        return CLocalisationManager::DesanitisePairs(pairs);
    }

private:
    void Outside(QChar c, qsizetype i) {
        if (c == u'\r' || c == u'\n') {
            ++line; // so a CR LF pair counts as two lines, as warnings have always numbered them
            // A quote within a comment sets inString as well, so it must be cleared here or the
            // next line would be read as a string. tagOpen is left alone, which lets the next line
            // notice a tag that got no text.
            inComment = inString = lineWarned = false;
            lineStart = true;
        } else if (c == u' ' || c == u';' || c == u'=') {
        } else if (c == u'#') {
            // Setting lineWarned as well mutes warnings about the characters of the comment.
            inComment = lineWarned = true;
        } else if (c == u'"') {
            inString = true;
            if (lineStart) {
                // A line `"a"` followed by a line `"b" = "x";` warns about 'a' here, under the
                // number of the second line.
                if (tagOpen && !lineWarned) {
                    Warn(u"incomplete tag: '" + lastTag + u"'");
                    lineWarned = true;
                }
                lineStart = false;
                tagOpen = true;
            } else {
                if (!lineWarned && !tagOpen) {
                    Warn(u"quote outside tag - '" + lastTag + u"' : '" + lastText + u"'");
                    lineWarned = true;
                }
                tagOpen = false;
            }
            stringStart = i + 1;
        } else if (!lineWarned) {
            Warn(QStringLiteral("non-whitespace/newlines outside of tag"));
            lineWarned = true;
        }
    }

    void Inside(QChar c, qsizetype i) {
        // The character after a backslash is passed over unseen, so the quote in `a\"b` does not
        // end the string.
        if (escapePending) {
            escapePending = false;
            return;
        }
        if (c == u'\\') {
            escapePending = true;
            return;
        }
        if (c != u'"')
            return;
        inString = false;
        const QString content = text.mid(stringStart, i - stringStart).toString();
        // tagOpen stays set after the tag, which tells the next quote on the line that it opens
        // the text.
        if (tagOpen) {
            lastTag = content;
            return;
        }
        // An empty text stores nothing, so its tag stays absent from the result.
        if (!content.isEmpty()) {
            while (lastTag.endsWith(u' '))
                lastTag.chop(1);
            QString value = content;
            value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            // Tags are stored in lower case and the first text wins: after `"Ok " = "Yes";` a
            // later `"OK" = "No";` is ignored.
            if (pairs.Insert(lastTag.toLower(), value))
                lastText = value;
        }
        tagOpen = false;
    }

    void Warn(const QString& what) {
        qCWarning(logText).noquote() << source + u" Line: " + numbers::FormatInt(line) + u" - " + what;
    }

    // Both the source name and the text are borrowed, so they must outlive the reader.
    const QString& source;
    QStringView text;
    LanguagePairs pairs;
    long long line = 1;
    bool inString = false, inComment = false, escapePending = false, lineStart = true, tagOpen = false,
         lineWarned = false;
    qsizetype stringStart = 0;
    QString lastTag, lastText;
};

// A backslash that ends a text or stands before a quote would escape the closing quote, or the backslash that
// escapes a quote, and so break the pair and the next. A blank after it keeps the pair whole.
QString GuardBackslashes(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        // `C:\` gets a blank at its end, and a backslash before a quote gets one between the two.
        // The blank is still there when the file is read back.
        if (text[i] == u'\\' && (i + 1 == text.size() || text[i + 1] == u'"'))
            result.append(u' ');
    }
    return result;
}

void AppendPairLines(QString& out, const LanguagePairs& pairs) {
    LanguagePairs guarded;
    // Guarding has to come before SanitisePairs: afterwards `a"b` is already `a\"b`, and a blank
    // put in there would let the quote end the string.
    for (const auto& [tag, value] : pairs)
        guarded.Set(tag, GuardBackslashes(value));
    bool first = true;
    for (const auto& [tag, value] : CLocalisationManager::SanitisePairs(guarded)) {
        // Breaks go between the lines only, so the last pair is left without one.
        if (!first)
            out += u"\r\n";
        first = false;
        out += u'"' + tag + u"\" = \"" + value + u"\";";
    }
}
} // namespace

LanguagePairs CLocalisationManager::LanguageDataToPairs(const QString& source, QStringView text) {
    return Reader(source, text).Read();
}

std::optional<QString> CLocalisationManager::LanguagePairsToData(const QString& language, const LanguagePairs* data,
                                                                 const LanguagePairs* newData) {
    // Only two null pointers give nothing; empty sets still give the header lines.
    if (!data && !newData)
        return std::nullopt;
    QString out = u"# " + language + u" Exported: " + CUtils::FormatDate(QDateTime::currentDateTime()) + u"\r\n";
    for (int n = 1; n <= 4; ++n) {
        QString instruction = GetTextFromLanguage(language, u"UI_Edit_Instructions_Export_" + numbers::FormatInt(n));
        // A raw line break would end the comment and leave the rest of the instruction to be read
        // as data.
        if (instruction.contains(u'\n'))
            instruction = CUtils::SanitiseString(instruction);
        out += u"# " + instruction + u"\r\n";
    }
    out += u"\r\n";
    if (data && !data->IsEmpty())
        AppendPairLines(out, *data);
    if (newData && !newData->IsEmpty()) {
        // The first break ends the last line of pairs, and the `#` makes the reader skip the
        // heading.
        out += u"\r\n\r\n## NEW STRINGS ADDED ##\r\n\r\n";
        AppendPairLines(out, *newData);
    }
    return out;
}

LanguagePairs CLocalisationManager::SanitisePairs(const LanguagePairs& pairs) {
    LanguagePairs result;
    // Tags that become equal once escaped collapse into one pair, with the place of the first and
    // the text of the last.
    for (const auto& [tag, value] : pairs)
        result.Set(CUtils::SanitiseString(tag), CUtils::SanitiseString(value));
    return result;
}

LanguagePairs CLocalisationManager::DesanitisePairs(const LanguagePairs& pairs) {
    LanguagePairs result;
    for (const auto& [tag, value] : pairs)
        result.Set(CUtils::DesanitiseString(tag), CUtils::DesanitiseString(value));
    return result;
}
