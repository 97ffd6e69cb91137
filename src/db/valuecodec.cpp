/*
 * Converts between QVariant values and the Firebird message buffers of a statement. readSlots
 * copies each column's type, scale, length, offsets and character set into a Slot. encodeParameter
 * writes one value into the input buffer at that slot, setting its null flag and converting by the
 * slot's SQL type; decodeField reads one back from an output buffer. Blobs go through the
 * attachment, transaction and status held in BlobContext, which must be set before a blob slot is
 * handled. Values that do not convert, or do not fit, end in a DbError carrying isc_convert_error
 * or the overflow and truncation codes.
 */
#include "db/valuecodec.h"

#include "db/servercall_p.h"

#include <QDateTime>
#include <QLocale>

#include <ibase.h>
#include <iberror.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace db {

namespace {

// Character set 1 marks a binary column: its text is raw bytes, neither decoded as UTF-8 nor
// trimmed of spaces.
constexpr unsigned CharSetOctets = 1;
constexpr int BlobSubTypeText = 1;
// ISC_DATE counts days from 17 November 1858, which is Julian day 2400001.
constexpr qint64 IscDateEpochJulianDay = 2400001;

// memcpy reads and writes at any offset without alignment or aliasing trouble, which matters
// because message fields sit at server-given offsets.
template <typename T> T load(const unsigned char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T> void store(unsigned char *p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

// Holds 10^0 to 10^18, the largest power of ten that fits a qint64. It is indexed by decimal
// places, which encodeParameter keeps within 0..18.
const qint64 powersOfTen[] = {1LL,
                              10LL,
                              100LL,
                              1000LL,
                              10000LL,
                              100000LL,
                              1000000LL,
                              10000000LL,
                              100000000LL,
                              1000000000LL,
                              10000000000LL,
                              100000000000LL,
                              1000000000000LL,
                              10000000000000LL,
                              100000000000000LL,
                              1000000000000000LL,
                              10000000000000000LL,
                              100000000000000000LL,
                              1000000000000000000LL};

// Shows at most 40 characters of the value, followed by "..." when the value is longer.
[[noreturn]] void conversionError(const QString &name, const QVariant &value, const char *type)
{
    QString shown = value.toString();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    throwOwnError(QStringLiteral("conversion error from string \"%1\": :%2 parametresi %3 "
                                 "türüne çevrilemedi.")
                      .arg(shown, name, QLatin1String(type)),
                  {isc_convert_error});
}

[[noreturn]] void overflowError(const QString &name, const QVariant &value)
{
    throwOwnError(QStringLiteral("numeric value is out of range: :%1 parametresinin değeri (%2) "
                                 "alana sığmıyor.")
                      .arg(name, value.toString()),
                  {isc_arith_except, isc_numeric_out_of_range});
}

bool isIntegerType(QMetaType::Type t)
{
    switch (t) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloatType(QMetaType::Type t)
{
    return t == QMetaType::Double || t == QMetaType::Float;
}

bool isTextType(QMetaType::Type t)
{
    return t == QMetaType::QString || t == QMetaType::QByteArray;
}

// Bytes are read as UTF-8; every other type goes through QVariant's own string conversion.
QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// Parses a plain decimal ("-12.345", "1e3") and scales it by 10^decimals exactly, rounding
// half away from zero the digits that do not fit. False when it is no number or too large.
bool parseScaledDecimal(QStringView text, int decimals, qint64 &result)
{
    // digits holds the significant digits without leading zeros, and exponent counts the places
    // after the point, so "-12.345" gives digits 12345 and exponent -3.
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';

    QVarLengthArray<char, 40> digits;
    int exponent = 0; // value = digits * 10^exponent
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            // A zero after the point still shifts the exponent: "0.004" ends with digits 4 and
            // exponent -3.
            if (digits.isEmpty() && c == u'0') {
                if (point)
                    --exponent;
                continue; // leading zeros carry no value
            }
            digits.append(char(c.unicode() - u'0'));
            if (point)
                --exponent;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            expNegative = text[i++] == u'-';
        int e = 0;
        bool expDigit = false;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            expDigit = true;
            // Clamped at 10000 so a long exponent cannot overflow int; the result is then either 0
            // or too large anyway.
            e = qMin(e * 10 + (text[i].unicode() - u'0'), 10000);
        }
        if (!expDigit)
            return false;
        exponent += expNegative ? -e : e;
    }
    // Anything left after the number, such as "12abc" or a second point, means the text is not a
    // number.
    if (i != text.size())
        return false;

    // Worked example: "-12.345" with 2 decimals gives exponent -3 + 2 = -1, so 4 of the 5 digits
    // are kept. The dropped digit 5 rounds 1234 up to 1235, giving -1235. A negative keep drops
    // every digit with no rounding: "0.0004" with 2 decimals gives 0.
    exponent += decimals;
    // Keep the digits that stay left of the point; round on the first one dropped.
    qsizetype keep = digits.size() + exponent;
    bool roundUp = false;
    if (keep < digits.size()) {
        if (keep >= 0)
            roundUp = digits[keep] >= 5;
        keep = qMax<qsizetype>(keep, 0);
        digits.resize(keep);
        exponent = 0;
    }
    quint64 value = 0;
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    for (char d : digits) {
        // The check comes before each step, so the magnitude never passes qint64's maximum; -2^63
        // itself is therefore refused.
        if (value > (limit - d) / 10)
            return false;
        value = value * 10 + d;
    }
    // A positive exponent left over means trailing zeros: "1e3" with 2 decimals gives 1 times 10^5
    // = 100000.
    for (int e = 0; e < exponent; ++e) {
        if (value > limit / 10)
            return false;
        value *= 10;
    }
    if (roundUp) {
        // Rounding up from the maximum would leave the range.
        if (value == limit)
            return false;
        ++value;
    }
    result = negative ? -qint64(value) : qint64(value);
    return true;
}

// The value scaled by 10^decimals as an integer, or false when it does not convert.
bool scaledInteger(const QVariant &value, int decimals, qint64 &result, bool &overflow)
{
    overflow = false;
    const auto type = QMetaType::Type(value.typeId());
    // true scales to one whole unit: with 2 decimals it becomes 100.
    if (type == QMetaType::Bool) {
        result = value.toBool() ? powersOfTen[decimals] : 0;
        return true;
    }
    if (isIntegerType(type)) {
        // Unsigned values above qint64's maximum would wrap in toLongLong, so they are reported as
        // overflow first.
        if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
            const quint64 u = value.toULongLong();
            if (u > quint64(std::numeric_limits<qint64>::max())) {
                overflow = true;
                return false;
            }
        }
        const qint64 v = value.toLongLong();
        // Example: 5 with 2 decimals gives 500; a product beyond the qint64 range is overflow, not
        // a conversion error.
        if (__builtin_mul_overflow(v, powersOfTen[decimals], &result)) {
            overflow = true;
            return false;
        }
        return true;
    }
    if (isFloatType(type)) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return false;
        // The shortest text that reads back as the same double is the value the caller meant
        // (0.145, not 0.14499999999999999).
        const QString text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        // The shortest text of a finite double always has a valid number form, so a failed parse
        // can only mean the value is too large for the scale.
        if (!parseScaledDecimal(text, decimals, result)) {
            overflow = true;
            return false;
        }
        return true;
    }
    if (isTextType(type)) {
        const QString text = textOf(value);
        if (!parseScaledDecimal(text, decimals, result)) {
            // Tell a number that is too large from text that is no number at all.
            text.trimmed().toDouble(&overflow);
            return false;
        }
        return true;
    }
    return false;
}

