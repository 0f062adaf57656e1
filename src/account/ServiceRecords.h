#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cstdint>

#include "document/storage/MetaData.h"

// The records of the account service's replies. A key that is missing or of another kind keeps the field's default.

struct Response {
    bool ok = false;
    QString error;
    void Read(const QJsonObject& json);
};

struct LogInResponse : Response {
    QString username;
    std::int32_t uid = 0;
    QString sid;
    void Read(const QJsonObject& json);
};

struct RegisterResponse : LogInResponse {};

struct ScenarioInfoResponse : Response {
    std::int32_t maxPublishedScenarios = 0;
    std::int32_t maxUnpublishedScenarios = 0;
    std::int32_t numPublishedScenarios = 0;
    std::int32_t numUnpublishedScenarios = 0;
    void Read(const QJsonObject& json);
};

struct GetScenariosResponse : Response {
    std::int32_t totalResults = 0;
    QList<MetaData> scenarioMetaDataArray;
    void Read(const QJsonObject& json);
};

struct CreateScenarioResponse : Response {
    std::int32_t updated = 0;
    std::int32_t created = 0;
    QList<std::int64_t> createdIds;
    void Read(const QJsonObject& json);
};

struct DeleteScenarioResponse : CreateScenarioResponse {};

struct DownloadResponse : Response {
    QString downloadUrl;
    QString dateUpdated;
    void Read(const QJsonObject& json);
};

/// Scenario metadata in the service's JSON form. Ids are read and written as exact 64-bit integers.
namespace metadata_json {
MetaData Read(const QJsonObject& json);
/// One record as a JSON object, its keys in the record's order.
QByteArray Write(const MetaData& metaData);
/// The upload's metadata document: {"ScenarioMetaDataArray":[record]}, as UTF-8.
QByteArray WriteList(const MetaData& metaData);
} // namespace metadata_json
