/*
 * Holds one process-wide catalogue behind State(), and the static methods read or change it.
 * Initialise fills the language list, which has to happen before names can be found;
 * SetActiveLanguage then loads a language's texts from the resources, makes it current and tells
 * the listeners. GetText looks in the loaded texts, first in the current or forced language and
 * then in English. The imported translations live beside these texts and never feed GetText: they
 * come from files or from the caller, and go back out as language file text. Reset drops the whole
 * state.
 */
#include "shell/text/CLocalisationManager.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <vector>

namespace {
// `name` is the key used throughout the catalogue, `ownName` is what a user reads, and `code`
// forms the resource path and the file names of a scenario's translations.
struct LanguageInfo {
    QString name;
    QString ownName;
    QString code;
};

// Looked up by name on every use: QHash does not keep its values in place as it grows.
struct Catalogue {
    // The position in this list is the language's ID, so the order of registration matters to
    // GetLanguageID and GetLanguageName.
    std::vector<LanguageInfo> languages;
    QStringList unsupportedBestFit;
    QHash<QString, LanguagePairs> texts; // by language name, tags in lower case
    // The lowered tags of each language in `texts`, filled together with it by InitialiseLanguage.
    QHash<QString, QSet<QString>> lowerTags;
    // Empty while no language is active.
    QString current;
    // Stays true after the active language is cleared with an empty name; only Reset takes it
    // back.
    bool hasInitialised = false;
    // Shared by all languages: a tag found while one was active still counts as used after a
    // switch to another.
    QSet<QString> usedTags;
    std::vector<std::pair<QString, LanguagePairs>> imported; // in the order first stored
    QString mainLanguage;
    // The default locale found before Initialise replaced it; Reset puts it back.
    std::optional<QLocale> systemLocale;
};

Catalogue& State() {
    static Catalogue state;
    return state;
}

// The match is exact, including case. The pointer leads into the language list, so it must not be
// kept across a call that registers or clears languages.
const LanguageInfo* Find(const QString& name) {
    for (const auto& language : State().languages)
        if (language.name == name)
            return &language;
    return nullptr;
}

void AddLanguage(const QString& name, const QString& ownName, const QString& code, bool bestFit) {
    auto& state = State();
    state.languages.push_back({name, ownName, code});
    if (!bestFit)
        state.unsupportedBestFit.append(name);
}

// Only looks, never loads. The pointer leads into the hash, so fetch it after InitialiseLanguage
// and do not hold it across another load, which may move the values.
const LanguagePairs* LoadedTexts(const QString& language) {
    auto& texts = State().texts;
    const auto found = texts.constFind(language);
    return found == texts.cend() ? nullptr : &*found;
}

void InitialiseLanguage(const QString& name) {
    qCDebug(logText).noquote() << "INITIALISE: " + name;
    auto& state = State();
    const LanguageInfo* language = Find(name);
    // Texts are loaded once per language, and a name that is not registered leaves no entry, so
    // LoadedTexts gives null for it.
    if (state.texts.contains(name) || !language)
        return;
    const QString path = u"Data/Languages/" + language->code;
    // When the resource cannot be read, the empty pairs are stored all the same. The language then
    // counts as loaded, its tags are looked up in English, and the load is not tried again until
    // Reset.
    LanguagePairs pairs;
    if (const auto text = resources::Text(path))
        pairs = CLocalisationManager::LanguageDataToPairs(path, *text);
    else
        qCWarning(logText).noquote() << "Failed to load: " + path;
    QSet<QString> tags;
    for (const auto& [tag, value] : pairs)
        tags.insert(tag.toLower());
    state.lowerTags.insert(name, tags);
    // Moved last, because the loop above still reads the pairs.
    state.texts.insert(name, std::move(pairs));
}

void StoreImported(const QString& language, LanguagePairs pairs) {
    auto& imported = State().imported;
    for (auto& [name, held] : imported)
        if (name == language) {
            // Replaced where it stands, so importing a language again does not change its place in
            // the order that LoadLocalCustomLanguages reports.
            held = std::move(pairs);
            return;
        }
    imported.emplace_back(language, std::move(pairs));
}

std::optional<QString> ReadTextFile(const QString& path) {
    QString error;
    auto bytes = files::Read(path, &error);
    if (!bytes) {
        qCWarning(logText).noquote() << "Could not read the translation file " + path + ": " + error;
        return std::nullopt;
    }
    // UTF-8 unless a byte-order mark names another encoding; the decoder drops the mark.
    QStringDecoder decoder(QStringDecoder::encodingForData(*bytes).value_or(QStringConverter::Utf8));
    // The decoder returns a proxy that converts only when it is turned into a QString, so the
    // conversion is spelled out here while the decoder and the bytes still exist.
    return QString(decoder(*bytes));
}
} // namespace

