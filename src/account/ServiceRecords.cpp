/*
 * Turns the service's JSON replies into plain records and writes scenario metadata back as JSON
 * text. The small readers at the top absorb missing or mistyped values, so a Read does not fail:
 * it fills in fallbacks and leaves the caller to look at `ok` and `error`. Read is not virtual, so
 * a record has to be read through its own type, and each derived Read calls the base one itself.
 * Lists are appended to, so a record should be fresh when it is read.
 */
#include "account/ServiceRecords.h"

#include "platform/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace {
// A number, a null or an object under the key gives the fallback as well; nothing is converted to
// text.
QString String(const QJsonObject& json, QStringView key, const QString& fallback = {}) {
    const QJsonValue value = json.value(key);
    return value.isString() ? value.toString() : fallback;
}

// Integers arrive as JSON numbers, and from some services as decimal text; a double that is no whole number
// within range gives the fallback.
std::int64_t Long(const QJsonValue& value, std::int64_t fallback = 0) {
    if (value.isString())
        return numbers::ParseLong(value.toString().trimmed()).value_or(fallback);
    if (!value.isDouble())
        return fallback;
    // toInteger returns its argument when the double has no exact 64-bit value, so the lowest
    // qint64 serves as the mark of failure. The second test tells a genuine lowest value from that
    // mark: 1.5 yields the mark, differs from it as a double, and ends in the fallback.
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    if (exact != std::numeric_limits<qint64>::min() || value.toDouble() == double(exact))
        return exact;
    return fallback;
}

std::int32_t Int(const QJsonObject& json, QStringView key, std::int32_t fallback = 0) {
    const QJsonValue value = json.value(key);
    // Doubles that toInteger cannot represent, such as 2.5 or 1e20, go to SaturatingToInt instead
    // of through Long. A whole number such as 3000000000 fits 64 bits, passes through Long and
    // then gives the fallback below, because it exceeds 32 bits.
    if (value.isDouble() && value.toInteger(std::numeric_limits<qint64>::min()) == std::numeric_limits<qint64>::min())
        return numbers::SaturatingToInt(value.toDouble());
    const std::int64_t n = Long(value, fallback);
    if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
        return fallback;
    return std::int32_t(n);
}

QByteArray Quoted(const QString& text) {
    // A one-element array is the simplest way to have Qt escape a JSON string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Drops the array's brackets and keeps the quotes: ["a"] becomes "a".
    return array.mid(1, array.size() - 2);
}

QByteArray Number(double value) {
    // JSON has no form for NaN or infinity, and writing one would make the whole document
    // unreadable.
    if (!std::isfinite(value))
        return "0";
    return numbers::FormatFloat(value, 9).toLatin1();
}
} // namespace

void Response::Read(const QJsonObject& json) {
    // Only a JSON true counts; the text "true" or the number 1 reads as false.
    ok = json.value(u"ok").toBool(false);
    error = String(json, u"error");
}

void LogInResponse::Read(const QJsonObject& json) {
    Response::Read(json);
    username = String(json, u"username");
    uid = Int(json, u"uid");
    sid = String(json, u"sid");
}

void ScenarioInfoResponse::Read(const QJsonObject& json) {
    Response::Read(json);
    maxPublishedScenarios = Int(json, u"maxPublishedScenarios");
    maxUnpublishedScenarios = Int(json, u"maxUnpublishedScenarios");
    numPublishedScenarios = Int(json, u"numPublishedScenarios");
    numUnpublishedScenarios = Int(json, u"numUnpublishedScenarios");
}

void GetScenariosResponse::Read(const QJsonObject& json) {
    Response::Read(json);
    totalResults = Int(json, u"totalResults");
    // Entries that are not objects are skipped, and totalResults is read on its own, so it need
    // not equal the length of the list.
    for (const QJsonValue& entry : json.value(u"scenarioMetaDataArray").toArray())
        if (entry.isObject())
            scenarioMetaDataArray.append(metadata_json::Read(entry.toObject()));
}

void CreateScenarioResponse::Read(const QJsonObject& json) {
    Response::Read(json);
    updated = Int(json, u"updated");
    created = Int(json, u"created");
    // An id that cannot be read is appended as 0, so the list keeps the length and order of the
    // reply.
    for (const QJsonValue& id : json.value(u"createdIds").toArray())
        createdIds.append(Long(id));
}

void DownloadResponse::Read(const QJsonObject& json) {
    Response::Read(json);
    downloadUrl = String(json, u"downloadUrl");
    dateUpdated = String(json, u"dateUpdated");
}

MetaData metadata_json::Read(const QJsonObject& json) {
    MetaData m;
    m.filename = String(json, u"filename");
    m.author = String(json, u"author");
    m.dateCreated = String(json, u"dateCreated");
    m.dateUpdated = String(json, u"dateUpdated");
    m.description = String(json, u"description");
    m.iconUrl = String(json, u"iconUrl");
    m.uniqId = Long(json.value(u"uniqId"));
    m.scenarioFamilyId = Long(json.value(u"scenarioFamilyId"));
    m.score = float(json.value(u"score").toDouble(0));
    m.voteUps = Int(json, u"voteUps");
    m.voteDowns = Int(json, u"voteDowns");
    m.title = String(json, u"title");
    const std::int32_t visibility = Int(json, u"visibility");
    // The range is checked before the cast, so an unknown number such as 7 becomes None and not an
    // enumerator that does not exist.
    m.visibility = visibility >= 0 && visibility <= 3 ? MetaData::Visibility(visibility) : MetaData::Visibility::None;
    m.hidden = Int(json, u"hidden");
    m.numPlayed = Int(json, u"numPlayed");
    m.numDownloaded = Int(json, u"numDownloaded");
    m.languageTags = String(json, u"languageTags");
    return m;
}

// Built as text because QJsonObject sorts its keys and would lose the record's order. Each value
// must arrive as finished JSON, so text goes through Quoted; the keys are not escaped and have to
// be plain literals.
QByteArray metadata_json::Write(const MetaData& m) {
    QByteArray out = "{";
    const auto add = [&out](const char* key, const QByteArray& value) {
        // A size of 1 means that only the opening brace is there, so the first key gets no comma.
        if (out.size() > 1)
            out += ',';
        out += '"' + QByteArray(key) + "\":" + value;
    };
    add("filename", Quoted(m.filename));
    add("author", Quoted(m.author));
    add("dateCreated", Quoted(m.dateCreated));
    add("dateUpdated", Quoted(m.dateUpdated));
    add("description", Quoted(m.description));
    add("iconUrl", Quoted(m.iconUrl));
    // The picture travels in its own request and comes back as iconUrl.
    add("iconTexture", "null");
    add("uniqId", QByteArray::number(qint64(m.uniqId)));
    add("scenarioFamilyId", QByteArray::number(qint64(m.scenarioFamilyId)));
    add("score", Number(m.score));
    add("voteUps", QByteArray::number(m.voteUps));
    add("voteDowns", QByteArray::number(m.voteDowns));
    add("title", Quoted(m.title));
    add("visibility", QByteArray::number(std::int32_t(m.visibility)));
    add("hidden", QByteArray::number(m.hidden));
    add("numPlayed", QByteArray::number(m.numPlayed));
    add("numDownloaded", QByteArray::number(m.numDownloaded));
    add("languageTags", Quoted(m.languageTags));
    return out + '}';
}

QByteArray metadata_json::WriteList(const MetaData& metaData) {
    return "{\"ScenarioMetaDataArray\":[" + Write(metaData) + "]}";
}
