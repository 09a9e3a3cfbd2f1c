#pragma once
// The promotions screen Promo ("Simulasi") and its record.

#include "appexport.h"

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
    QVariantMap kartu() const;

private:
    QJsonObject m_data; // jadwal.data
    QJsonObject m_pr;   // the whole promotion
};

class APP_EXPORT PromoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList promo READ promo NOTIFY promoChanged)

public:
    using QObject::QObject;
    QVariantList promo() const { return m_cards; }
    int count() const { return int(m_list.size()); }

    Q_INVOKABLE void _getPromo();
    Q_INVOKABLE void _refresh() { _getPromo(); }
    Q_INVOKABLE void buka(const QString &id);
    Q_INVOKABLE void kehome();

signals:
    void promoChanged();

private:
    QList<CariPromo> m_list;
    QVariantList m_cards;
};
