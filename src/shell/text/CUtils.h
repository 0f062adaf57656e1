#pragma once
#include "shell/text/EnumUtil.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector3D>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

/// A triangle mesh as GetRandomMeshPoint needs it: vertices and three indices a triangle.
struct TriangleMesh {
    std::vector<QVector3D> vertices;
    std::vector<int> indices;
    QString description;
};

/// Small shared functions: built-in data files, the escaping of the language file, Base64, dates, vectors and random
/// numbers. Static and stateless, apart from the scratch table of GetRandomMeshPoint.
class CUtils {
public:
    CUtils() = delete;

    /// The text of the built-in file "Data/" + name (with or without ".txt"); nothing, and an error line, when absent.
    static std::optional<QString> LoadData(const QString& name);

    /// The escaping of the language file: line breaks become backslash-n, quotes backslash-quote. Backslashes already
    /// in the text are left as they are.
    static QString SanitiseString(const QString& text);
    static QString DesanitiseString(const QString& text);

    static QString Base64Encode(const QString& text);
    static QString Base64Encode(const QByteArray& bytes);
    /// Throws std::invalid_argument for text that is not Base64.
    static QByteArray Base64DecodeBytes(const QString& text);
    static QString Base64Decode(const QString& text);

    /// "(x,y,z)" with each component in the general form of a float.
    static QString SerializeVector3(const QVector3D& v);
    /// The reverse; a text of the wrong shape logs an error and gives the zero vector.
    static QVector3D UnserializeVector3(const QString& text);

    /// MM/dd/yyyy HH:mm:ss, whatever the locale.
    static QString FormatDate(const QDateTime& date);
    /// d-M-yyyy, without leading zeros.
    static QString FormatDateShort(const QDate& date);

    /// Replaces the first, second, ... occurrence of `token` by the first, second, ... replacement; replacements
    /// beyond the last occurrence are unused, occurrences beyond the last replacement stay.
    static QString ReplaceTokens(const QString& value, const QString& token, const QStringList& replacements);

    /// Neither empty nor exactly "0"; an absent text is a null QString.
    static bool IsValidScenarioText(const QString& text);

    /// From min up to but not including max, from the program's shared random stream; min when max <= min.
    static int IntRand(int min, int max);
    static float FloatRand(float min, float max);

    /// "int", "float", "long", "double", "string", an element's name + "[]" for arrays and lists, else `fallback`.
    template <typename T>
    static QString GetFriendlyTypeName(const QString& fallback = {});

    /// Every value of an enumeration, in ascending order.
    template <NamedEnum E>
    static std::vector<E> GetEnumList() {
        return EnumUtil::GetValues<E>();
    }

    /// Compressed text, for a store that the editor does not have: both always fail with a not-implemented error.
    [[noreturn]] static QByteArray Zip(const QString& text);
    [[noreturn]] static QString Unzip(const QByteArray& bytes);
    /// Profiling counters of the game, which do nothing here.
    static void PrintCounter(const QString& /*tag*/) {}
    static void ClearCounter() {}

    /// A random point on the surface of a mesh of at most 10000 triangles, weighted by triangle area.
    static QVector3D GetRandomMeshPoint(const TriangleMesh& mesh);

private:
    template <typename T>
    struct ElementOf {
        using type = void;
    };
    template <typename T>
    struct ElementOf<std::vector<T>> {
        using type = T;
    };
    template <typename T>
    struct ElementOf<QList<T>> {
        using type = T;
    };
};

template <typename T>
QString CUtils::GetFriendlyTypeName(const QString& fallback) {
    using Element = typename ElementOf<T>::type;
    if constexpr (!std::is_void_v<Element> && !std::is_same_v<T, QString>)
        return GetFriendlyTypeName<Element>(fallback) + u"[]";
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int32_t>)
        return QStringLiteral("int");
    else if constexpr (std::is_same_v<T, float>)
        return QStringLiteral("float");
    else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, std::int64_t>)
        return QStringLiteral("long");
    else if constexpr (std::is_same_v<T, double>)
        return QStringLiteral("double");
    else if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("string");
    else
        return fallback;
}
