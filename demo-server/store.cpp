/*
 * Keeps accounts, login tokens, test schedules, classes, purchases and exam answers in one SQLite
 * database and hands most of them out as JSON. The constructor creates missing tables and columns,
 * clears the dated demo data when the seed month has changed, then seeds whichever main tables are
 * empty. Methods such as login and enrol lock m_mutex for their whole run, because they share one
 * connection, while helpers such as newToken and scheduleRow take no lock and rely on their caller
 * holding it. A token from login or registerUser leads back to its user through userForToken, and
 * the other calls work with that user id. Enrolments and book purchases start as "pending" or
 * "lunas", and pay() moves them to "lunas".
 */
#include "store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

// Prepared statement with bound text parameters; finalised on scope exit.
class Statement {
public:
    // Every parameter is bound as text, numbers included. SQLite's column affinity turns "12" back
    // into an integer when it is stored in or compared with an INTEGER column, but a TEXT column
    // compares it character by character.
    Statement(sqlite3 *db, const char *sql, std::initializer_list<std::string> params)
    {
        // A failed prepare leaves m_stmt null and throws, so the other methods only ever see a
        // prepared statement.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        // SQLite numbers its parameters from 1, not 0.
        int i = 1;
        // SQLITE_TRANSIENT makes SQLite copy the text. The strings in params are gone once the
        // constructing expression ends, before step() or run() reads them.
        for (const std::string &p : params)
            sqlite3_bind_text(m_stmt, i++, p.c_str(), int(p.size()), SQLITE_TRANSIENT);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    // False means the end of the rows or an error; the two are not told apart.
    bool step() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
    // For statements that return no rows. A broken constraint, such as a duplicate key, gives
    // false rather than an exception, and an UPDATE that matches no row still gives true.
    bool run() { return sqlite3_step(m_stmt) == SQLITE_DONE; }
    std::string text(int col)
    {
        // A NULL column gives a null pointer, which std::string must not be built from, so it is
        // returned as an empty string.
        const unsigned char *t = sqlite3_column_text(m_stmt, col);
        return t ? reinterpret_cast<const char *>(t) : "";
    }
    // A NULL column reads as 0.
    long long integer(int col) { return sqlite3_column_int64(m_stmt, col); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Date on the server's local clock as YYYY-MM-DD, so that sorting the text also sorts by date.
std::string today()
{
    char buf[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(buf, sizeof buf, "%Y-%m-%d", std::localtime(&now));
    return buf;
}

} // namespace

// The month argument is written like "2025-03" and fixes the month that the demo data is dated
// around. Throws if the database cannot be opened or a table cannot be made.
Store::Store(const std::string &path, const std::string &month)
{
    // The order of the tests matters: sscanf fills m_seedYear and m_seedMonth, and only then can
    // the month be checked. "2025-13" yields two numbers but fails the range, so the current month
    // is used, as it is for an empty string.
    if (month.empty() || std::sscanf(month.c_str(), "%d-%d", &m_seedYear, &m_seedMonth) != 2 || m_seedMonth < 1
        || m_seedMonth > 12) {
        const std::time_t now = std::time(nullptr);
        const std::tm *t = std::localtime(&now);
        // struct tm counts years from 1900 and months from 0.
        m_seedYear = t->tm_year + 1900;
        m_seedMonth = t->tm_mon + 1;
    }
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open database " + path);
    // Write-ahead logging is remembered in the database file. Recent writes can sit in a separate
    // file beside it until SQLite merges them, so copying the main file alone may miss some.
    exec("PRAGMA journal_mode=WAL");
    // The UNIQUE email is what finally stops two accounts with the same address; registerUser
    // turns the failed insert into an exception.
    exec("CREATE TABLE IF NOT EXISTS users ("
         " id INTEGER PRIMARY KEY, nama TEXT NOT NULL, email TEXT NOT NULL UNIQUE, hp TEXT, alamat TEXT,"
         " jk INTEGER, photo TEXT, terdaftar TEXT, salt TEXT NOT NULL, password_hash TEXT NOT NULL)");
    // The token is the key, so one user can hold several at once, one from each login.
    exec("CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, user_id INTEGER NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS banners (id INTEGER PRIMARY KEY, thumbnail TEXT, screen TEXT,"
         " id_data TEXT, url_link TEXT)");
    exec("CREATE TABLE IF NOT EXISTS push_tokens (user_id INTEGER, kind TEXT, token TEXT, at TEXT)");
    // The date parts are TEXT without leading zeros, while mulai holds the whole start date as
    // YYYY-MM-DD for sorting and for comparing with SQLite's date().
    exec("CREATE TABLE IF NOT EXISTS jadwal (id INTEGER PRIMARY KEY, jenis TEXT, nama TEXT, tanggal TEXT, bulan TEXT,"
         " tahun TEXT, atanggal TEXT, abulan TEXT, atahun TEXT, jam TEXT, ajam TEXT, price INTEGER, kapasitas INTEGER,"
         " tersedia INTEGER, isPromo INTEGER, soal INTEGER, kerjaan INTEGER, tertutup INTEGER, video INTEGER,"
         " mulai TEXT)");
    exec("CREATE TABLE IF NOT EXISTS promo (jadwal_id INTEGER, keterangan TEXT, pawtanggal TEXT, pawbulan TEXT,"
         " paktanggal TEXT, pakbulan TEXT, pawjam TEXT, pakjam TEXT)");
    exec("CREATE TABLE IF NOT EXISTS kelas (id INTEGER PRIMARY KEY, nama TEXT, tanggal INTEGER, bulan INTEGER,"
         " tahun INTEGER, deskripsi2 TEXT, deskripsi TEXT, thumbnail TEXT, image INTEGER, owner TEXT,"
         " owner_detail TEXT, hubungi TEXT)");
    exec("CREATE TABLE IF NOT EXISTS kelas_gambar (kelas_id INTEGER, gambar TEXT)");
    // The two-column key allows one enrolment per user and schedule. enrol() looks for that row
    // first, and the seeding relies on the key to skip rows that already exist.
    exec("CREATE TABLE IF NOT EXISTS pendaftaran (user_id INTEGER, jadwal_id INTEGER, status TEXT, payment_id TEXT,"
         " PRIMARY KEY (user_id, jadwal_id))");
    // Columns added after the first databases were made.
    const auto addColumn = [this](const char *column, const char *type) {
        Statement info(m_db, "SELECT 1 FROM pragma_table_info('users') WHERE name = ?", {column});
        if (!info.step())
            exec(std::string("ALTER TABLE users ADD COLUMN ") + column + " " + type);
    };
    addColumn("hpo", "TEXT DEFAULT ''");
    addColumn("tempatl", "TEXT DEFAULT ''");
    addColumn("tanggall", "TEXT DEFAULT ''");
    addColumn("photo_data", "BLOB");
    // The default of 0 makes the first uploaded photo version 1.
    addColumn("photo_version", "INTEGER DEFAULT 0");
    // Schedules and classes are dated around the month the data was seeded
    // in; a database kept from an earlier month is given fresh dates, so a
    // demo started again later still has something to show. Enrolments keep
    // pointing at the same schedule ids.
    exec("CREATE TABLE IF NOT EXISTS jawaban (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER, ujian INTEGER,"
         " category_id INTEGER, soal_id INTEGER, jawaban_id INTEGER, at TEXT)");
    // The key lets finishSection be called again for the same section without a second row.
    exec("CREATE TABLE IF NOT EXISTS seksi_selesai (user_id INTEGER, ujian INTEGER, category_id INTEGER, at TEXT,"
         " PRIMARY KEY (user_id, ujian, category_id))");
    exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)");
    // Name and price are copied into the purchase, so payments() and payment() can answer without
    // a book table.
    exec("CREATE TABLE IF NOT EXISTS ebook_beli (user_id INTEGER, buku_id INTEGER, status TEXT, payment_id TEXT,"
         " nama TEXT, harga INTEGER, tanggal TEXT, PRIMARY KEY (user_id, buku_id))");
    // Written the same way as the stored value, for example 2025 and 3 become "2025-03", so that a
    // plain text comparison is enough.
    char seedMonth[16];
    std::snprintf(seedMonth, sizeof seedMonth, "%04d-%02d", m_seedYear, m_seedMonth);
    // Stays empty in a new database, which then takes the same path as a changed month; the
    // deletes simply find nothing.
    std::string storedMonth;
    {
        Statement stored(m_db, "SELECT value FROM meta WHERE key = 'seed_month'", {});
        if (stored.step())
            storedMonth = stored.text(0);
    }
    if (storedMonth != seedMonth) {
        // Only tables tied to dates are emptied. Accounts, enrolments, answers and purchases stay,
        // and they still match afterwards because the seeding uses fixed ids.
        exec("DELETE FROM jadwal; DELETE FROM promo; DELETE FROM kelas; DELETE FROM kelas_gambar;");
        // Written after the delete: if the server stops in between, the next start deletes again.
        // If it stops just after this, the empty checks below still fill the tables.
        Statement remember(m_db, "INSERT OR REPLACE INTO meta VALUES ('seed_month', ?)", {seedMonth});
        remember.run();
    }
    // Each kind of data is seeded when its table is empty, so a database made
    // by an older stand-in gains what it lacks.
    const auto empty = [this](const char *table) {
        // A table name cannot be a bound parameter, so it is joined into the SQL. Pass only fixed
        // names from the code here.
        Statement count(m_db, (std::string("SELECT COUNT(*) FROM ") + table).c_str(), {});
        return count.step() && count.integer(0) == 0;
    };
    // Users come first, so that user 1 exists when seedSchedules adds enrolments for that id.
    if (empty("users"))
        seed();
    if (empty("banners"))
        seedBanners();
    if (empty("jadwal"))
        seedSchedules();
    if (empty("kelas"))
        seedClasses();
}

Store::~Store()
{
    // SQLite refuses to close a connection that still has open statements. Those made in this
    // class are finalised before the method that made them returns.
    sqlite3_close(m_db);
}

// Runs one or more statements separated by semicolons, without parameters and ignoring any rows.
// Used for creating tables and for fixed data; values that vary go through Statement.
void Store::exec(const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied because its buffer belongs to SQLite and is released before the
        // throw.
        const std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// The accounts go through registerUser, so they get a salt, a hash and a token like any other. In
// an empty table they receive ids 1, 2 and 3 in this order; seedSchedules counts on the first one
// being 1.
void Store::seed()
{
    struct Seed {
        const char *nama, *email, *hp, *alamat;
        int jk;
        const char *password;
    };
    const Seed seeds[] = {
        {"Budi Santoso", "budi.santoso@contoh.id", "081234567890", "Jl. Kaliurang Km 5 No. 12, Sleman, Yogyakarta", 1,
         "rahasia123"},
        {"Siti Rahmawati", "siti.rahma@contoh.id", "085712345678", "Jl. Gejayan No. 8, Depok, Sleman", 0, "rahasia123"},
        {"Andi Pratama", "andi.pratama@contoh.id", "082198765432", "Jl. Malioboro No. 45, Yogyakarta", 1,
         "rahasia123"},
    };
    for (const Seed &s : seeds) {
        User u;
        u.nama = s.nama;
        u.email = s.email;
        u.hp = s.hp;
        u.alamat = s.alamat;
        u.jk = s.jk;
        // registerUser locks m_mutex itself, so neither this method nor the constructor that calls
        // it may hold the lock here.
        registerUser(u, s.password);
    }
}

// banners() parses id_data, so 'null' becomes a JSON null and the quoted 3 becomes a string. The
// numbers 12 and 2 are also ids used by seedSchedules and seedClasses; keep them in step when
// changing either.
void Store::seedBanners()
{
    // id_data holds JSON: a number stays a number in the answer.
    exec("INSERT INTO banners (thumbnail, screen, id_data, url_link) VALUES"
         " ('banner/banner-simulasi.png', 'ujian', '12', ''),"
         " ('banner/banner-jadwal.png', 'semua_ujian', 'null', ''),"
         " ('banner/banner-ebook.png', 'ebooks', 'null', ''),"
         " ('banner/banner-ebook.png', 'ebook', '\"3\"', ''),"
         " ('banner/banner-kelas.png', 'online_classes', 'null', ''),"
         " ('banner/banner-kelas.png', 'online_class', '2', ''),"
         " ('banner/banner-info.png', 'launch', 'null', 'kontak'),"
         " ('banner/banner-info.png', 'webview', 'null', 'info')");
}

// The argument counts bytes, and the text is twice as long: 20 bytes give 40 characters. Throws if
// OpenSSL cannot supply random bytes.
std::string Store::randomHex(int bytes)
{
    std::string raw(size_t(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(raw.data()), bytes) != 1)
        throw std::runtime_error("no randomness");
    std::string hex;
    // Two digits and the closing zero.
    char buf[3];
    // unsigned char matters here: as a signed char the byte ff would widen to a negative int and
    // print as more than two digits. The 02 in the format keeps leading zeros, so 10 becomes "0a".
    for (unsigned char c : raw) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        hex += buf;
    }
    return hex;
}

// PBKDF2 with HMAC-SHA256 and 10000 rounds, giving 32 bytes as 64 hex characters. The salt is used
// as its hex text, not decoded first. Rounds and digest are not stored with the hash, so changing
// either one makes the existing passwords stop matching.
std::string Store::hashPassword(const std::string &salt, const std::string &password)
{
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char *>(salt.data()),
                      int(salt.size()), 10000, EVP_sha256(), sizeof out, out);
    std::string hex;
    char buf[3];
    for (unsigned char c : out) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        hex += buf;
    }
    return hex;
}