const QString CLocalisationManager::FALLBACK_LANGUAGE = QStringLiteral("English");

void CLocalisationManager::Initialise() {
    auto& state = State();
    // Saved on the first call only: after setDefault below, QLocale() gives the C locale, and a
    // second call would overwrite the system's locale with it.
    if (!state.systemLocale)
        state.systemLocale = QLocale();
    QLocale::setDefault(QLocale::c());
    // Both lists are emptied first, so that calling this again does not register the languages
    // twice.
    state.languages.clear();
    state.unsupportedBestFit.clear();
    // English comes first: it gets ID 0, and SetActiveLanguage takes the front of the list for a
    // name it does not know.
    AddLanguage(QStringLiteral("English"), QStringLiteral("English"), QStringLiteral("en"), true);
    AddLanguage(QStringLiteral("German"), QStringLiteral("Deutsch"), QStringLiteral("de"), true);
    AddLanguage(QStringLiteral("French"), QStringLiteral("Français"), QStringLiteral("fr"), true);
    AddLanguage(QStringLiteral("Russian"), QStringLiteral("Русский"), QStringLiteral("ru"), true);
    AddLanguage(QStringLiteral("Spanish"), QStringLiteral("Español"), QStringLiteral("es"), true);
    AddLanguage(QStringLiteral("Japanese"), QStringLiteral("日本語"), QStringLiteral("ja"), false);
    AddLanguage(QStringLiteral("Portuguese"), QStringLiteral("Português"), QStringLiteral("pt"), true);
    AddLanguage(QStringLiteral("Italian"), QStringLiteral("Italiano"), QStringLiteral("it"), true);
    AddLanguage(QStringLiteral("Chinese Simplified"), QStringLiteral("简体中文"), QStringLiteral("zh-Hans"), false);
    AddLanguage(QStringLiteral("Chinese Traditional"), QStringLiteral("繁體中文"), QStringLiteral("zh-Hant"), false);
    AddLanguage(QStringLiteral("Korean"), QStringLiteral("한국어"), QStringLiteral("ko"), false);
}

QString CLocalisationManager::ActiveLanguage() {
    return State().current;
}

void CLocalisationManager::SetActiveLanguage(const QString& value) {
    auto& state = State();
    // Clearing keeps the loaded texts and raises no event, so labels are not told to retranslate.
    if (value.isEmpty()) {
        state.current.clear();
        return;
    }
    QString language = value;
    if (!Find(language)) {
        // Start from the default, then let a matching own name replace it: "Deutsch" is no
        // registered name, so this gives "English", and the loop turns it into "German". A name
        // that matches nothing stays "English".
        language = state.languages.empty() ? FALLBACK_LANGUAGE : state.languages.front().name;
        for (const auto& info : state.languages)
            if (info.ownName == value)
                language = info.name;
    }
    InitialiseLanguage(language);
    state.current = language;
    state.hasInitialised = true;
    // Raised last, when the texts are loaded and `current` is set, so that a listener calling
    // GetText already gets the new language. Setting the same language again raises it too.
    LanguageChanged().Raise(language, GetLanguageCode(language));
}

Multicast<QString, QString>& CLocalisationManager::LanguageChanged() {
    static Multicast<QString, QString> event;
    return event;
}

QString CLocalisationManager::GetText(const QString& tag, bool ignoreErrors, const QString& forceLanguage) {
    auto& state = State();
    if (tag.isEmpty() || !state.hasInitialised)
        return QStringLiteral("");
    const LanguagePairs* pairs = LoadedTexts(state.current);
    QString language = state.current;
    if (!forceLanguage.isEmpty()) {
        // A forced language is looked up but not loaded; if its texts are not there, the tag comes
        // back as it is, without a further fallback.
        pairs = LoadedTexts(forceLanguage);
        language = forceLanguage;
        if (!pairs)
            return tag;
    }
    if (pairs) {
        // The tag is tried with its outer blanks before it is tried without them, so " OK " finds
        // an entry " ok " first and "ok" second.
        for (const QString& key : {tag.toLower(), tag.toLower().trimmed()}) {
            if (auto text = pairs->Value(key)) {
                // Records the lowered key that matched, not the caller's spelling, because
                // OutputCurrentlyUnusedTags compares it with the stored tags.
                state.usedTags.insert(key);
                return *text;
            }
        }
    } else if (ignoreErrors) {
        // Reached only when the current language has no loaded texts, as after clearing it; with a
        // language loaded, `ignoreErrors` makes no difference.
        return tag;
    }
    if (language == FALLBACK_LANGUAGE)
        return tag;
    // Goes one level deep at most: the second call has English as its language, so it ends with a
    // text or with the tag.
    return GetText(tag, ignoreErrors, FALLBACK_LANGUAGE);
}

