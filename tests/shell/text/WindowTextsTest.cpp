#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"
#include "support/ShownText.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
void CollectTexts(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        out.push_back(item);
    for (QQuickItem* child : item->childItems())
        CollectTexts(child, out);
}

LanguagePairs Pairs(const QString& code) {
    return CLocalisationManager::LanguageDataToPairs(code, CUtils::LoadData(u"Languages/" + code).value_or(QString()));
}

// A shown text is a raw tag when it names a tag of the English file without being a text of the language itself
// (master data uses its English name as its tag), when it carries a tag's prefix, or when it is the catalogue's
// own not-found line. It is left in English when it is an English text that the language says otherwise.
class Untranslated {
public:
    explicit Untranslated(const QString& code) {
        for (const auto& [tag, text] : Pairs(QStringLiteral("en"))) {
            tags.insert(tag);
            english.insert(text);
        }
        for (const auto& [tag, text] : Pairs(code))
            texts.insert(text);
        for (const QString& language : CLocalisationManager::GetLanguages())
            texts.insert(CLocalisationManager::GetLocalisedLanguageName(language));
    }

    bool Is(const QString& shown) const {
        static const QRegularExpression prefix(QStringLiteral(R"((^|[^A-Za-z0-9])(UI|Help|GA|FE|Scenario)_\w)"));
        const QString trimmed = shown.trimmed();
        if (trimmed.contains(prefix) || trimmed.contains(QStringLiteral("Cannot find Localication Text")))
            return true;
        return (tags.contains(trimmed.toLower()) || english.contains(trimmed)) && !texts.contains(trimmed);
    }

private:
    QSet<QString> tags; // lower case, as the reader gives them
    QSet<QString> english;
    QSet<QString> texts;
};
} // namespace

// Every window of the gallery, as it opens with its sample content, in every language: each text is translated, and
// drawn whole at its own size, neither cut off nor shrunk to fit its box.
TEST(WindowTexts, EveryWindowShowsItsTextsTranslatedAndWhole) {
    const QStringList windows = GalleryWindows();
    ASSERT_GT(windows.size(), 50);
    CLocalisationManager::Initialise();
    ASSERT_EQ(CLocalisationManager::GetLanguageNum(), 11);
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        Driver driver;
        ASSERT_TRUE(driver.Boot());
        CLocalisationManager::SetActiveLanguage(language);
        const QString code = CLocalisationManager::GetLanguageCode(language);
        const Untranslated untranslated(code);
        for (const QString& name : windows) {
            // The developer's own screen speaks English only, and the disease-list picker lists the types by their
            // member names in every language.
            if (name == u"UIScenarioManagerWindow" || name == u"UIScenarioEditor_Comp_DiseaseList_Window")
                continue;
            Window* window = OpenGallerySample(driver.stage, name);
            if (!window) {
                ADD_FAILURE() << code.toStdString() << " " << name.toStdString() << ": did not open";
                continue;
            }
            std::vector<QQuickItem*> texts;
            CollectTexts(window, texts);
            for (QQuickItem* item : texts) {
                const QString text = item->property("text").toString();
                EXPECT_FALSE(untranslated.Is(text))
                    << code.toStdString() << " " << name.toStdString() << ": " << text.toStdString();
                if (item->inherits("QQuickText") && !text.isEmpty())
                    if (const QString fault = FitFault(item); !fault.isEmpty())
                        ADD_FAILURE() << code.toStdString() << " " << name.toStdString() << ": \"" << text.toStdString()
                                      << "\" is " << fault.toStdString();
            }
        }
    }
}

// The gallery's boxes are what the author sees: every text in them is one of the app's own, in the window's
// language, and its question is drawn as the app draws it.
TEST(WindowTexts, TheGallerysBoxesShowTheAppsOwnTexts) {
    testenv::AllowAllWarnings(); // the samples stand on screens whose stand-ins complain
    CLocalisationManager::Initialise();
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        CLocalisationManager::SetActiveLanguage(language);
        const QString code = CLocalisationManager::GetLanguageCode(language);
        QSet<QString> own;
        for (const auto& [tag, text] : Pairs(code))
            own.insert(text);
        for (const char* name :
             {"AlertWindow", "SimpleAlertWindow", "AccountAlertWindow", "TooltipWindow", "CompInfoWindow"}) {
            Window* box = OpenGallerySample(driver.stage, QString::fromLatin1(name));
            ASSERT_TRUE(box) << name;
            std::vector<QQuickItem*> texts;
            CollectTexts(box, texts);
            for (QQuickItem* item : texts) {
                // A label that balances its lines keeps a katakana word whole with word joiners.
                const QString text = item->property("text").toString().remove(QChar(0x2060));
                EXPECT_TRUE(text.isEmpty() || own.contains(text))
                    << code.toStdString() << " " << name << ": \"" << text.toStdString() << "\" is no text of the app";
            }
        }
        EXPECT_TRUE(OpenGallerySample(driver.stage, QStringLiteral("AlertWindow"))->property("destructive").toBool())
            << "the sample asks whether to delete a scenario, which the app asks in red";
    }
}
