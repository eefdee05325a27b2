#include "setup/ReadFedTaxFile.h"

#include <map>
#include <optional>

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
        const std::string line = trim(lines[i], " \t");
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

bool is_rate(std::string_view key) {
    return key.find("Rate") != std::string_view::npos;
}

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
    d.tax_year = static_cast<std::int32_t>(r.whole(fedtax::kTaxYear));
    d.effective_date = static_cast<Day>(r.whole(fedtax::kEffectiveDateCode));
    d.modified_date = static_cast<Day>(r.whole(fedtax::kModifiedDate));
    d.modified_time = static_cast<Time>(r.whole(fedtax::kModifiedTime));
    for (const auto& f : fedtax::kFigures) {
        if (f.key == fedtax::kTier2EmployerRate) continue;
        d.figures.push_back(
            {f.field, is_rate(f.key) ? r.required(f.key).value_or(Decimal(0)) : r.number_or_zero(f.key)});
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

    for (const char* status : {"Single", "Married", "Head of Household"})
        for (const auto& period : fedtax::kPayPeriods)
            for (int schedule = 0; schedule <= 2; ++schedule) {
                const auto prefix = fedtax::GroupPrefix(status, schedule);
                if (prefix.empty()) continue;
                for (int n = 1; n <= fedtax::kBracketsRead; ++n) {
                    const auto minimum = r.required(fedtax::BracketKey(prefix, period, false, n));
                    const auto rate = r.required(fedtax::BracketKey(prefix, period, true, n));
                    d.brackets.push_back({status, static_cast<std::uint8_t>(schedule), std::string(period), n,
                                          minimum.value_or(Decimal(0)).stored(11, 2),
                                          rate.value_or(Decimal(0)).stored(5, 2)});
                    if (!r.problem().empty()) break;
                }
            }

    if (!r.problem().empty()) {
        out.problem = r.problem();
    } else if (!year || d.tax_year <= 0) {
        out.problem = "it names no tax year";
    } else {
        out.status = FedTaxFileStatus::Ok;
    }
    return out;
}

}  // namespace qal::setup
