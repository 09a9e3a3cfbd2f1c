#include "store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

// Prepared statement with bound text parameters; finalised on scope exit.
class Statement {
public:
    Statement(sqlite3 *db, const char *sql, std::initializer_list<std::string> params)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        int i = 1;
        for (const std::string &p : params)
            sqlite3_bind_text(m_stmt, i++, p.c_str(), int(p.size()), SQLITE_TRANSIENT);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    bool step() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
    bool run() { return sqlite3_step(m_stmt) == SQLITE_DONE; }
    std::string text(int col)
    {
        const unsigned char *t = sqlite3_column_text(m_stmt, col);
        return t ? reinterpret_cast<const char *>(t) : "";
    }
    long long integer(int col) { return sqlite3_column_int64(m_stmt, col); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

std::string today()
{
    char buf[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(buf, sizeof buf, "%Y-%m-%d", std::localtime(&now));
    return buf;
}

} // namespace

Store::Store(const std::string &path)
{
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open database " + path);
    exec("PRAGMA journal_mode=WAL");
    exec("CREATE TABLE IF NOT EXISTS users ("
         " id INTEGER PRIMARY KEY, nama TEXT NOT NULL, email TEXT NOT NULL UNIQUE, hp TEXT, alamat TEXT,"
         " jk INTEGER, photo TEXT, terdaftar TEXT, salt TEXT NOT NULL, password_hash TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, user_id INTEGER NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS banners (id INTEGER PRIMARY KEY, thumbnail TEXT, screen TEXT,"
         " id_data TEXT, url_link TEXT)");
    exec("CREATE TABLE IF NOT EXISTS push_tokens (user_id INTEGER, kind TEXT, token TEXT, at TEXT)");
    Statement count(m_db, "SELECT COUNT(*) FROM users", {});
    if (count.step() && count.integer(0) == 0)
        seed();
}

Store::~Store()
{
    sqlite3_close(m_db);
}

void Store::exec(const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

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
    for (const Seed &s : seeds) {
        User u;
        u.nama = s.nama;
        u.email = s.email;
        u.hp = s.hp;
        u.alamat = s.alamat;
        u.jk = s.jk;
        registerUser(u, s.password);
    }
}

std::string Store::randomHex(int bytes)
{
    std::string raw(size_t(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(raw.data()), bytes) != 1)
        throw std::runtime_error("no randomness");
    std::string hex;
    char buf[3];
    for (unsigned char c : raw) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        hex += buf;
    }
    return hex;
}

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

std::string Store::newToken(long long userId)
{
    const std::string token = randomHex(20);
    Statement insert(m_db, "INSERT INTO tokens (token, user_id) VALUES (?, ?)", {token, std::to_string(userId)});
    insert.run();
    return token;
}

std::optional<std::string> Store::login(const std::string &email, const std::string &password)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT id, salt, password_hash FROM users WHERE email = ?", {email});
    if (!q.step() || hashPassword(q.text(1), password) != q.text(2))
        return std::nullopt;
    return newToken(q.integer(0));
}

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

bool Store::emailTaken(const std::string &email)
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT 1 FROM users WHERE email = ?", {email});
    return q.step();
}

std::string Store::registerUser(const User &user, const std::string &password)
{
    std::lock_guard lock(m_mutex);
    const std::string salt = randomHex(16);
    Statement insert(m_db,
                     "INSERT INTO users (nama, email, hp, alamat, jk, photo, terdaftar, salt, password_hash)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {user.nama, user.email, user.hp, user.alamat, std::to_string(user.jk), user.photo, today(), salt,
                      hashPassword(salt, password)});
    if (!insert.run())
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return newToken(sqlite3_last_insert_rowid(m_db));
}

nlohmann::json Store::banners()
{
    std::lock_guard lock(m_mutex);
    Statement q(m_db, "SELECT thumbnail, screen, id_data, url_link FROM banners ORDER BY id", {});
    nlohmann::json list = nlohmann::json::array();
    while (q.step()) {
        list.push_back({{"thumbnail", q.text(0)},
                        {"screen", q.text(1)},
                        {"id_data", nlohmann::json::parse(q.text(2), nullptr, false)},
                        {"url_link", q.text(3)}});
    }
    return list;
}

void Store::recordPushToken(long long userId, const std::string &kind, const std::string &token)
{
    std::lock_guard lock(m_mutex);
    Statement insert(m_db, "INSERT INTO push_tokens (user_id, kind, token, at) VALUES (?, ?, ?, datetime('now'))",
                     {std::to_string(userId), kind, token});
    insert.run();
}
