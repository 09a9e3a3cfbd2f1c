/*
 * Holds a fixed question bank in memory and uses it to build the test document for a section,
 * check submitted answer ids and score what a candidate answered. Nothing here stores progress:
 * callers pass in a map from question id to chosen answer id, the shape Store::answers returns.
 * Answer ids are computed from question ids, so building the document, validating and grading must
 * share the same formula. A section is addressed by its position when its document is built and by
 * its category id elsewhere, and seksi() links the two. Per-section results from nilai() are meant
 * to be combined by total().
 */
#include "ujian.h"

namespace ujian {
namespace {

struct Soal {
    long long id;
    std::string html;
    // The order fixes the answer ids, so reordering options changes what a recorded answer means
    // and which option the key selects. More than ten options would run into the next question's
    // ids: an eleventh option of 101 would get 1021, the first id of 102.
    std::vector<std::string> pilihan; // answer ids are id * 10 + index + 1
    // When set, the document names a clip built from the question id, such as suara_101.mp3.
    bool suara = false;
    // Sent per question, separately from the section's own time; questions that leave it out send
    // 0.
    int time = 0;
    int kunci = 0; // index of the correct option
};

struct Seksi {
    long long categoryId;
    long long questcollId;
    const char *nama;
    int method;
    int menit;
    std::vector<Soal> soal;
};

// Built on the first call and constant afterwards, so pointers and references into it stay valid
// for the rest of the program. The order of the sections is the order seksi() reports and
// dokumen() indexes.
const std::vector<Seksi> &bank()
{
    // Declared before the sections because several reading questions copy it in front of their own
    // text.
    static const std::string bacaan =
        "<p><b>Bacalah teks berikut.</b></p><p>Coral reefs cover less than one percent of the ocean floor, yet they "
        "shelter about a quarter of all marine species. The reefs are built over thousands of years by tiny animals "
        "called polyps, which take calcium from sea water to form hard skeletons. When the water becomes too warm, "
        "the polyps lose the algae that live inside them and give them their colour, a process known as "
        "<i>bleaching</i>. A bleached reef is not dead, but it becomes weak and may die if the water stays warm "
        "for many weeks.</p>";
    static const std::vector<Seksi> sections{
        {1, 11, "Listening Comprehension", 1, 4,
         {
             {101, "<p>Dengarkan percakapan, lalu pilih jawaban yang paling tepat.</p><p><b>What does the man still need to do?</b></p>",
              {"Write the report", "Check the figures", "Attend the meeting", "Call his manager"}, true, 40},
             {102, "<p><b>What does the woman say about the library?</b></p>",
              {"It is closed for the exams", "It closes at eight", "It stays open later than usual", "It opens at midnight"}, true, 40},
             {103, "<p><b>What does the man suggest?</b></p>",
              {"Waiting for the next train", "Taking a taxi together", "Walking to the station", "Calling a friend"}, true, 40},
             {104, "<p><b>Why is the woman pleased?</b></p>",
              {"The lecture was cancelled", "The professor is new", "The new room is larger", "There are fewer students"}, true, 40},
         }},
        {2, 12, "Structure and Written Expression", 0, 8,
         {
             {201, "<p>The committee _____ its decision before the end of the month.</p>",
              {"announce", "will announce", "announcing", "to announce"}},
             {202, "<p>Not until the twentieth century _____ widely used in homes.</p>",
              {"electricity was", "was electricity", "electricity being", "it was electricity"}},
             {203, "<p>The results were _____ than the researchers had expected.</p>",
              {"more good", "best", "better", "the better"}},
             {204, "<p>Choose the word that is <u>not</u> correct: <i>Each of the students have finished their project on time.</i></p>",
              {"Each", "have", "their", "on time"}},
             {205, "<p>Rarely _____ such a clear night sky in the city.</p>",
              {"we see", "do we see", "we do see", "seeing we", "we are seeing", "see we"}},
             {206, "<p>The bridge, _____ in 1932, is still used by thousands of cars every day.</p>",
              {"built", "was built", "which built", "building"}},
             {207, "<p>She suggested that he _____ a doctor as soon as possible.</p>",
              {"sees", "see", "saw", "will see"}},
         }},
        {3, 13, "Reading Comprehension", 0, 12,
         {
             {301, bacaan + "<p><b>What is the passage mainly about?</b></p>",
              {"How coral reefs form and why they can weaken", "The history of marine biology", "Fishing near coral reefs",
               "Why the ocean is warming"}},
             {302, bacaan + "<p><b>The word <i>shelter</i> in the passage is closest in meaning to</b></p>",
              {"feed", "protect", "attract", "count"}},
             {303, "<p>Dengarkan pengumuman berikut, lalu jawab pertanyaannya.</p><p><b>What can visitors with Friday tickets do?</b></p>",
              {"Ask for their money back", "Visit on any day next week", "Visit on Saturday only", "Help repair the roof"}, true},
             {304, bacaan + "<p><b>According to the passage, what happens during bleaching?</b></p>",
              {"The polyps grow faster", "The reef turns darker", "The polyps lose their algae", "The water becomes cooler"}},
             {305, bacaan + "<p><b>It can be inferred that a bleached reef</b></p>",
              {"is already dead", "can recover if the water cools", "never loses its colour", "is home to more species"}},
         }},
    };
    return sections;
}

// The correct option of each question, counted from 0.
int kunci(long long soalId)
{
    // Kept apart from the question texts, so adding a question or moving its options means
    // updating this map too.
    static const std::map<long long, int> keys{{101, 1}, {102, 2}, {103, 1}, {104, 2}, {201, 1}, {202, 1},
                                               {203, 2}, {204, 1}, {205, 1}, {206, 0}, {207, 1}, {301, 0},
                                               {302, 1}, {303, 1}, {304, 2}, {305, 1}};
    const auto it = keys.find(soalId);
    // A question with no entry is graded as if its first option were correct.
    return it == keys.end() ? 0 : it->second;
}

// Returns null for an unknown category, which each caller turns into its own neutral result: 0,
// false or an empty score.
const Seksi *cari(long long categoryId)
{
    for (const Seksi &s : bank())
        if (s.categoryId == categoryId)
            return &s;
    return nullptr;
}

} // namespace

const std::vector<long long> &seksi()
{
    // Derived from the bank once, so a section added there appears here without a second list to
    // maintain.
    static const std::vector<long long> ids = [] {
        std::vector<long long> v;
        for (const Seksi &s : bank())
            v.push_back(s.categoryId);
        return v;
    }();
    return ids;
}

// The position counts from 0, so 1 gives the section with category id 2. The correct options are
// not part of the reply.
nlohmann::json dokumen(int urutan, bool streaming, const std::map<long long, long long> &dijawab)
{
    // at() throws std::out_of_range for a position past the end; a negative one becomes a huge
    // size_t and throws as well.
    const Seksi &s = bank().at(size_t(urutan));
    nlohmann::json questions = nlohmann::json::array();
    for (const Soal &q : s.soal) {
        nlohmann::json answers = nlohmann::json::array();
        // Ids count from 1 within a question: the options of 205 run from 2051 to 2056.
        for (size_t i = 0; i < q.pilihan.size(); ++i)
            answers.push_back({{"id", q.id * 10 + static_cast<long long>(i) + 1}, {"answer_name", "<p>" + q.pilihan[i] + "</p>"}});
        // Earlier choices are sent back so that a resumed section can show them; an unanswered
        // question carries null rather than 0.
        const auto it = dijawab.find(q.id);
        questions.push_back({{"id", q.id},
                             {"category_id", s.categoryId},
                             {"questcoll_id", s.questcollId},
                             {"question_name", q.html},
                             {"answers", answers},
                             {"media", q.suara ? "suara_" + std::to_string(q.id) + ".mp3" : "0"},
                             {"dijawab", it == dijawab.end() ? nlohmann::json(nullptr) : nlohmann::json(it->second)},
                             {"time", q.time}});
    }
    return {{"result", "success"},
            {"categories",
             {{"id", s.categoryId}, {"method", s.method}, {"time", s.menit}, {"category_name", s.nama}}},
            {"questions", questions},
            {"jumlah_soal", s.soal.size()},
            {"streaming", streaming ? "y" : "n"}};
}

long long jumlahSoal(long long categoryId)
{
    const Seksi *s = cari(categoryId);
    return s ? (long long)s->soal.size() : 0;
}

// Accepts an answer only if the category, its collection id, the question and the option all
// belong together. For question 101 with four options, 1011 to 1014 pass while 1010 and 1015 fail.
bool jawabanSah(long long categoryId, long long questcollId, long long soalId, long long jawabanId)
{
    const Seksi *s = cari(categoryId);
    if (!s || s->questcollId != questcollId)
        return false;
    for (const Soal &q : s->soal)
        if (q.id == soalId)
            return jawabanId > q.id * 10 && jawabanId <= q.id * 10 + (long long)q.pilihan.size();
    // The question may exist in another section, but it is not part of this one.
    return false;
}

// Searches all sections, since the caller has only the question id; an unknown id gives false.
bool adaSuara(long long soalId)
{
    for (const Seksi &s : bank())
        for (const Soal &q : s.soal)
            if (q.id == soalId)
                return q.suara;
    return false;
}

// Walks the section's questions rather than the given answers, so the map may cover the whole test
// and entries for other sections are ignored. Correct and wrong add up to the answered count, and
// answered plus skipped to the section's size.
Hasil nilai(long long categoryId, const std::map<long long, long long> &dijawab)
{
    Hasil h;
    const Seksi *s = cari(categoryId);
    if (!s)
        return h;
    h.nama = s->nama;
    h.jumlah = int(s->soal.size());
    for (const Soal &q : s->soal) {
        const auto it = dijawab.find(q.id);
        if (it == dijawab.end()) {
            ++h.dilewati;
            continue;
        }
        ++h.jawab;
        // Rebuilds the id dokumen() gave the correct option: question 101 has key 1, so 101 * 10 +
        // 1 + 1 = 1012 counts as correct.
        if (it->second == q.id * 10 + kunci(q.id) + 1)
            ++h.benar;
        else
            ++h.salah;
    }
    return h;
}

// Pools the counts of all sections before scaling, so a longer section weighs more than a short
// one. Skipped questions stay in the divisor and cost as much as wrong ones.
int total(const std::vector<Hasil> &hasil)
{
    int benar = 0, jumlah = 0;
    for (const Hasil &h : hasil) {
        benar += h.benar;
        jumlah += h.jumlah;
    }
    // Adding half the divisor rounds to the nearest integer: 1 correct of 3 gives (367 + 1) / 3 =
    // 122, so 432. The result runs from 310 with none correct to 677 with all correct, and the
    // zero check avoids a division by zero when there are no questions.
    return jumlah == 0 ? 310 : 310 + (367 * benar + jumlah / 2) / jumlah;
}

} // namespace ujian