bool toDouble(const QVariant &value, double &result)
{
    const auto type = QMetaType::Type(value.typeId());
    if (type == QMetaType::Bool || isIntegerType(type) || isFloatType(type)) {
        result = value.toDouble();
        return true;
    }
    if (isTextType(type)) {
        bool ok = false;
        result = textOf(value).trimmed().toDouble(&ok); // C locale: "12.5", "1e3"
        return ok && std::isfinite(result);
    }
    return false;
}

QDate parseDateText(const QString &text)
{
    const QString t = text.trimmed();
    // Tries ISO first, then day.month.year with and without leading zeros. The first valid date
    // wins, and an invalid QDate means no format matched.
    for (const auto format : {u"yyyy-MM-dd", u"dd.MM.yyyy", u"d.M.yyyy"}) {
        const QDate date = QDate::fromString(t, QStringView(format));
        if (date.isValid())
            return date;
    }
    return {};
}

QTime parseTimeText(const QString &text)
{
    const QString t = text.trimmed();
    // Formats go from most to least precise, so "08:30:15.250" keeps its milliseconds and "8:30"
    // still parses.
    for (const auto format : {u"hh:mm:ss.zzz", u"hh:mm:ss", u"hh:mm", u"h:mm:ss", u"h:mm"}) {
        const QTime time = QTime::fromString(t, QStringView(format));
        if (time.isValid())
            return time;
    }
    return {};
}

