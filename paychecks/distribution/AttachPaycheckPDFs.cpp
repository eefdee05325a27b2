#include "paychecks/distribution/AttachPaycheckPDFs.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "paychecks/CREATEREPLACEMENTCHECKPDF.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;

// One Images row written by the run, with the file it names.
struct Attached {
    std::uint32_t record = 0;
    std::string file;  // full path
    bool paycheck = false;
    bool stored = false;
};

struct Selector {
    std::uint32_t record_id = 0;
    std::uint32_t journal = 0;
};

Selector selector() {
    const ReplacementSelection& r = Replacement();
    if (r.RecordID != 0) return {static_cast<std::uint32_t>(r.RecordID), 0};
    if (r.JournalNo != 0) return {0, static_cast<std::uint32_t>(r.JournalNo)};
    // The controller has just saved the posting's journal: read the set-up afresh.
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    const std::uint32_t latest = sys.Next() == Level::Benign ? SYS.LastPostingJournalNo : 0;
    return {0, latest};
}

bool fetch_employee(std::uint32_t id) {
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) return true;
    Access_PREmp().Clear();
    return false;
}

// The ledger rows of the selection that name a payment, read before anything is written.
std::vector<GLTransRecord> payment_rows(const Selector& s) {
    std::vector<GLTransRecord> rows;
    if (s.record_id == 0 && s.journal == 0) return rows;
    auto& gl = Access_GLTrans();
    gl.Clear();
    if (s.record_id != 0) {
        GLT.RecordID = s.record_id;
        gl.Set(GLT_KEYRECORDID, GLT_KEYRECORDID);
    } else {
        GLT.JournalNo = Decimal(static_cast<std::int64_t>(s.journal));
        gl.Set(GLT_KEYJOURNALNO, GLT_KEYJOURNALNO);
    }
    while (gl.Next() == Level::Benign) {
        if (s.record_id != 0 ? GLT.RecordID != s.record_id
                             : GLT.JournalNo.value() != Decimal(static_cast<std::int64_t>(s.journal)))
            break;
        if (GLT.EmployeeID == 0 || GLT.CheckNo.clip().empty()) continue;
        rows.push_back(GLT);
    }
    return rows;
}

// Writes the Images row of one payment; 0 when it could not be written.
std::uint32_t insert_row(const GLTransRecord& payment, bool voucher, const std::string& path) {
    auto& img = Access_Images();
    img.Clear();
    if (img.TryPrimeAutoInc() != Level::Benign) {
        data::ShowFailure(data::error() + " Autoincrementing Images");
        return 0;
    }
    IMG.Type = "GLTrans";
    IMG.NUMERICID = payment.RecordID;
    IMG.CAPTION =
        PaycheckImageCaption(voucher, payment.CheckNo.clip(), payment.EmployeeID, PRE.FullName.clip());
    IMG.IMAGETYPE = "PDF";
    IMG.FILENAME = path;
    const auto stamp = file_modified(path);
    IMG.FILEDATE = stamp && stamp->date != 0 ? stamp->date : today();
    if (img.TryInsert() != Level::Benign) {
        message(data::error() + " Inserting Images||The file " + path + " was kept.", "Storing Check Images",
                Icon::Exclamation);
        return 0;
    }
    return IMG.RECORDID;
}

// Takes one row's file into the image store through the sibling's procedure; a row whose file
// could not be stored is taken back, so that the payment still counts as having no PDF.
bool store(Attached& a) {
    auto& img = Access_Images();
    IMG.RECORDID = a.record;
    if (img.TryFetch(IMG_KEYRECORDID) != Level::Benign) return false;
    const auto r = ProcedureTable::instance().call("STOREIMAGEFILE");
    const Value* v = std::get_if<Value>(&r);
    a.stored = v && v->as_int() != 0;
    if (!a.stored) {
        IMG.RECORDID = a.record;
        if (img.TryFetch(IMG_KEYRECORDID) == Level::Benign) (void)img.TryDelete();
        message("The check image " + a.file + " could not be stored.|The file was kept.",
                "Storing Check Images", Icon::Exclamation);
    }
    return a.stored;
}

class AttachPaycheckPDFs final : public framework::WindowManager {
  public:
    AttachPaycheckPDFs() : WindowManager("AttachPaycheckPDFs", "P574$WINDOW") {
        window_.title = "Storing Check Images ...";
    }

    int init() override {
        const int r = WindowManager::init();
        if (r != 0) return r;
        AttachPaycheckPdfs();
        post(framework::event::CloseWindow);
        return r;
    }
};

}  // namespace

std::string PaycheckImageCaption(bool voucher, const std::string& check_no, std::uint32_t employee,
                                 const std::string& full_name) {
    return cut(std::string(voucher ? "Voucher #" : "Check #") + check_no + ", Employee (" +
                   std::to_string(employee) + ") " + full_name,
               50);
}

void AttachPaycheckPdfs() {
    const std::initializer_list<data::FileManager*> files = {&Access_GLTrans(), &Access_Images(),
                                                             &Access_PREmp(), &Access_Systems()};
    for (auto* f : files) f->Open();
    const std::string folder = CheckFileFolder();
    std::vector<Attached> attached;
    for (const GLTransRecord& payment : payment_rows(selector())) {
        const bool known = fetch_employee(payment.EmployeeID);
        bool voucher = known && PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1;
        const std::string number = payment.CheckNo.clip();
        const auto path_of = [&](bool v) {
            return folder + (v ? "Voucher #" : "Paycheck #") + number + ".pdf";
        };
        std::string path = path_of(voucher);
        // A direct deposit printed on a paper check left a "Paycheck #" file (and a paycheck of a
        // depositing employee the other way round): the file that exists tells what was printed.
        if (!file_exists(path) && file_exists(path_of(!voucher))) {
            voucher = !voucher;
            path = path_of(voucher);
        }
        if (!file_exists(path)) continue;
        const std::uint32_t record = insert_row(payment, voucher, path);
        if (record != 0) attached.push_back({record, path, !voucher, false});
    }
    if (!attached.empty()) {
        bool all_stored = true;
        for (Attached& a : attached) all_stored = store(a) && all_stored;
        // A paycheck file goes only when every row naming it was stored; the run's whole PDF only
        // when every paycheck of it was.
        for (const Attached& a : attached) {
            if (!a.paycheck) continue;
            const bool kept = std::all_of(attached.begin(), attached.end(),
                                          [&](const Attached& b) { return b.file != a.file || b.stored; });
            if (kept && file_exists(a.file)) (void)remove_file(a.file);
        }
        if (all_stored && file_exists(folder + kChecksPdf)) (void)remove_file(folder + kChecksPdf);
    }
    for (auto* f : files) f->Close();
}

int RunAttachPaycheckPDFs() {
    AttachPaycheckPDFs window;
    framework::global_response() = window.run();
    return framework::global_response();
}

QALPR_WINDOW(AttachPaycheckPDFs, Window);

}  // namespace qal::paychecks
