#include "setup/ReadFedTaxFile.h"

#include <map>
#include <optional>

#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "setup/FedTaxFileKeys.h"

namespace qal::setup {
namespace {

// The settings of the file's "Federal Taxes" section, keys in upper case (INI keys ignore case).
struct Section {
    std::map<std::string, std::string> values;
    bool found = false;
};

// Nothing but a setting, a section line, a comment or a blank line is accepted anywhere.
std::optional<std::string> parse(const std::vector<std::string>& lines, Section& out) {
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = lines[i];
        if (i == 0 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // an editor's byte-order mark
        const std::string line = trim(std::string(text), " \t");
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return "line " + std::to_string(i + 1) + " is not a setting";
            inside = upper(trim(line.substr(1, line.size() - 2), " \t")) == upper(fedtax::kSection);
            out.found = out.found || inside;
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return "line " + std::to_string(i + 1) + " is not a setting";
        if (!inside) continue;
        std::string value = trim(line.substr(eq + 1), " \t");
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        out.values.try_emplace(upper(trim(line.substr(0, eq), " \t")), value);
    }
    return std::nullopt;
}

class Reader {
  public:
    explicit Reader(const Section& s) : s_(s) {}
    const std::string& problem() const { return problem_; }

    // A plain decimal number; absent keys answer nullopt, bad values record the problem.
    std::optional<Decimal> number(std::string_view key) {
        const auto it = s_.values.find(upper(key));
        if (it == s_.values.end()) return std::nullopt;
        const auto d = Decimal::parse(it->second);
        if (!d && problem_.empty()) problem_ = "\"" + std::string(key) + "\" is not a number";
        return d;
    }
    Decimal number_or_zero(std::string_view key) { return number(key).value_or(Decimal(0)); }
    std::optional<Decimal> required(std::string_view key) {
        auto d = number(key);
        if (!d && problem_.empty()) problem_ = "\"" + std::string(key) + "\" is missing";
        return d;
    }
    std::int64_t whole(std::string_view key) {
        const auto d = number(key);
        if (d && d->truncated(0) != *d && problem_.empty())
            problem_ = "\"" + std::string(key) + "\" is not a whole number";
        return d ? d->to_int64() : 0;
    }

