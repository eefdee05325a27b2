#include "paychecks/distribution/CreatePayStubPDFs.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/PDFToolsClass.h"
#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "paychecks/distribution/PayStubSelection.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/attachment_store.h"

namespace qal::paychecks {

namespace {

using data::Level;

constexpr const char* kNotAvailable = "Information Not Available";

// The stored PDF of one payment, written to a working copy; "" when it has none.
// The check's stored PDF copied out; stored is set when the check has a stored PDF's row, even
// when its file is not in this station's company folder.
std::string extract_check(std::uint32_t employee, const std::string& check_no, bool& stored) {
    auto& gl = Access_GLTrans();
    std::vector<std::uint32_t> ledger;
    gl.Clear();
    GLT.CheckNo = check_no;
    gl.Set(GLT_KEYCHECKNO, GLT_KEYCHECKNO);
    while (gl.Next() == Level::Benign && text_equal(GLT.CheckNo.view(), check_no))
        if (GLT.EmployeeID == employee) ledger.push_back(GLT.RecordID);
    auto& img = Access_Images();
    for (std::uint32_t id : ledger) {
        img.Clear();
        IMG.Type = "GLTrans";
        IMG.NUMERICID = id;
        img.Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
        if (img.Next() != Level::Benign || !text_equal(IMG.Type.view(), "GLTrans") || IMG.NUMERICID != id)
            continue;
        stored = true;
        // The store itself, not its procedure: the checks it could not find are told at once.
        const std::string file = siblings::ExtractAttachment(IMG.RECORDID, IMG.FILENAME.view());
        if (!file.empty() && file_exists(file)) return file;
    }
    return {};
}

class CreatePayStubPDFsWindow final : public framework::WindowManager {
  public:
    CreatePayStubPDFsWindow() : WindowManager("CreatePayStubPDFs", "P675$WINDOW") {
        window_.title = "Retrieving Check PDFs, please wait ...";
    }
    int init() override {
        const int r = WindowManager::init();
        if (r != 0) return r;
        (void)CreatePayStubPdfs();
        post(framework::event::CloseWindow);
        return r;
    }
};

}  // namespace

std::string PaycheckReprintFile() {
    // The checks of many people: in a folder of this user's own, never where others could plant a link.
    const std::string folder = private_folder("qalpr-reprint", clip(GLO.TEMPPATH.view()));
    return folder.empty() ? std::string() : join_path(folder, "PaycheckReprint.pdf");
}

std::string CreatePayStubPdfs() {
    const std::initializer_list<data::FileManager*> files = {
        &Access_GLTrans(),  &Access_Images(),   &Access_LimList(), &Access_PREmp(),
        &Access_PRLimits(), &Access_UserFile(), &Access_PRTrans()};
    for (auto* f : files) f->Open();
    struct Close {
        std::initializer_list<data::FileManager*> files;
        ~Close() {
            for (auto* f : files) f->Close();
        }
    } close{files};

    const std::string joined = PaycheckReprintFile();
    if (joined.empty()) {
        message("No private folder could be made for the reprint.", "Combine Files Error", Icon::Exclamation);
        return {};
    }
    (void)remove_file(joined);              // the previous run's document
    (void)remove_stale_work_files(joined);  // and what a killed run left of its own
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = static_cast<std::uint32_t>(text_number(clip(ReportFilter)).to_int64());
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != Level::Benign) {
        message("No saved PDF checks are available in the range of|limits supplied.", kNotAvailable,
                Icon::Information);
        return {};
    }
    const PRLimitsRecord definition = PRLIM;
    const PayStubSelection selection = SelectPayStubChecks(definition, false);
    std::vector<std::string> extracted;
    std::string elsewhere;  // checks whose PDF's row is on file but whose file this folder lacks
    for (const PayStubEntry& e : selection.checks) {
        bool stored = false;
        const std::string file = extract_check(e.EmployeeID, e.CheckNumber, stored);
        if (!file.empty())
            extracted.push_back(file);
        else if (stored)
            elsewhere += (elsewhere.empty() ? "" : ", ") + clip(e.CheckNumber);
    }
    const auto remove_extracted = [&] {
        for (const std::string& f : extracted) (void)remove_file(f);
    };
    // Never "none" for a check whose PDF another station keeps: its file is in that station's
    // company folder, not this one's.
    if (!elsewhere.empty())
        message("The saved PDF of check " + elsewhere + " is on file but " +
                    siblings::MissingAttachmentPlace() + "|it is kept at the station that printed it.",
                kNotAvailable, Icon::Exclamation);
    if (extracted.empty() && !elsewhere.empty()) return {};
    if (extracted.empty()) {
        message("No saved PDF checks are available in the range of|limits supplied.", kNotAvailable,
                Icon::Information);
        return {};
    }
    if (selection.skipped_executives > 0)
        message("Check information for at least one Executive Employee |will be skipped because user " +
                    UserID.clip() + " does not have|" + "access to view Executive Employee information.",
                kNotAvailable, Icon::Information);

    // The document is written whole or not at all, owner-only, by the one writer.
    std::string error;
    {
        core::PDFToolsClass all;
        if (int code = all.Init(); code != 0) {
            error = "PDF2.Init() error = " + std::to_string(code);
        } else if (int read = all.Read(extracted.front()); read != 0) {
            error = "PDF2.ReadDocument(" + extracted.front() + ") error = " + std::to_string(read);
        }
        for (std::size_t i = 1; error.empty() && i < extracted.size(); ++i) {
            core::PDFToolsClass one;
            if (int code = one.Init(); code != 0) {
                error = "PDF2.Init() error = " + std::to_string(code);
            } else if (int read = one.Read(extracted[i]); read != 0) {
                error = "PDF2.ReadDocument(" + extracted[i] + ") error = " + std::to_string(read);
            } else if (int merge = all.InsertPagesFrom(one, -1, 1, -1); merge != 0) {
                error = "PDF2.Merge(...) error = " + std::to_string(merge);
            }
            one.Release();
        }
        if (error.empty() && all.Write(joined) != 0) error = "The file " + joined + " could not be written.";
        all.Release();
    }
    if (!error.empty()) {
        message(error, "Combine Files Error", Icon::Exclamation);
        // The first check alone is shown.
        const auto copied = read_binary(extracted.front());
        if (copied.result.ok()) (void)write_whole_file(joined, copied.bytes);
    }
    remove_extracted();
    if (!file_exists(joined)) return {};
    PDFFILENAME = joined;
    core::ShowLaunchError(0, joined);
    return joined;
}

namespace {
Value CreatePayStubPDFsEntry(std::span<const Value>) {
    CreatePayStubPDFsWindow window;
    framework::global_response() = window.run();
    return Value(framework::global_response());
}
}  // namespace

QALPR_PROCEDURE(CreatePayStubPDFs, Window, "", &CreatePayStubPDFsEntry);

}  // namespace qal::paychecks
