#pragma once
// The stand-in's test sections: every test has the same three sections
// (Listening, Structure, Reading), taken in that order, from a fixed bank.

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace ujian {

// The section's document as the entry answer carries it, with the
// candidate's recorded answers filled in. nullopt for an unknown section.
nlohmann::json dokumen(int urutan, bool streaming, const std::map<long long, long long> &dijawab);
// Category identifiers of the sections, in the order they are taken.
const std::vector<long long> &seksi();
long long jumlahSoal(long long categoryId);
// Whether the question belongs to the section and the answer to the question.
bool jawabanSah(long long categoryId, long long questcollId, long long soalId, long long jawabanId);
// Questions with listening audio, served as public/media/ID.mp3.
bool adaSuara(long long soalId);

// A finished section's result from the candidate's last answers.
struct Hasil {
    std::string nama;
    int jawab = 0, dilewati = 0, benar = 0, salah = 0, jumlah = 0;
};
Hasil nilai(long long categoryId, const std::map<long long, long long> &dijawab);
// The total on the 310-677 scale of the sections given.
int total(const std::vector<Hasil> &hasil);

} // namespace ujian