// Takes no lock: login and registerUser already hold m_mutex when they call it.
std::string Store::newToken(long long userId)
{
    const std::string token = randomHex(20);
    Statement insert(m_db, "INSERT INTO tokens (token, user_id) VALUES (?, ?)", {token, std::to_string(userId)});
    insert.run();
    return token;
}

// An unknown email and a wrong password both return nullopt, so the caller cannot tell them apart.
// Each success adds a new token beside the earlier ones.
std::optional<std::string> Store::login(const std::string &email, const std::string &password)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT id, salt, password_hash FROM users WHERE email = ?", {email});
    // The first test must stay on the left: the salt and hash can only be read once step() has
    // found a row.
    if (!q.step() || hashPassword(q.text(1), password) != q.text(2))
        return std::nullopt;
    return newToken(q.integer(0));
}

// The inner join also rejects a token whose user no longer exists. Salt and password hash are left
// out of the returned User.
std::optional<User> Store::userForToken(const std::string &token)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db,
                "SELECT u.id, u.nama, u.email, u.hp, u.alamat, u.jk, u.photo, u.terdaftar FROM tokens t"
                " JOIN users u ON u.id = t.user_id WHERE t.token = ?",
                {token});
    if (!q.step())
        return std::nullopt;
    User u;
    u.id = q.integer(0);
    u.nama = q.text(1);
    u.email = q.text(2);
    u.hp = q.text(3);
    u.alamat = q.text(4);
    u.jk = int(q.integer(5));
    u.photo = q.text(6);
    u.terdaftar = q.text(7);
    return u;
}