QString CLocalisationManager::GetTextWithWriteFailure(const QString& tag, int errorNumber) {
    return GetText(tag) + u' ' + GetText(files::WriteFailureTag(errorNumber));
}

QString CLocalisationManager::GetTextWithKnownWriteFailure(const QString& tag, int errorNumber) {
    return errorNumber ? GetTextWithWriteFailure(tag, errorNumber) : GetText(tag);
}

QString CLocalisationManager::GetTextWithReason(const QString& tag, const QString& reason) {
    return reason.isEmpty() ? GetText(tag) : GetText(tag) + QStringLiteral("\n\n") + reason;
}

// Leaves `usedTags` alone, so a lookup here does not count as a use. A miss gives a message
// instead of the tag; it shows the tag lowered when the language is loaded, and as passed when it
// is not.
QString CLocalisationManager::GetTextFromLanguage(const QString& language, const QString& tag) {
    InitialiseLanguage(language);
    QString shown = tag;
    if (const LanguagePairs* pairs = LoadedTexts(language)) {
        shown = tag.toLower();
        if (auto text = pairs->Value(shown))
            return *text;
    }
    return u"Cannot find Localication Text from Tag: " + shown + u"  Language: " + language;
}

// Like LanguageHasTag, asks the active language alone: no trimming and no look into English, so a
// false here does not mean that GetText finds nothing.
bool CLocalisationManager::LanguageHasLowerTag(const QString& tag) {
    const auto& state = State();
    const auto found = state.lowerTags.constFind(state.current);
    return found != state.lowerTags.cend() && found->contains(tag.toLower());
}

bool CLocalisationManager::LanguageHasTag(const QString& tag) {
    const auto* pairs = LoadedTexts(State().current);
    return pairs && pairs->Contains(tag.toLower());
}

QStringList CLocalisationManager::GetLanguages() {
    QStringList names;
    for (const auto& language : State().languages)
        names.append(language.name);
    return names;
}

QString CLocalisationManager::GetLanguageCode(const QString& language) {
    if (const auto* info = Find(language))
        return info->code;
    qCWarning(logText).noquote() << "Unknown language: '" + language + "'";
    return QStringLiteral("en");
}

QString CLocalisationManager::GetLocalisedLanguageName(const QString& language) {
    const auto* info = Find(language);
    return info ? info->ownName : language;
}

bool CLocalisationManager::LanguageExists(const QString& language) {
    return Find(language) != nullptr;
}

int CLocalisationManager::GetLanguageNum() {
    return int(State().languages.size());
}

QString CLocalisationManager::GetLanguageName(int index) {
    const auto& languages = State().languages;
    // The sign is checked before the cast, since -1, which GetLanguageID gives for an unknown
    // name, would become a huge size_t.
    if (index < 0 || size_t(index) >= languages.size())
        return QStringLiteral("Invalid Language");
    return languages[size_t(index)].name;
}

int CLocalisationManager::GetLanguageID(const QString& language) {
    const auto& languages = State().languages;
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].name == language)
            return int(i);
    return -1;
}

int CLocalisationManager::GetCurrentLanguageID() {
    return GetLanguageID(State().current);
}

bool CLocalisationManager::IsValidString(const QString& text) {
    // A lone "0" counts as no text, just like an empty string; "00" passes.
    return !text.isEmpty() && text != u"0";
}

bool CLocalisationManager::SupportsBestFit(const QString& language) {
    return !State().unsupportedBestFit.contains(language);
}

QStringList CLocalisationManager::UnsupportedBestFitLanguages() {
    return State().unsupportedBestFit;
}

void CLocalisationManager::SetMainCustomLanguage(const QString& language, const LanguagePairs& pairs) {
    State().mainLanguage = language;
    StoreImported(language, pairs);
}

QString CLocalisationManager::MainLanguage() {
    return State().mainLanguage;
}

