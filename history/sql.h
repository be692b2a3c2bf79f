// Small helpers over Qt SQL shared by the history's parts: a statement run
// with its values bound, and a transaction that rolls back unless committed.
#pragma once

#include "history/database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace history::sql {

// Prepares `statement`, binds `values` in order and runs it; the query is
// left on its first row, if any. The outcome of the first step that failed.
Outcome run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});
// The same for a statement whose result is not needed.
Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

// The first column of the first row of `statement` (a PRAGMA's value).
std::optional<QVariant> value(const QSqlDatabase &db, const QString &statement, Outcome *outcome,
                              const QVariantList &values = {});

// BEGIN IMMEDIATE for a writer (the write lock is taken at once, so that two
// writers never deadlock upgrading a read lock), BEGIN for a reader, which
// in WAL mode sees one snapshot until the end. Rolls back when destroyed
// uncommitted.
class Transaction final {
public:
    enum Kind { Read, Write };
    Transaction(const QSqlDatabase &db, Kind kind);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether BEGIN worked, and else why not.
    const Outcome &begun() const { return m_begun; }
    Outcome commit();

private:
    QSqlDatabase m_db;
    Outcome m_begun;
    bool m_open = false;
};

} // namespace history::sql
