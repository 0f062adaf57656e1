#include "editor/world_map/CountryMap.h"

#include "platform/Numbers.h"
#include "platform/QmlType.h"
#include "platform/Resources.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTouchEvent>
#include <QXmlStreamReader>
#include <cmath>

QML_TYPE(CountryMap)

CountryMap* CountryMap::instance = nullptr;

namespace {
// An SVG path of absolute moves and lines, as the map data is written.
QPainterPath ReadPath(const QString& d) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    static const QRegularExpression token(QStringLiteral("([MLZmlz])|(-?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)"));
    QChar command = u'M';
    std::vector<double> numbers;
    auto flush = [&] {
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            const QPointF p(numbers[i], numbers[i + 1]);
            if (command.toUpper() == u'M' && i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        numbers.clear();
    };
    for (auto it = token.globalMatch(d); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedLength(1)) {
            flush();
            command = match.captured(1).at(0);
            if (command.toUpper() == u'Z')
                path.closeSubpath();
        } else {
            numbers.push_back(numbers::ParseDouble(match.captured(2)).value_or(0));
        }
    }
    flush();
    return path;
}
} // namespace

CountryMap::CountryMap(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    static const std::vector<Outline> world = [] {
        return ReadOutlines(resources::Read(QStringLiteral("Map/world.svg")).value_or(QByteArray()));
    }();
    outlines = world;
    instance = this;
}

CountryMap::~CountryMap() {
    if (instance == this)
        instance = nullptr;
}

std::vector<CountryMap::Outline> CountryMap::ReadOutlines(const QByteArray& svg, QSizeF* box) {
    std::vector<Outline> found;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"svg" && box) {
            const QStringList parts =
                attributes.value(QStringLiteral("viewBox")).toString().split(u' ', Qt::SkipEmptyParts);
            if (parts.size() == 4)
                *box =
                    QSizeF(numbers::ParseDouble(parts[2]).value_or(2000), numbers::ParseDouble(parts[3]).value_or(994));
        } else if (xml.name() == u"path" && attributes.hasAttribute(QStringLiteral("id"))) {
            found.push_back({attributes.value(QStringLiteral("id")).toString(),
                             ReadPath(attributes.value(QStringLiteral("d")).toString())});
        }
    }
    return found;
}

void CountryMap::SetOutlines(std::vector<Outline> value, QSizeF box) {
    outlines = std::move(value);
    viewBox = box;
    base = {};
    update();
}

QTransform CountryMap::ToItem() const {
    const double scale = std::min(width() / viewBox.width(), height() / viewBox.height());
    const double dx = (width() - viewBox.width() * scale) / 2;
    const double dy = (height() - viewBox.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

const CountryMap::Outline* CountryMap::Find(const QString& id) const {
    for (const Outline& outline : outlines)
        if (outline.id == id)
            return &outline;
    return nullptr;
}

bool CountryMap::HasOutline(const QString& id) const {
    return Find(id) != nullptr;
}

QPointF CountryMap::CentreOf(const QString& id) const {
    const Outline* outline = Find(id);
    if (!outline)
        return {};
    // The middle of the bounds may be sea, as for a crescent; then the first corner of the outline stands in.
    QPointF middle = outline->path.boundingRect().center();
    if (!outline->path.contains(middle))
        middle = outline->path.pointAtPercent(0);
    return ToItem().map(middle);
}

QPointF CountryMap::Probe(QPointF p, int i) {
    if (i <= 0)
        return p;
    const bool inner = i <= 8;
    const double radius = inner ? 8 : 13;
    const double degrees = inner ? 45.0 * (i - 1) : 22.0 + 45.0 * (i - 9);
    const double a = degrees * M_PI / 180;
    // Straight up is 0 degrees and angles grow towards +x; up is -y on the screen.
    return {p.x() + radius * std::sin(a), p.y() - radius * std::cos(a)};
}

QString CountryMap::CountryAt(QPointF point) const {
    bool invertible = false;
    const QPointF at = ToItem().inverted(&invertible).map(point);
    if (!invertible)
        return {};
    for (const Outline& outline : outlines)
        if (outline.path.controlPointRect().contains(at) && outline.path.contains(at))
            return outline.id;
    return {};
}

void CountryMap::ProcessClick(QPointF point) {
    markers.clear();
    for (int i = 0; i < probeCount; ++i) {
        const QPointF probe = Probe(point, i);
        markers.push_back(probe);
        const QString id = CountryAt(probe);
        if (!id.isEmpty()) {
            update();
            onSelectCountry.Raise(id);
            return;
        }
    }
    update();
}

void CountryMap::Select(const QString& id) {
    if (selectedId == id)
        return;
    selectedId = id;
    update();
    Q_EMIT selectionChanged();
}

void CountryMap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        base = {};
}

void CountryMap::paint(QPainter* painter) {
    const QTransform transform = ToItem();
    const double scale = transform.m11();
    if (base.size() != QSize(int(width()), int(height())) && width() > 0 && height() > 0) {
        // Every outline is drawn once per size; a change of selection draws only the chosen one again.
        base = QImage(int(width()), int(height()), QImage::Format_ARGB32_Premultiplied);
        base.fill(Qt::transparent);
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(transform);
        p.setBrush(landColor);
        p.setPen(QPen(borderColor, 0.8 / std::max(scale, 0.01) * 0.6));
        for (const Outline& outline : outlines)
            p.drawPath(outline.path);
    }
    painter->drawImage(0, 0, base);
    painter->setRenderHint(QPainter::Antialiasing);
    if (const Outline* chosen = Find(selectedId)) {
        painter->save();
        painter->setTransform(transform, true);
        painter->setBrush(selectedColor);
        painter->setPen(QPen(selectedColor.lighter(130), 1.6 / std::max(scale, 0.01)));
        painter->drawPath(chosen->path);
        painter->restore();
        // A small island is hard to see at this size: a ring marks where it is.
        const QRectF bounds = transform.mapRect(chosen->path.boundingRect());
        if (bounds.width() < 10 && bounds.height() < 10) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(selectedColor, 2));
            painter->drawEllipse(bounds.center(), 11, 11);
        }
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 70));
    for (const QPointF& marker : markers)
        painter->drawEllipse(marker, 1.6, 1.6);
}

void CountryMap::mousePressEvent(QMouseEvent* event) {
    event->accept();
    ProcessClick(event->position());
}

void CountryMap::touchEvent(QTouchEvent* event) {
    event->accept();
    if (!event->points().isEmpty() && event->points().first().state() == QEventPoint::Pressed)
        ProcessClick(event->points().first().position());
}
