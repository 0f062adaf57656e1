/*
 * Gathers stateless helpers for text, encoding, dates and random choice, plus one picker of random
 * points on a mesh. Failures are reported in two ways: loading data, reading a vector and picking
 * from an empty mesh log a warning and return an empty or zero value, while Base64 decoding throws
 * std::invalid_argument, which callers have to catch. The one piece of shared state is the area
 * buffer that GetRandomMeshPoint overwrites on each pick.
 */
#include "shell/text/CUtils.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <array>
#include <cmath>

namespace {
// Adds zeros on the left and never cuts: 7 at width 2 gives "07", and 123 at width 2 stays "123".
QString Padded(int value, int width) {
    QString text = numbers::FormatInt(value);
    while (text.size() < width)
        text.prepend(u'0');
    return text;
}

constexpr size_t maxTriangles = 10000;
// One buffer is reused by all calls, which avoids an allocation for each pick; two picks must
// therefore not run at the same time on different threads.
std::array<float, maxTriangles>& TriangleAreas() {
    static std::array<float, maxTriangles> areas{};
    return areas;
}
} // namespace

std::optional<QString> CUtils::LoadData(const QString& name) {
    auto text = resources::Text(u"Data/" + name);
    if (!text)
        qCWarning(logText).noquote() << "Could not load: Resources/Data/" + name + " as text asset";
    return text;
}

QString CUtils::SanitiseString(const QString& text) {
    QString result = text;
    // CR LF goes first: replacing the lone CR before it would turn one line break into two. After
    // these two steps only LF is left to escape.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    result.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return result;
}

