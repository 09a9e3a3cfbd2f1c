#include "exam/ujianstate.h"

#include "core/fungsi.h"
#include "core/hasil.h"
#include "core/htmltext.h"
#include "core/link.h"
#include "core/serverapi.h"
#include "exam/berkasujian.h"
#include "exam/jendela.h"
#include "exam/modulujian.h"
#include "ui/dialogs.h"
#include "ui/navigator.h"
#include "core/log.h"

#include <QLocale>
#include <QWindow>

namespace {
const QString kTidakTerjadi = QStringLiteral("Tidak terjadi apa apa");
const QString kSetuju = QStringLiteral("Ya, Saya setuju");
const QString kBatal = QStringLiteral("Batal");
const QString kPeringatanKeluar = QStringLiteral(
    "Anda tidak diperbolehkan keluar atau screenshot aplikasi selama melaksanakan ujian, jika anda keluar sekali lagi "
    "maka Ujian akan selesai");
} // namespace

// What a finished save leaves to do, in the order the steps run.
struct UjianState::Langkah {
    bool terakhir = false;   // the last question was saved: confirm the end
    bool stopSuara = false;
    bool hapusWaktu = false; // method 1: the saved and the next question start afresh
    std::optional<qint64> suaraBerikut;
};

UjianState::UjianState(QObject *parent)
    : QObject(parent)
{
    connect(&ModulUjian::instance(), &ModulUjian::changed, this, &UjianState::suaraChanged);
    m_countdown.setHabis([this] { habis(); });
    m_countdown.setMacet([this] { gambar(); });
    connect(&m_saver, &AnswerSaver::saved, this, &UjianState::onSaved);
    connect(&m_saver, &AnswerSaver::notSaved, this, [this] { akhiriSimpan({}, m_savingNo, false); });
    connect(&m_saver, &AnswerSaver::savedLate, this, &UjianState::onSavedLate);
    connect(&m_saver, &AnswerSaver::serverAnswers, this, &UjianState::onServerAnswers);
    connect(&m_saver, &AnswerSaver::unsavedChanged, this, &UjianState::changed);
}

void UjianState::onServerAnswers(const AnswerSaver::Answer &a)
{
    // Not beside the section's finish on its way: at the next look.
    if (m_finishInFlight != 0)
        return;
    const Soal *s = sekarang();
    // Only for the question it was pressed for, still on screen with that
    // choice: a candidate who moved on or chose again presses again.
    if (!s || s->id != a.soalId || m_chosen != a.jawaban) {
        m_saver.forgetUnsaved();
        return;
    }
    qCInfo(lcExam) << "the server answers again; the answer to question" << s->id << "is sent again";
    simpan(s->id, *m_chosen, s->questcollId, s->categoryId);
}

UjianState::~UjianState()
{
    // A newer exam screen owns the shared values now (a retried entry).
    if (!m_dibuka || ModulUjian::instance().layar != this)
        return;
    // Closing, whatever the reason: the audio stops, a download in flight is
    // dropped, and the countdown timer finds no exam at its next tick.
    ModulUjian::instance().batalkanClient();
    ModulUjian::instance().setLoad(false);
    m_suara.stop();
    Link::instance().setIsUjian(false);
}

void UjianState::buka(const QString &id, const QString &dokumen)
{
    ModulUjian &modul = ModulUjian::instance();
    // An earlier screen's download is not this screen's to wait for.
    modul.batalkanClient();
    modul.setLoad(false);
    modul.setZawarudo(false);
    const auto dok = DokumenUjian::baca(dokumen);
    if (!dok) {
        // The entry checked the document before opening this screen.
        qCWarning(lcExam) << "UjianState: unreadable exam document";
        return;
    }
    m_id = id;
    m_saver.setExam(id);
    m_dok = *dok;
    m_dibuka = true;
    modul.layar = this;
    reseted();
    jadikanSekarang(1);
    Link::instance().setIsUjian(true);
    m_countdown.buat();
    if (m_dok.soal(1).adaSuara())
        play(m_dok.soal(1).id);
}

QString UjianState::waktuSoal(int n) const
{
    const Soal &s = m_dok.soal(n);
    return BerkasUjian::waktuSoal(m_id, s.categoryId, s.id);
}

void UjianState::reseted()
{
    const Soal &first = m_dok.soal(m_currentNo);
    const bool perSoal = m_dok.method == 1;
    const QString file = perSoal ? waktuSoal(m_currentNo) : BerkasUjian::waktuSeksi(m_id, m_dok.categoryId);
    const int penuh = perSoal && first.time > 0 ? first.time : m_dok.time * 60;
    // The first entry since the client started (it was killed, crashed or
    // the computer restarted) goes on with the time the file kept, while
    // that time could still be running; an entry again in the same run
    // starts afresh.
    if (ModulUjian::instance().firstEntryThisRun(file) && BerkasUjian::stillRunning(file, penuh)) {
        qCInfo(lcExam) << "exam" << m_id << "section" << m_dok.categoryId << "goes on with the time it had left";
        return;
    }
    BerkasUjian::hapus(file);
}

