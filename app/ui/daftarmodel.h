#pragma once
// A list shown in QML: rows of named values, exposed as roles. Every row must
// give exactly the roles the model was made with, so a misspelt field is
// reported when the list is filled, not silently shown as empty; a delegate
// reads the roles it declares as required properties.

#include "appexport.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT DaftarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit DaftarModel(QList<QByteArray> roles, QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    // Replaces every row. A row lacking a role or carrying an unknown one is
    // a programming error: it is logged as a warning and kept as far as it fits.
    void reset(const QList<QVariantMap> &rows);
    void clear() { reset({}); }
    // As reset, but a list of the same length keeps its rows and tells only
    // what changed: the delegates stay, and so do the keyboard focus and a
    // screen reader's place in them.
    void update(const QList<QVariantMap> &rows);
    // One row by role name; empty when out of range.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QVariantList values(const QVariantMap &row) const;
    QList<QByteArray> m_roles;
    QList<QVariantList> m_rows;
};
