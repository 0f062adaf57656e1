#pragma once
#include "model/ModelHost.h"
#include "model/TutorialSystem.h"

#include <QStringList>
#include <gtest/gtest.h>

/// A running single-player game as the model sees it: tutorial, sound and replay calls are recorded, and the
/// tutorial answers from the sets a test fills.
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
    std::optional<int> tutorialState() const override { return state; }
    bool IsModuleActive(const QString& module) override { return active.contains(module); }
    bool IsModuleComplete(const QString& module) override { return completed.contains(module); }
    void MarkModuleComplete(const QString& module) override { completed << module; }
    void RegisterTutorialInterface(ITutorial* listener) override { listeners.push_back(listener); }
    void CheckModule(const std::function<bool()>& condition, const QString& module, bool updateSection) override {
        EXPECT_TRUE(condition());
        shown << module + (updateSection ? QStringLiteral("+") : QString());
    }
    void SetLocalisedDictionary(const QString& module, const QHash<QString, QString>& texts) override {
        shown << module + QStringLiteral(" disease=") + texts.value(QStringLiteral("disease"));
    }
    void SetPaused(bool paused, bool) override { pauses += paused ? 1 : 0; }
    int GetActiveAbilityCost(EAbilityType, Disease*) override { return abilityCost; }
    void PlaySFX(const QString& name) override { sounds << name; }
    std::optional<float> cameraZoomFactor() const override { return zoom; }

    GameType type = GameType::Classic;
    bool replaying = false;
    Disease* local = nullptr;
    std::optional<int> state;
    std::optional<float> zoom;
    int abilityCost = 0;
    QStringList sections, active, completed;
    QStringList shown, sounds, replay;
    int pauses = 0;
    std::vector<ITutorial*> listeners;

private:
    ModelHost::Scope scope;
};
