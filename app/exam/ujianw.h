#pragma once
// The countdown Ujianw: counts the remaining seconds of the current question
// (method 1) or of the section once per second, keeps them in the time file so
// the count survives a rebuilt screen, and calls the time-up handler.
//
// There is one periodic timer per process. It ticks the countdown of the
// exam screen opened last; it cancels itself when no exam is shown, or when a
// new exam entry asked for its replacement (wuhapus).

#include "appexport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

// A periodic one-second tick. The application uses a timer; tests tick by hand.
class APP_EXPORT SumberDetak {
public:
    virtual ~SumberDetak() = default;
    virtual void mulai(std::function<void()> tick) = 0;
    virtual void batal() = 0;

    using Pembuat = std::function<std::unique_ptr<SumberDetak>()>;
    // Replaces how tick sources are made; an empty function restores the timer.
    static void setPembuat(Pembuat pembuat);
    static std::unique_ptr<SumberDetak> buat();
    // Tick sources started and not cancelled, in this process.
    static int berjalan();

protected:
    static void hitungBerjalan(int delta);
};

class APP_EXPORT UjianwState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exam screen")
    // "-" before the first tick, otherwise hh:mm:ss.
    Q_PROPERTY(QString teks READ teks NOTIFY changed)
    // The pulse of the last odd seconds: 21·s instead of 18·s.
    Q_PROPERTY(bool besar READ besar NOTIFY changed)
    Q_PROPERTY(bool merah READ merah NOTIFY changed)
    Q_PROPERTY(int sisa READ sisa NOTIFY changed)

public:
    struct Param {
        QString id;            // the exam identifier
        qint64 soalId = 0;     // the current question
        int waktuSoal = 0;     // seconds
        int waktuSeksi = 0;    // seconds
        qint64 categoryId = 0; // of the question (method 1) or of the section
        int method = 0;
    };

    explicit UjianwState(QObject *parent = nullptr);
    ~UjianwState() override;

    // The values of the current question; the exam screen sets them at each change.
    void setParam(const Param &param) { m_param = param; }
    const Param &param() const { return m_param; }
    void setHabis(std::function<void()> habis) { m_habis = std::move(habis); }
    // The stall check gave up on an audio download.
    void setMacet(std::function<void()> macet) { m_macet = std::move(macet); }

    // First shown: read (and if need be create) the time file, start the timer.
    void buat();
    void cipta();
    void hitung();
    int ambilujian(int penuh);
    void downloadujian(int detik);

    QString teks() const;
    bool besar() const;
    bool merah() const;
    int sisa() const { return m_sisa; }

    static QString format(int detik);
    // 700 − 100 × remaining ms for 0 to 5 seconds left, otherwise none.
    static std::optional<int> getar(int sisa);
    QString berkas() const;
    // Cancels every countdown timer of the process (tests start from none).
    static void batalkanSemua();

signals:
    void changed();

private:
    struct Timer;
    int penuh() const;
    Param m_param;
    std::function<void()> m_habis;
    std::function<void()> m_macet;
    int m_sisa = 0;
    std::optional<int> m_jam, m_menit, m_detik;
    double m_progressTerakhir = 0.0;
    // The count when the time file cannot be written.
    std::optional<int> m_cadangan;
    QString m_cadanganBerkas;
};