QDateTime parseTimestampText(const QString &text)
{
    const QString t = text.trimmed();
    // Date and time are split at the first space, or else at a 'T' as in ISO text; without either,
    // the text is read as a date at midnight.
    qsizetype split = t.indexOf(u' ');
    if (split < 0)
        split = t.indexOf(u'T');
    if (split < 0) {
        const QDate date = parseDateText(t);
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    }
    const QDate date = parseDateText(t.left(split));
    const QTime time = parseTimeText(t.mid(split + 1));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

ISC_DATE encodeDate(const QDate &date)
{
    // Days before 17 November 1858 give negative values; 18 November 1858 gives 1.
    return static_cast<ISC_DATE>(date.toJulianDay() - IscDateEpochJulianDay);
}

// Example: 12:00:00 is 43,200,000 ms and is stored as 432,000,000.
ISC_TIME encodeTime(const QTime &time)
{
    // Firebird keeps time in units of 1/10000 second.
    return static_cast<ISC_TIME>(time.msecsSinceStartOfDay()) * 10;
}

QDate decodeDate(ISC_DATE date)
{
    return QDate::fromJulianDay(qint64(date) + IscDateEpochJulianDay);
}

QTime decodeTime(ISC_TIME time)
{
    // Dividing by 10 drops the tenth of a millisecond that QTime cannot hold.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time / 10));
}

QDate dateOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return parseDateText(textOf(value));
    default:
        return {};
    }
}

QTime timeOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QTime:
        return value.toTime();
    case QMetaType::QDateTime:
        return value.toDateTime().time();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return parseTimeText(textOf(value));
    default:
        return {};
    }
}

QDateTime timestampOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    // A bare date becomes its midnight; other types, numbers included, give an invalid value that
    // the caller reports as a conversion error.
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return parseTimestampText(textOf(value));
    default:
        return {};
    }
}

QByteArray bytesOf(const QVariant &value, bool binary)
{
    if (value.typeId() == QMetaType::QByteArray && binary)
        return value.toByteArray();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray(); // text given as bytes is taken as UTF-8
    // Any other type goes through its string form as UTF-8, so the number 12 is stored as the text
    // "12".
    return value.toString().toUtf8();
}

bool convertsToText(const QVariant &value)
{
    return value.canConvert<QString>();
}

void writeBlob(BlobContext &blobs, ISC_QUAD *id, const QByteArray &data)
{
    // One ServerCall spans creating, writing and closing the blob.
    const ServerCall call(blobs.serverPort);
    FbRef<Firebird::IBlob> blob(
        blobs.attachment->createBlob(blobs.status.get(), blobs.transaction, id, 0, nullptr));
    blobs.status.check();
    constexpr qsizetype segment = 32768;
    // The data goes in 32768-byte segments; an empty array writes no segment and yields an empty
    // blob.
    for (qsizetype pos = 0; pos < data.size(); pos += segment) {
        const unsigned length = static_cast<unsigned>(qMin(segment, data.size() - pos));
        blob->putSegment(blobs.status.get(), length, data.constData() + pos);
        // The error is taken out before the status is reused for cancelling, so the putSegment
        // failure is the one thrown and the half-written blob is cancelled.
        if (blobs.status.failed()) {
            DbError error = StatusReader::toError(blobs.status.get());
            blobs.status.clear();
            endOrRelease(blob, blobs.status, [](auto *b, auto *s) { b->cancel(s); });
            throw error;
        }
    }
    blob->close(blobs.status.get());
    blobs.status.check();
    // A successful close releases the Firebird interface itself, so the reference is dropped
    // without a second release; id now names the new blob.
    blob.forget();
}

