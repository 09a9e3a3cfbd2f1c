#pragma once
// The one way to talk to the Server API. A caller gives the address, the
// object the answer is for and a handler; this class adds what every request
// has in common: headers and bearer token, form bodies, decoding by the
// answer's charset, the time limit (which ends the wait but never cancels the
// request), the busy overlay, sign-out on 401 and the connection-failure
// dialog. When the receiver is gone by the time the answer comes, its
// handler is not run; the sign-out and the overlay still happen.

#include "appexport.h"
#include "core/httpstransport.h"

#include <map>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct ApiReply {
    int status = 0;
    QByteArray body;
    QString text;       // body decoded by the answer's charset
    QJsonDocument json; // null when the body was not decoded as JSON
    QJsonObject object() const { return json.object(); }
};

using FormFields = QList<QPair<QString, QString>>;

struct ApiOptions {
    // The busy overlay is shown while the request runs.
    bool overlay = true;
    // A failure shows the connection dialog; otherwise only the debug log hears of it.
    bool failureDialog = true;
    // Login and registration carry "accept" only, and a 401 there is an answer, not a sign-out.
    bool authorized = true;
    // After a 401 has ended the session, still hand the answer to the handler.
    bool readAfter401 = false;
    // A 401 ends the session; false where the status is not examined and the
    // body alone decides.
    bool signOutOn401 = true;
    // False: a 401 while nobody is signed in changes nothing (the sign-in
    // screen is not shown again).
    bool signOutWhenSignedOut = true;
    // An answer whose body is not JSON (an HTML page of a proxy) is no
    // failure: no dialog, the handler is not run, a debug line shows the
    // body's first bytes. Failures of the connection are still failures.
    bool quietOnUnreadable = false;
    // Called after the standard failure reaction (dialog or log line), while
    // the receiver lives.
    std::function<void()> onFailure;
    // Sent at once, whatever else is in flight: the exam's requests.
    bool urgent = false;
    // The largest answer accepted (0: kMaxAnswerBytes, or kMaxFileBytes for
    // a file); a larger one is a failure.
    qint64 maxBytes = 0;
    // A file transfer that had begun was ended by its time limit or its
    // size limit; called after onFailure.
    std::function<void()> onCutOff;
    // The wait for the answer, in place of the default time limit (0: the default).
    int timeLimitMs = 0;
    // A file request: "accept" and "content-type" name this media type, and a
    // 2xx answer's body reaches the handler as it came (text and json empty).
    // Its time limit, or the receiver's end, also ends the transfer, so a
    // file never arrives after the wait for it was given up.
    QByteArray berkas;
    // Bytes of the answer received so far and its declared length (-1 when
    // none), while the receiver lives.
    std::function<void(qint64 bytes, qint64 length)> kemajuan;

    // Background loads: no overlay, no dialog.
    static ApiOptions silent()
    {
        ApiOptions o;
        o.overlay = false;
        o.failureDialog = false;
        return o;
    }
};

// What a streamed download reports, on the receiver's thread and only while
// the receiver lives (always, for a download with no receiver). After
// cancel() nothing more is reported.
struct UnduhanHandlers {
    // The answer has begun; -1 when it declares no length.
    std::function<void(qint64 length)> mulai;
    std::function<void(qint64 bytes)> diterima;
    std::function<void(const QByteArray &body)> selesai;
    // `begun` tells whether the answer had begun: false for a server that
    // did not answer in time or refused the connection.
    std::function<void(bool begun, const QString &why)> gagal;
};

class APP_EXPORT Unduhan {
public:
    virtual ~Unduhan() = default;
    // Ends the transfer; nothing more is reported.
    virtual void batal() = 0;
    virtual bool begun() const = 0;
};

