#pragma once
#include "model/vocabulary/Enumerations.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

class IPlayerInfo;
class INetworkView;

// clang-format off
#define QM_NETWORK_STATE(X)                                                                                            \
    X(OFFLINE) X(FINDING_GAMES) X(CONNECT_TO_LOBBY) X(IN_LOBBY) X(SEARCHING_FOR_GAME) X(JOINED_GAME)                   \
    X(WAITING_FOR_RECONNECT)
QM_DECLARE_ENUM(ENetworkState, "CNetworkManager::ENetworkState", QM_NETWORK_STATE)
#define QM_RPC_TARGET(X) X(HOST) X(OTHERS) X(ALL) X(PLAYER)
QM_DECLARE_ENUM(ERPCTarget, "INetwork::ERPCTarget", QM_RPC_TARGET)
// clang-format on

/// The network layer of a versus or co-operative game as the model sees it: who plays and whether this side is the
/// server. Its calls to the other side are placeholders that fail as not implemented.
class INetwork {
public:
    using ERPCTarget = ::ERPCTarget;
    virtual ~INetwork() = default;

    bool IsServer = false;
    ENetworkState networkState = ENetworkState::OFFLINE;
    std::shared_ptr<IPlayerInfo> OpponentPlayerInfo, LocalPlayerInfo, localPlayer;
    bool isMaster = false;
    bool isOffline = false;
    QList<std::shared_ptr<IPlayerInfo>> players;

    virtual void SaveLocalPlayerData();
    void RPC(int channel, INetworkView* view, const QString& method, ERPCTarget targets,
             const QVariantList& parameters);
    void RPC(int channel, INetworkView* view, const QString& method, IPlayerInfo* targetPlayer,
             const QVariantList& parameters);
};

/// The network layer of the desktop store's games.
class SteamNetwork : public INetwork {};

/// Reaches the network layer of the running game through the model's host.
class CNetworkManager {
public:
    using ENetworkState = ::ENetworkState;
    /// The default host gives a new offline layer at every call, so nothing added to one is seen by the next.
    static std::shared_ptr<INetwork> network();
};

/// A scene object that sends remote calls to the other players.
class INetworkView {
public:
    int viewID = 0;

    void RPC(const QString& method, ERPCTarget targets, const QVariantList& parameters);
    void RPC(const QString& method, IPlayerInfo* player, const QVariantList& parameters);
    void RPC(int channel, const QString& method, ERPCTarget targets, const QVariantList& parameters);
    void RPC(int channel, const QString& method, IPlayerInfo* player, const QVariantList& parameters);
};