QByteArray readBlob(BlobContext &blobs, const ISC_QUAD &id)
{
    ISC_QUAD blobId = id;
    const ServerCall call(blobs.serverPort);
    FbRef<Firebird::IBlob> blob(
        blobs.attachment->openBlob(blobs.status.get(), blobs.transaction, &blobId, 0, nullptr));
    blobs.status.check();
    QByteArray data;
    constexpr qsizetype chunk = 65535;
    for (;;) {
        // Each pass grows the buffer by 65535 bytes, lets getSegment fill what it can, and shrinks
        // back to what arrived, so the blob is read without knowing its size.
        const qsizetype used = data.size();
        data.resize(used + chunk);
        unsigned got = 0;
        const int result = blob->getSegment(blobs.status.get(), chunk, data.data() + used, &got);
        data.resize(used + got);
        // RESULT_NO_DATA marks the end; RESULT_SEGMENT, a partly read segment, just loops for the
        // rest.
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
        blobs.status.check(); // RESULT_ERROR
    }
    endOrRelease(blob, blobs.status, [](auto *b, auto *s) { b->close(s); });
    return data;
}

// A scaled integer as double: the nearest double to the exact decimal value.
double unscale(qint64 value, int scale)
{
    // Below 2^53 both operands are exact doubles, so the division rounds only once: 12345 at scale
    // -2 gives 123.45.
    constexpr qint64 exactLimit = Q_INT64_C(1) << 53;
    if (value > -exactLimit && value < exactLimit)
        return double(value) / double(powersOfTen[-scale]); // one correctly rounded division
    // Too many digits for a double: let the decimal text be rounded once.
    char text[40];
    // Larger values are printed as digits, 'E' and the scale, such as "9007199254740993E-2", and
    // strtod rounds that decimal once.
    const int length =
        std::snprintf(text, sizeof text, "%lldE%d", static_cast<long long>(value), scale);
    return length > 0 ? std::strtod(text, nullptr) : double(value) / double(powersOfTen[-scale]);
}

} // namespace

std::vector<Slot> readSlots(Firebird::IMessageMetadata *metadata, FbStatus &status)
{
    std::vector<Slot> slots;
    const unsigned count = metadata->getCount(status.get());
    status.check();
    slots.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Slot slot;
        // Clearing the low bit drops Firebird's nullable flag, so the type matches the even SQL_*
        // constants.
        slot.type = metadata->getType(status.get(), i) & ~1u;
        slot.subType = metadata->getSubType(status.get(), i);
        slot.scale = metadata->getScale(status.get(), i);
        slot.length = metadata->getLength(status.get(), i);
        slot.offset = metadata->getOffset(status.get(), i);
        slot.nullOffset = metadata->getNullOffset(status.get(), i);
        // Only the low byte is kept, for comparison with character set ids such as CharSetOctets.
        slot.charSet = metadata->getCharSet(status.get(), i) & 0xff;
        status.check();
        slots.push_back(slot);
    }
    return slots;
}

bool isNullField(const Slot &slot, const unsigned char *message)
{
    // Any nonzero indicator means null; encodeParameter writes -1 for null.
    return load<short>(message + slot.nullOffset) != 0;
}