// Only a preliminary check, since the lock is released on return and another request may register
// the address before registerUser runs. The comparison distinguishes upper and lower case.
bool Store::emailTaken(const std::string &email)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT 1 FROM users WHERE email = ?", {email});
    return q.step();
}

// Returns a token, so a new user is logged in at once. The id and terdaftar in the passed user are
// ignored: SQLite assigns the id and the date is today's. Throws when the insert fails, for
// instance on an email already in use.
std::string Store::registerUser(const User &user, const std::string &password)
{
    std::lock_guard lock(m_mutex);
    // 16 random bytes, stored as 32 hex characters and different for each account, so equal
    // passwords give different hashes.
    const std::string salt = randomHex(16);
    Statement insert(m_db,
                     "INSERT INTO users (nama, email, hp, alamat, jk, photo, terdaftar, salt, password_hash)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {user.nama, user.email, user.hp, user.alamat, std::to_string(user.jk), user.photo, today(), salt,
                      hashPassword(salt, password)});
    if (!insert.run())
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // The last row id belongs to the connection, so the lock must still be held. It is read before
    // newToken runs, whose own insert would replace it.
    return newToken(sqlite3_last_insert_rowid(m_db));
}

nlohmann::json Store::banners()
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT thumbnail, screen, id_data, url_link FROM banners ORDER BY id", {});
    nlohmann::json list = nlohmann::json::array();
    while (q.step()) {
        // The false passed to parse turns exceptions off: text that is not JSON gives a discarded
        // value instead of ending the whole request.
        list.push_back({{"thumbnail", q.text(0)},
                        {"screen", q.text(1)},
                        {"id_data", nlohmann::json::parse(q.text(2), nullptr, false)},
                        {"url_link", q.text(3)}});
    }
    return list;
}

// Lists tests first and then books, each group newest first; the two are not merged by date. For a
// test tgl is the day it takes place, for a book the day it was ordered.
nlohmann::json Store::payments(long long userId)
{
    std::lock_guard lock(m_mutex);
    // The inner join leaves out enrolments whose schedule is not in the table. A free test is
    // listed with total 0, since enrol() gives it a payment id as well.
    Statement q(m_db,
                "SELECT p.payment_id, p.status, j.price, j.jam, j.mulai FROM pendaftaran p"
                " JOIN jadwal j ON j.id = p.jadwal_id WHERE p.user_id = ? AND p.payment_id <> ''"
                " ORDER BY j.mulai DESC, p.payment_id",
                {std::to_string(userId)});
    nlohmann::json list = nlohmann::json::array();
    while (q.step()) {
        // The stored words are translated for this list only; payment() returns them as they are.
        // Any word other than "lunas" or "pending" counts as expired.
        const std::string status = q.text(1) == "lunas" ? "success" : q.text(1) == "pending" ? "pending" : "expired";
        list.push_back({{"id", q.text(0)}, {"status", status}, {"fitur", "ujian"}, {"total", q.integer(2)},
                        {"jam", q.text(3)}, {"tgl", q.text(4)}});
    }
    Statement books(m_db, "SELECT payment_id, status, harga, tanggal FROM ebook_beli WHERE user_id = ? AND harga > 0"
                          " ORDER BY tanggal DESC, payment_id", {std::to_string(userId)});
    // A purchase stores a date but no time, so the hour is a fixed value.
    while (books.step())
        list.push_back({{"id", books.text(0)}, {"status", books.text(1) == "lunas" ? "success" : "pending"},
                        {"fitur", "ebook"}, {"total", books.integer(2)}, {"jam", "08:00"}, {"tgl", books.text(3)}});
    return list;
}

