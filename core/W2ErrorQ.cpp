#include "core/W2ErrorQ.h"

#include <mutex>

#include "platform/runtime/decimal.h"
#include "platform/runtime/picture.h"

namespace qal::core {

std::string W2ErrorIdText(const W2ErrorQRow& row) {
    const std::string id = row.ERRORSSN.clip();
    const std::string kind = row.RECORDINDICATORCODE.clip();
    const bool employer = kind == "RA" || kind == "RE";
    return format(Decimal::from_text(id.empty() ? "0" : id), employer ? "@p##-#######p" : "@p###-##-####p");
}

namespace {

std::mutex& w2_error_lock() {
    static std::mutex m;
    return m;
}
std::vector<W2ErrorQRow>& w2_error_rows() {
    static std::vector<W2ErrorQRow> rows;
    return rows;
}
std::uint32_t w2_records_tested = 0;
W2ErrorQ::Source w2_source;

}  // namespace

void W2ErrorQ::Free() {
    std::lock_guard g(w2_error_lock());
    w2_error_rows().clear();
    w2_source = {};
}

void W2ErrorQ::Add(W2ErrorQRow row) {
    std::lock_guard g(w2_error_lock());
    row.ERRNUM = static_cast<std::uint32_t>(w2_error_rows().size() + 1);
    w2_error_rows().push_back(std::move(row));
}

std::vector<W2ErrorQRow> W2ErrorQ::Rows() {
    std::lock_guard g(w2_error_lock());
    return w2_error_rows();
}

std::size_t W2ErrorQ::Records() {
    std::lock_guard g(w2_error_lock());
    return w2_error_rows().size();
}

void W2ErrorQ::SetRecordsTested(std::uint32_t n) {
    std::lock_guard g(w2_error_lock());
    w2_records_tested = n;
}

std::uint32_t W2ErrorQ::RecordsTested() {
    std::lock_guard g(w2_error_lock());
    return w2_records_tested;
}

void W2ErrorQ::SetSource(Source source) {
    std::lock_guard g(w2_error_lock());
    w2_source = std::move(source);
}

W2ErrorQ::Source W2ErrorQ::Written() {
    std::lock_guard g(w2_error_lock());
    return w2_source;
}

}  // namespace qal::core
