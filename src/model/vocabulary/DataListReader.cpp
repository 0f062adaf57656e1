/*
 * Turns sectioned, indented text into member values of objects reached through datalist::Target.
 * Both readers split the text into lines, find the section header, turn each parameter name into a
 * member name, look it up with Find, convert the text to the member's kind and pass the result to
 * Set. ReadEntries tracks indentation to tell entry lines from parameter lines and converts with
 * ConvertKeyed; ReadObject fills one given object and converts with ConvertSingle, which accepts
 * different texts. Problems go to logModel and reading continues, so a member whose line fails
 * keeps the value it had.
 */
#include "model/vocabulary/DataListReader.h"

#include "platform/Log.h"

#include <charconv>
#include <cmath>

namespace {
QStringList Lines(const QString& txt) {
    QString text = txt;
    // The pair must be replaced before the lone carriage return; otherwise each "\r\n" would
    // become two line breaks and the line numbers in ReadEntries' messages would be off.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

// ConvertKeyed depends on the difference: BadFormat falls back to a boolean reading, while
// OutOfRange is reported as a failure.
enum class Conversion { Done, BadFormat, OutOfRange };

// A number in the locale-independent form: optional blanks around it, an optional sign, "." as the decimal point.
template <typename N>
Conversion ParseNumber(const QString& text, N& value) {
    // The byte array needs a name because `begin` and `end` point into its buffer until parsing is
    // over.
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return Conversion::BadFormat;
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<N>)
        result = std::from_chars(begin, end, value, std::chars_format::general);
    else
        result = std::from_chars(begin, end, value);
    // Range is tested before leftover characters, so an Int text of "99999999999x" counts as
    // OutOfRange, not BadFormat.
    if (result.ec == std::errc::result_out_of_range)
        return Conversion::OutOfRange;
    // Parsing must consume the whole text: "12.5" read as an Int stops at the point and is
    // BadFormat.
    if (result.ec != std::errc() || result.ptr != end)
        return Conversion::BadFormat;
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value))
            return Conversion::BadFormat;
    return Conversion::Done;
}

// N selects the alternative that the variant holds. It has to match the member's declared type,
// since DataListMembers extracts it with std::get, which throws on any other alternative.
template <typename N>
Conversion Number(const QString& text, datalist::Value& value) {
    N number{};
    const Conversion result = ParseNumber(text, number);
    if (result == Conversion::Done)
        value = number;
    return result;
}

// A number of one of the four number kinds, stored in `value` when it converts.
Conversion NumberOfKind(datalist::Kind kind, const QString& text, datalist::Value& value) {
    switch (kind) {
    case datalist::Kind::Int:
        return Number<std::int32_t>(text, value);
    case datalist::Kind::Long:
        return Number<std::int64_t>(text, value);
    case datalist::Kind::Float:
        return Number<float>(text, value);
    // Stands for Double; both callers pass number kinds exclusively.
    default:
        return Number<double>(text, value);
    }
}

// The conversion of the keyed reader: a text in the wrong format gives the number that ParseBool makes of it.
Conversion ConvertKeyed(const datalist::Member& member, const QString& text, datalist::Value& value) {
    using datalist::Kind;
    Conversion result = Conversion::BadFormat;
    switch (member.kind) {
    case Kind::Bool:
        // Unrecognised text still counts as Done: ParseBool logs a warning and the member becomes
        // false.
        value = DataImporter::ParseBool(text.toLower());
        return Conversion::Done;
    case Kind::Text:
        // Stored as it stands, so a blank after the colon, a '#' and further colons all remain in
        // the value.
        value = text;
        return Conversion::Done;
    case Kind::Enum: {
        const int index = enums::FindName(member.enumNames, text, Qt::CaseSensitive);
        if (index < 0)
            return Conversion::OutOfRange;
        value = std::int32_t(index);
        return Conversion::Done;
    }
    case Kind::Vector2:
        // The keyed reader takes no 2D vectors; ConvertSingle does.
        return Conversion::OutOfRange;
    case Kind::Int:
    case Kind::Long:
    case Kind::Float:
    case Kind::Double:
        result = NumberOfKind(member.kind, text, value);
        break;
    }
    if (result != Conversion::BadFormat)
        return result;
    // For an Int member, "true" becomes 1, while "12.5" becomes 0 with a warning from ParseBool.
    // "3000000000" never gets here, being OutOfRange.
    const bool flag = DataImporter::ParseBool(text.toLower());
    switch (member.kind) {
    case Kind::Int:
        value = std::int32_t(flag);
        break;
    case Kind::Long:
        value = std::int64_t(flag);
        break;
    case Kind::Float:
        value = float(flag);
        break;
    default:
        value = double(flag);
        break;
    }
    return Conversion::Done;
}