// An unknown user gives an empty object rather than an error.
nlohmann::json Store::profileFull(long long userId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db,
                "SELECT nama, email, hp, COALESCE(hpo, ''), COALESCE(tempatl, ''), COALESCE(tanggall, ''),"
                " COALESCE(alamat, ''), jk FROM users WHERE id = ?",
                {std::to_string(userId)});
    if (!q.step())
        return nlohmann::json::object();
    const long long jk = q.integer(7);
    // jk is 1 or 0 for the two words; any other number gives an empty text.
    return {{"name", q.text(0)},          {"email", q.text(1)},        {"no_hp", q.text(2)},
            {"no_hp_ortu", q.text(3)},    {"tempat_lahir", q.text(4)}, {"tanggal_lahir", q.text(5)},
            {"alamat", q.text(6)},        {"jenis_kelamin", jk == 1 ? "Laki-laki" : jk == 0 ? "Perempuan" : ""}};
}

// Overwrites the seven fields with what the form holds, so a field left empty clears the stored
// one. The email is not touched, and an empty photo keeps the old picture.
void Store::updateProfile(long long userId, const ProfileForm &f)
{
    std::lock_guard lock(m_mutex);
    const std::string id = std::to_string(userId);
    Statement update(m_db,
                     "UPDATE users SET nama = ?, hp = ?, hpo = ?, alamat = ?, tempatl = ?, tanggall = ?, jk = ?"
                     " WHERE id = ?",
                     {f.nama, f.hp, f.hpo, f.alamat, f.tempatl, f.tanggall, std::to_string(f.jk), id});
    update.run();
    if (f.photo.empty())
        return;
    // Statement binds text only, and the picture has to be stored as a blob, so this one is
    // prepared, bound and finalised by hand.
    sqlite3_stmt *stmt = nullptr;
    // Expressions in an UPDATE see the old row, so both additions give the same number: for user 7
    // with version 0, the version becomes 1 and the path "storage/profil/7/1". The path therefore
    // changes with each upload. The parentheses are needed because || binds more tightly than +.
    sqlite3_prepare_v2(m_db,
                       "UPDATE users SET photo_data = ?1, photo_version = COALESCE(photo_version, 0) + 1,"
                       " photo = 'storage/profil/' || id || '/' || (COALESCE(photo_version, 0) + 1) WHERE id = ?2",
                       -1, &stmt, nullptr);
    sqlite3_bind_blob(stmt, 1, f.photo.data(), int(f.photo.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(stmt, 2, userId);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

// Returns nullopt both for an unknown user and for one who has not uploaded a picture.
std::optional<std::string> Store::photo(long long userId)
{
    std::lock_guard lock(m_mutex);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT photo_data FROM users WHERE id = ? AND photo_data IS NOT NULL", -1, &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, userId);
    std::optional<std::string> bytes;
    // The length is passed explicitly because a picture may contain zero bytes. The copy has to be
    // made before finalising, since the memory belongs to the statement.
    if (sqlite3_step(stmt) == SQLITE_ROW)
        bytes = std::string(static_cast<const char *>(sqlite3_column_blob(stmt, 0)), size_t(sqlite3_column_bytes(stmt, 0)));
    sqlite3_finalize(stmt);
    return bytes;
}

// False can mean an unknown user, a wrong old password or a failed write.
bool Store::changePassword(long long userId, const std::string &oldPassword, const std::string &newPassword)
{
    std::lock_guard lock(m_mutex);
    const std::string id = std::to_string(userId);
    Statement q(m_db, "SELECT salt, password_hash FROM users WHERE id = ?", {id});
    if (!q.step() || hashPassword(q.text(0), oldPassword) != q.text(1))
        return false;
    // A new salt and its hash go into one UPDATE, because a hash is of no use with any other salt.
    const std::string salt = randomHex(16);
    Statement update(m_db, "UPDATE users SET salt = ?, password_hash = ? WHERE id = ?",
                     {salt, hashPassword(salt, newPassword), id});
    return update.run();
}

// Adds a row each time, so the same token sent twice is kept twice. The time comes from SQLite in
// UTC, unlike today(), which uses local time.
void Store::recordPushToken(long long userId, const std::string &kind, const std::string &token)
{
    std::lock_guard lock(m_mutex);
    Statement insert(m_db, "INSERT INTO push_tokens (user_id, kind, token, at) VALUES (?, ?, ?, datetime('now'))",
                     {std::to_string(userId), kind, token});
    insert.run();
}

namespace {
// Calendar month with month running from 1 to 12.
struct Month {
    int year, month;
    Month plus(int n) const
    {
        // Counts months from year 0 with January as 0, so that year changes need no special case.
        // January 2025 plus -1 is 2025 * 12 + 0 - 1 = 24299, which gives year 2024 and remainder
        // 11, so December. The sum must not be negative, as C++ division rounds towards zero.
        const int index = year * 12 + (month - 1) + n;
        return {index / 12, index % 12 + 1};
    }
};

} // namespace

// Keep the ids fixed: enrolments, answers and promotions refer to them across a change of month.
// Days should stay at 28 or below, so that each date exists in any month, February included.
void Store::seedSchedules()
{
    // Dates around the seed month, so a demo always has something to show:
    // last month, this month, the next two, and a month of the next year. The
    // month after those is left empty.
    const Month cur{m_seedYear, m_seedMonth};
    // Row 31 uses after only as its end month: it starts on day 27 of next and ends on day 2 of
    // after. schedules() filters by start, so it is listed under next.
    const Month prev = cur.plus(-1), next = cur.plus(1), after = cur.plus(2);
    // January of the following year. With a seed month of December this is the same month as next.
    const Month nextYear{cur.year + 1, 1};
    struct Row {
        int id;
        const char *jenis, *nama;
        int day;
        Month m;
        int endDay;
        Month em;
        const char *jam, *ajam;
        int price, kapasitas, tersedia, promo, soal, kerjaan, tertutup, video;
    };
    // The rows cover the branches of enrol(): 13 has no places left, 15 is closed, 11 and 16 are
    // free, and 12 and 14 need a payment. Rows 12 and 16 are the ones for which videoRequired
    // returns true.
    const Row rows[] = {
        {11, "toefl", "Simulasi Tes Bahasa Inggris", 5, cur, 5, cur, "08:00", "10:00", 0, 50, 32, 1, 140, 115, 0, 0},
        {12, "toefl", "Tes Bahasa Inggris Reguler", 12, cur, 12, cur, "09:00", "11:30", 150000, 30, 12, 0, 140, 115, 0, 1},
        {13, "jlpt", "Tes Bahasa Jepang N4", 15, cur, 15, cur, "13:00", "15:00", 250000, 20, 0, 0, 100, 105, 0, 0},
        {14, "toefl", "Tes Bahasa Inggris Intensif", 18, cur, 20, cur, "08:00", "12:00", 175000, 25, 5, 0, 200, 180, 0, 0},
        {15, "topik", "Tes Bahasa Korea Dasar", 22, cur, 22, cur, "10:00", "12:00", 0, 40, 40, 0, 70, 90, 1, 0},
        {16, "toefl", "Simulasi Listening Gratis", 26, cur, 26, cur, "19:00", "20:00", 0, 100, 87, 1, 50, 35, 0, 1},
        {21, "toefl", "Tes Bahasa Inggris Reguler", 10, prev, 10, prev, "09:00", "11:30", 150000, 30, 3, 0, 140, 115, 0, 0},
        {22, "toefl", "Tes Bahasa Inggris Akademik", 17, prev, 17, prev, "13:00", "15:30", 200000, 30, 9, 0, 140, 115, 0, 0},
        {31, "toefl", "Kelas Persiapan dan Tes Bahasa Inggris", 27, next, 2, after, "08:00", "16:00", 350000, 15, 15, 1, 140, 115, 0, 0},
        {32, "toefl", "Simulasi Tes Bahasa Inggris", 9, next, 9, next, "08:00", "10:00", 0, 50, 50, 1, 140, 115, 0, 0},
        {41, "toefl", "Tes Bahasa Inggris Awal Tahun", 14, nextYear, 14, nextYear, "09:00", "11:30", 150000, 30, 30, 0, 140, 115, 0, 0},
    };
    for (const Row &r : rows) {
        char start[16];
        // Padded to full width, as in "2025-03-05", because mulai is compared and sorted as text.
        std::snprintf(start, sizeof start, "%04d-%02d-%02d", r.m.year, r.m.month, r.day);
        // The month is stored unpadded, "3" and not "03". schedules() builds its parameter the
        // same way, and on these TEXT columns the two have to match exactly.
        Statement insert(m_db,
                         "INSERT INTO jadwal (id, jenis, nama, tanggal, bulan, tahun, atanggal, abulan, atahun, jam, ajam,"
                         " price, kapasitas, tersedia, isPromo, soal, kerjaan, tertutup, video, mulai)"
                         " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {std::to_string(r.id), r.jenis, r.nama, std::to_string(r.day), std::to_string(r.m.month),
                          std::to_string(r.m.year), std::to_string(r.endDay), std::to_string(r.em.month),
                          std::to_string(r.em.year), r.jam, r.ajam, std::to_string(r.price), std::to_string(r.kapasitas),
                          std::to_string(r.tersedia), std::to_string(r.promo), std::to_string(r.soal),
                          std::to_string(r.kerjaan), std::to_string(r.tertutup), std::to_string(r.video), start});
        insert.run();
    }
    // Stores start and end as day and month, without a year. The values follow the column order of
    // the promo table.
    const auto promo = [this](int id, const char *text, int from, Month fm, int to, Month tm, const char *jam,
                              const char *ajam) {
        Statement insert(m_db, "INSERT INTO promo VALUES (?,?,?,?,?,?,?,?)",
                         {std::to_string(id), text, std::to_string(from), std::to_string(fm.month), std::to_string(to),
                          std::to_string(tm.month), jam, ajam});
        insert.run();
    };
    // The first argument must be a schedule id from the rows above, or promotions() leaves the
    // entry out.
    promo(11, "Simulasi Gratis Akhir Tahun", 1, cur, 5, cur, "08:00", "10:00");
    promo(16, "Simulasi Listening Gratis", 20, cur, 26, cur, "19:00", "20:00");
    promo(31, "Paket Kelas dan Tes Hemat 30%", 28, cur, 3, next, "08:00", "16:00");
    promo(32, "Simulasi Gratis Bulan Depan", 1, next, 9, next, "08:00", "10:00");
    // The first candidate took last month's test and waits to pay for another.
    exec("INSERT OR IGNORE INTO pendaftaran VALUES (1, 21, 'lunas', 'PAY-1021'), (1, 22, 'pending', 'PAY-1022')");
}

// Shared by the schedule queries; the caller must hold m_mutex. The where text is joined into the
// SQL, so it must be a fixed string, with values passed in params. They are numbered from ?2,
// because ?1 is the user id.
nlohmann::json Store::scheduleRow(long long userId, const char *where, std::initializer_list<std::string> params)
{
    std::vector<std::string> all{std::to_string(userId)};
    all.insert(all.end(), params.begin(), params.end());
    // The subquery counts the user's paid enrolments. The key of pendaftaran allows one row at
    // most, so terdaftar is 1 or 0, and an unpaid enrolment counts as 0.
    const std::string sql =
        std::string("SELECT j.id, j.jenis, j.nama, j.tanggal, j.bulan, j.tahun, j.atanggal, j.abulan, j.atahun, j.jam,"
                    " j.ajam, j.price, j.kapasitas, j.tersedia, j.isPromo, j.soal, j.kerjaan, j.tertutup, j.video,"
                    " (SELECT COUNT(*) FROM pendaftaran p WHERE p.user_id = ?1 AND p.jadwal_id = j.id"
                    "  AND p.status = 'lunas') FROM jadwal j WHERE ")
        + where + " ORDER BY j.mulai, j.id";
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
    for (size_t i = 0; i < all.size(); ++i)
        sqlite3_bind_text(stmt, int(i + 1), all[i].c_str(), int(all[i].size()), SQLITE_TRANSIENT);
    nlohmann::json list = nlohmann::json::array();
    // Builds the string straight from SQLite's pointer, so the text columns read here must not be
    // NULL; seedSchedules fills them all.
    const auto text = [stmt](int c) { return std::string(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c))); };
    const auto num = [stmt](int c) { return sqlite3_column_int64(stmt, c); };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // isPromo becomes a JSON boolean, while tertutup, video and terdaftar stay numbers.
        list.push_back({{"id", num(0)},          {"jenis", text(1)},      {"nama", text(2)},      {"tanggal", text(3)},
                        {"bulan", text(4)},      {"tahun", text(5)},      {"atanggal", text(6)},  {"abulan", text(7)},
                        {"atahun", text(8)},     {"jam", text(9)},        {"ajam", text(10)},     {"price", num(11)},
                        {"kapasitas", num(12)},  {"tersedia", num(13)},   {"isPromo", num(14) != 0}, {"soal", num(15)},
                        {"kerjaan", num(16)},    {"tertutup", num(17)},   {"video", num(18)},     {"terdaftar", num(19)}});
    }
    sqlite3_finalize(stmt);
    return list;
}

