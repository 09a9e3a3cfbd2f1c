#pragma once
// The exam screen Ujian: one section being taken. Holds the exam document
// and the candidate's place in it, and moves through the section: choosing,
// saving one answer at a time, skipping, the end of the time, finishing,
// jumping to a question, leaving, and the rule that leaving the application
// ends the section.

#include "appexport.h"
#include "exam/answersaver.h"
#include "exam/dokumenujian.h"
#include "exam/suaraujian.h"
#include "exam/ujianw.h"
#include "ui/daftarmodel.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class APP_EXPORT UjianState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentNo READ currentNo NOTIFY changed)
    Q_PROPERTY(int jumlahSoal READ jumlahSoal NOTIFY changed)
    Q_PROPERTY(int sekarang2 READ sekarang2 NOTIFY changed)
    // "0.0 %", "33.3%", "100.%"
    Q_PROPERTY(QString persen READ persen NOTIFY changed)
    Q_PROPERTY(double fraksi READ fraksi NOTIFY changed)
    Q_PROPERTY(int method READ method NOTIFY changed)
    Q_PROPERTY(QString namaKategori READ namaKategori NOTIFY changed)
    Q_PROPERTY(QString soalHtml READ soalHtml NOTIFY changed)
    // The question as a screen reader speaks it: its plain text.
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed)
    Q_PROPERTY(bool adaSuara READ adaSuara NOTIFY changed)
    // "Simpan" or, on the last question of method 1, "Selesai".
    Q_PROPERTY(QString tombolSimpan READ tombolSimpan NOTIFY changed)
    Q_PROPERTY(bool adaLewati READ adaLewati NOTIFY changed)
    // The answer chosen for the current question; null when none.
    Q_PROPERTY(QVariant chosenAnswer READ chosenAnswer NOTIFY changed)
    // Its place among the options; -1 when none.
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY changed)
    Q_PROPERTY(bool resumeOverlay READ resumeOverlay NOTIFY changed)
    Q_PROPERTY(bool previewSmall READ previewSmall NOTIFY changed)
    Q_PROPERTY(bool streaming READ streaming NOTIFY changed)
    Q_PROPERTY(int leaveCount READ leaveCount NOTIFY changed)
    // A pressed answer that found no server is waiting to be sent again.
    Q_PROPERTY(bool unsaved READ unsaved NOTIFY changed)
    // Options of the current question: huruf (A-E, then A again), teks (plain), dipilih.
    Q_PROPERTY(DaftarModel *pilihan READ pilihan CONSTANT)
    // The question grid: nomor, keadaan ("sekarang", "sudah" or "belum"),
    // dijawab (the question has an answer, whether current or not).
    Q_PROPERTY(DaftarModel *nomor READ nomor CONSTANT)
    Q_PROPERTY(UjianwState *countdown READ countdown CONSTANT)
    // The audio button: "Download Audio", "Loading Audio", "Stop Audio" or "Play Audio".
    Q_PROPERTY(QString labelSuara READ labelSuara NOTIFY suaraChanged)
    // "unduh", "jeda" or "putar".
    Q_PROPERTY(QString ikonSuara READ ikonSuara NOTIFY suaraChanged)