// The conversion of the single-object reader; an empty result names the failure in `error`.
bool ConvertSingle(const datalist::Member& member, const QString& text, datalist::Value& value, QString& error) {
    using datalist::Kind;
    Conversion result = Conversion::Done;
    switch (member.kind) {
    case Kind::Bool:
        // Compares exact spellings without ParseBool: "TRUE" gives false, and no warning is
        // logged.
        value = text == u"1" || text == u"True" || text == u"true";
        return true;
    case Kind::Text: {
        QString converted = text;
        // A value ends with its line, so line breaks inside a text are written as "*ret*" or as a
        // backslash followed by n.
        converted.replace(QStringLiteral("*ret*"), QStringLiteral("\n"));
        converted.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        value = converted;
        return true;
    }
    case Kind::Enum: {
        const int index = enums::FindName(member.enumNames, text, Qt::CaseSensitive);
        if (index < 0) {
            error = u"Requested value '" + text + u"' was not found in " + member.typeName;
            return false;
        }
        value = std::int32_t(index);
        return true;
    }
    case Kind::Vector2: {
        const QStringList parts = text.split(u',');
        float x = 0;
        float y = 0;
        // ParseNumber trims each part, so "1.5, 2" gives (1.5, 2). Both parts are held to the
        // range of float before being widened.
        if (parts.size() != 2 || ParseNumber(parts[0], x) != Conversion::Done ||
            ParseNumber(parts[1], y) != Conversion::Done) {
            error = u"'" + text + u"' is not a 2D vector (x,y)";
            return false;
        }
        value = QPointF(x, y);
        return true;
    }
    case Kind::Int:
    case Kind::Long:
    case Kind::Float:
    case Kind::Double:
        result = NumberOfKind(member.kind, text, value);
        break;
    }
    if (result == Conversion::Done)
        return true;
    error = result == Conversion::OutOfRange ? QString(u"'" + text + u"' is out of the range of " + member.typeName)
                                             : QString(u"'" + text + u"' is not in the form of " + member.typeName);
    return false;
}
} // namespace

bool DataImporter::ParseBool(const QString& data) {
    const QString lower = data.toLower();
    if (data == u"1" || lower == u"true")
        return true;
    if (data == u"0" || lower == u"false")
        return false;
    qCWarning(logModel).noquote() << u"Unrecognised boolean value '" + data + u"'.";
    return false;
}

QString DataImporter::ConvertParameterName(const QString& param) {
    QString result;
    result.reserve(param.size());
    bool upper = false;
    for (qsizetype i = 0; i < param.size(); ++i) {
        const QChar c = param[i];
        if (c == u' ')
            continue;
        // An underscore is dropped and capitalises the next character that is kept, except at the
        // very start: "_max_level" gives "_maxLevel".
        if (c == u'_' && i > 0) {
            upper = true;
            continue;
        }
        result += upper ? c.toUpper() : c;
        upper = false;
    }
    return result;
}