void encodeParameter(const QVariant &value, const Slot &slot, unsigned char *message,
                     BlobContext &blobs, const QString &name)
{
    const auto type = QMetaType::Type(value.typeId());
    // Invalid dates, times and timestamps count as null, so a default-constructed QDate stores
    // NULL rather than failing conversion.
    const bool isNull = !value.isValid() || value.isNull() ||
                        (type == QMetaType::QDate && !value.toDate().isValid()) ||
                        (type == QMetaType::QTime && !value.toTime().isValid()) ||
                        (type == QMetaType::QDateTime && !value.toDateTime().isValid());
    // The indicator is written first, for every slot; the data bytes of a null slot are left
    // untouched.
    store<short>(message + slot.nullOffset, isNull ? -1 : 0);
    if (isNull)
        return;

    unsigned char *data = message + slot.offset;
    // Firebird scales are negative counts of decimal places: NUMERIC(9,2) has scale -2, so
    // decimals is 2.
    const int decimals = -slot.scale;
    switch (slot.type) {
    case SQL_VARYING:
    case SQL_TEXT: {
        if (!convertsToText(value))
            conversionError(name, value, "metin");
        const QByteArray bytes = bytesOf(value, slot.charSet == CharSetOctets);
        // The limit is slot.length in bytes, so a multi-byte UTF-8 text can be refused below its
        // character count; the message divides the length to report characters.
        if (bytes.size() > qsizetype(slot.length)) {
            const int bytesPerChar = slot.charSet == 4 ? 4 : 1; // UTF8 takes up to 4 bytes
            throwOwnError(QStringLiteral("string right truncation: :%1 parametresi en çok %2 "
                                         "karakter olabilir, verilen metin %3 karakter.")
                              .arg(name)
                              .arg(slot.length / bytesPerChar)
                              .arg(QString::fromUtf8(bytes).size()),
                          {isc_arith_except, isc_string_truncation});
        }
        if (slot.type == SQL_VARYING) {
            // VARYING data is a 2-byte length followed by the bytes; TEXT is padded with spaces to
            // its full length.
            store<quint16>(data, static_cast<quint16>(bytes.size()));
            std::memcpy(data + 2, bytes.constData(), bytes.size());
        } else {
            std::memcpy(data, bytes.constData(), bytes.size());
            std::memset(data + bytes.size(), ' ', slot.length - bytes.size());
        }
        return;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        qint64 scaled = 0;
        bool overflow = false;
        // Decimals outside 0..18 cannot index powersOfTen, so such a slot refuses every value.
        if (decimals < 0 || decimals > 18)
            conversionError(name, value, "sayı");
        if (!scaledInteger(value, decimals, scaled, overflow)) {
            if (overflow)
                overflowError(name, value);
            conversionError(name, value, "sayı");
        }
        // Example: 123.456 into a SQL_LONG with scale -2 scales to 12346, which fits; 70000 into a
        // SQL_SHORT with scale 0 exceeds 32767 and is reported as overflow.
        if (slot.type == SQL_SHORT) {
            if (scaled < std::numeric_limits<qint16>::min() ||
                scaled > std::numeric_limits<qint16>::max())
                overflowError(name, value);
            store<qint16>(data, static_cast<qint16>(scaled));
        } else if (slot.type == SQL_LONG) {
            if (scaled < std::numeric_limits<qint32>::min() ||
                scaled > std::numeric_limits<qint32>::max())
                overflowError(name, value);
            store<qint32>(data, static_cast<qint32>(scaled));
        } else {
            store<qint64>(data, scaled);
        }
        return;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d = 0;
        if (!toDouble(value, d))
            conversionError(name, value, "sayı");
        if (slot.type == SQL_FLOAT)
            store<float>(data, static_cast<float>(d));
        else
            store<double>(data, d);
        return;
    }
    case SQL_TYPE_DATE: {
        const QDate date = dateOf(value);
        if (!date.isValid())
            conversionError(name, value, "tarih");
        store<ISC_DATE>(data, encodeDate(date));
        return;
    }
    case SQL_TYPE_TIME: {
        const QTime time = timeOf(value);
        if (!time.isValid())
            conversionError(name, value, "saat");
        store<ISC_TIME>(data, encodeTime(time));
        return;
    }
    case SQL_TIMESTAMP: {
        const QDateTime stamp = timestampOf(value);
        if (!stamp.isValid())
            conversionError(name, value, "tarih/saat");
        ISC_TIMESTAMP ts;
        ts.timestamp_date = encodeDate(stamp.date());
        ts.timestamp_time = encodeTime(stamp.time());
        store<ISC_TIMESTAMP>(data, ts);
        return;
    }
    case SQL_BLOB: {
        // Any value with a string form, or raw bytes, can fill a blob.
        if (!convertsToText(value) && type != QMetaType::QByteArray)
            conversionError(name, value, "blob");
        ISC_QUAD id;
        // The blob is created and written before its id is stored, so a failed write leaves the
        // slot's data bytes unchanged; only the null flag has been written.
        writeBlob(blobs, &id, bytesOf(value, slot.subType != BlobSubTypeText));
        store<ISC_QUAD>(data, id);
        return;
    }
    case SQL_BOOLEAN: {
        bool b = false;
        // Numbers map nonzero to true; text accepts only true, false, 1 or 0, trimmed and in any
        // case.
        if (type == QMetaType::Bool || isIntegerType(type)) {
            b = value.toBool();
        } else if (isTextType(type)) {
            const QString t = textOf(value).trimmed().toLower();
            if (t == u"true" || t == u"1")
                b = true;
            else if (t != u"false" && t != u"0")
                conversionError(name, value, "mantıksal");
        } else {
            conversionError(name, value, "mantıksal");
        }
        store<FB_BOOLEAN>(data, b ? FB_TRUE : FB_FALSE);
        return;
    }
    case SQL_NULL:
        return; // only the null flag matters ("? IS NULL")
    default:
        conversionError(name, value, "desteklenmeyen");
    }
}