  private:
    const Section& s_;
    std::string problem_;
};

bool is_nonresident_alien(std::string_view key) {
    return key.rfind("Nonresident Alien", 0) == 0;
}

// Whether a value fits the decimal(digits, places) or whole-number field it is written to.
bool fits(const data::FieldDef& f, const Decimal& v) {
    if (f.type == data::FieldType::Decimal) {
        Decimal limit(1);
        for (int i = 0; i < f.size - f.places; ++i) limit = limit * Decimal(10);
        return v.rounded(f.places) < limit;
    }
    if (f.type == data::FieldType::Long || f.type == data::FieldType::ULong)
        return v.truncated(0) == v && v <= Decimal(static_cast<std::int64_t>(2147483647));
    return true;
}

const data::FieldDef& field_of(const data::FileDef& file, std::string_view name) {
    for (const auto& f : file.fields)
        if (upper(f.name) == upper(name)) return f;
    return file.fields.front();
}

// A figure that is negative or too large for its field: the problem, or nothing.
std::optional<std::string> bad_figure(std::string_view key, const data::FieldDef& f, const Decimal& v) {
    if (v.sign() < 0) return "\"" + std::string(key) + "\" is negative";
    if (!fits(f, v)) return "\"" + std::string(key) + "\" is too large";
    return std::nullopt;
}

// A file's Modified Date far ahead of the day it is read would hide every later file as older.
constexpr Day kModifiedDateGrace = 366;

constexpr std::int64_t kLastTaxYear = 9999;

}  // namespace

FedTaxFileRead ReadFedTaxFile(std::string_view path) {
    FedTaxFileRead out;
    if (!file_exists(path)) return out;
    const auto text = read_lines(path);
    if (!text.result.ok()) {
        out.status = FedTaxFileStatus::Refused;
        out.problem = "it cannot be read: " + text.result.message;
        return out;
    }
    for (const auto& line : text.lines)
        if (upper(line).find("DOCTYPE") != std::string::npos) return out;  // a web page, not the file

    out.status = FedTaxFileStatus::Refused;
    // a file cut short in its last line would give a wrong last figure
    const auto raw = read_binary(path);
    if (!raw.result.ok() || (!raw.bytes.empty() && raw.bytes.back() != '\n')) {
        out.problem = "its last line does not end: the file is incomplete";
        return out;
    }
    Section section;
    if (const auto bad = parse(text.lines, section)) {
        out.problem = *bad;
        return out;
    }
    if (!section.found) {
        out.problem = "it has no \"" + std::string(fedtax::kSection) + "\" section";
        return out;
    }

    Reader r(section);
    auto& d = out.data;
    const auto year = r.required(fedtax::kTaxYear);
    // Never cut to fit: a year past any the tables can hold refuses the file.
    const std::int64_t whole_year = r.whole(fedtax::kTaxYear);
    const bool year_in_range = whole_year >= 0 && whole_year <= kLastTaxYear;
    d.tax_year = year_in_range ? static_cast<std::int32_t>(whole_year) : 0;
    d.effective_date = static_cast<Day>(r.whole(fedtax::kEffectiveDateCode));
    d.modified_date = static_cast<Day>(r.whole(fedtax::kModifiedDate));
    d.modified_time = static_cast<Time>(r.whole(fedtax::kModifiedTime));
    for (const auto& f : fedtax::kFigures) {
        if (f.key == fedtax::kTier2EmployerRate) continue;
        d.figures.push_back({f.field, is_nonresident_alien(f.key) ? r.number_or_zero(f.key)
                                                                  : r.required(f.key).value_or(Decimal(0))});
    }
    // Files written before the employer's tier 2 rate had a key of its own carry one rate for both.
    const auto employer = r.number(fedtax::kTier2EmployerRate);
    for (const auto& f : fedtax::kFigures)
        if (f.key == fedtax::kTier2EmployerRate) {
            Decimal value = employer.value_or(Decimal(0));
            if (!employer)
                for (const auto& got : d.figures)
                    if (got.field == "T2EMPLERATE") value = got.value;
            d.figures.push_back({f.field, value});
        }

    std::string bracket_problem;
    for (const char* status : {"Single", "Married", "Head of Household"})
        for (const auto& period : fedtax::kPayPeriods)
            for (int schedule = 0; schedule <= 2; ++schedule) {
                const auto prefix = fedtax::GroupPrefix(status, schedule);
                if (prefix.empty()) continue;
                for (int n = 1; n <= fedtax::kBracketsRead; ++n) {
                    const auto minimum = r.required(fedtax::BracketKey(prefix, period, false, n));
                    const auto rate = r.required(fedtax::BracketKey(prefix, period, true, n));
                    const Decimal m = minimum.value_or(Decimal(0)), t = rate.value_or(Decimal(0));
                    if (bracket_problem.empty() && r.problem().empty() &&
                        (m.sign() < 0 || t.sign() < 0 || !(t.rounded(2) < Decimal(1000))))
                        bracket_problem = "\"" + fedtax::BracketKey(prefix, period, m.sign() >= 0, n) +
                                          "\" is out of range";
                    const auto amount = r.number(fedtax::BracketAmountKey(prefix, period, n));
                    if (bracket_problem.empty() && amount && amount->sign() < 0)
                        bracket_problem =
                            "\"" + fedtax::BracketAmountKey(prefix, period, n) + "\" is out of range";
                    d.brackets.push_back({status, static_cast<std::uint8_t>(schedule), std::string(period), n,
                                          m.rounded(2), t.rounded(2),
                                          amount.value_or(Decimal(0)).rounded(2)});
                    if (!r.problem().empty()) break;
                }
            }

    std::string problem = r.problem().empty() ? bracket_problem : r.problem();
    if (problem.empty() && !year_in_range)
        problem = "\"" + std::string(fedtax::kTaxYear) + "\" is out of range";
    for (std::size_t i = 0; problem.empty() && i < d.figures.size(); ++i)
        for (const auto& f : fedtax::kFigures)
            if (f.field == d.figures[i].field)
                if (auto bad = bad_figure(f.key, field_of(PRTAXYR_file, f.field), d.figures[i].value)) {
                    problem = *bad;
                    break;
                }
    for (const auto& b : d.brackets) {
        if (!problem.empty()) break;
        const std::string key =
            fedtax::BracketKey(fedtax::GroupPrefix(b.table_name, b.schedule), b.pay_period, false, b.line);
        if (auto bad = bad_figure(key, field_of(PRTaxItm_file, "Minimum"), b.minimum)) problem = *bad;
        const std::string amount_key =
            fedtax::BracketAmountKey(fedtax::GroupPrefix(b.table_name, b.schedule), b.pay_period, b.line);
        if (auto bad = bad_figure(amount_key, field_of(PRTaxItm_file, "TentativeAmount"), b.amount))
            if (problem.empty()) problem = *bad;
    }
    if (problem.empty() && d.modified_date > today() + kModifiedDateGrace)
        problem = "its \"" + std::string(fedtax::kModifiedDate) + "\" lies far in the future";

    if (!problem.empty()) {
        out.problem = problem;
    } else if (!year || d.tax_year <= 0) {
        out.problem = "it names no tax year";
    } else {
        out.status = FedTaxFileStatus::Ok;
    }
    return out;
}

}  // namespace qal::setup