const Soal *UjianState::sekarang() const
{
    if (!m_dibuka || m_currentNo < 1 || m_currentNo > jumlahSoal())
        return nullptr;
    return &m_dok.soal(m_currentNo);
}

void UjianState::jadikanSekarang(int n)
{
    m_currentNo = n;
    const Soal &s = m_dok.soal(n);
    m_chosen = s.dijawab;
    UjianwState::Param p;
    p.id = m_id;
    p.soalId = s.id;
    p.waktuSeksi = m_dok.time * 60;
    p.waktuSoal = s.time > 0 ? s.time : p.waktuSeksi;
    p.categoryId = m_dok.method == 1 ? s.categoryId : m_dok.categoryId;
    p.method = m_dok.method;
    m_countdown.setParam(p);
    // The next question's audio, fetched while this one is answered.
    if (n < jumlahSoal() && m_dok.soal(n + 1).adaSuara())
        m_suara.prefetch(m_dok.soal(n + 1).id);
    gambar();
}

void UjianState::gambar()
{
    QList<QVariantMap> rows;
    if (const Soal *s = sekarang()) {
        for (int i = 0; i < s->answers.size(); ++i) {
            rows.append({{QStringLiteral("huruf"), hurufPilihan(i)},
                         {QStringLiteral("teks"), Fungsi::parseHtmlString(s->answers[i].html)},
                         {QStringLiteral("dipilih"), m_chosen == s->answers[i].id}});
        }
    }
    m_pilihan.update(rows);
    QList<QVariantMap> grid;
    for (int n = 1; n <= jumlahSoal(); ++n) {
        const QString keadaan = n == m_currentNo                 ? QStringLiteral("sekarang")
                                : m_dok.soal(n).dijawab.has_value() ? QStringLiteral("sudah")
                                                                   : QStringLiteral("belum");
        grid.append({{QStringLiteral("nomor"), n}, {QStringLiteral("keadaan"), keadaan},
                     {QStringLiteral("dijawab"), m_dok.soal(n).dijawab.has_value()}});
    }
    m_nomor.update(grid);
    emit changed();
}

QString UjianState::hurufPilihan(int i)
{
    return i >= 1 && i <= 4 ? QString(QChar(u'A' + i)) : QStringLiteral("A");
}

int UjianState::sekarang2() const
{
    int n = 0;
    for (int i = 1; i <= jumlahSoal(); ++i)
        n += m_dok.soal(i).dijawab.has_value() ? 1 : 0;
    return n;
}

QString UjianState::persenTeks(int dijawab, int jumlah)
{
    const double p = jumlah > 0 ? double(dijawab) / jumlah * 100.0 : 0.0;
    // The shortest text that reads back as the same real ("0.0", "2.4",
    // "33.33333333333333", "100.0"), padded, cut to four characters: digits
    // beyond are dropped, never rounded.
    QString teks = QString::number(p, 'f', QLocale::FloatingPointShortest);
    if (!teks.contains(u'.'))
        teks += QStringLiteral(".0");
    return (teks + QStringLiteral("     ")).left(4) + u'%';
}

QString UjianState::soalHtml() const
{
    const Soal *s = sekarang();
    return s ? s->html : QString();
}

QString UjianState::questionText() const
{
    const Soal *s = sekarang();
    if (!s)
        return QString();
    if (!m_textOf.isSharedWith(s->html) && m_textOf != s->html) {
        m_text = HtmlText::plain(s->html, true).trimmed();
        m_textOf = s->html;
    }
    return m_text;
}

bool UjianState::adaSuara() const
{
    const Soal *s = sekarang();
    return s && s->adaSuara();
}

QString UjianState::tombolSimpan() const
{
    return m_dok.method == 1 && m_currentNo == jumlahSoal() ? QStringLiteral("Selesai") : QStringLiteral("Simpan");
}

QString UjianState::labelSuara() const
{
    const ModulUjian &m = ModulUjian::instance();
    if (m.zawarudo() && !m.load())
        return QStringLiteral("Download Audio");
    if (m.zawarudo() && m.load())
        return QStringLiteral("Loading Audio");
    if (m.suara() == ModulUjian::Playing)
        return QStringLiteral("Stop Audio");
    return QStringLiteral("Play Audio");
}

QString UjianState::ikonSuara() const
{
    const ModulUjian &m = ModulUjian::instance();
    if (m.zawarudo())
        return QStringLiteral("unduh");
    return m.suara() == ModulUjian::Playing ? QStringLiteral("jeda") : QStringLiteral("putar");
}

