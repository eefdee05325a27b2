#include "reports/compliance/eeo/EEO1File.h"

#include "core/ShowExportErrors.h"
#include "core/W2ErrorQ.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/fixed_width.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::compliance::eeo {

namespace {

constexpr int kLength = 1319;

// The texts of the record's head, in their order from position 16; `from_first` drops leading
// blanks first.
struct TextField {
    const char* name;
    int from, width;
    std::string EEO1Values::*value;
    bool from_first;
};
constexpr TextField kHeadTexts[] = {
    {"Company Name", 16, 35, &EEO1Values::company, true}, {"Address", 51, 34, &EEO1Values::address1, true},
    {"Address 2", 85, 25, &EEO1Values::address2, true},   {"City", 110, 20, &EEO1Values::city, false},
    {"State", 130, 2, &EEO1Values::state, false},         {"ZIP Code", 132, 5, &EEO1Values::zip, true},
};
constexpr TextField kOfficialTexts[] = {
    {"DUN Number", 141, 9, &EEO1Values::dun_number, false},
    {"County", 150, 18, &EEO1Values::county, false},
    {"Payroll Period", 168, 16, &EEO1Values::period, false},
    {"NAICS Code", 184, 6, &EEO1Values::naics, false},
    {"Official's Title", 190, 35, &EEO1Values::official_title, false},
    {"Official's Name", 225, 35, &EEO1Values::official_name, false},
    {"Telephone", 260, 10, &EEO1Values::phone, false},
    {"E-mail Address", 270, 40, &EEO1Values::email, false},
    {"EIN", 1311, 9, &EEO1Values::ein, false},
};
constexpr int kFirstBlock = 310, kBlockWidth = 91;

// The job-category rows in the order of the file's blocks: 1.1, 1.2, 2 to 9, total.
constexpr int kBlockRows[11] = {1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::string positions(int from, int width) {
    return " [Position " + std::to_string(from) + " through " + std::to_string(from + width - 1) + "]";
}

class Eeo1Line {
  public:
    explicit Eeo1Line(std::vector<EEO1Refusal>* refused) : r_(kLength), refused_(refused) {
        (void)r_.text(1, 15, "1      11");
    }

    void text(const TextField& f, const EEO1Values& v) {
        std::string_view s = v.*f.value;
        if (f.from_first) {
            const std::size_t first = s.find_first_not_of(' ');
            s = first == std::string_view::npos ? std::string_view() : s.substr(first);
        }
        if (!r_.text(f.from, f.width, s)) note(f.name, f.from, f.width);
    }
    void flag(int from, bool yes) { (void)r_.text(from, 1, yes ? "1" : "2"); }
    // A count right-justified in blanks; one too large for its field is refused, never cut.
    void count(const std::string& name, int from, int width, std::uint32_t n) {
        const std::string digits = std::to_string(n);
        if (static_cast<int>(digits.size()) > width) {
            if (refused_)
                refused_->push_back(
                    {name + positions(from, width), digits, "Must NOT be wider than the field."});
            return;
        }
        (void)r_.text(from, width, right_justify(digits, static_cast<std::size_t>(width)));
    }
    std::string line() const { return r_.line(); }

  private:
    void note(const char* name, int from, int width) {
        const FixedRefusal& f = r_.refusals().back();
        if (refused_) refused_->push_back({std::string(name) + positions(from, width), f.value, f.why});
    }

    FixedRecord r_;
    std::vector<EEO1Refusal>* refused_;
};

}  // namespace

std::string eeo1_record(const EEO1Values& v, std::vector<EEO1Refusal>* refused) {
    Eeo1Line line(refused);
    for (const TextField& f : kHeadTexts) line.text(f, v);
    line.flag(137, v.filed_last_year);
    line.flag(138, v.question1);
    line.flag(139, v.question2);
    line.flag(140, v.question3);
    for (const TextField& f : kOfficialTexts) line.text(f, v);
    static constexpr const char* kBlockNames[11] = {"1.1", "1.2", "2", "3", "4", "5",
                                                    "6",   "7",   "8", "9", "10"};
    for (int b = 0; b < 11; ++b) {
        const auto& cells = v.counts[static_cast<std::size_t>(kBlockRows[b] - 1)];
        const int at = kFirstBlock + b * kBlockWidth;
        const std::string block = std::string("Line ") + kBlockNames[b];
        for (int c = 0; c < 14; ++c)
            line.count(block + " column " + static_cast<char>('A' + c), at + c * 6, 6,
                       cells[static_cast<std::size_t>(c)]);
        line.count(block + " total", at + 84, 7, cells[14]);
    }
    return line.line();
}

core::ExportTarget eeo1_file_target(int year) {
    return core::export_target(absolute_path(clip(DATAPATH)), "File1" + std::to_string(year) + "0000001.txt");
}

bool write_eeo1_file(const std::string& path, const EEO1Values& v) {
    // A value the file cannot hold is listed and nothing is written: an earlier file stays.
    std::vector<EEO1Refusal> refused;
    const std::string record = eeo1_record(v, &refused);
    if (!refused.empty()) {
        core::W2ErrorQ::Free();
        for (const EEO1Refusal& f : refused) {
            core::W2ErrorQRow row;
            row.ERRORSSN = v.ein;
            row.REFERENCE = f.field;
            row.USERENTRY = "[" + f.value + "]";
            row.ERRORDESCRIPTION = f.why;
            row.ERRRECORDNUMBER = 1;
            row.RECORDINDICATORCODE = "1";
            core::W2ErrorQ::Add(std::move(row));
        }
        core::W2ErrorQ::SetRecordsTested(1);
        core::ShowExportErrors();
        core::SayExportHalted();
        return false;
    }
    // An earlier file is replaced whole or kept.
    const FileResult r = write_whole_file(path, record + "\r\n");
    if (!r.ok()) {
        message(clip(r.message) + " Creating XPTFile", "Error", Icon::Exclamation);
        return false;
    }
    const LaunchResult shown = open_document(path);
    (void)shown;
    return true;
}

}  // namespace qal::reports::compliance::eeo
