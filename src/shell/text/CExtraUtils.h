#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

/// The line splitter that every lab reader uses, and a few small text functions.
class CExtraUtils {
public:
    CExtraUtils() = delete;

    /// Walks the lines of a text one at a time. A line ends at CR LF, LF CR, CR or LF; empty lines are lines, and a
    /// last piece without a break counts only when it is not empty. Nothing is trimmed.
    class LineReader {
    public:
        explicit LineReader(QStringView text) : text(text) {}
        bool Next(QStringView& line);

    private:
        QStringView text;
        qsizetype position = 0;
    };

    static QStringList GetLines(QStringView text);
    /// Removes CR, LF and the Unicode line and paragraph separators.
    static QString RemoveLineEndings(const QString& text);
    static QString ToUppercaseFirst(const QString& text);
    /// Blanks become underscores, as in the tags built from language names.
    static QString ToUnderscores(const QString& text);
};
