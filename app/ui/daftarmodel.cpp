/*
 * Stores each row as a list of values in role order, so a role number is an offset into the row.
 * values turns a named map into that form, and both reset and update go through it; data and get
 * read it back. reset rebuilds the model for the view, while update signals only the rows that
 * differ when the length is unchanged.
 */
#include "ui/daftarmodel.h"
#include "core/log.h"

#include <QDebug>

DaftarModel::DaftarModel(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

QVariantList DaftarModel::values(const QVariantMap &row) const
{
    QVariantList values;
    values.reserve(m_roles.size());
    qsizetype found = 0;
    for (const QByteArray &role : std::as_const(m_roles)) {
        const auto it = row.constFind(QString::fromLatin1(role));
        if (it == row.constEnd())
            qCWarning(lcUi) << "DaftarModel: row lacks role" << role;
        else
            ++found;
        // An invalid value fills the gap for a lacking role, so later columns keep their places.
        values << (it == row.constEnd() ? QVariant() : *it);
    }
    // Differing counts mean the row has keys no role took. With roles a and b, a row of a and c
    // finds 1 of 2, and the scan reports c.
    if (found != row.size()) {
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (!m_roles.contains(it.key().toLatin1()))
                qCWarning(lcUi) << "DaftarModel: unknown role" << it.key();
        }
    }
    return values;
}

void DaftarModel::reset(const QList<QVariantMap> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const QVariantMap &row : rows)
        m_rows << values(row);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void DaftarModel::update(const QList<QVariantMap> &rows)
{
    if (rows.size() != m_rows.size()) {
        reset(rows);
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QVariantList row = values(rows.at(i));
        if (row == m_rows.at(i))
            continue;
        m_rows[i] = std::move(row);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

QVariantMap DaftarModel::get(int row) const
{
    QVariantMap map;
    if (row < 0 || row >= count())
        return map;
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        map.insert(QString::fromLatin1(m_roles.at(i)), m_rows.at(row).at(i));
    return map;
}

int DaftarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DaftarModel::data(const QModelIndex &index, int role) const
{
    // Inverse of roleNames: Qt::UserRole + 2 is column 2, and built-in roles such as
    // Qt::DisplayRole come out negative and yield an empty value.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= m_roles.size())
        return {};
    return m_rows.at(index.row()).at(column);
}

QHash<int, QByteArray> DaftarModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roles.at(i));
    return names;
}
