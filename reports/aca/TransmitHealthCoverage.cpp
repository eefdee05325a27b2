// The transmitter control code for an upload, kept in the setup INI file, and the run that writes
// the form-data file and its manifest into the company data folder. The upload carries the
// employees' social security numbers, so a user who may not see them is refused it.
#include "core/AccessRights.h"
#include "core/AttachmentFiles.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "reports/aca/CreateHealthCoverageXML.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using namespace framework;

constexpr const char* kSetupSection = "Dornvale Tarnock";
constexpr const char* kTccKey = "Health Coverage TCC";

class TransmitHealthCoverage final : public WindowManager {
  public:
    TransmitHealthCoverage() : WindowManager("TransmitHealthCoverage", "P320$WINDOW") {
        window_.title = "Create Heath Coverage XML";
        tcc_ = core::CompanySetupIni().read(kSetupSection, kTccKey);
        window_.add(ControlKind::Button, "?CREATE", "Proceed");
        window_.add(ControlKind::Prompt, "?PROMPT1",
                    "This will create two XML files for upload to the IRS containing Health Coverage "
                    "information.|Please enter your TCC Identifier here:");
        window_.add(ControlKind::Button, "?CANCEL", "Cancel");
        auto& tcc = window_.add(ControlKind::Entry, "?LOC:TCC");
        tcc.picture = "@s5";
        tcc.bind(bind(tcc_));
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        return WindowManager::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?CREATE")) {
            proceed();
            return Notify;
        }
        if (field() == window_.number("?CANCEL")) {
            close(RequestCancelled);
            return Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    void proceed() {
        window_.update();
        if (clip(tcc_).empty()) {
            message("Please enter a valid TCC Identifier.", "No TCC Identifier", Icon::Exclamation);
            select("?LOC:TCC");
            return;
        }
        if (core::RefusePayrollReadOnly()) return;
        if (!UserMaySeeSsn()) {
            message("The upload files carry the social security numbers of the employees,|which user " +
                        UserID.clip() + " may not see.",
                    "Insufficient Access", Icon::Exclamation);
            return;
        }
        const std::string code = Chars(tcc_, 1, 5);
        const FileResult kept = core::CompanySetupIni().write(kSetupSection, kTccKey, clip(code));
        if (!kept.ok()) data::ShowFailure(kept.message + " Saving TarnockSetup.ini");
        const AirFiles files = CreateHealthCoverageXML(code);
        if (!files.ok) {
            message("The XML files could not be written.|" + files.error, "XML Not Created",
                    Icon::Exclamation);
            return;
        }
        message("XML Files have been created and saved in the company |data folder (" + clip(DATAPATH) + ").",
                "XML Successfully Created", Icon::Information);
        (void)open_document(clip(DATAPATH));
        close(RequestCompleted);
    }

    std::string tcc_;
};

}  // namespace

QALPR_WINDOW(TransmitHealthCoverage, Window);

}  // namespace qal::reports::aca
