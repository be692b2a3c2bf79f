// A database file opened beside the history's own code, as another program
// would: to make fixtures, look inside and hold locks.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

class RawDatabase final {
public:
    explicit RawDatabase(const QString &path)
        : m_name(QStringLiteral("raw-") + QString::number(++count()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_open = db.open();
    }
    ~RawDatabase()
    {
        {
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    RawDatabase(const RawDatabase &) = delete;
    RawDatabase &operator=(const RawDatabase &) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

    // Runs each statement; false at the first that fails.
    [[nodiscard]] bool exec(std::initializer_list<const char *> statements) const
    {
        if (!m_open) return false;
        for (const char *statement : statements) {
            QSqlQuery query(database());
            if (!query.exec(QString::fromUtf8(statement))) {
                qWarning("%s: %s", statement, qPrintable(query.lastError().text()));
                return false;
            }
        }
        return true;
    }
    // The first value of a query; an invalid one when it fails.
    QVariant value(const char *statement) const
    {
        QSqlQuery query(database());
        return query.exec(QString::fromUtf8(statement)) && query.next() ? query.value(0) : QVariant();
    }

private:
    static int &count()
    {
        static int n = 0;
        return n;
    }
    QString m_name;
    bool m_open = false;
};