int UjianState::chosenIndex() const
{
    const Soal *s = sekarang();
    if (!s || !m_chosen)
        return -1;
    for (int i = 0; i < s->answers.size(); ++i) {
        if (s->answers[i].id == *m_chosen)
            return i;
    }
    return -1;
}

void UjianState::pilih(int i)
{
    const Soal *s = sekarang();
    if (!s || i < 0 || i >= s->answers.size())
        return;
    m_chosen = s->answers[i].id;
    gambar();
}

void UjianState::simpanTombol()
{
    const Soal *s = sekarang();
    if (!s)
        return;
    if (!m_chosen) {
        rememberPrompt(Dialogs::instance().noResult(QStringLiteral("Kamu belum jawab")));
        return;
    }
    simpan(s->id, *m_chosen, s->questcollId, s->categoryId);
}

void UjianState::simpan(qint64 id, qint64 jawaban, qint64 questcollId, qint64 categoryId)
{
    if (m_saver.saving() || !m_dibuka)
        return;
    m_savingNo = m_currentNo;
    ModulUjian::instance().setZawarudo(true);
    m_saver.save({id, jawaban, questcollId, categoryId});
}

void UjianState::onSaved(const AnswerSaver::Answer &a)
{
    const int savedNo = m_savingNo;
    Langkah l;
    l.stopSuara = true;
    m_dok.soal(savedNo).dijawab = a.jawaban;
    if (m_currentNo < jumlahSoal()) {
        // Methods 0 and 1 move exactly one question on; others stay,
        // unless the question has audio.
        if (m_dok.method == 0 || m_dok.method == 1) {
            ++m_currentNo;
            if (m_dok.soal(m_currentNo).adaSuara())
                l.suaraBerikut = m_dok.soal(m_currentNo).id;
        } else if (m_dok.soal(m_currentNo).adaSuara()) {
            ++m_currentNo;
            // Only audio that exists is fetched: a question without
            // any would leave the clock waiting for a download.
            if (m_dok.soal(m_currentNo).adaSuara())
                l.suaraBerikut = m_dok.soal(m_currentNo).id;
        }
        l.hapusWaktu = m_dok.method == 1;
    } else {
        l.terakhir = true;
    }
    akhiriSimpan(l, savedNo, true);
}

void UjianState::onSavedLate(qint64 soalId, qint64 jawaban)
{
    // Shown as saved, without moving on.
    for (int n = 1; n <= jumlahSoal(); ++n)
        if (m_dok.soal(n).id == soalId)
            m_dok.soal(n).dijawab = jawaban;
    gambar();
}

void UjianState::akhiriSimpan(const Langkah &l, int savedNo, bool berhasil)
{
    ModulUjian &modul = ModulUjian::instance();
    // After a failed save the question and the chosen answer stay as they were.
    if (berhasil)
        jadikanSekarang(m_currentNo);
    else
        gambar();
    if (l.hapusWaktu) {
        BerkasUjian::hapus(waktuSoal(savedNo));
        if (savedNo + 1 <= jumlahSoal())
            BerkasUjian::hapus(waktuSoal(savedNo + 1));
    }
    if (l.suaraBerikut) {
        BerkasUjian::hapus(BerkasUjian::suara(m_dok.soal(savedNo).id));
        modul.setLoad(false);
        modul.batalkanClient();
        play(*l.suaraBerikut);
    } else {
        modul.setZawarudo(false);
        if (l.stopSuara)
            stop();
    }
    if (l.terakhir)
        siap();
}

void UjianState::lewati()
{
    if (!m_dibuka)
        return;
    ModulUjian &modul = ModulUjian::instance();
    modul.setLoad(false);
    modul.batalkanClient();
    BerkasUjian::hapus(waktuSoal(m_currentNo));
    if (m_currentNo < jumlahSoal()) {
        BerkasUjian::hapus(waktuSoal(m_currentNo + 1));
        jadikanSekarang(m_currentNo + 1);
    } else {
        // Skipping the last question ends the section; its audio is not fetched again.
        selesai();
        return;
    }
    const Soal &s = m_dok.soal(m_currentNo);
    if (s.adaSuara())
        play(s.id);
    else
        stop();
}

void UjianState::habis()
{
    if (!m_dibuka)
        return;
    if (m_dok.method != 1) {
        closePrompts();
        selesai();
        return;
    }
    if (!m_chosen) {
        lewati();
        return;
    }
    const Soal &s = m_dok.soal(m_currentNo);
    // The last question's answer is saved once; the confirmation it opened
    // (or its "Batal") is the candidate's, not repeated at every tick.
    if (konfirmasiTerbuka() || (m_currentNo == jumlahSoal() && s.dijawab == m_chosen))
        return;
    simpan(s.id, *m_chosen, s.questcollId, s.categoryId);
}

