#include "platform/ui/AutoTranslateLabel.h"

#include "platform/ui/Controls.h"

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