// Gives a copy, so changing it does not touch the translations held; store it again to change
// them.
std::optional<LanguagePairs> CLocalisationManager::GetImportedLanguagePairs(const QString& language) {
    for (const auto& [name, pairs] : State().imported)
        if (name == language)
            return pairs;
    return std::nullopt;
}

bool CLocalisationManager::HasImportedLanguage(const QString& language) {
    const auto pairs = GetImportedLanguagePairs(language);
    // A language can be held with no pairs, because LoadCustomLanguageFile stores whatever it
    // parsed; such an entry counts as not imported.
    return pairs && !pairs->IsEmpty();
}

std::optional<QString> CLocalisationManager::LoadCustomLanguageFile(const QString& language, const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    auto text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    qCDebug(logText).noquote() << "[QMR] !!! data:" + *text;
    // Replaces the language's earlier translations completely; the two are not merged.
    StoreImported(language, LanguageDataToPairs(path, *text));
    return text;
}

QString CLocalisationManager::TranslationImportFailure(const QString& reason) {
    return GetText(QStringLiteral("UI_Translation_Import_Failed")) + QStringLiteral("\n\n") + reason;
}

bool CLocalisationManager::ImportCustomLanguageFile(const QString& language, const QString& localPath,
                                                    const QString& sourcePath, QString* failure) {
    const auto fail = [failure](const QString& reason) {
        if (failure)
            *failure = TranslationImportFailure(reason);
        return false;
    };
    // Read once and store only what was written: a file without pairs must not empty the translations held, which
    // the next save would then erase from the scenario.
    const auto text = QFileInfo(sourcePath).isFile() ? ReadTextFile(sourcePath) : std::nullopt;
    if (!text)
        return fail(GetText(QStringLiteral("UI_Translation_Not_Readable")));
    qCDebug(logText).noquote() << "[QMR]---------------- INNER data:" + *text;
    LanguagePairs pairs = LanguageDataToPairs(sourcePath, *text);
    if (pairs.IsEmpty())
        return fail(GetText(QStringLiteral("UI_Translation_No_Texts")));
    QString error;
    int errorNumber = 0;
    // The file is written before the memory changes, so a failed write leaves the held
    // translations as they were. The dereference relies on LanguagePairsToData giving a text
    // whenever one of its maps is present.
    if (!files::WriteDurably(localPath, LanguagePairsToData(language, &pairs, nullptr)->toUtf8(), &error,
                             &errorNumber)) {
        qCWarning(logText).noquote() << "Could not write the translation file " + localPath + ": " + error;
        return fail(GetText(files::WriteFailureTag(errorNumber)));
    }
    StoreImported(language, std::move(pairs));
    return true;
}

QList<std::pair<QString, QString>> CLocalisationManager::LoadLocalCustomLanguages(const QString& folder) {
    // Files are named by language code, so German is read from "de.txt" in the folder. A missing
    // file is skipped, and translations already held for that language stay in the result; call
    // Clear first when changing scenarios.
    for (const auto& language : std::vector<LanguageInfo>(State().languages))
        LoadCustomLanguageFile(language.name, folder + u'/' + language.code + u".txt");
    QList<std::pair<QString, QString>> result;
    for (const auto& [language, pairs] : State().imported)
        result.append({language, *LanguagePairsToData(language, &pairs, nullptr)});
    return result;
}

void CLocalisationManager::Clear() {
    State().imported.clear();
}

bool CLocalisationManager::ExportLanguageFile(const QString& text, const QString& path) {
    QString error;
    // Written as UTF-8 without a byte-order mark, which ReadTextFile takes as its default.
    if (files::WriteDurably(path, text.toUtf8(), &error))
        return true;
    qCWarning(logText).noquote() << "Could not write the language file " + path + ": " + error;
    return false;
}

bool CLocalisationManager::OutputCurrentlyUnusedTags() {
    const auto& state = State();
    QString out;
    // With no language active, the list is empty and an empty file is written.
    if (const auto* pairs = LoadedTexts(state.current))
        for (const auto& [tag, text] : *pairs)
            if (!state.usedTags.contains(tag))
                out += tag + u'\n';
    return ExportLanguageFile(out, files::DataDir() + u"/unusedText.txt");
}

void CLocalisationManager::Reset() {
    auto& state = State();
    // The locale must be restored before the next step, which wipes the saved copy. Subscribers of
    // LanguageChanged are kept, since the event lives outside the catalogue.
    if (state.systemLocale)
        QLocale::setDefault(*state.systemLocale);
    state = Catalogue();
}
