#include "platform/ui/AutoTranslateLabel.h"

#include "platform/ui/Controls.h"

#include <QTextLayout>

AutoTranslateLabel::AutoTranslateLabel(QQuickItem* parent) : QQuickItem(parent) {
    languageChanged = ui::LabelTexts::changed.Add([this] { AutoTranslate(); });
}

void AutoTranslateLabel::SetTag(const QString& value) {
    if (tag == value)
        return;
    tag = value;
    AutoTranslate();
}

void AutoTranslateLabel::SetText(const QString& value) {
    if (text == value && tag.isEmpty())
        return;
    text = value;
    tag.clear();
    AutoTranslate();
}

void AutoTranslateLabel::SetInitialText(const QString& value) {
    SetTag(value);
}

void AutoTranslateLabel::componentComplete() {
    QQuickItem::componentComplete();
    AutoTranslate();
}

void AutoTranslateLabel::AutoTranslate() {
    // The first adjustment remembers the template's own sizes, so it waits until the template has set them.
    if (!isComponentComplete())
        return;
    if (ui::LabelTexts::adjustFont)
        ui::LabelTexts::adjustFont(this);
    shown = tag.isEmpty() ? text : ui::LabelTexts::Lookup(tag);
    ConfigureBestFit();
    Q_EMIT changed();
}

void AutoTranslateLabel::ConfigureBestFit() {
    if (disableBestFitForSomeLanguages && ui::LabelTexts::withoutBestFit && ui::LabelTexts::withoutBestFit()) {
        if (!cacheBestFit)
            cacheBestFit = bestFit;
        bestFit = false;
    } else if (cacheBestFit) {
        bestFit = *cacheBestFit;
    }
    Q_EMIT bestFitChanged();
}

namespace {
// A last line of a third of the longest carries a fair part of the text.
constexpr qreal evenEnough = 1.0 / 3;

// Whether a line that ends before `at` ends where a reader pauses: after a space or a mark that closes a phrase,
// before one that opens a phrase, or in Japanese after the kana that ends a phrase and before the kanji or katakana
// that starts the next. Scripts written without spaces may break between any two letters, even inside a word.
bool CleanBreak(const QString& text, qsizetype at) {
    static const QString closing = QStringLiteral("、。，．・：；！？）」』】〉》,.:;!?)");
    static const QString opening = QStringLiteral("（「『【〈《(");
    const QChar before = text[at - 1], after = text[at];
    const bool hiraganaBefore = before.unicode() >= 0x3041 && before.unicode() <= 0x309F;
    const bool wordAfter = (after.unicode() >= 0x30A1 && after.unicode() <= 0x30FA) ||
                           (after.unicode() >= 0x4E00 && after.unicode() <= 0x9FFF);
    return before.isSpace() || closing.contains(before) || opening.contains(after) || (hiraganaBefore && wordAfter);
}
} // namespace

qreal AutoTranslateLabel::balancedWidth(const QString& text, const QFont& font, qreal width, int wrapMode,
                                        int maximumLineCount) {
    if (width <= 0 || text.isEmpty() || text.contains(u'\n') || wrapMode == QTextOption::NoWrap)
        return width;
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(wrapMode));
    // How evenly the text fills its lines at a width: its shortest line over its longest, with the number of lines;
    // no lines when a word is wider than the line, as it then sticks out rather than taking a line of its own.
    struct Fill {
        int lines = 0;
        qreal evenness = 0;
        int cleanBreaks = 0;
        // Even enough first, then broken where a reader pauses, then as even as can be.
        bool operator>(const Fill& other) const {
            const bool even = evenness >= evenEnough, otherEven = other.evenness >= evenEnough;
            if (even != otherEven)
                return even;
            if (cleanBreaks != other.cleanBreaks)
                return cleanBreaks > other.cleanBreaks;
            return evenness > other.evenness + 0.01;
        }
    };
    auto fill = [&](qreal lineWidth) {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        Fill result;
        qreal shortest = lineWidth, longest = 0;
        bool sticksOut = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            sticksOut = sticksOut || line.naturalTextWidth() > lineWidth;
            shortest = std::min(shortest, line.naturalTextWidth());
            longest = std::max(longest, line.naturalTextWidth());
            ++result.lines;
            const int end = line.textStart() + line.textLength();
            if (end < text.size() && CleanBreak(text, end))
                ++result.cleanBreaks;
        }
        layout.endLayout();
        if (sticksOut)
            return Fill{};
        result.evenness = longest > 0 ? shortest / longest : 1;
        return result;
    };
    const Fill full = fill(width);
    if (full.lines < 2 || (maximumLineCount > 0 && full.lines > maximumLineCount))
        return width;
    // Where a line breaks does not follow the width step by step (a narrower line can take a word fewer and so
    // leave the rest room), so the widths are tried in small steps rather than halved.
    qreal best = width;
    Fill bestFill = full;
    for (qreal lineWidth = width - 2; lineWidth >= width / full.lines; lineWidth -= 2) {
        const Fill at = fill(lineWidth);
        if (at.lines == full.lines && at > bestFill) {
            best = lineWidth;
            bestFill = at;
        }
    }
    // The very width tried: a little wider could already take a word back onto the first line.
    return best;
}

QString AutoTranslateLabel::keepWordsWhole(const QString& text) {
    auto katakana = [](QChar c) { return c.unicode() >= 0x30A1 && c.unicode() <= 0x30FF && c.unicode() != 0x30FB; };
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && katakana(text[i - 1]) && katakana(text[i]))
            kept += QChar(0x2060);
        kept += text[i];
    }
    return kept;
}
