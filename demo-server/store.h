#pragma once
// The stand-in back end's data: a SQLite file, created and seeded on first use.

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <vector>
#include <optional>
#include <string>

struct User {
    long long id = 0;
    std::string nama, email, hp, alamat, photo, terdaftar;
    int jk = -1;
};

class Store {
public:
    // `month` ("YYYY-MM") stands in for the current month; "" for the real one.
    explicit Store(const std::string &path, const std::string &month = {});
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // A new bearer token for the user with these credentials.
    std::optional<std::string> login(const std::string &email, const std::string &password);
    // The user a bearer token belongs to.
    std::optional<User> userForToken(const std::string &token);
    bool emailTaken(const std::string &email);
    // Creates the account and returns a token for it.
    std::string registerUser(const User &user, const std::string &password);

    // Banner records as the API returns them; picture paths are relative to the server root.
    nlohmann::json banners();
    void recordPushToken(long long userId, const std::string &kind, const std::string &token);

    // The candidate's payments, newest schedule first, as the payment history reads them.
    nlohmann::json payments(long long userId);

    // The full profile as the editor loads it (the reply's "title" object).
    nlohmann::json profileFull(long long userId);
    struct ProfileForm {
        std::string nama, hp, hpo, alamat, tempatl, tanggall;
        int jk = 2; // 1 male, 0 female, 2 not set
        std::string photo; // decoded picture bytes; empty keeps the current photo
    };
    void updateProfile(long long userId, const ProfileForm &form);
    // The uploaded photo of a user, when there is one.
    std::optional<std::string> photo(long long userId);
    // False when the old password is not this user's.
    bool changePassword(long long userId, const std::string &oldPassword, const std::string &newPassword);

    // Schedules of one month (or the next ones from today when year is 0), as the
    // API returns them for this candidate.
    nlohmann::json schedules(long long userId, int year, int month);
    std::optional<nlohmann::json> schedule(long long userId, long long id);
    // Promotions with their schedules, as the API returns them (a bare array).
    nlohmann::json promotions(long long userId);
    // Online classes of a month, and one class with its pictures; paths relative to the server root.
    nlohmann::json classes(int year, int month);
    std::optional<nlohmann::json> classDetail(long long id);
    // Enrolment: {"result", "ujian", "title"} as the API answers it.
    nlohmann::json enrol(long long userId, long long id);
    // The payment with this identifier for this candidate, if any.
    std::optional<nlohmann::json> payment(long long userId, const std::string &paymentId);
    bool pay(long long userId, const std::string &paymentId);
    // An ebook purchase: "" (none), "pending" or "lunas".
    std::string ebookStatus(long long userId, int bukuId);
    // Records a purchase (paid at once, or waiting for its payment); the payment id.
    std::string beliEbook(long long userId, int bukuId, const std::string &nama, long long harga, bool lunas);

    // Test sections: whether the candidate paid for the test, which of its
    // sections they finished, and the answer ledger (every answer recorded, in order).
    bool enrolled(long long userId, long long jadwalId);
    bool videoRequired(long long jadwalId);
    std::vector<long long> finishedSections(long long userId, long long ujianId);
    // The last answer recorded per question of the test.
    std::map<long long, long long> answers(long long userId, long long ujianId);
    void recordAnswer(long long userId, long long ujianId, long long categoryId, long long soalId, long long jawabanId);
    void finishSection(long long userId, long long ujianId, long long categoryId);
    nlohmann::json ledger();
    // Tests with a finished section, newest first: id, name, when the last section was finished.
    nlohmann::json history(long long userId);
    std::string scheduleName(long long jadwalId);

    static std::string randomHex(int bytes);
    static std::string hashPassword(const std::string &salt, const std::string &password);

private:
    void exec(const std::string &sql);
    void seed();
    std::string newToken(long long userId);
    void seedBanners();
    void seedSchedules();
    void seedClasses();
    // The month the dated rows are placed around.
    int m_seedYear = 0;
    int m_seedMonth = 0;
    nlohmann::json scheduleRow(long long userId, const char *where, std::initializer_list<std::string> params);

    sqlite3 *m_db = nullptr;
    std::mutex m_mutex;
};
