// A full disk: writes fail whole and say so, the old files stay, the exam's
// countdown goes on, the candidate is told once and the run log counts what
// it lost. The program runs itself in a user and mount namespace of its own
// (unshare -rm), where it mounts a small tmpfs as its temporary folder.

#include "fakeservices.h"
#include "namespaces.h"
#include "core/catatanjalan.h"
#include "core/link.h"
#include "core/localfiles.h"
#include "core/sharedfiles.h"
#include "exam/berkasujian.h"
#include "exam/ujianstate.h"
#include "exam/ujianw.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kDiskFull = QStringLiteral("Penyimpanan perangkat penuh. Ujian dan waktunya tetap berjalan, tetapi "
                                         "kosongkan sebagian ruang penyimpanan agar data tersimpan.");

// Takes every byte the temporary folder's disk has left, and gives it back.
class Filler {
public:
    void fill()
    {
        m_file.setFileName(QDir::tempPath() + QStringLiteral("/fill"));
        QVERIFY(m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (m_file.write(block) == block.size()) {
        }
        while (m_file.write("x", 1) == 1) {
        }
        QVERIFY(LocalFiles::noRoomFor(m_file.fileName(), 1));
    }
    void free()
    {
        m_file.close();
        QVERIFY(m_file.remove());
    }

private:
    QFile m_file;
};

QString section(int minutes)
{
    const QJsonObject question{{"id", 201}, {"category_id", 2}, {"questcoll_id", 12},
                               {"question_name", "<p>The committee _____ its decision.</p>"},
                               {"answers", QJsonArray{QJsonObject{{"id", 2011}, {"answer_name", "announce"}}}},
                               {"media", "0"}, {"dijawab", QJsonValue()}, {"time", 0}};
    const QJsonObject doc{{"result", "success"},
                          {"categories", QJsonObject{{"id", 2}, {"method", 0}, {"time", minutes}, {"category_name", "Structure"}}},
                          {"questions", QJsonArray{question}},
                          {"jumlah_soal", 1},
                          {"streaming", "n"}};
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact));
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    // The section's clock goes on in memory while its time file cannot be
    // written, the candidate is told once, and the file follows the clock
    // again when there is room. First: the notice is once a run.
    void countdownGoesOnInMemory()
    {
        TestPlatform p;
        ManualTicks ticks;
        UjianState u;
        u.buka("21", section(1));
        const QString file = BerkasUjian::waktuSeksi("21", 2);
        ticks.tick();
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:59"));
        Filler disk;
        disk.fill();
        for (int i = 0; i < 3; ++i)
            ticks.tick();
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:56"));
        QCOMPARE(BerkasUjian::baca(file).value_or("missing"), QByteArray("59"));
        QTRY_COMPARE(Dialogs::instance().topContent(), kDiskFull);
        Dialogs::instance().closeAll();
        ticks.tick();
        QTest::qWait(50);
        QVERIFY(Dialogs::instance().open().isEmpty()); // once
        disk.free();
        ticks.tick();
        QCOMPARE(u.countdown()->teks(), QStringLiteral("00:00:54"));
        QCOMPARE(BerkasUjian::baca(file).value_or("missing"), QByteArray("54"));
    }

    // The old content stays whole, whatever the size of the new one, and
    // no temporary is left behind; with room again the write goes through.
    void writesFailWhole()
    {
        TestPlatform p;
        const QString path = QDir::tempPath() + QStringLiteral("/waktu");
        QVERIFY(LocalFiles::write(path, "60"));
        Filler disk;
        disk.fill();
        for (const QByteArray &content : {QByteArray("59"), QByteArray(200 * 1024, 'y')}) {
            QVERIFY(!LocalFiles::write(path, content));
            QCOMPARE(LocalFiles::read(path).value_or("missing"), QByteArray("60"));
        }
        bool done = false, ok = true;
        LocalFiles::writeInBackground(path, "58", LocalFiles::Access::OwnerOnly, this, [&](bool result) {
            done = true;
            ok = result;
        });
        QTRY_VERIFY(done);
        QVERIFY(!ok);
        QCOMPARE(LocalFiles::read(path).value_or("missing"), QByteArray("60"));
        QCOMPARE(QDir::temp().entryList({"waktu*"}, QDir::Files), QStringList{"waktu"});
        disk.free();
        QVERIFY(LocalFiles::write(path, "57"));
        QCOMPARE(LocalFiles::read(path).value_or("missing"), QByteArray("57"));
    }

    // A push message on a full disk: the store on disk keeps what it held.
    void notificationStoreKeepsItsContent()
    {
        TestPlatform p;
        Link::instance().setNotifikasi({QVariantMap{{"id", "PAY-1"}, {"keterangan", "Pembayaran diterima"}}});
        QVERIFY(SharedFiles().tksimpan());
        const QString store = SharedFiles().documentPath(SharedFiles::kStoreFile);
        const QByteArray before = LocalFiles::read(store, SharedFiles::kMaxStore).value_or("missing");
        Filler disk;
        disk.fill();
        QVariantList more = Link::instance().notifikasi();
        more << QVariantMap{{"id", "PAY-2"}, {"keterangan", QString(8000, u'x')}};
        Link::instance().setNotifikasi(more);
        QVERIFY(!SharedFiles().tksimpan());
        QCOMPARE(LocalFiles::read(store, SharedFiles::kMaxStore).value_or("missing"), before);
        disk.free();
    }

    // The run log cannot be written for a while: it says how many lines it
    // lost once it can again.
    void runLogCountsWhatItLost()
    {
        const QString folder = QDir::tempPath() + QStringLiteral("/log");
        QVERIFY(CatatanJalan::mulai(folder));
        qInfo("before the disk filled");
        Filler disk;
        disk.fill();
        // Longer than what is left of the log's last block.
        qInfo("lost 1 %s", QByteArray(5000, 'z').constData());
        qInfo("lost 2");
        disk.free();
        qInfo("after the disk had room");
        const QString log = CatatanJalan::berkas();
        CatatanJalan::selesai();
        const QByteArray text = LocalFiles::read(log).value_or("missing");
        QVERIFY2(text.contains("before the disk filled"), text.constData());
        QVERIFY2(text.contains("... 2 lines lost: the log could not be written\n"), text.constData());
        QVERIFY2(text.contains("after the disk had room"), text.constData());
        QVERIFY(!text.contains("lost 2"));
    }
};

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("ZEVANTA_FULLDISK_NAMESPACE")) {
        if (std::system("unshare -rm true > /dev/null 2>&1") != 0) {
            std::puts("SKIP: this machine gives no user and mount namespace (unshare -rm)");
            return 0;
        }
        return reexecInNamespace(argc, argv, "ZEVANTA_FULLDISK_NAMESPACE", "-rm");
    }
    // A disk of 512 KiB of our own, seen by this process only.
    const QByteArray mountPoint = QDir::currentPath().toLocal8Bit() + "/fulldisk";
    QDir().mkpath(QString::fromLocal8Bit(mountPoint));
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=512k,mode=0700") != 0) {
        std::perror("mount");
        return 1;
    }
    setenv("TMPDIR", mountPoint.constData(), 1);
    QGuiApplication app(argc, argv);
    TestFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fulldisk.moc"
