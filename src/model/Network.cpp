/*
 * Funnels a view's remote calls into one path: the short overloads add channel 0, and the long
 * ones fetch the current network layer from the host and pass the call on with the view itself as
 * an argument. The layer's own methods end in Placeholder, which is given the name of the call.
 */
#include "model/Network.h"
#include "model/ModelHost.h"

void INetwork::SaveLocalPlayerData() {
    Placeholder("INetwork.SaveLocalPlayerData");
}

void INetwork::RPC(int, INetworkView*, const QString&, ERPCTarget, const QVariantList&) {
    Placeholder("INetwork.RPC");
}

void INetwork::RPC(int, INetworkView*, const QString&, IPlayerInfo*, const QVariantList&) {
    Placeholder("INetwork.RPC");
}

std::shared_ptr<INetwork> CNetworkManager::network() {
    return ModelHost::Current().network();
}

void INetworkView::RPC(const QString& method, ERPCTarget targets, const QVariantList& parameters) {
    RPC(0, method, targets, parameters);
}

void INetworkView::RPC(const QString& method, IPlayerInfo* player, const QVariantList& parameters) {
    RPC(0, method, player, parameters);
}

void INetworkView::RPC(int channel, const QString& method, ERPCTarget targets, const QVariantList& parameters) {
    // Without a layer the call is dropped silently. The shared pointer keeps the layer alive until
    // the call returns.
    if (const auto network = CNetworkManager::network())
        network->RPC(channel, this, method, targets, parameters);
}

void INetworkView::RPC(int channel, const QString& method, IPlayerInfo* player, const QVariantList& parameters) {
    if (const auto network = CNetworkManager::network())
        network->RPC(channel, this, method, player, parameters);
}