QString UjianState::teksKonfirmasi() const
{
    if (m_dok.method != 1 && sekarang2() < jumlahSoal())
        return QStringLiteral("Kamu baru selesai %1 dari %2 Yakin ingin menyelesaikan? ").arg(sekarang2()).arg(jumlahSoal());
    return QStringLiteral("Selesai Ujian?...");
}

void UjianState::siap()
{
    if (konfirmasiTerbuka())
        return; // already asking
    m_konfirmasi = Dialogs::instance().show(
        {QString(), QStringLiteral("Konfirmasi"), teksKonfirmasi(), {kBatal, kSetuju}, 0},
        [self = QPointer<UjianState>(this)](int button) {
            if (button == 1 && self && self->ditampilkan())
                self->selesai();
        });
}

void UjianState::rememberPrompt(int id)
{
    m_prompts.removeIf([](int open) { return !Dialogs::instance().isOpen(open); });
    if (!m_prompts.contains(id))
        m_prompts << id;
}

void UjianState::closePrompts()
{
    // Once the section's time is up, nothing asked of the candidate still
    // stands: each closes as by a tap beside it ("Batal" where it has one).
    if (m_konfirmasi)
        m_prompts << *m_konfirmasi;
    const QList<int> prompts = std::exchange(m_prompts, {});
    for (int id : prompts)
        Dialogs::instance().tapOutside(id);
}

bool UjianState::konfirmasiTerbuka() const
{
    return m_konfirmasi && Dialogs::instance().isOpen(*m_konfirmasi);
}

bool UjianState::ditampilkan() const
{
    return m_dibuka && ModulUjian::instance().layar == this && Navigator::instance().current() == Layar::Ujian;
}

void UjianState::selesai()
{
    if (!m_dibuka)
        return;
    stop();
    // One finish request at a time: a time-up repeats every second. Each
    // finish is tagged, so a late answer to one whose wait has ended does not
    // free the way for another while a newer one is on its way.
    if (m_finishInFlight != 0)
        return;
    const quint64 seq = ++m_finishSeq;
    m_finishInFlight = seq;
    const QString alamat = Link::instance().alamat(
        QStringLiteral("api/ujian/simpan/%1/%2/%3/20").arg(m_id).arg(m_dok.categoryId).arg(m_dok.jumlahSoal));
    ApiOptions options;
    options.urgent = true;
    options.onFailure = [this, seq] {
        if (m_finishInFlight == seq)
            m_finishInFlight = 0;
    };
    ServerApi::instance().get(
        alamat, this,
        [this, seq](const ApiReply &reply) {
            if (m_finishInFlight == seq)
                m_finishInFlight = 0;
            if (Hasil(reply.object()).is(u"success")) {
                qCInfo(lcExam) << "exam" << m_id << "section finished";
                Link::instance().setIsUjian(false);
                Navigator::instance().replace(Layar::Nilai, {{QStringLiteral("ujianId"), m_id}});
            } else {
                Dialogs::instance().noResult(kTidakTerjadi);
            }
            return true;
        },
        options);
}

void UjianState::_bukasoal(int n)
{
    if (!m_dibuka || n < 1 || n > jumlahSoal())
        return;
    jadikanSekarang(n);
    const Soal &s = m_dok.soal(n);
    if (s.adaSuara())
        play(s.id);
    else
        stop();
}

void UjianState::kehome()
{
    rememberPrompt(Dialogs::instance().show({QString(), QStringLiteral("Keluar Ujian"), QStringLiteral("Kamu yakin ingin keluar ujian?..."),
                              {kBatal, kSetuju}, 0},
                             [self = QPointer<UjianState>(this)](int button) {
                                 // Only while this exam is the screen shown: after
                                 // a time-up finish the score report stays.
                                 if (button == 1 && self && self->ditampilkan())
                                     Navigator::instance().replace(Layar::Home);
                             }));
}

void UjianState::tombolSuara()
{
    const Soal *s = sekarang();
    if (!s)
        return;
    if (ModulUjian::instance().suara() == ModulUjian::Playing)
        pause();
    else
        play(s->id);
}

void UjianState::jendela(int visibility, bool active)
{
    const bool pergi = jendelaPergi(visibility, active);
    if (pergi && !m_diLuar) {
        m_diLuar = true;
        ++m_leaveCount;
        m_resumeOverlay = true;
        emit changed();
    } else if (!pergi && m_diLuar) {
        m_diLuar = false;
        m_resumeOverlay = false;
        emit changed();
        if (m_leaveCount == 1)
            rememberPrompt(Dialogs::instance().noResult(kPeringatanKeluar));
        else if (m_leaveCount > 1)
            selesai();
    }
}

void UjianState::lanjutkan()
{
    m_resumeOverlay = false;
    emit changed();
}

void UjianState::togglePreview()
{
    m_previewSmall = !m_previewSmall;
    emit changed();
}
