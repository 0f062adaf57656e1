/*
 * Supplies bodies for the scenario store and the block compressor that only report their own name
 * to Placeholder and then give an empty result. No file is read or written and no argument is
 * used.
 */
#include "model/LocalContent.h"
#include "model/ModelHost.h"

// The cached list is left untouched, and false is the result.
bool CSLocalUGCHandler::CacheLocalScenarioData() {
    Placeholder("CSLocalUGCHandler.CacheLocalScenarioData");
    return false;
}

std::shared_ptr<Scenario> CSLocalUGCHandler::LocalCreateScenario(const QString&) {
    Placeholder("CSLocalUGCHandler.LocalCreateScenario");
    return nullptr;
}

QStringList CSLocalUGCHandler::GetLocalFiles(const QString&, const QString&) {
    Placeholder("CSLocalUGCHandler.GetLocalFiles");
    return {};
}

QStringList CSLocalUGCHandler::GetLocalFolders() {
    Placeholder("CSLocalUGCHandler.GetLocalFolders");
    return {};
}

std::shared_ptr<ScenarioInformation> CSLocalUGCHandler::GetScenarioInformation(const QString&) {
    Placeholder("CSLocalUGCHandler.GetScenarioInformation");
    return nullptr;
}

QString CSLocalUGCHandler::GetScenarioDataPath() {
    Placeholder("CSLocalUGCHandler.GetScenarioDataPath");
    return {};
}

// False here says nothing about the file, since the name is not examined.
bool CSLocalUGCHandler::LocalExists(const QString&) {
    Placeholder("CSLocalUGCHandler.LocalExists");
    return false;
}

bool CSLocalUGCHandler::LocalScenarioInfoExists(const QString&) {
    Placeholder("CSLocalUGCHandler.LocalScenarioInfoExists");
    return false;
}

QByteArray CLZF2::Compress(const QByteArray&) {
    Placeholder("CLZF2.Compress");
    return {};
}

// The input is not read, so Compress followed by Decompress does not give the data back.
QByteArray CLZF2::Decompress(const QByteArray&) {
    Placeholder("CLZF2.Decompress");
    return {};
}
