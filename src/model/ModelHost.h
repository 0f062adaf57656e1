#pragma once
#include "model/vocabulary/Enumerations.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class Disease;
class Technology;
class INetwork;
class IGame;

/// What the main game's managers would answer. The model asks only this, so that a test (or a game) can stand in;
/// the default has no game, no players and fails where the managers are placeholders.
class ModelHost {
public:
    virtual ~ModelHost() = default;

    virtual GameType gameType() const { return GameType::Classic; }
    virtual bool isMultiplayerGame() const { return false; }
    virtual bool isAIGame() const { return false; }
    virtual bool isCoopMPGame() const { return false; }
    /// Whether a game is running; without one nothing is replayed or recorded.
    virtual bool hasGame() const { return false; }
    /// The running game object, when the host has one.
    virtual IGame* game() const { return nullptr; }
    virtual bool isReplayActive() const { return false; }
    /// Appends to the running game's replay record; `kind` is the entry's type name ("LOG_MESSAGE").
    virtual void AddReplayEvent(const QString& kind, int turn, int eventTurn, Disease* disease, const QString& text);
    /// The same in number form, for entries that carry a vehicle's id or an amount of points.
    virtual void AddReplayEventId(const QString& kind, int turn, int eventTurn, Disease* disease, int id);
    /// The local and the opposing player's diseases; none without players.
    virtual Disease* localPlayerDisease() const { return nullptr; }
    virtual Disease* opponentPlayerDisease() const { return nullptr; }
    /// Whether this side of a multiplayer game is the network's server.
    virtual bool isServer() const { return false; }
    virtual QString GetDisplayDate();
    /// Tells the other side of a multiplayer game about evolution points; the placeholder game fails.
    virtual void SendEvoPoints(Disease* disease, int currentPoints, int points, bool isGain);
    virtual void AIEvolveTech(Disease* disease, Technology* tech);
    // The guided tutorial's questions and reports; without a tutorial they are placeholders.
    virtual bool IsModuleSectionComplete(const QString& section);
    virtual bool IsModuleActive(const QString& module);
    virtual bool IsModuleComplete(const QString& module);
    virtual void MarkModuleComplete(const QString& module);
    virtual void RegisterTutorialInterface(void* listener);
    virtual void CheckModule(const std::function<bool()>& condition, const QString& module, bool updateSection);
    virtual void SetLocalisedDictionary(const QString& module, const QHash<QString, QString>& texts);
    /// The network layer of a multiplayer game; the default makes a new offline one at every call.
    virtual std::shared_ptr<INetwork> network();
    /// A placeholder of the main game's managers was called, named as "Class.Operation". The default raises
    /// NotImplementedError; a host that returns lets the placeholder give its empty answer.
    virtual void NotImplemented(const QString& operation);

    /// The host in use: the default until another is installed.
    static ModelHost& Current();
    /// Installs a host for the lifetime of the guard; the previous one comes back afterwards.
    class Scope {
    public:
        explicit Scope(ModelHost& host);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ModelHost* previous;
    };
};

/// Hands a placeholder operation, "Class.Operation", to the current host.
inline void Placeholder(const char* operation) {
    ModelHost::Current().NotImplemented(QLatin1String(operation));
}

/// What a placeholder of the main game's managers raises.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const QString& what) : std::logic_error(what.toStdString()) {}
};
