// Every press of a round packed into one value beside the round.
#include "history/presspacks.h"

#include "history/database.h"
#include "history/sql.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// "tp", the form's version, the round's ended_utc_ms and the count of
// presses; then each press in PressBytes, little-endian: ms (32 bits), x, y
// (16), hit (8), disc (8), its size (16), its centre and the distance
// (64-bit doubles), its step (16, 16).
constexpr char Magic[2] = {'t', 'p'};
constexpr quint8 Version = 1;
constexpr qsizetype HeaderBytes = 2 + 1 + 8 + 4;
// Header 2 + 1 + 8 + 4 = 15 bytes and 40 bytes a press, so 100 presses pack into 15 + 4000 = 4015
// bytes.
constexpr qsizetype PressBytes = 4 + 2 + 2 + 1 + 1 + 2 + 8 + 8 + 8 + 2 + 2;

template <typename T>
bool fits(int value)
{
    // Any value outside the packed field's range fails: fits<qint8>(200) is false, and the whole
    // pack is then refused rather than cut short.
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

class Writer {
public:
    explicit Writer(qsizetype size) { m_bytes.reserve(size); }
    template <typename T>
    void put(T value)
    {
        char bytes[sizeof(T)];
        // The same bytes on any host, whatever its byte order.
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, sizeof(T));
    }
    // A double goes in as its 64-bit pattern, so it reads back exactly.
    void put(double value) { put(std::bit_cast<quint64>(value)); }
    // Callable only on an rvalue: the bytes are moved out and the writer is spent.
    QByteArray bytes() && { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

class Reader {
public:
    // The reader checks no bounds; unpackPresses checks the size before any take.
    explicit Reader(QByteArrayView bytes)
        : m_at(bytes.data())
    {
    }
    template <typename T>
    T take()
    {
        const T value = qFromLittleEndian<T>(m_at);
        m_at += sizeof(T);
        return value;
    }
    double takeDouble() { return std::bit_cast<double>(take<quint64>()); }

private:
    const char *m_at;
};

} // namespace

QByteArray packPresses(const PressPack &pack)
{
    // At most qint32 max / 40 = 53687091 presses, so the pack's size stays within 32 bits and the
    // count fits its quint32 field.
    if (pack.presses.size() > std::numeric_limits<qint32>::max() / PressBytes) return {};
    for (const progress::ClickRecord &press : pack.presses)
        if (!fits<qint16>(press.x) || !fits<qint16>(press.y) || !fits<qint8>(press.disc)
            || !fits<qint16>(press.discSize) || !fits<qint16>(press.discDx) || !fits<qint16>(press.discDy))
            return {};
    Writer out(HeaderBytes + pack.presses.size() * PressBytes);
    out.put(quint8(Magic[0]));
    out.put(quint8(Magic[1]));
    out.put(Version);
    // The round's ended time goes into the pack, so it reads back only for the round it was made
    // for.
    out.put(qint64(pack.endedUtcMs));
    out.put(quint32(pack.presses.size()));
    for (const progress::ClickRecord &press : pack.presses) {
        out.put(qint32(press.ms));
        out.put(qint16(press.x));
        out.put(qint16(press.y));
        // Always 0 or 1; unpackPresses refuses any other byte.
        out.put(quint8(press.hit ? 1 : 0));
        out.put(qint8(press.disc));
        out.put(qint16(press.discSize));
        out.put(press.discX);
        out.put(press.discY);
        out.put(press.distance);
        out.put(qint16(press.discDx));
        out.put(qint16(press.discDy));
    }
    return std::move(out).bytes();
}

std::optional<QList<progress::ClickRecord>> unpackPresses(QByteArrayView bytes, qint64 endedUtcMs)
{
    // Fewer than 15 bytes cannot hold the header, and the reader must not run past the end.
    if (bytes.size() < HeaderBytes) return std::nullopt;
    Reader in(bytes);
    // Short-circuits: reading stops at the first field that does not match.
    if (in.take<quint8>() != quint8(Magic[0]) || in.take<quint8>() != quint8(Magic[1]) || in.take<quint8>() != Version
        || in.take<qint64>() != endedUtcMs)
        return std::nullopt;
    const quint32 count = in.take<quint32>();
    // The rest must be exactly `count` whole presses: 4015 bytes with a count of 100 pass, but
    // 4016 bytes, or 4015 with a count of 99, fail. This also keeps every later take inside the
    // bytes.
    if ((bytes.size() - HeaderBytes) % PressBytes != 0 || (bytes.size() - HeaderBytes) / PressBytes != count)
        return std::nullopt;
    QList<progress::ClickRecord> presses;
    presses.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        progress::ClickRecord press;
        press.ms = in.take<qint32>();
        press.x = in.take<qint16>();
        press.y = in.take<qint16>();
        const quint8 hit = in.take<quint8>();
        // A hit byte above 1 means the bytes are not a pack of this form, so the whole list is
        // refused, not just this press.
        if (hit > 1) return std::nullopt;
        press.hit = hit == 1;
        press.disc = in.take<qint8>();
        press.discSize = in.take<qint16>();
        press.discX = in.takeDouble();
        press.discY = in.takeDouble();
        press.distance = in.takeDouble();
        press.discDx = in.take<qint16>();
        press.discDy = in.take<qint16>();
        presses.append(press);
    }
    return presses;
}

QString pressPacksTable()
{
    // ON DELETE CASCADE ties a pack to its round's row: where SQLite enforces foreign keys,
    // deleting the round drops its pack.
    return u"CREATE TABLE IF NOT EXISTS round_presses (round INTEGER PRIMARY KEY REFERENCES rounds(id) "
           u"ON DELETE CASCADE, presses BLOB NOT NULL)"_s;
}

bool hasPressPacks(const QSqlDatabase &db)
{
    // The lookup's error is dropped: a failed read counts as no table.
    Outcome outcome;
    const std::optional<QVariant> found = sql::value(
        db, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'round_presses'"_s, &outcome);
    return found && found->toInt() == 1;
}

Outcome keepPressPacks(const QSqlDatabase &db)
{
    // When the table is there, no transaction is begun and nothing is written.
    if (hasPressPacks(db)) return {};
    sql::Transaction transaction(db, sql::Transaction::Write);
    if (!transaction.begun().ok()) return transaction.begun();
    if (Outcome outcome = sql::run(db, pressPacksTable()); !outcome.ok()) return outcome;
    return transaction.commit();
}

Outcome storePressPacks(const QSqlDatabase &db, const QList<PressPack> &packs)
{
    sql::Transaction transaction(db, sql::Transaction::Write);
    if (!transaction.begun().ok()) return transaction.begun();
    QSqlQuery insert(db);
    // Only beside the round it was made for: not one deleted meanwhile, nor
    // another that took its row since.
    if (!insert.prepare(u"INSERT OR REPLACE INTO round_presses (round, presses) SELECT ?, ? "
                        u"WHERE EXISTS (SELECT 1 FROM rounds WHERE id = ? AND ended_utc_ms = ?)"_s))
        return outcomeOf(insert.lastError());
    for (const PressPack &pack : packs) {
        const QByteArray bytes = packPresses(pack);
        // A pack that cannot be packed is skipped; that round is read from the presses table
        // instead.
        if (bytes.isEmpty()) continue;
        // Four placeholders: id and bytes for the row, then id and ended time again for the EXISTS
        // check.
        const QVariantList values{pack.round, bytes, pack.round, pack.endedUtcMs};
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values[i]);
        // The first failing insert returns before commit, with its error.
        if (!insert.exec()) return outcomeOf(insert.lastError());
    }
    return transaction.commit();
}

} // namespace history
