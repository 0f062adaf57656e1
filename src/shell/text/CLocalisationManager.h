#pragma once
#include "platform/Multicast.h"
#include "shell/text/LanguagePairs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

/// The UI-text catalogue: the app's eleven languages, the active one with English behind it, and the imported
/// translations of the scenario being edited. Static, main thread only. Also reads and writes the language file.
class CLocalisationManager {
public:
    CLocalisationManager() = delete;

    static const QString FALLBACK_LANGUAGE;

    /// Registers the languages and makes number and date formatting locale-independent. Loaded texts stay loaded.
    static void Initialise();

    static QString ActiveLanguage();
    /// A registered name, or a language's own name ("Deutsch"); any other name gives English, and an empty one no
    /// language at all. Loads the language's texts when needed and raises LanguageChanged.
    static void SetActiveLanguage(const QString& language);
    /// Raised after every successful setting of the active language, with its name and code: labels retranslate.
    static Multicast<QString, QString>& LanguageChanged();

    /// The text of a tag in the active language, or in `forceLanguage`; a tag missing there shows the English text,
    /// and one missing there too shows itself. `ignoreErrors` lets an author's own text through while no language
    /// is active. Before any language was set, every tag gives "".
    static QString GetText(const QString& tag, bool ignoreErrors = false, const QString& forceLanguage = {});
    /// A refusal followed by the sentence that says why a write failed with this system error number.
    static QString GetTextWithWriteFailure(const QString& tag, int errorNumber);
    /// As GetTextWithWriteFailure when the system gave a reason; the refusal alone when it gave none (0).
    static QString GetTextWithKnownWriteFailure(const QString& tag, int errorNumber);
    /// The text of `tag`, then `reason` in a paragraph of its own where there is one.
    static QString GetTextWithReason(const QString& tag, const QString& reason);
    /// The text of a tag in one language, without the English fallback; loads that language when needed.
    static QString GetTextFromLanguage(const QString& language, const QString& tag);
    static bool LanguageHasLowerTag(const QString& tag);
    static bool LanguageHasTag(const QString& tag);

    static QStringList GetLanguages();
    /// The code of a registered name; "en", and an error line, for any other.
    static QString GetLanguageCode(const QString& language);
    /// The language's name for itself; an unknown name is given back as it is.
    static QString GetLocalisedLanguageName(const QString& language);
    static bool LanguageExists(const QString& language);
    static int GetLanguageNum();
    static QString GetLanguageName(int index);
    static int GetLanguageID(const QString& language);
    static int GetCurrentLanguageID();
    static bool IsValidString(const QString& text);
    /// Whether labels in this language may shrink their text to fit (not for Chinese, Japanese and Korean).
    static bool SupportsBestFit(const QString& language);
    static QStringList UnsupportedBestFitLanguages();

    // The imported translations of the scenario being edited, by language name.
    static void SetMainCustomLanguage(const QString& language, const LanguagePairs& pairs);
    static QString MainLanguage();
    static std::optional<LanguagePairs> GetImportedLanguagePairs(const QString& language);
    static bool HasImportedLanguage(const QString& language);
    /// Reads a translation file into the language's imported translations and gives its text; nothing, and no
    /// change, when there is no readable file at the path.
    static std::optional<QString> LoadCustomLanguageFile(const QString& language, const QString& path);
    /// Imports a translation file the author chose: when it holds pairs, writes them as a fresh language file to
    /// `localPath` and keeps them as the language's translations. Otherwise, or when writing fails, changes nothing
    /// and gives false, with `failure` set to the author's words for why.
    static bool ImportCustomLanguageFile(const QString& language, const QString& localPath, const QString& sourcePath,
                                         QString* failure = nullptr);
    /// The author's words for a translation import that failed with this reason, in the UI language.
    static QString TranslationImportFailure(const QString& reason);
    /// Reads the translation files of a scenario folder; gives every language with imported translations, in the
    /// order they were first stored, with its language file text.
    static QList<std::pair<QString, QString>> LoadLocalCustomLanguages(const QString& folder);
    /// Forgets every imported translation; the main language stays.
    static void Clear();
    static bool ExportLanguageFile(const QString& text, const QString& path);
    /// Writes the active language's tags that no GetText has found since start to unusedText.txt in the data folder.
    static bool OutputCurrentlyUnusedTags();

    // The language file: a quoted tag, " = ", a quoted text and ";" a line, with "#" comments.
    /// Never fails: problems are logged as warnings, naming `source` and the line, and reading goes on.
    static LanguagePairs LanguageDataToPairs(const QString& source, QStringView text);
    /// The file text for `language` with a header, its four instruction lines and the pairs; nothing when both maps
    /// are absent. Lines end with CR LF, and none follows the last pair.
    static std::optional<QString> LanguagePairsToData(const QString& language, const LanguagePairs* data,
                                                      const LanguagePairs* newData);
    static LanguagePairs SanitisePairs(const LanguagePairs& pairs);
    static LanguagePairs DesanitisePairs(const LanguagePairs& pairs);

    /// Forgets everything, loaded languages included, as a fresh start of the program would.
    static void Reset();
};