// Year 0 asks for whatever starts from the first day of the current month onwards, with no end.
// That uses the server's clock, not the seed month. Any other year selects exactly one month.
nlohmann::json Store::schedules(long long userId, int year, int month)
{
    std::lock_guard lock(m_mutex);
    if (year == 0)
        return scheduleRow(userId, "j.mulai >= date('now', 'localtime', 'start of month')", {});
    return scheduleRow(userId, "j.tahun = ?2 AND j.bulan = ?3", {std::to_string(year), std::to_string(month)});
}

// The user id does not restrict the result; it only decides the terdaftar value.
std::optional<nlohmann::json> Store::schedule(long long userId, long long id)
{
    std::lock_guard lock(m_mutex);
    nlohmann::json list = scheduleRow(userId, "j.id = ?2", {std::to_string(id)});
    if (list.empty())
        return std::nullopt;
    return list.front();
}

// An existing enrolment is looked up before the closed and full checks, so someone already
// enrolled still gets "sudah" or the payment id after the places have run out. The lock is held
// from the checks to the update, so two requests cannot both take the last place.
nlohmann::json Store::enrol(long long userId, long long id)
{
    std::lock_guard lock(m_mutex);
    // Uses scheduleRow rather than schedule(), which would lock m_mutex a second time.
    nlohmann::json list = scheduleRow(userId, "j.id = ?2", {std::to_string(id)});
    if (list.empty())
        return {{"result", "error"}, {"title", "Jadwal tidak ditemukan"}};
    const nlohmann::json j = list.front();
    Statement existing(m_db, "SELECT status, payment_id FROM pendaftaran WHERE user_id = ? AND jadwal_id = ?",
                       {std::to_string(userId), std::to_string(id)});
    if (existing.step()) {
        if (existing.text(0) == "lunas")
            return {{"result", "sudah"}, {"ujian", id}, {"title", "Anda sudah terdaftar"}};
        // For a pending result the title carries the payment id instead of a message.
        return {{"result", "pending"}, {"ujian", id}, {"title", existing.text(1)}};
    }
    if (j["tertutup"].get<long long>() != 0)
        return {{"result", "error"}, {"title", "Pendaftaran jadwal ini sudah ditutup"}};
    if (j["tersedia"].get<long long>() <= 0)
        return {{"result", "error"}, {"title", "Kuota jadwal ini sudah penuh"}};
    const bool free = j["price"].get<long long>() == 0;
    // User 2 and schedule 12 give 2 * 1000 + 12, so "PAY-2012". The seeded "PAY-1021" follows the
    // same rule. Numbers stay distinct between users as long as schedule ids are below 1000.
    const std::string paymentId = "PAY-" + std::to_string(userId * 1000 + id);
    Statement insert(m_db, "INSERT INTO pendaftaran VALUES (?, ?, ?, ?)",
                     {std::to_string(userId), std::to_string(id), free ? "lunas" : "pending", paymentId});
    insert.run();
    // The place is taken at enrolment, even while payment is pending, so pay() does not change
    // tersedia.
    Statement take(m_db, "UPDATE jadwal SET tersedia = tersedia - 1 WHERE id = ?", {std::to_string(id)});
    take.run();
    if (free)
        return {{"result", "success"}, {"ujian", id}, {"title", "Pendaftaran berhasil"}};
    return {{"result", "pending"}, {"ujian", id}, {"title", paymentId}};
}