public:
    explicit UjianState(QObject *parent = nullptr);
    ~UjianState() override;

    // Opening the screen with the exam identifier and the unparsed document.
    Q_INVOKABLE void buka(const QString &id, const QString &dokumen);

    Q_INVOKABLE void pilih(int i);
    // The "Simpan"/"Selesai" button: refuses without a chosen answer.
    Q_INVOKABLE void simpanTombol();
    void simpan(qint64 id, qint64 jawaban, qint64 questcollId, qint64 categoryId);
    Q_INVOKABLE void lewati();
    void habis();
    Q_INVOKABLE void siap();
    Q_INVOKABLE void selesai();
    void reseted();
    Q_INVOKABLE void _bukasoal(int n);
    Q_INVOKABLE void kehome();
    // The audio button: pause while playing, otherwise fetch and play.
    Q_INVOKABLE void tombolSuara();
    void play(qint64 id) { m_suara.play(id); }
    void stop() { m_suara.stop(); }
    void pause() { m_suara.pause(); }
    // The main window's visibility (QWindow::Visibility) and activation:
    // leaving the application and coming back, as jendela.h reads them.
    Q_INVOKABLE void jendela(int visibility, bool active = true);
    Q_INVOKABLE void lanjutkan();
    Q_INVOKABLE void togglePreview();

    int currentNo() const { return m_currentNo; }
    int jumlahSoal() const { return m_dok.jumlah(); }
    int sekarang2() const;
    static QString persenTeks(int dijawab, int jumlah);
    QString persen() const { return persenTeks(sekarang2(), jumlahSoal()); }
    double fraksi() const { return jumlahSoal() > 0 ? double(sekarang2()) / jumlahSoal() : 0.0; }
    int method() const { return m_dok.method; }
    QString namaKategori() const { return m_dok.categoryName; }
    QString soalHtml() const;
    bool adaSuara() const;
    QString tombolSimpan() const;
    bool adaLewati() const { return m_dok.method != 1 && m_currentNo < jumlahSoal(); }
    QVariant chosenAnswer() const { return m_chosen ? QVariant(*m_chosen) : QVariant(); }
    int chosenIndex() const;
    bool unsaved() const { return m_saver.unsaved().has_value(); }
    bool resumeOverlay() const { return m_resumeOverlay; }
    bool previewSmall() const { return m_previewSmall; }
    bool streaming() const { return m_dok.streaming; }
    int leaveCount() const { return m_leaveCount; }
    bool saving() const { return m_saver.saving(); }
    DaftarModel *pilihan() { return &m_pilihan; }
    DaftarModel *nomor() { return &m_nomor; }
    UjianwState *countdown() { return &m_countdown; }
    QString labelSuara() const;
    QString ikonSuara() const;
    const DokumenUjian &dokumen() const { return m_dok; }
    QString ujianId() const { return m_id; }
    // The finish confirmation's text.
    QString teksKonfirmasi() const;
    static QString hurufPilihan(int i);

signals:
    void changed();
    void suaraChanged();

private:
    struct Langkah;
    void akhiriSimpan(const Langkah &l, int savedNo, bool berhasil);
    void onSaved(const AnswerSaver::Answer &a);
    void onSavedLate(qint64 soalId, qint64 jawaban);
    // The server answers again after a press found none.
    void onServerAnswers(const AnswerSaver::Answer &a);
    void jadikanSekarang(int n);
    void gambar();
    // This exam is the screen shown (not one replaced, nor going away).
    bool ditampilkan() const;
    bool konfirmasiTerbuka() const;
    void rememberPrompt(int id);
    void closePrompts();
    const Soal *sekarang() const;
    QString questionText() const;
    QString waktuSoal(int n) const;

    QString m_id;
    DokumenUjian m_dok;
    bool m_dibuka = false;
    int m_currentNo = 1;
    std::optional<qint64> m_chosen;
    int m_leaveCount = 0;
    bool m_diLuar = false;
    bool m_resumeOverlay = false;
    AnswerSaver m_saver;
    int m_savingNo = 0; // the question's place when its save was pressed
    std::optional<int> m_konfirmasi; // the finish confirmation's dialog
    // Dialogs that ask or tell the candidate something about the section
    // (not failures): they close when the section's time is up.
    QList<int> m_prompts;
    bool m_previewSmall = false;
    quint64 m_finishSeq = 0;
    quint64 m_finishInFlight = 0; // the tag of the finish on its way; 0 for none
    DaftarModel m_pilihan{{"huruf", "teks", "dipilih"}};
    DaftarModel m_nomor{{"nomor", "keadaan", "dijawab"}};
    UjianwState m_countdown;
    // The current question's plain text, made once per question.
    mutable QString m_textOf; // the HTML it was made from
    mutable QString m_text;
    SuaraUjian m_suara;
};
