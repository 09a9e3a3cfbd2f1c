#pragma once
// The ebook catalogue: EBook (new books, categories, recommendations),
// EBookKategori (one category), EBookBiasa and EBookPopuler (the full lists).
// Every list is a section with its own load state; moving between the screens
// always replaces the screen, and each screen knows the screen to go back to.

#include "appexport.h"
#include "ui/daftarmodel.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One list of a catalogue screen with its load state.
class APP_EXPORT BagianEbook : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // "", "loading", "success" or "error".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // Shown in red when the load failed; "-" after a success.
    Q_PROPERTY(QString pesan READ pesan NOTIFY changed)
    // Books: idBuku, thumbnail, nama ("" when missing), rating, harga ("RP" + price).
    // Categories: idBuku (the category's id), thumbnail, nama ("Kategori" when missing), rating 0, harga "".
    Q_PROPERTY(DaftarModel *daftar READ daftar CONSTANT)

public:
    // Where the list sits in the reply: data.data (a page) or data itself.
    enum class Letak { Halaman, Langsung };
    BagianEbook(bool kategori, Letak letak, QObject *parent = nullptr);

    QString status() const { return m_status; }
    QString pesan() const { return m_pesan; }
    DaftarModel *daftar() { return &m_daftar; }

    void muat(const QString &path);
    // Applies one reply's envelope and list, as a load does.
    void terima(const QJsonObject &body);

signals:
    void changed();

private:
    bool m_kategori;
    Letak m_letak;
    QString m_status;
    QString m_pesan;
    DaftarModel m_daftar{{"idBuku", "thumbnail", "nama", "rating", "harga"}};
};

// The screen to show again on going back: {"layar": Layar id, "props": {...}},
// or a bare Layar id (a screen without properties, as the banner gives).
namespace Kembali {
APP_EXPORT QVariantMap ke(int layar, const QVariantMap &props = {});
APP_EXPORT void buka(const QVariant &kembali, int otherwise);
} // namespace Kembali

class APP_EXPORT EBookState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BagianEbook *baru READ baru CONSTANT)
    Q_PROPERTY(BagianEbook *kategori READ kategori CONSTANT)
    Q_PROPERTY(BagianEbook *populer READ populer CONSTANT)

public:
    explicit EBookState(QObject *parent = nullptr);
    BagianEbook *baru() { return &m_baru; }
    BagianEbook *kategori() { return &m_kategori; }
    BagianEbook *populer() { return &m_populer; }

    Q_INVOKABLE void buka();
    Q_INVOKABLE void _refresh() { buka(); }
    Q_INVOKABLE void kehome();
    Q_INVOKABLE void bukaBuku(const QString &id);
    Q_INVOKABLE void bukaKategori(const QString &id, const QString &judul);
    Q_INVOKABLE void bukaBiasa();
    Q_INVOKABLE void bukaPopuler();

private:
    BagianEbook m_baru{false, BagianEbook::Letak::Halaman};
    BagianEbook m_kategori{true, BagianEbook::Letak::Langsung};
    BagianEbook m_populer{false, BagianEbook::Letak::Langsung};
};

class APP_EXPORT EBookKategoriState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kategoriId MEMBER m_id NOTIFY changed)
    Q_PROPERTY(QString judul MEMBER m_judul NOTIFY changed)
    Q_PROPERTY(QVariantMap kembali MEMBER m_kembali NOTIFY changed)
    Q_PROPERTY(BagianEbook *biasa READ biasa CONSTANT)
    Q_PROPERTY(BagianEbook *populer READ populer CONSTANT)

public:
    explicit EBookKategoriState(QObject *parent = nullptr);
    BagianEbook *biasa() { return &m_biasa; }
    BagianEbook *populer() { return &m_populer; }

    Q_INVOKABLE void buka();
    Q_INVOKABLE void _refresh() { buka(); }
    Q_INVOKABLE void kehome();
    // A book of the recommended row returns to the catalogue home; one of the
    // regular list to this category.
    Q_INVOKABLE void bukaBuku(const QString &id, bool dariBiasa);
    // The detail's return screen for a book of the row or of the list.
    QVariantMap kembaliBuku(bool dariBiasa) const;

signals:
    void changed();

private:
    QString m_id;
    QString m_judul;
    QVariantMap m_kembali;
    BagianEbook m_biasa{false, BagianEbook::Letak::Halaman};
    BagianEbook m_populer{false, BagianEbook::Letak::Langsung};
};

// EBookBiasa ("New Update") and EBookPopuler ("Rekomendasi").
class APP_EXPORT EBookDaftarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool populer MEMBER m_populer NOTIFY changed)
    Q_PROPERTY(QVariantMap kembali MEMBER m_kembali NOTIFY changed)
    Q_PROPERTY(BagianEbook *bagian READ bagian NOTIFY changed)

public:
    explicit EBookDaftarState(QObject *parent = nullptr);
    BagianEbook *bagian() { return m_populer ? &m_listPopuler : &m_listBiasa; }

    Q_INVOKABLE void getter();
    Q_INVOKABLE void _refresh() { getter(); }
    Q_INVOKABLE void kehome();
    Q_INVOKABLE void bukaBuku(const QString &id);

signals:
    void changed();

private:
    bool m_populer = false;
    QVariantMap m_kembali;
    BagianEbook m_listBiasa{false, BagianEbook::Letak::Halaman};
    BagianEbook m_listPopuler{false, BagianEbook::Letak::Langsung};
};