// The user id is part of both queries, so someone else's payment is simply not found. Tests are
// looked up first; the PAY- and BUKU- prefixes keep the two kinds apart.
std::optional<nlohmann::json> Store::payment(long long userId, const std::string &paymentId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db,
                "SELECT p.status, j.nama, j.price, j.tanggal, j.bulan, j.tahun FROM pendaftaran p"
                " JOIN jadwal j ON j.id = p.jadwal_id WHERE p.user_id = ? AND p.payment_id = ?",
                {std::to_string(userId), paymentId});
    if (q.step())
        return nlohmann::json{{"status", q.text(0)}, {"nama", q.text(1)}, {"price", q.integer(2)},
                              {"tanggal", q.text(3) + "/" + q.text(4) + "/" + q.text(5)}};
    Statement book(m_db, "SELECT status, nama, harga, tanggal FROM ebook_beli WHERE user_id = ? AND payment_id = ?",
                   {std::to_string(userId), paymentId});
    if (book.step())
        return nlohmann::json{{"status", book.text(0)}, {"nama", "E-Book " + book.text(1)}, {"price", book.integer(2)},
                              {"tanggal", book.text(3)}};
    return std::nullopt;
}

// Returns false when neither table has this payment for the user. Paying again returns true,
// because SQLite also counts rows whose value stays the same.
bool Store::pay(long long userId, const std::string &paymentId)
{
    std::lock_guard lock(m_mutex);
    Statement update(m_db, "UPDATE pendaftaran SET status = 'lunas' WHERE user_id = ? AND payment_id = ?",
                     {std::to_string(userId), paymentId});
    // run() succeeds even if no row matched, so the change count decides. It describes the
    // connection's latest write and must be read before another one.
    if (update.run() && sqlite3_changes(m_db) > 0)
        return true;
    Statement book(m_db, "UPDATE ebook_beli SET status = 'lunas' WHERE user_id = ? AND payment_id = ?",
                   {std::to_string(userId), paymentId});
    return book.run() && sqlite3_changes(m_db) > 0;
}

