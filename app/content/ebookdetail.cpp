#include "content/ebookdetail.h"

#include "content/ebook.h"
#include "core/fungsi.h"
#include "core/hasil.h"
#include "core/jsonteks.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/serverapi.h"
#include "core/sharedfiles.h"
#include "platform/platformservices.h"
#include "ui/busyoverlay.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QDebug>
#include <QFileInfo>

namespace {
const QString kDetail = QStringLiteral("api/page/ebook/show/");
const QString kPdf = QStringLiteral("api/download/bank_soal/");

QString namaBerkas(const QString &id)
{
    return QStringLiteral("e-book-") + id + QStringLiteral(".pdf");
}

LocalFiles files()
{
    return LocalFiles(PlatformServices::instance().get<PathService>());
}

// Failures reach the debug log only; the screen stays as it was.
// A PDF file starts with its header, within its first kilobyte.
bool pdf(const QByteArray &body)
{
    return body.left(1024).contains("%PDF-");
}

ApiOptions diam()
{
    ApiOptions options;
    options.failureDialog = false;
    return options;
}
} // namespace

bool EBookDetailState::terbeli(const QJsonObject &record)
{
    const QJsonValue dibeli = record.value(QStringLiteral("dibeli"));
    return dibeli.isDouble() && dibeli.toDouble() == 1.0;
}

QString EBookDetailState::berkasDokumen(const QString &id)
{
    return LocalFiles::namaPolos(id) ? files().documentPath(namaBerkas(id)) : QString();
}

QString EBookDetailState::berkasSementara(const QString &id)
{
    return LocalFiles::namaPolos(id) ? files().cachePath(namaBerkas(id)) : QString();
}

bool EBookDetailState::salinanSementara(const QString &path)
{
    const QFileInfo info(path);
    const QString inFolder = files().cachePath(info.fileName());
    return !path.isEmpty() && !inFolder.isEmpty() && SharedFiles::namaSalinan(info.fileName())
        && info.absolutePath() == QFileInfo(inFolder).absolutePath();
}

QString EBookDetailState::thumbnail() const
{
    return JsonTeks::gambar(m_record.value(QStringLiteral("thumbnail")));
}

QString EBookDetailState::nama() const
{
    const QJsonValue v = m_record.value(QStringLiteral("nama"));
    return v.isUndefined() || v.isNull() ? QStringLiteral("E Book") : JsonTeks::teks(v);
}

QString EBookDetailState::author() const
{
    const QJsonValue v = m_record.value(QStringLiteral("author"));
    return v.isUndefined() || v.isNull() ? QStringLiteral("Author") : JsonTeks::teks(v);
}

QString EBookDetailState::didownload() const
{
    return JsonTeks::teks(m_record.value(QStringLiteral("jumlah_download"))) + QStringLiteral("x didownload");
}

QString EBookDetailState::harga() const
{
    return QStringLiteral("RP") + Fungsi::fharga(m_record.value(QStringLiteral("harga")).toVariant());
}

QString EBookDetailState::deskripsi() const
{
    return JsonTeks::teks(m_record.value(QStringLiteral("deskripsi")));
}

bool EBookDetailState::idDitolak()
{
    // The id becomes part of request paths and file names: only a plain
    // identifier is used at all.
    if (LocalFiles::namaPolos(m_id))
        return false;
    qCDebug(lcContent) << "ebook: refused an id that is not plain";
    Dialogs::instance().noResult(QStringLiteral("Gagal memuat data"));
    return true;
}

void EBookDetailState::getter()
{
    if (idDitolak())
        return;
    if (LocalFiles::exists(berkasDokumen(m_id)) && !m_diunduh) {
        m_diunduh = true;
        emit changed();
    }
    ApiOptions options = diam();
    options.readAfter401 = true; // the sign-out happens, and the answer is still read
    ServerApi::instance().get(
        Link::instance().alamat(kDetail + m_id), this,
        [this](const ApiReply &reply) {
            qCDebug(lcContent).noquote() << "ebook detail:" << reply.text.left(300);
            const Hasil hasil(reply.object());
            if (hasil.is(u"success")) {
                m_record = reply.object().value(QStringLiteral("data")).toObject();
                m_loaded = true;
                emit changed();
            } else {
                Dialogs::instance().noResult(hasil.is(u"error") ? hasil.title() : QStringLiteral("Gagal memuat data"));
            }
            return true;
        },
        options);
}

void EBookDetailState::beli()
{
    if (idDitolak())
        return;
    if (m_beliBerjalan)
        return; // the overlay was tapped away; the first purchase still runs
    m_beliBerjalan = true;
    ApiOptions options = diam();
    options.onFailure = [this] { m_beliBerjalan = false; };
    ServerApi::instance().get(
        Link::instance().alamat(kDetail + m_id + QStringLiteral("/bayar")), this,
        [this](const ApiReply &reply) {
            m_beliBerjalan = false;
            qCDebug(lcContent).noquote() << "ebook beli:" << reply.text.left(300);
            const QJsonObject body = reply.object();
            const Hasil hasil(body);
            if (hasil.is(u"success") || hasil.is(u"sudah")) {
                m_record.insert(QStringLiteral("dibeli"), 1);
                emit changed();
            } else if (hasil.is(u"pending")) {
                Navigator::instance().replace(Layar::Notifikasi2,
                                              {{QStringLiteral("pembayaranId"),
                                                JsonTeks::teks(body.value(QStringLiteral("title")))}});
            } else if (hasil.is(u"error")) {
                Dialogs::instance().noResult(hasil.title());
            } else {
                Dialogs::instance().noResult(QStringLiteral("Tidak terjadi apa apa"));
            }
            return true;
        },
        options);
}

