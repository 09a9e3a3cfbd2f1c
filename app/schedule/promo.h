#pragma once
// The promotions screen Promo ("Simulasi") and its record.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class APP_EXPORT CariPromo {
public:
    // nullopt when the object has no jadwal.data object.
    static std::optional<CariPromo> fromJson(const QJsonObject &promotion);
    QJsonObject toJson() const;

    QString id() const;
    bool gratis() const;
    // "28 Maret-3 April"
    QString periode() const;
    QString jam() const;
    QString tombol() const;
    // What a card binds to, under these names.
    QVariantMap kartu() const;
    static inline const QList<QByteArray> kKartuRoles{"id", "keterangan", "periode", "jam", "tombol", "latar"};

private:
    QJsonObject m_data; // jadwal.data
    QJsonObject m_pr;   // the whole promotion
};

class APP_EXPORT PromoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DaftarModel *promo READ promo CONSTANT)

public:
    using QObject::QObject;
    DaftarModel *promo() { return &m_cards; }
    int count() const { return int(m_list.size()); }

    Q_INVOKABLE void _getPromo();
    Q_INVOKABLE void _refresh() { _getPromo(); }
    Q_INVOKABLE void buka(const QString &id);
    Q_INVOKABLE void kehome();

signals:
    void promoChanged();

private:
    QList<CariPromo> m_list;
    DaftarModel m_cards{CariPromo::kKartuRoles};
};