QVariant decodeField(const Slot &slot, const unsigned char *message, BlobContext &blobs)
{
    // Nulls come back as an invalid QVariant.
    if (isNullField(slot, message))
        return {};
    const unsigned char *data = message + slot.offset;
    const char *chars = reinterpret_cast<const char *>(data);
    switch (slot.type) {
    case SQL_VARYING: {
        // The length prefix counts bytes; octets stay a QByteArray, and other character sets are
        // decoded as UTF-8.
        const quint16 length = load<quint16>(data);
        if (slot.charSet == CharSetOctets)
            return QByteArray(chars + 2, length);
        return QString::fromUtf8(chars + 2, length);
    }
    case SQL_TEXT: {
        if (slot.charSet == CharSetOctets)
            return QByteArray(chars, slot.length);
        qsizetype length = slot.length;
        // Trailing spaces are the padding a CHAR column adds, so they are trimmed; binary CHAR
        // keeps every byte.
        while (length > 0 && chars[length - 1] == ' ')
            --length;
        return QString::fromUtf8(chars, length);
    }
    case SQL_SHORT: {
        const qint16 v = load<qint16>(data);
        // Scale 0 gives an integer; a scaled value becomes a double, so 12346 at scale -2 gives
        // 123.46.
        return slot.scale == 0 ? QVariant(int(v)) : QVariant(unscale(v, slot.scale));
    }
    case SQL_LONG: {
        const qint32 v = load<qint32>(data);
        return slot.scale == 0 ? QVariant(int(v)) : QVariant(unscale(v, slot.scale));
    }
    case SQL_INT64: {
        const qint64 v = load<qint64>(data);
        return slot.scale == 0 ? QVariant(v) : QVariant(unscale(v, slot.scale));
    }
    case SQL_FLOAT:
        return double(load<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(data);
    case SQL_TYPE_DATE:
        return decodeDate(load<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return decodeTime(load<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(data);
        return QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
    }
    case SQL_BLOB: {
        // The whole blob is read into memory while the row is being decoded.
        const QByteArray bytes = readBlob(blobs, load<ISC_QUAD>(data));
        if (slot.subType == BlobSubTypeText)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    case SQL_BOOLEAN:
        // Any byte other than FB_FALSE reads as true.
        return load<FB_BOOLEAN>(data) != FB_FALSE;
    default:
        return {};
    }
}

} // namespace db