void EBookDetailState::ambilPdf(std::function<void(const QByteArray &)> diterima)
{
    if (m_pdfBerjalan)
        return; // the overlay was tapped away; the first request still runs
    m_pdfBerjalan = true;
    ApiOptions options = diam();
    options.timeLimitMs = kBatasPdfMs;
    options.berkas = "application/pdf";
    options.kemajuan = [](qint64 bytes, qint64 length) { BusyOverlay::instance().setKemajuan(bytes, length); };
    options.onFailure = [this] { m_pdfBerjalan = false; };
    // A book that stopped coming (too slow, or larger than any book) is said so.
    options.onCutOff = [] { Dialogs::instance().noResult(QStringLiteral("Gagal memuat data")); };
    ServerApi::instance().get(
        Link::instance().alamat(kPdf + m_id), this,
        [this, diterima = std::move(diterima)](const ApiReply &reply) {
            m_pdfBerjalan = false;
            if (reply.status == 200 && pdf(reply.body)) {
                diterima(reply.body);
                return true;
            }
            if (reply.status == 200) {
                // An HTML page of a proxy or a damaged body is no book to keep.
                qCDebug(lcContent).noquote() << "ebook pdf: not a PDF, begins with" << reply.body.left(40).toHex(' ');
                Dialogs::instance().noResult(QStringLiteral("Gagal memuat data"));
                return true;
            }
            qCDebug(lcContent).noquote() << "ebook pdf:" << reply.status << reply.text.left(300);
            const Hasil hasil(reply.object());
            Dialogs::instance().noResult(hasil.is(u"error") ? hasil.title() : QStringLiteral("Gagal memuat data"));
            return true;
        },
        options);
}

void EBookDetailState::baca()
{
    if (idDitolak())
        return;
    const QString dokumen = berkasDokumen(m_id);
    if (LocalFiles::exists(dokumen)) {
        bukaViewer(dokumen);
        return;
    }
    const QString sementara = berkasSementara(m_id);
    ambilPdf([this, sementara](const QByteArray &pdf) {
        // Readable by its owner only; removed when the reader closes.
        m_pdfBerjalan = true; // until it is written
        LocalFiles::writeInBackground(sementara, pdf, LocalFiles::Access::OwnerOnly, this, [this, sementara](bool ok) {
            m_pdfBerjalan = false;
            if (!ok) {
                Dialogs::instance().noResult(QStringLiteral("Gagal menyimpan buku"));
                return;
            }
            bukaViewer(sementara);
        });
    });
}

void EBookDetailState::download()
{
    if (idDitolak())
        return;
    const QString dokumen = berkasDokumen(m_id);
    if (LocalFiles::exists(dokumen)) {
        if (!LocalFiles::remove(dokumen)) {
            Dialogs::instance().noResult(QStringLiteral("Gagal menghapus buku dari storage"));
            return;
        }
        berhasil(QStringLiteral("Berhasil menghapus buku dari storage"));
        m_diunduh = false;
        emit changed();
        return;
    }
    ambilPdf([this, dokumen](const QByteArray &pdf) {
        // Kept even when the candidate leaves the page before it is written.
        m_pdfBerjalan = true; // until it is written
        LocalFiles::writeInBackground(dokumen, pdf, LocalFiles::Access::Normal, this, [this](bool ok) {
            m_pdfBerjalan = false;
            if (!ok) {
                Dialogs::instance().noResult(QStringLiteral("Gagal menyimpan buku"));
                return;
            }
            m_diunduh = true;
            berhasil(QStringLiteral("Berhasil mendownload ebook"));
            emit changed();
        });
    });
}

void EBookDetailState::tombolUnduh()
{
    if (!dibeli()) {
        Dialogs::instance().noResult(QStringLiteral("Konten belum dibeli"));
        return;
    }
    download();
}

void EBookDetailState::bukaViewer(const QString &path)
{
    Navigator::instance().replace(
        Layar::ZEVAPDFViewer,
        {{QStringLiteral("berkas"), path},
         {QStringLiteral("kembali"), Kembali::ke(Layar::EBookDetail, {{QStringLiteral("bukuId"), m_id},
                                                                      {QStringLiteral("kembali"), m_kembali}})}});
}

void EBookDetailState::kehome()
{
    Kembali::buka(m_kembali, Layar::EBook);
}

void EBookDetailState::berhasil(const QString &message)
{
    Dialogs::instance().show({QStringLiteral("info"), QStringLiteral("Berhasil"), message, {QStringLiteral("OK")}});
}