QString CUtils::DesanitiseString(const QString& text) {
    QString result = text;
    // "*ret*" is a second spelling of a line break, accepted when reading; SanitiseString never
    // writes it.
    result.replace(QStringLiteral("*ret*"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return result;
}

QString CUtils::Base64Encode(const QString& text) {
    return Base64Encode(text.toUtf8());
}

QString CUtils::Base64Encode(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray CUtils::Base64DecodeBytes(const QString& text) {
    QByteArray ascii;
    ascii.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        // Checked before the cast to char, which would cut the character to one byte: U+0141 would
        // pass as 0x41, the letter "A".
        if (c.unicode() > 0x7F)
            throw std::invalid_argument("The text is not valid Base64");
        ascii.append(char(c.unicode()));
    }
    // Standard Base64 comes in whole groups of four; Qt alone would also take unpadded text.
    if (ascii.size() % 4 != 0)
        throw std::invalid_argument("The text is not valid Base64");
    // The default mode of Qt skips characters outside the alphabet; this option makes them an
    // error instead.
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::invalid_argument("The text is not valid Base64");
    return *decoded;
}

QString CUtils::Base64Decode(const QString& text) {
    return QString::fromUtf8(Base64DecodeBytes(text));
}

QString CUtils::SerializeVector3(const QVector3D& v) {
    return u'(' + numbers::FormatFloat(v.x()) + u',' + numbers::FormatFloat(v.y()) + u',' +
           numbers::FormatFloat(v.z()) + u')';
}

QVector3D CUtils::UnserializeVector3(const QString& text) {
    QStringView inner(text);
    // Strips any number of brackets at either end, so "1,2,3" and "((1,2,3))" are read like
    // "(1,2,3)".
    while (inner.startsWith(u'('))
        inner = inner.mid(1);
    while (inner.endsWith(u')'))
        inner.chop(1);
    const auto parts = inner.split(u',');
    if (parts.size() == 3) {
        const auto x = numbers::ParseFloat(parts[0].toString());
        const auto y = numbers::ParseFloat(parts[1].toString());
        const auto z = numbers::ParseFloat(parts[2].toString());
        if (x && y && z)
            return {*x, *y, *z};
    }
    qCWarning(logText).noquote() << "Invalid vector format: '" + text + "'";
    // The zero vector is also a valid result, so a caller cannot tell a failure from "(0,0,0)" by
    // the value.
    return {};
}

QString CUtils::FormatDate(const QDateTime& date) {
    const QDate day = date.date();
    const QTime time = date.time();
    // Month before day, with a 24-hour clock: the fifth day of the third month starts "03/05/".
    return Padded(day.month(), 2) + u'/' + Padded(day.day(), 2) + u'/' + Padded(day.year(), 4) + u' ' +
           Padded(time.hour(), 2) + u':' + Padded(time.minute(), 2) + u':' + Padded(time.second(), 2);
}

QString CUtils::FormatDateShort(const QDate& date) {
    // Day before month here, and no padding, unlike FormatDate: the same day starts "5-3-".
    return numbers::FormatInt(date.day()) + u'-' + numbers::FormatInt(date.month()) + u'-' +
           numbers::FormatInt(date.year());
}

QString CUtils::ReplaceTokens(const QString& value, const QString& token, const QStringList& replacements) {
    if (token.isEmpty())
        return value;
    std::vector<qsizetype> found;
    qsizetype from = 0;
    // Stops at one occurrence per replacement: further tokens stay in the text, and spare
    // replacements are not used.
    while (found.size() < size_t(replacements.size())) {
        const qsizetype at = value.indexOf(token, from);
        if (at < 0)
            break;
        qCDebug(logText).noquote() << "INDICES: " + numbers::FormatInt(qint64(found.size())) + ": " +
                                          numbers::FormatInt(at);
        found.push_back(at);
        // Moves on by one character, not by the token's length, so overlapping occurrences are
        // found too: "aa" is found in "aaa" at 0 and 1.
        from = at + 1;
    }
    QString result;
    qsizetype previousEnd = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        // Overlapping occurrences: the later one starts inside the earlier replacement, so it takes no text.
        const qsizetype start = std::max(found[i], previousEnd);
        result += QStringView(value).mid(previousEnd, start - previousEnd);
        result += replacements[qsizetype(i)];
        // With "aaa", token "aa" and replacements X and Y, the first pass writes X and sets this
        // to 2, the second writes Y and sets it to 3, so the result is "XY".
        previousEnd = std::max(previousEnd, found[i] + token.size());
    }
    result += QStringView(value).mid(previousEnd);
    return result;
}

bool CUtils::IsValidScenarioText(const QString& text) {
    return !text.isEmpty() && text != u"0";
}

int CUtils::IntRand(int min, int max) {
    return randomness::Range(min, max);
}

float CUtils::FloatRand(float min, float max) {
    // Scales a unit draw to the range: 2 to 6 with a draw of 0.25 gives 4 * 0.25 + 2 = 3.
    return (max - min) * randomness::Unit() + min;
}

QVector3D CUtils::GetRandomMeshPoint(const TriangleMesh& mesh) {
    if (mesh.indices.size() < 3) {
        qCWarning(logText).noquote() << "Invalid mesh For GetRandomMeshPoint, no triangles: " + mesh.description;
        return {};
    }
    auto& areas = TriangleAreas();
    // Three indices make a triangle, and a remainder of one or two is ignored. Triangles past the
    // buffer's size are never chosen.
    const size_t triangles = std::min(mesh.indices.size() / 3, maxTriangles);
    const auto vertex = [&](size_t index) {
        const int i = mesh.indices[index];
        // An index outside the vertex list stands for the origin, so a damaged mesh does not read
        // out of bounds.
        return i >= 0 && size_t(i) < mesh.vertices.size() ? mesh.vertices[size_t(i)] : QVector3D();
    };
    float total = 0;
    for (size_t t = 0; t < triangles; ++t) {
        const QVector3D p = vertex(3 * t), q = vertex(3 * t + 1), r = vertex(3 * t + 2);
        areas[t] = QVector3D::crossProduct(q - p, r - p).length() / 2;
        total += areas[t];
    }
    // Picks a triangle with a chance in proportion to its area. With areas 1 and 3 and a draw of
    // 0.5, the remainder starts at 2, falls to 1 and then to -2, so the second one is taken.
    float remainder = total * randomness::Unit();
    // Stays the choice if rounding leaves the remainder just above zero after the last triangle.
    size_t chosen = 0;
    for (size_t t = 0; t < triangles; ++t) {
        remainder -= areas[t];
        if (remainder <= 0) {
            chosen = t;
            break;
        }
    }
    float a = randomness::Unit(), b = randomness::Unit(), c = randomness::Unit();
    // Keeps the sum from being zero when all three draws are zero; the point is then the third
    // corner.
    if (a == 0 && b == 0)
        c = 1;
    const QVector3D p = vertex(3 * chosen), q = vertex(3 * chosen + 1), r = vertex(3 * chosen + 2);
    const float sum = a + b + c;
    if (sum == 0)
        return p;
    // Dividing by the sum makes the weights add up to one, which keeps the point within the
    // triangle.
    return (a * p + b * q + c * r) / sum;
}

QByteArray CUtils::Zip(const QString&) {
    throw std::logic_error("Zip is not implemented");
}

QString CUtils::Unzip(const QByteArray&) {
    throw std::logic_error("Unzip is not implemented");
}
