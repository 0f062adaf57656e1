/*
 * Keeps an icon's value and its cached picture in step, and hands the picture bytes to a running
 * save. A value with a "." is looked up in the scenario's image store, any other among the host's
 * built-in icons. Init enters the property in the scenario's icon list, which SetTexture searches
 * for names in use, and OnDisable takes it out again.
 */
#include "document/properties/IconProperty.h"
#include "document/CustomScenario.h"
#include "document/DocumentHost.h"
#include "document/storage/ImageStore.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {
constexpr int maxRenameDraws = 50;

// Gives a null image when there is no host, no such icon, or bytes that do not decode.
QImage BuiltInImage(const QString& id) {
    auto* host = DocumentHost::Instance();
    const auto bytes = host ? host->BuiltInIcon(id) : std::nullopt;
    return bytes ? QImage::fromData(*bytes) : QImage();
}
} // namespace

// The scenario's list holds raw pointers, so the entry must go before the object does.
IconProperty::~IconProperty() {
    OnDisable();
}

void IconProperty::Init() {
    type = Type::Icon;
    value = defaultValue;
    // The flag keeps a second Init from listing the icon twice.
    if (scenario && !registered) {
        scenario->iconProperties.push_back(this);
        registered = true;
    }
}

void IconProperty::OnDisable() {
    if (scenario && registered)
        std::erase(scenario->iconProperties, this);
    registered = false;
}

void IconProperty::SetToDefault() {
    if (IsCustom())
        texture = QImage();
    value = defaultValue;
}

void IconProperty::SetValue(const QString& text) {
    // Compared before the assignment below; setting the same value again keeps the cached picture
    // but still reports an update.
    if (text != value)
        texture = QImage();
    previousValue = value;
    value = text;
    OnUpdated();
}

void IconProperty::Reset() {
    // SetValue keeps the picture when the value is already empty, so it is dropped here first.
    texture = QImage();
    SetValue(QString());
}

QImage IconProperty::GetTexture() {
    if (!texture.isNull())
        return texture;
    if (IsCustom()) {
        if (scenario)
            texture = scenario->images.Image(value);
        // A null result is not remembered as a failure, so the next call looks again.
        if (texture.isNull())
            qCDebug(logDocument).noquote() << "File not found for texture id:" + id + ", value:" + value;
        return texture;
    }
    if (value.size() < 2)
        return {};
    texture = BuiltInImage(value);
    if (texture.isNull())
        qCDebug(logDocument).noquote() << "Null texture for in-built icon id:" + id + ", value:" + value;
    return texture;
}

void IconProperty::SetTexture(const QString& filename, const QImage& image) {
    const QFileInfo info(filename);
    const QString name = info.completeBaseName().isEmpty() ? QStringLiteral("image") : info.completeBaseName();
    // The extension starts with a ".", which is what makes IsCustom true for the new value.
    const QString ext = info.suffix().isEmpty() ? QStringLiteral(".png") : u'.' + info.suffix();
    const QString base = ImageStore::IsImageName(name + ext) ? name : QStringLiteral("image");
    const QString suffix = ImageStore::IsImageName(base + ext) ? ext : QStringLiteral(".png");
    auto taken = [this](const QString& candidate) {
        if (!scenario)
            return false;
        // An icon may name an image the store lacks, so values are checked as well as the store.
        for (auto* icon : scenario->iconProperties)
            if (icon->value == candidate)
                return true;
        return scenario->images.Has(candidate);
    };
    QString candidate = base + suffix;
    // A taken "cat.png" becomes something like "cat_1234567.png". After 50 draws the last
    // candidate is kept.
    for (int draw = 0; draw < maxRenameDraws && taken(candidate); ++draw)
        candidate = base + u'_' + QString::number(QRandomGenerator::global()->bounded(9999999)) + suffix;
    if (scenario)
        scenario->images.Put(candidate, image);
    texture = image;
    // Assigned directly, because SetValue would drop the picture just stored.
    previousValue = value;
    value = candidate;
    OnUpdated();
}

QString IconProperty::GenerateExportValue(bool isSave) {
    SaveSession* session = scenario ? scenario->saving : nullptr;
    // Outside a running save, as when ToString asks, the value alone is the answer.
    if (!isSave || !session)
        return value;
    if (IsCustom()) {
        const auto bytes = scenario->images.Bytes(value);
        if (!bytes) {
            session->warning = CLocalisationManager::GetText(QStringLiteral("UI_Save_Custom_Icon_Missing"));
            qCWarning(logDocument).noquote() << "Icon texture not found for " + id + ", value:" + value;
            // The empty value keeps the saved text from naming a picture that was not written.
            return {};
        }
        session->images[value] = *bytes;
        return value;
    }
    if (!isScenarioIcon)
        return value;
    auto* host = DocumentHost::Instance();
    const QString file = value + QStringLiteral(".png");
    const auto bytes =
        host && value.size() >= 2 && ImageStore::IsImageName(file) ? host->BuiltInIcon(value) : std::nullopt;
    if (!bytes) {
        session->warning = CLocalisationManager::GetText(QStringLiteral("UI_Save_Scenario_Icon_Missing"));
        qCWarning(logDocument).noquote() << "In-built texture not found for scenario " + id + ", value:" + value;
        return {};
    }
    // Stored under a file name but returned as the bare id: "abc" is saved as "abc.png" and
    // written as "abc".
    session->images[file] = *bytes;
    return value;
}

std::unique_ptr<Property> IconProperty::Clone() const {
    auto clone = std::make_unique<IconProperty>(id);
    clone->value = value;
    PopulateClone(*clone);
    return clone;
}