class APP_EXPORT ServerApi : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultTimeLimitMs = 10000;
    // A time limit that runs out this much later than it should have, the
    // program was stopped meanwhile (see timedOut).
    static constexpr int kStopMs = 500;
    // What is held in memory for one answer: documents, files (books) and
    // streamed downloads (listening audio, pictures).
    static constexpr qint64 kMaxAnswerBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
    static constexpr qint64 kMaxDownloadBytes = 64 * 1024 * 1024;
    // No request runs longer than this, whoever still waits for it.
    static constexpr long kMaxRequestS = 300;
    static constexpr long kMaxDownloadS = 900;

    // Return false when the answer cannot be used: that counts as a failure.
    using Handler = std::function<bool(const ApiReply &)>;

    static ServerApi &instance();

    // Trusts the system's CAs plus these (PEM); empty for none.
    void setExtraAuthorities(const QByteArray &pem) { m_transport.setExtraAuthorities(pem); }
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }
    int timeLimit() const { return m_timeLimitMs; }

    // `receiver` may be nullptr for a request nobody waits for.
    void get(const QString &address, QObject *receiver, Handler handler, ApiOptions options = {});
    void post(const QString &address, const FormFields &fields, QObject *receiver, Handler handler,
              ApiOptions options = {});

    // A download streamed into memory, sent with no headers at all. The wait
    // for the answer to begin is limited to `beginLimitMs`; after that the
    // transfer is ended. `secret` (a token in the path) never reaches a log.
    // `exam`: the exam's own (the listening audio), which the stream yields to.
    std::shared_ptr<Unduhan> unduh(const QString &address, QObject *receiver, UnduhanHandlers handlers,
                                   int beginLimitMs, const QString &secret = {},
                                   qint64 maxBytes = kMaxDownloadBytes, bool exam = false);

    // Requests and downloads whose answer (or failure) has not been handled yet.
    int inFlight() const { return int(m_calls.size() + m_downloads.size()); }
    // Urgent requests and exam downloads (the exam's) being waited for.
    bool examWaiting() const { return m_urgentWaiting > 0; }
    // Request records alive in the process; equal to inFlight() unless one leaked.
    static int liveCalls();

    // Ends the network thread; answers still on their way are dropped.
    // Runs by itself when the application quits.
    void stop();

    // Exposed for tests.
    static QByteArray formBody(const FormFields &fields);
    // nullopt when the bytes are invalid in the charset of contentType
    // (ISO-8859-1 when none is named or the name is unknown).
    static std::optional<QString> decodeBody(const QByteArray &body, const QByteArray &contentType);
    // The headers every request carries, with the current token.
    static QList<QByteArray> commonHeaders(bool authorized, bool withForm, const QByteArray &berkas = {});

signals:
    // Every request has been handled: tests wait for this, never for a fixed time.
    void settled();
    // examWaiting() changed.
    void examWaitingChanged(bool waiting);
    // A request's connection was made: its TCP and TLS handshakes took this
    // long (what the line's queue adds to a round trip shows here).
    void requestTimed(int connectMs, int handshakeMs);

private:
    struct Call;
    struct Download;
    ServerApi();
    ~ServerApi() override;
    void send(const QString &address, const std::optional<FormFields> &fields, QObject *receiver, Handler handler,
              ApiOptions options);
    void timedOut(quint64 id);
    void noteTimes(const HttpResult &result);
    // One transfer of a download: the whole body, or the rest of it after a break.
    void sendDownload(const std::shared_ptr<Download> &d);
    static void downloadFailed(const std::weak_ptr<Download> &d, bool begun, const QString &why);
    static void downloadDone(const std::shared_ptr<Download> &d, const QByteArray &body);
    int limitOf(const Call &call) const;
    void finished(quint64 id, const HttpResult &result);
    void fail(Call &call, const QString &why);
    void cutOff(Call &call);
    void done(Call &call);
    void forget(quint64 id);

    HttpsTransport m_transport;
    int m_timeLimitMs = kDefaultTimeLimitMs;
    quint64 m_nextId = 1;
    void downloadEnded(quint64 id);
    void countUrgent(Call &call, bool waiting);
    void urgentWaiting(int delta);
    int m_urgentWaiting = 0;
    std::map<quint64, std::unique_ptr<Call>> m_calls;
    std::map<quint64, std::shared_ptr<Download>> m_downloads;
};
