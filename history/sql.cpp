// Small helpers over Qt SQL shared by the history's parts.
#include "history/sql.h"

using namespace Qt::StringLiterals;

namespace history::sql {

Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement)) return outcomeOf(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) return outcomeOf(query.lastError());
    query.next();
    return {};
}

Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    return run(query, statement, values);
}

std::optional<QVariant> value(const QSqlDatabase &db, const QString &statement, Outcome *outcome,
                              const QVariantList &values)
{
    QSqlQuery query(db);
    *outcome = run(query, statement, values);
    if (!outcome->ok()) return std::nullopt;
    if (!query.isValid()) {
        *outcome = {Problem::Failed, u"no value from "_s + statement};
        return std::nullopt;
    }
    return query.value(0);
}

Transaction::Transaction(const QSqlDatabase &db, Kind kind)
    : m_db(db)
{
    m_begun = run(m_db, kind == Write ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s);
    m_open = m_begun.ok();
}

Transaction::~Transaction()
{
    if (m_open) run(m_db, u"ROLLBACK"_s);
}

Outcome Transaction::commit()
{
    const Outcome done = run(m_db, u"COMMIT"_s);
    // A failed COMMIT (a busy reader, a full disk) leaves the transaction
    // open; the destructor rolls it back.
    if (done.ok()) m_open = false;
    return done;
}

} // namespace history::sql
