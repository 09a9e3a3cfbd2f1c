/*
 * Builds complete HTML pages as strings, with nothing read from disk. Each public function puts
 * together its own body and hands it to page(), which adds the shared head and styles. The payment
 * and certificate pages pass the text values they are given through escaped() first, because
 * page() inserts its arguments as they are.
 */
#include "pages.h"

namespace pages {

namespace {
std::string page(const std::string &title, const std::string &body)
{
    return R"(<!doctype html>
<html lang="id"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>)" + title + R"( - ZEVA</title>
<style>
body{font-family:sans-serif;background:#eef5fc;color:#263238;margin:0;display:flex;min-height:100vh;align-items:center;justify-content:center}
main{background:#fff;border-radius:16px;box-shadow:0 4px 18px rgba(21,101,192,.15);padding:32px;max-width:420px;width:90%}
h1{color:#1565c0;font-size:1.5em;margin-top:0}
input{width:100%;box-sizing:border-box;padding:12px;border:1px solid #cfd8dc;border-radius:10px;font-size:1em;margin:8px 0 16px}
button{background:#1e88e5;color:#fff;border:0;border-radius:10px;padding:12px 20px;font-size:1em;width:100%}
p.note{background:#e3f2fd;border-radius:10px;padding:12px}
</style></head><body><main>)" + body + "</main></body></html>";
}
} // namespace

std::string lupa(const std::string &message)
{
    std::string body = "<h1>Lupa Password</h1>";
    if (!message.empty())
        body += "<p class=\"note\">" + message + "</p>";
    // The form's relative action resolves against the page's own address, so it posts to lupa
    // beside it.
    body += R"(<p>Masukkan alamat email akun ZEVA anda. Kami akan mengirimkan tautan untuk membuat kata sandi baru.</p>
<form method="post" action="lupa"><label for="email">Email</label>
<input id="email" name="email" type="email" placeholder="nama@contoh.id" required>
<button type="submit">Kirim Tautan</button></form>)";
    return page("Lupa Password", body);
}

std::string kontak()
{
    return page("Call Center", R"(<h1>Call Center ZEVA</h1>
<p>Senin - Jumat, 08.00 - 16.00 WIB</p><p>Telepon: (0274) 555-0123<br>Email: bantuan@contoh.id</p>)");
}

std::string info()
{
    return page("Tips Lolos Tes Bahasa", R"(<h1>Tips Lolos Tes Bahasa</h1>
<p>1. Kerjakan simulasi minimal dua kali sebelum hari tes.</p>
<p>2. Pada bagian Listening, baca pilihan jawaban sebelum audio diputar.</p>
<p>3. Atur waktu: jangan terlalu lama pada satu soal Reading.</p>)");
}

namespace {
std::string escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        // One pass over the input, so the ampersands it adds are not escaped again: a & b becomes
        // a &amp; b, not a &amp;amp; b.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string rupiah(long long n)
{
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: 1250000 has 7 digits, so
        // dots come before index 1 (6 left) and index 4 (3 left), giving Rp. 1.250.000. The test
        // on i keeps 250000 from starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += '.';
        out += digits[i];
    }
    return "Rp. " + out;
}
} // namespace

std::string pembayaran(const nlohmann::json &record, const std::string &paymentId, bool paid)
{
    // An empty record means not found, and returning here keeps the field reads below from running
    // on it.
    if (record.empty())
        return page("Pembayaran", "<h1>Pembayaran</h1><p class=\"note\">Pembayaran " + escaped(paymentId)
                                      + " tidak ditemukan.</p>");
    // The record must hold nama and tanggal as strings and price as a number; get() throws on
    // another type.
    std::string body = "<h1>Pembayaran</h1><p>No. pembayaran: <b>" + escaped(paymentId) + "</b></p><p>"
        + escaped(record["nama"].get<std::string>()) + "<br>Tanggal tes: " + escaped(record["tanggal"].get<std::string>())
        + "</p><p>Total: <b>" + rupiah(record["price"].get<long long>()) + "</b></p>";
    // The form has no action, so the browser posts it back to the address of this page.
    if (paid)
        body += "<p class=\"note\">Pembayaran telah diterima. Silakan kembali ke aplikasi untuk membuka tes.</p>";
    else
        body += "<p>Pembayaran tunai di kantor ZEVA atau transfer bank. Tekan tombol di bawah setelah membayar.</p>"
                "<form method=\"post\"><button type=\"submit\">Saya Sudah Membayar</button></form>";
    return page("Pembayaran", body);
}

std::string sertifikat(const std::string &nama, const std::string &tes, const std::string &total,
                       const std::vector<std::pair<std::string, std::string>> &rows)
{
    std::string body = "<h1>Sertifikat Hasil Tes</h1><p>Diberikan kepada</p><h2>" + escaped(nama) + "</h2><p>atas "
        + escaped(tes) + "</p><table>";
    // Rows appear in the caller's order, and the counts are already text.
    for (const auto &[section, count] : rows)
        body += "<tr><td>" + escaped(section) + "</td><td><b>" + escaped(count) + "</b></td></tr>";
    body += "</table><p>Nilai akhir: <b>" + escaped(total) + "</b></p>"
            "<p><button onclick=\"window.print()\">Cetak</button></p>";
    return page("Sertifikat", body);
}

} // namespace pages
