#pragma once
// The schedule detail Jadwal2, its enrolment, and the success screen.

#include "appexport.h"
#include "platform/services.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

// Sends the enrolment and acts on its answer.
APP_EXPORT void jadwalbayar(const QString &id, const QString &method);

class APP_EXPORT Jadwal2State : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The detail record as the server sent it.
    Q_PROPERTY(QVariantMap ujian READ ujian WRITE setUjian NOTIFY ujianChanged)
    Q_PROPERTY(bool sheetShown READ sheetShown WRITE setSheetShown NOTIFY sheetShownChanged)
    Q_PROPERTY(QString judul READ judul NOTIFY ujianChanged)
    Q_PROPERTY(QString barisMulai READ barisMulai NOTIFY ujianChanged)
    Q_PROPERTY(QString barisSelesai READ barisSelesai NOTIFY ujianChanged)
    Q_PROPERTY(QString jumlahSoal READ jumlahSoal NOTIFY ujianChanged)
    Q_PROPERTY(QString waktuTes READ waktuTes NOTIFY ujianChanged)
    Q_PROPERTY(double isi READ isi NOTIFY ujianChanged)
    Q_PROPERTY(QString kuota READ kuota NOTIFY ujianChanged)
    Q_PROPERTY(QString biaya READ biaya NOTIFY ujianChanged)
    Q_PROPERTY(QString tombol READ tombol NOTIFY ujianChanged)
    Q_PROPERTY(QString pesan READ pesan NOTIFY pesanChanged)

public:
    explicit Jadwal2State(QObject *parent = nullptr);
    ~Jadwal2State() override;

    QVariantMap ujian() const { return m_ujian.toVariantMap(); }
    void setUjian(const QVariantMap &ujian);
    bool sheetShown() const { return m_sheetShown; }
    void setSheetShown(bool shown);

    QString judul() const;
    QString barisMulai() const;
    QString barisSelesai() const;
    QString jumlahSoal() const;
    QString waktuTes() const;
    double isi() const;
    QString kuota() const;
    QString biaya() const;
    QString tombol() const;
    QString pesan() const { return m_pesan; }
    // The confirmation's question.
    QString konfirmasi() const;

    // The action button: the camera sheet when the test records the camera, else the confirmation.
    Q_INVOKABLE void tekan();
    Q_INVOKABLE void bayar();
    // Opens the front camera at the medium preset; the old controller is released first.
    void onNewCameraSelected(const CameraInfo &camera);
    void _showCameraException(const CameraError &error);
    // "Buka" on the camera sheet: lists the cameras, then opens the front
    // one and the confirmation.
    Q_INVOKABLE void buka();
    Q_INVOKABLE void kehome();

signals:
    void ujianChanged();
    void sheetShownChanged();
    void pesanChanged();

private:
    void showInSnackBar(const QString &text);
    QJsonObject m_ujian;
    bool m_sheetShown = false;
    QString m_pesan;
    bool m_mencari = false; // the cameras are being listed
    // The camera this screen opened; released when the screen goes.
    std::weak_ptr<CameraController> m_kamera;
};

class APP_EXPORT JadwalTerbayarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ujianId MEMBER m_id NOTIFY idChanged)

public:
    using QObject::QObject;
    Q_INVOKABLE void bukaTes();
    Q_INVOKABLE void kehome();

signals:
    void idChanged();

private:
    int m_id = 0;
};
