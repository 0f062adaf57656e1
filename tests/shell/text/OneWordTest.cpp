#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"

#include <gtest/gtest.h>

namespace {
// Words that stood for a thing the app names with another word: each language keeps the one beside it, and no
// text of that language may bring the old one back.
struct Retired {
    const char* code;
    const char* word;
    const char* kept;
};

const Retired retired[] = {
    {"en", "e-mail", "email"},
    {"en", "signed", "logged in, logged out"},
    {"en", "sign-in", "log-in"},
    {"en", "erase", "delete, as the account's button says"},
    {"en", "copy or delete", "duplicate, as the button says"},
    {"en", "copy of it", "duplicate, as the button says"},
    {"en", "be copied", "duplicated, as the button says"},
    {"de", "kopiere", "dupliziere, as the button says"},
    {"de", "nicht kopiert", "dupliziert"},
    {"es", "cópialo", "duplícalo"},
    {"es", "copiar el escenario", "duplicar"},
    {"es", "se borrarán del servicio", "eliminar, as the account's button says"},
    {"fr", "copiez", "dupliquez"},
    {"fr", "le copier", "le dupliquer"},
    {"fr", "effacés du service", "supprimer, as the account's button says"},
    {"fr", "sauvegarde automatique", "enregistrement: sauvegarder is the online backup"},
    {"fr", "sauvegardées automatiquement", "enregistrées"},
    {"fr", "leurs sauvegardes", "leurs enregistrements"},
    {"it", "copialo", "duplicalo"},
    {"it", "copiare lo scenario", "duplicare"},
    {"it", "cancellati dal servizio", "eliminare, as the account's button says"},
    {"ja", "、コピー", "複製, as the button says"},
    {"ja", "コピーでき", "複製"},
    {"ja", "消去", "削除, as the account's button says"},
    {"ja", "詳細設定", "上級設定: 詳細 is Details"},
    {"ja", "詳細編集", "上級編集: 詳細 is Details"},
    {"ko", "복사", "복제, as the button says"},
    {"ko", "지워집니다", "삭제, as the account's button says"},
    {"pt", "copie ou", "duplique"},
    {"pt", "copie-o", "duplique-o"},
    {"pt", "copiá-lo", "duplicá-lo"},
    {"pt", "apagados do serviço", "excluir, as the account's button says"},
    {"ru", "копируйте", "дублируйте"},
    {"ru", "скопир", "дублировать"},
    {"zh-Hans", "服务中清除", "删除, as the account's button says"},
    {"zh-Hant", "服務中清除", "刪除, as the account's button says"},
};
} // namespace

TEST(OneWord, NoRetiredWordComesBack) {
    for (const Retired& rule : retired) {
        const QString code = QString::fromLatin1(rule.code);
        const auto file = CUtils::LoadData(u"Languages/" + code);
        ASSERT_TRUE(file) << rule.code;
        for (const auto& [tag, text] : CLocalisationManager::LanguageDataToPairs(code, *file))
            EXPECT_FALSE(text.contains(QString::fromUtf8(rule.word), Qt::CaseInsensitive))
                << rule.code << " " << tag.toStdString() << ": \"" << rule.word << "\" where the app says " << rule.kept
                << ": " << text.toStdString();
    }
}

// Captions that stand for different things keep words of their own in every language, so that a button is never
// read as another beside it: details and advanced settings, moving a row up and uploading, sending a mail and
// uploading, choosing the main language and the settings, closing a box and a closed port.
TEST(OneWord, DifferentThingsHaveWordsOfTheirOwn) {
    const std::pair<const char*, const char*> apart[] = {
        {"UI_Scenario_Detail_Title", "UI_Event_Advanced_Title"},
        {"UI_Move_Up", "UI_Upload"},
        {"UI_Move_Up", "UI_Upload_Image"},
        {"UI_Account_Send", "UI_Upload"},
        {"UI_Account_Send", "UI_Upload_Image"},
        {"UI_Selected_Main_Language_Button_Confirm", "UI_Settings"},
        {"UI_Close", "GA_Closed"},
        {"UI_Close", "UI_Event_Toggle_Closed"},
    };
    CLocalisationManager::Initialise();
    ASSERT_EQ(CLocalisationManager::GetLanguageNum(), 11);
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        const QString code = CLocalisationManager::GetLanguageCode(language);
        const LanguagePairs pairs =
            CLocalisationManager::LanguageDataToPairs(code, CUtils::LoadData(u"Languages/" + code).value_or(QString()));
        for (const auto& [one, other] : apart) {
            // The reader keeps tags in lower case.
            const auto first = pairs.Value(QString::fromLatin1(one).toLower());
            const auto second = pairs.Value(QString::fromLatin1(other).toLower());
            ASSERT_TRUE(first && second) << code.toStdString() << " " << one << " " << other;
            EXPECT_NE(*first, *second) << code.toStdString() << ": " << one << " and " << other << " both read \""
                                       << first->toStdString() << '"';
        }
    }
}
