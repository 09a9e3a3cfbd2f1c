#include "results/nilai.h"

#include "core/hasil.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "platform/platformservices.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QJsonArray>
#include <QUrl>

void NilaiState::setUjianId(const QString &id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit changed();
}

QString NilaiState::njir(const QString &name)
{
    for (const char *kind : {"Listening", "Reading", "Structure"})
        if (name.contains(QLatin1String(kind), Qt::CaseSensitive))
            return QStringLiteral("qrc:/App/assets/img/%1.png").arg(QLatin1String(kind));
    return {};
}

double NilaiState::fraksi(qint64 benar, qint64 jawab, qint64 dilewati)
{
    const qint64 semua = jawab + dilewati;
    const double f = semua > 0 ? double(benar) / double(semua) : 1.0;
    return qBound(0.0, f, 1.0);
}

QString NilaiState::hitungan(qint64 benar, qint64 jawab, qint64 dilewati)
{
    return QStringLiteral("%1/%2").arg(benar).arg(jawab + dilewati);
}

void NilaiState::createnilai()
{
    ApiOptions options; // the connection dialog, and the status text says so
    options.onFailure = [this] {
        m_status = QStringLiteral("GAGAL MENERIMA DATA");
        emit changed();
    };
    ServerApi::instance().get(
        Link::instance().alamat(QStringLiteral("api/ujian/nilai/") + m_id), this,
        [this](const ApiReply &reply) {
            const Hasil hasil(reply.object());
            if (hasil.is(u"success")) {
                tampilkan(reply.object());
            } else if (hasil.is(u"belum")) {
                m_status = QStringLiteral("BELUM TES");
                emit changed();
                Navigator::instance().jalankan(Operasi::BukaUjian, m_id);
            } else {
                Navigator::instance().replace(Layar::Riwayat);
            }
            return true;
        },
        options);
}

void NilaiState::tampilkan(const QJsonObject &body)
{
    m_total = JsonTeks::teks(body.value(QStringLiteral("total_nilai")));
    const QJsonValue name = body.value(QStringLiteral("package")).toObject().value(QStringLiteral("package_name"));
    m_package = name.isString() ? name.toString() : QString();
    QList<QVariantMap> rows;
    for (const QJsonValue &v : body.value(QStringLiteral("nilai")).toArray()) {
        const QJsonObject n = v.toObject();
        const QJsonValue nama = n.value(QStringLiteral("category_name"));
        const qint64 jawab = JsonTeks::angka(n.value(QStringLiteral("jawab")));
        const qint64 dilewati = JsonTeks::angka(n.value(QStringLiteral("dilewati")));
        const qint64 benar = JsonTeks::angka(n.value(QStringLiteral("benar")));
        const qint64 salah = JsonTeks::angka(n.value(QStringLiteral("salah"))); // null reads 0
        rows << QVariantMap{{QStringLiteral("nama"), nama.isString() ? nama.toString() : QString()},
                            {QStringLiteral("fraksi"), fraksi(benar, jawab, dilewati)},
                            {QStringLiteral("hitungan"), hitungan(benar, jawab, dilewati)},
                            {QStringLiteral("benar"), benar},
                            {QStringLiteral("salah"), salah},
                            {QStringLiteral("dilewati"), dilewati},
                            {QStringLiteral("gambar"), nama.isString() ? njir(nama.toString()) : QString()}};
    }
    m_seksi.reset(rows);
    // The selected section stays across refreshes, within the sections there are.
    m_dipilih = qBound(0, m_dipilih, qMax(0, m_seksi.count() - 1));
    m_loaded = true;
    emit changed();
}

void NilaiState::kehome()
{
    if (m_detail) {
        m_detail = false;
        emit changed();
        return;
    }
    Navigator::instance().replace(Layar::Riwayat);
}

void NilaiState::lihatDetail()
{
    m_detail = true;
    emit changed();
}

void NilaiState::pilih(int index)
{
    if (index < 0 || index >= m_seksi.count() || index == m_dipilih)
        return;
    m_dipilih = index;
    emit changed();
}

QString NilaiState::alamatSertifikat() const
{
    return Link::instance().alamat(QStringLiteral("api/ujian/sertifikat/%1/%2/print").arg(m_id, Link::instance().token()));
}

void NilaiState::cetak()
{
    UrlLauncher *launcher = PlatformServices::instance().get<UrlLauncher>();
    if (launcher && launcher->openUrl(QUrl(alamatSertifikat())))
        return;
    // The address itself carries the sign-in token: never shown or logged.
    qCWarning(lcResults) << "NilaiState: no browser opened the certificate";
    Dialogs::instance().noResult(QStringLiteral("Tidak ada browser untuk membuka sertifikat"));
}