// Returns "lunas", "pending", or an empty text if the user has not ordered the book.
std::string Store::ebookStatus(long long userId, int bukuId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT status FROM ebook_beli WHERE user_id = ? AND buku_id = ?",
                {std::to_string(userId), std::to_string(bukuId)});
    return q.step() ? q.text(0) : std::string();
}

// A second order changes nothing: OR IGNORE keeps the first row with its status, price and date.
// Passing lunas on a repeat does not settle a pending order; pay() does that.
std::string Store::beliEbook(long long userId, int bukuId, const std::string &nama, long long harga, bool lunas)
{
    std::lock_guard lock(m_mutex);
    // Built from the ids alone, so a repeated order returns the same payment id: user 2 and book 3
    // give "BUKU-2003".
    const std::string paymentId = "BUKU-" + std::to_string(userId * 1000 + bukuId);
    Statement insert(m_db, "INSERT OR IGNORE INTO ebook_beli VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {std::to_string(userId), std::to_string(bukuId), lunas ? "lunas" : "pending", paymentId, nama,
                      std::to_string(harga), today()});
    insert.run();
    return paymentId;
}

nlohmann::json Store::promotions(long long userId)
{
    std::lock_guard lock(m_mutex);
    nlohmann::json list = nlohmann::json::array();
    Statement q(m_db, "SELECT jadwal_id, keterangan, pawtanggal, pawbulan, paktanggal, pakbulan, pawjam, pakjam"
                      " FROM promo ORDER BY rowid", {});
    while (q.step()) {
        // Runs one more query per promotion while q is still open, which SQLite allows on one
        // connection. It uses scheduleRow because the lock is already held.
        nlohmann::json schedules = scheduleRow(userId, "j.id = ?2", {q.text(0)});
        if (schedules.empty())
            continue;
        list.push_back({{"keterangan", q.text(1)}, {"pawtanggal", q.text(2)}, {"pawbulan", q.text(3)},
                        {"paktanggal", q.text(4)}, {"pakbulan", q.text(5)}, {"pawjam", q.text(6)},
                        {"pakjam", q.text(7)}, {"jadwal", {{"data", schedules.front()}}}});
    }
    return list;
}

// The rows include sparse cases for the client: class 3 has no name, thumbnail or pictures, class
// 4 has one empty picture name, and class 5 has no pictures.
void Store::seedClasses()
{
    const Month cur{m_seedYear, m_seedMonth}, next = cur.plus(1);
    const Month nextYear{cur.year + 1, 1};
    struct Row {
        int id;
        const char *nama;
        int day;
        Month m;
        const char *ringkas, *deskripsi, *thumbnail;
        int image;
        const char *owner, *detail;
        std::vector<std::string> pictures;
    };
    const Row rows[] = {
        {1, "Strategi Listening Section", 6, cur,
         "Belajar mengenali pola percakapan pendek dan panjang.\nCocok untuk persiapan tes bulan ini.",
         "<p>Kelas ini membahas <b>tiga tipe soal Listening</b>: percakapan pendek, percakapan panjang dan ceramah.</p>"
         "<p>Peserta berlatih dengan audio asli dan pembahasan langsung bersama tentor.</p>",
         "kelas/kelas-1.png", 1, "Rina Wulandari, M.Pd.", "Tentor Bahasa Inggris, 8 tahun mengajar",
         {"kelas/kelas-1.png", "kelas/kelas-2.png", "kelas/kelas-3.png"}},
        {2, "Tata Bahasa untuk Structure", 13, cur,
         "Latihan subject-verb agreement,\nclause dan parallel structure.\nDengan kuis di akhir kelas.",
         "<p>Materi Structure dan Written Expression disusun bertahap dari dasar.</p>"
         "<custom_tag><p>Pertemuan 1: Subject-verb agreement</p><p>Pertemuan 2: Clause</p></custom_tag>",
         "kelas/kelas-2.png", 0, "Dimas Saputra, S.S.", "Tentor Structure", {"kelas/kelas-2.png"}},
        {3, nullptr, 20, cur, "Kelas tanya jawab terbuka tentang tes bahasa.",
         "<p>Sesi tanya jawab santai tentang persiapan tes.</p>", "", 0, "Tim ZEVA", "Admin kelas", {}},
        {4, "Membaca Cepat untuk Reading", 10, next, "Teknik skimming dan scanning untuk teks akademik.",
         "<p>Belajar menemukan ide pokok dalam waktu singkat.</p>", "kelas/kelas-3.png", 1, "Rina Wulandari, M.Pd.",
         "Tentor Bahasa Inggris", {"kelas/kelas-3.png", ""}},
        {5, "Persiapan Tes Awal Tahun", 8, nextYear, "Kelas intensif menjelang tes awal tahun.",
         "<p>Simulasi penuh dan pembahasan.</p>", "kelas/kelas-1.png", 0, "Dimas Saputra, S.S.", "Tentor Structure",
         {}},
    };
    for (const Row &r : rows) {
        const std::string hubungi = "kontak";
        // A missing name is stored as the single character \x01, since Statement can bind only
        // text and a std::string cannot be made from a null pointer. classes() and classDetail()
        // test for the same marker, so the three must change together.
        Statement insert(m_db, "INSERT INTO kelas VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                         {std::to_string(r.id), r.nama ? r.nama : "\x01", std::to_string(r.day),
                          std::to_string(r.m.month), std::to_string(r.m.year), r.ringkas, r.deskripsi, r.thumbnail,
                          std::to_string(r.image), r.owner, r.detail, hubungi});
        insert.run();
        for (const std::string &g : r.pictures) {
            Statement picture(m_db, "INSERT INTO kelas_gambar VALUES (?, ?)", {std::to_string(r.id), g});
            picture.run();
        }
    }
}

