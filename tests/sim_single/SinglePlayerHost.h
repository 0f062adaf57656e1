#pragma once
#include "model/Game.h"
#include "model/ModelHost.h"

#include <QStringList>
#include <gtest/gtest.h>

/// A running single-player game as the model sees it: the tutorial answers from the sets a test fills, and the
/// placeholders of the game's managers, tutorial reports and replay entries are recorded instead of failing.
class SinglePlayerHost : public ModelHost {
public:
    SinglePlayerHost() : scope(*this) {}
    GameType gameType() const override { return type; }
    bool hasGame() const override { return true; }
    bool isReplayActive() const override { return replaying; }
    void AddReplayEvent(const QString& kind, int, int, Disease*, const QString& text) override {
        replay << kind + u' ' + text;
    }
    Disease* localPlayerDisease() const override { return local; }
    QString GetDisplayDate() override { return QStringLiteral("1 May"); }
    bool IsModuleSectionComplete(const QString& section) override { return sections.contains(section); }
    bool IsModuleActive(const QString& module) override { return active.contains(module); }
    bool IsModuleComplete(const QString& module) override { return completed.contains(module); }
    void MarkModuleComplete(const QString& module) override { completed << module; }
    void RegisterTutorialInterface(void* listener) override { listeners.push_back(listener); }
    void CheckModule(const std::function<bool()>& condition, const QString& module, bool updateSection) override {
        EXPECT_TRUE(condition());
        shown << module + (updateSection ? QStringLiteral("+") : QString());
    }
    void SetLocalisedDictionary(const QString& module, const QHash<QString, QString>& texts) override {
        shown << module + QStringLiteral(" disease=") + texts.value(QStringLiteral("disease"));
    }
    void NotImplemented(const QString& operation) override { placeholders << operation; }
    /// The running game, whose replay record takes the entries in number form.
    IGame* game() const override { return &running; }

    GameType type = GameType::Classic;
    bool replaying = false;
    Disease* local = nullptr;
    QStringList sections, active, completed;
    QStringList shown, replay, placeholders;
    std::vector<void*> listeners;
    mutable IGame running;

private:
    ModelHost::Scope scope;
};
