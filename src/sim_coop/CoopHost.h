#pragma once
#include "model/ModelHost.h"

#include <QString>
#include <optional>

class BonusIcon;
class Country;

/// What a running co-operative game answers beyond the common host: its difficulty, its players' names and the map's
/// reactions. Without such a game the model plays at difficulty 0 with nameless players and shows nothing.
class CoopHost : public ModelHost {
public:
    virtual int Difficulty() const { return 0; }
    virtual QString OwnPlayerName() const { return {}; }
    virtual std::optional<QString> OpponentPlayerName() const { return std::nullopt; }
    /// The name of the player info of the game's other disease.
    virtual QString TheirPlayerName() const { return {}; }
    virtual void DestroyNexus(Country*) {}
    virtual void ShowSpreadWave(Country*, int /*diseaseId*/) {}
    /// Enters nuclear-strike targeting from the bubble, aimed first at the disease's nuclear country.
    virtual void EnterNukeTargeting(Disease*, const BonusIcon&) {}

    /// The host in use when it is a co-operative game's, else none.
    static CoopHost* Current() { return dynamic_cast<CoopHost*>(&ModelHost::Current()); }
    /// The running game's difficulty; 0 without a co-operative game.
    static int CurrentDifficulty() {
        const CoopHost* host = Current();
        return host != nullptr && host->hasGame() ? host->Difficulty() : 0;
    }
};
