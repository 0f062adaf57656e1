#include "shell/settings/UIScenarioEditor_ChangeLanguageSelection_Window.h"

#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(UIScenarioEditor_ChangeLanguageSelection_Window)

void UIScenarioEditor_ChangeLanguageSelection_Window::RefreshDraw() {
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    items.clear();
    clicks.clear();
    if (!pools)
        return;
    pools->Create();
    pools->ResetSelectionItems(this);
    const QStringList languages = CLocalisationManager::GetLanguages();
    // The language in use is marked, so that the author sees where a choice starts from.
    const QString current = CLocalisationManager::ActiveLanguage();
    for (int i = 0; i < languages.size(); ++i) {
        UIScenarioEditor_SelectionItem* row = pools->selectionItems.Take(this, itemHolder);
        if (!row)
            break;
        row->Init(i, languages[i], CLocalisationManager::GetLocalisedLanguageName(languages[i]),
                  languages[i] == current);
        clicks.push_back(row->onClick.Add([window = QPointer(this)](int, const QString& value) {
            if (window)
                window->Item_onClick(value);
        }));
        items.push_back(row);
    }
    // Rows lent before keep their old places until the holder lays them out; do it now, before the first frame.
    itemHolder->ensurePolished();
    for (const auto& row : items)
        if (row && row->IsSelected())
            Q_EMIT markedAt(row->y(), row->height());
}

void UIScenarioEditor_ChangeLanguageSelection_Window::Item_onClick(const QString& value) {
    // A second tap before the picker has gone chooses nothing more.
    if (chosen)
        return;
    chosen = true;
    if (Params().onSelect)
        Params().onSelect(value);
    CloseSelf();
}

void UIScenarioEditor_ChangeLanguageSelection_Window::FinaliseDestroy() {
    if (UIScenarioEditor_CacheManager::instance)
        UIScenarioEditor_CacheManager::instance->ResetSelectionItems(this);
    items.clear();
    clicks.clear();
    QuillmereWindow::FinaliseDestroy();
}