void DataImporter::ReadEntries(const QString& txt, const QString& sectionName, bool quiet,
                               const std::function<std::unique_ptr<datalist::Target>(const QString&)>& newEntry,
                               const QString& typeName) {
    const QStringList lines = Lines(txt);
    const QString header = sectionName + u':';
    qsizetype index = 0;
    // A prefix match, so text may follow the colon of the header; ReadObject wants the line to
    // equal the header.
    while (index < lines.size() && !lines[index].startsWith(header))
        ++index;
    if (index == lines.size())
        return;
    // The deepest indentation accepted for the next line: 1 expects an entry, 2 also allows
    // parameters. After " flu:" it is 2, so "  max_level:3" sets a member of flu, and a following
    // " cold:" lowers it to 1 and starts a new entry.
    int depth = 1;
    std::unique_ptr<datalist::Target> entry;
    for (++index; index < lines.size(); ++index) {
        const QString& line = lines[index];
        const qsizetype number = index + 1;
        // A '#' marks a comment just in the first column here.
        if (line.isEmpty() || line[0] == u'#')
            continue;
        int blanks = 0;
        while (blanks < depth && blanks < line.size() && line[blanks] == u' ')
            ++blanks;
        depth = std::min(depth, blanks);
        // An unindented line ends the section.
        if (depth == 0)
            return;
        const QString trimmed = line.trimmed();
        if (depth == 1) {
            if (trimmed.isEmpty())
                continue;
            entry = newEntry(trimmed.section(u':', 0, 0));
            depth = 2;
            continue;
        }
        const QStringList parts = trimmed.split(u':');
        if (parts.size() < 2) {
            qCCritical(logModel).noquote() << u"Invalid data line '" + line + u"' - expected param:val line:" +
                                                  QString::number(number) + u" depth:" + QString::number(depth);
            continue;
        }
        const QString& name = parts[0];
        // Rejoining the rest keeps colons in the value: "time:10:30" gives "10:30".
        const QString text = parts.mid(1).join(u':');
        const QString memberName = ConvertParameterName(name);
        // `entry` is set by now, because depth reaches 2 only after an entry line has created it.
        const datalist::Member* member = entry->Find(memberName);
        if (!member) {
            // `quiet` silences unknown names alone; malformed lines and failed conversions are
            // still logged.
            if (!quiet)
                qCCritical(logModel).noquote() << u"Could not find field () or property () for: '" + memberName +
                                                      u"' - original - '" + name + u"' on type: " + typeName;
            continue;
        }
        datalist::Value value;
        if (ConvertKeyed(*member, text, value) == Conversion::Done)
            entry->Set(*member, value);
        else
            qCCritical(logModel).noquote()
                << u"Unable to convert '" + text + u"' to " + member->typeName + u" for " + memberName + u"\n" +
                       (member->kind == datalist::Kind::Enum ? QStringLiteral("no member has that name")
                                                             : QStringLiteral("the value is out of range"));
    }
}

void DataImporter::ReadObject(datalist::Target& target, const QString& txt, const QString& sectionName, bool quiet) {
    const QStringList lines = Lines(txt);
    const QString header = sectionName + u':';
    qsizetype index = lines.indexOf(header);
    if (index < 0)
        return;
    for (++index; index < lines.size(); ++index) {
        const QString& line = lines[index];
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // The line is known to be non-empty here, so its first character exists. Anything but a
        // space there, a tab included, ends the section.
        if (line[0] != u' ')
            return;
        const qsizetype colon = trimmed.indexOf(u':');
        if (colon < 0) {
            qCCritical(logModel).noquote() << u"Invalid data line '" + line + u"' - expected param:val";
            continue;
        }
        const QString name = trimmed.left(colon);
        const QString memberName = ConvertParameterName(name);
        const datalist::Member* member = target.Find(memberName);
        if (!member) {
            if (!quiet)
                qCCritical(logModel).noquote()
                    << u"Section: " + sectionName + u" Could not find field or property in " + target.ShortTypeName() +
                           u" for: '" + memberName + u"' - original - '" + name + u"'";
            continue;
        }
        QString text = trimmed.mid(colon + 1);
        // Cuts a trailing comment, so "3 # fast" gives "3"; a text value read here therefore
        // cannot contain '#'.
        const qsizetype comment = text.indexOf(u'#');
        if (comment >= 0)
            text.truncate(comment);
        text = text.trimmed();
        // Whole-number members drop the fraction with a warning: "12.9" becomes "12". Left in
        // place, the point would make ParseNumber return BadFormat.
        if ((member->kind == datalist::Kind::Int || member->kind == datalist::Kind::Long) && text.contains(u'.')) {
            qCWarning(logModel).noquote()
                << sectionName + u"." + memberName + u" has float value but is long/int type - line\n" + line;
            text.truncate(text.indexOf(u'.'));
        }
        datalist::Value value;
        QString error;
        if (ConvertSingle(*member, text, value, error))
            target.Set(*member, value);
        else
            qCCritical(logModel).noquote()
                << u"Error setting '" + memberName + u"' - line: '" + line + u"' error:\n" + error;
    }
}