// Selects exactly one month; unlike schedules(), it gives year 0 no special meaning. deskripsi2 is
// the short text, and classDetail returns the long one.
nlohmann::json Store::classes(int year, int month)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db,
                "SELECT id, nama, tanggal, bulan, tahun, deskripsi2, thumbnail FROM kelas WHERE tahun = ? AND bulan = ?"
                " ORDER BY tanggal",
                {std::to_string(year), std::to_string(month)});
    nlohmann::json list = nlohmann::json::array();
    while (q.step()) {
        nlohmann::json c{{"id", q.integer(0)},   {"tanggal", q.integer(2)},   {"bulan", q.integer(3)},
                         {"tahun", q.integer(4)}, {"deskripsi2", q.text(5)}, {"thumbnail", q.text(6)}};
        if (q.text(1) != "\x01") // one class is seeded without a name
            c["nama"] = q.text(1);
        // An unnamed class has no "nama" key at all, rather than an empty one.
        list.push_back(c);
    }
    return list;
}

// Returns the class and its pictures under separate keys, or nullopt for an unknown id. The
// picture list is an empty array if there are none.
std::optional<nlohmann::json> Store::classDetail(long long id)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db,
                "SELECT nama, tanggal, bulan, tahun, deskripsi, image, owner, owner_detail, hubungi FROM kelas WHERE id = ?",
                {std::to_string(id)});
    if (!q.step())
        return std::nullopt;
    nlohmann::json c{{"tanggal", q.integer(1)}, {"bulan", q.integer(2)},  {"tahun", q.integer(3)},
                     {"deskripsi", q.text(4)},  {"image", q.integer(5) != 0}, {"owner", q.text(6)},
                     {"owner_detail", q.text(7)}, {"hubungi", q.text(8)}};
    if (q.text(0) != "\x01")
        c["nama"] = q.text(0);
    nlohmann::json pictures = nlohmann::json::array();
    // Row order is insertion order, so the pictures keep the order given in seedClasses.
    Statement p(m_db, "SELECT gambar FROM kelas_gambar WHERE kelas_id = ? ORDER BY rowid", {std::to_string(id)});
    while (p.step())
        pictures.push_back({{"gambar", p.text(0)}});
    return nlohmann::json{{"OnlineClass", c}, {"OnlineClassImage", pictures}};
}

// An enrolment that is still waiting for payment does not count.
bool Store::enrolled(long long userId, long long jadwalId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT 1 FROM pendaftaran WHERE user_id = ? AND jadwal_id = ? AND status = 'lunas'",
                {std::to_string(userId), std::to_string(jadwalId)});
    return q.step();
}

// An unknown schedule gives false, the same as one without video.
bool Store::videoRequired(long long jadwalId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT video FROM jadwal WHERE id = ?", {std::to_string(jadwalId)});
    return q.step() && q.integer(0) != 0;
}

// The ids come in no fixed order, and the list is empty if nothing is finished.
std::vector<long long> Store::finishedSections(long long userId, long long ujianId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT category_id FROM seksi_selesai WHERE user_id = ? AND ujian = ?",
                {std::to_string(userId), std::to_string(ujianId)});
    std::vector<long long> ids;
    while (q.step())
        ids.push_back(q.integer(0));
    return ids;
}

// recordAnswer keeps earlier answers, so reading in seq order lets the later one overwrite: choice
// 2 followed by choice 3 for the same question leaves 3.
std::map<long long, long long> Store::answers(long long userId, long long ujianId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT soal_id, jawaban_id FROM jawaban WHERE user_id = ? AND ujian = ? ORDER BY seq",
                {std::to_string(userId), std::to_string(ujianId)});
    std::map<long long, long long> last;
    while (q.step())
        last[q.integer(0)] = q.integer(1);
    return last;
}

// Adds a row instead of replacing one, so changed answers remain visible in ledger(), while
// answers() reduces them to the latest.
void Store::recordAnswer(long long userId, long long ujianId, long long categoryId, long long soalId, long long jawabanId)
{
    std::lock_guard lock(m_mutex);
    Statement insert(m_db,
                     "INSERT INTO jawaban (user_id, ujian, category_id, soal_id, jawaban_id, at)"
                     " VALUES (?, ?, ?, ?, ?, datetime('now'))",
                     {std::to_string(userId), std::to_string(ujianId), std::to_string(categoryId),
                      std::to_string(soalId), std::to_string(jawabanId)});
    insert.run();
}

// Finishing a section again keeps the first row and its time.
void Store::finishSection(long long userId, long long ujianId, long long categoryId)
{
    std::lock_guard lock(m_mutex);
    Statement insert(m_db, "INSERT OR IGNORE INTO seksi_selesai VALUES (?, ?, ?, datetime('now'))",
                     {std::to_string(userId), std::to_string(ujianId), std::to_string(categoryId)});
    insert.run();
}

// Returns the answers of all users in the order they arrived, including those replaced later.
nlohmann::json Store::ledger()
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT user_id, ujian, category_id, soal_id, jawaban_id, at FROM jawaban ORDER BY seq", {});
    nlohmann::json rows = nlohmann::json::array();
    while (q.step())
        rows.push_back({{"user", q.integer(0)}, {"ujian", q.integer(1)}, {"category", q.integer(2)},
                        {"soal", q.integer(3)}, {"jawaban", q.integer(4)}, {"at", q.text(5)}});
    return rows;
}

// One entry per exam with at least one finished section, dated by the latest of them, newest
// first. Exams whose schedule id is not in jadwal are left out by the join. The times are in UTC,
// as finishSection writes them.
nlohmann::json Store::history(long long userId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db,
                "SELECT s.ujian, j.nama, MAX(s.at) AS t FROM seksi_selesai s JOIN jadwal j ON j.id = s.ujian"
                " WHERE s.user_id = ? GROUP BY s.ujian ORDER BY t DESC, s.ujian",
                {std::to_string(userId)});
    nlohmann::json rows = nlohmann::json::array();
    while (q.step())
        rows.push_back({{"id", q.integer(0)}, {"packages", {{"package_name", q.text(1)}}}, {"waktu_mengerjakan", q.text(2)}});
    return rows;
}

// An unknown id gives an empty text.
std::string Store::scheduleName(long long jadwalId)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT nama FROM jadwal WHERE id = ?", {std::to_string(jadwalId)});
    return q.step() ? q.text(0) : std::string();
}
