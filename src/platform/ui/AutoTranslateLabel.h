#pragma once
#include "platform/Multicast.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <optional>

/// A text label that shows the text of its tag in the UI language, follows every change of language at once, fits
/// its text by shrinking between `minimumSize` and `fontSize`, and applies the size rule of the Chinese,
/// Japanese and Korean scripts. A label without a tag shows `text` as it is. Author texts are always plain text.
class AutoTranslateLabel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString tag READ Tag WRITE SetTag NOTIFY changed)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY changed)
    Q_PROPERTY(QString shownText READ ShownText NOTIFY changed)
    Q_PROPERTY(int fontSize MEMBER fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int maxFontSize MEMBER maxFontSize NOTIFY maxFontSizeChanged)
    Q_PROPERTY(bool bold MEMBER bold NOTIFY boldChanged)
    Q_PROPERTY(bool bestFit MEMBER bestFit NOTIFY bestFitChanged)
    Q_PROPERTY(int scriptMaxFontSize MEMBER scriptMaxFontSize NOTIFY scriptChanged)
    Q_PROPERTY(bool disableBestFitForSomeLanguages MEMBER disableBestFitForSomeLanguages)

public:
    explicit AutoTranslateLabel(QQuickItem* parent = nullptr);

    QString Tag() const { return tag; }
    void SetTag(const QString& value);
    QString Text() const { return text; }
    void SetText(const QString& value);
    QString ShownText() const { return shown; }

    /// Shows the translation of `value`, as a tag chosen at run time, and keeps it across language changes.
    void SetInitialText(const QString& value);
    QString CurrentText() const { return shown; }
    void AutoTranslate();
    /// The width up to `width` at which `text`, on as many lines as at `width`, shares its words most fairly between
    /// them and breaks where a reader pauses, so that the last line carries a fair part of it rather than one word.
    /// `width` itself for a text of one line, of several paragraphs, or of more lines than `maximumLineCount` allows
    /// (0: no limit).
    Q_INVOKABLE static qreal balancedWidth(const QString& text, const QFont& font, qreal width, int wrapMode,
                                           int maximumLineCount);
    /// `text` with a word joiner between the letters of each katakana word (the middle dot that parts two words
    /// excepted), which a line may otherwise break between as it may between any two letters of a script written
    /// without spaces.
    Q_INVOKABLE static QString keepWordsWhole(const QString& text);

    int fontSize = 18;
    int maxFontSize = 0; // 0: as large as fontSize
    bool bold = false;
    bool bestFit = true;
    bool disableBestFitForSomeLanguages = true;
    // What the script of the UI language asks over the label's own font: a size of at most this (0: no cap).
    // Set by the language's font rule only.
    int scriptMaxFontSize = 0;

protected:
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void fontSizeChanged();
    void maxFontSizeChanged();
    void boldChanged();
    void bestFitChanged();
    void scriptChanged();

private:
    void ConfigureBestFit();

    QString tag;
    QString text;
    QString shown;
    std::optional<bool> cacheBestFit;
    Subscription languageChanged;
};
