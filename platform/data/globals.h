#pragma once
// The suite's globals and queues. The request and response pair and the browse navigation
// request exist once per thread; everything else exists once per process, so a procedure sets
// them immediately before the call that reads them. The host signs a user in with sign_in().
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/spilled_queue.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace qal {

// ----- per thread -----
inline thread_local std::int32_t GLOBALREQUEST = 0;   // 1 insert, 2 change, 3 delete, 4 select, 6 view
inline thread_local std::int32_t GLOBALRESPONSE = 0;  // 1 completed, 2 cancelled
inline thread_local std::int32_t VCRREQUEST = 0;      // browse navigation request

// ----- queues -----
struct TagQueueRow {
    std::uint32_t RecordID = 0;  // id of a tagged record
};
struct ExportRow {
    std::string Line;  // one tab-separated export row (or a job id answered by the job picker)
};
template <>
struct SpillCodec<ExportRow> {
    static void encode(const ExportRow& r, SpillWriter& out) { out.text(r.Line); }
    static ExportRow decode(SpillReader& in) { return {std::string(in.text())}; }
};
struct JobSearchRow {
    FixedString<10> JobID;
    FixedString<60> JobName;
};
struct ReportLimitRow {
    std::uint32_t LimitID = 0;  // id of a selected saved definition
};

// ----- per process -----
inline FixedString<3000> ReportFilter;
inline Decimal DECIMALVARIABLE;  // decimal(11, 2)
inline FixedString<10> JOBFIELD;
inline std::string FULLNAME;
inline FixedString<20> ACCOUNTFIELD;
inline Day GLOBALDATE = 0;
inline std::uint8_t POSTTYPE = 0;  // 1 timesheets, 7 check run, 99 done, 0 idle
inline std::string PDFPATH;
inline std::string PDFFILENAME;
inline std::uint8_t EmailMe = 0;
inline std::uint8_t EXPORTME = 0;
// A report hands its export rows over here: a long listing's are many, so they stay on disk.
inline SpilledQueue<ExportRow> RXQUEUE;
inline Queue<TagQueueRow> TAGQUE;
inline Queue<TagQueueRow> TAGQUE2;
inline Queue<JobSearchRow> JOBSEARCHQ;
inline Queue<ReportLimitRow> RPTLIMITQ;
inline FixedString<3> UserID;
inline FixedString<5> COMPANYID;
inline std::string COMPANYNAME;
inline std::string COUNTRY;
inline std::string DATAPATH;
inline std::string CONTROLPATH;
inline std::string INIPATH;
inline std::string APPDATAFOLDER;
inline std::string HELPNAME;
inline std::uint8_t PRREADONLY = 0;
inline std::uint8_t SETUPREADONLY = 0;
inline std::uint8_t APREADONLY = 0;
inline std::uint8_t EXECPR = 0;
inline std::int32_t CURRENTFISCALPERIOD = 0;
inline std::int32_t SELECTEDFISCALPERIOD = 0;
inline FixedString<5> CURRENTFPLABEL;
inline std::array<std::uint8_t, 3> ACCNUMLEN{};
inline std::uint8_t JOBIDLEN = 0;
inline std::uint8_t COSTCODELEN = 0;
inline std::uint8_t ADVISEPOSTING = 0;  // 0 off, 1 alert, 2 alert and posting clearance
inline std::uint8_t PERMISSIONGRANTED = 0;
inline std::uint8_t CLOSEALL = 0;                      // 9: cancelled
inline std::atomic<std::uint8_t> CLOSEDATAMESSAGE{0};  // written by one thread, watched by another
inline std::uint8_t PRESERVEWINDOWLOCATIONS = 0;
inline std::int32_t STARTX = 0;
inline std::int32_t STARTY = 0;
inline std::int32_t REPORTTITLECOLOR = 0;
inline std::int32_t REPORTSHADINGCOLOR = 0;
inline std::int32_t REPORTFOOTERCOLOR = 0;
inline std::string REPORTFOOTERMESSAGE;
inline std::uint32_t GLOBALREPORTLIMIT = 0;
inline std::uint8_t PREVIEWCHECKS = 0;
inline std::uint8_t FORCEPAYCHECKS = 0;
inline std::string DDCASHACCOUNT;
inline std::uint8_t TRACKPREMIUM = 0;  // 1: the company tracks premium time
inline std::uint8_t UseTimeOffPlans =
    0;  // 1: time off lives in per-category plans (PREmpTO); nothing sets it

// The e-mail fields (MM:TOADDRESS, MM:TONAME, MM:SUBJECT), set before a report runs.
struct MailFields {
    std::string TOADDRESS;
    std::string TONAME;
    std::string SUBJECT;
};
inline MailFields MM;

// The suite's stripe colour for odd list rows until the user picks another: a light green.
inline constexpr std::int32_t kListStripeColour = 14155735;

// The GLO: settings of the suite.
struct SuiteSettings {
    std::uint8_t PRINTPREVIEW = 0;
    std::int32_t LISTBOXGREENBAR = 0;  // odd list rows' background, 0xBBGGRR; 0: no stripes
    std::uint8_t AUDIBLEBEEPS = 0;
    std::int32_t PREVIEWZOOM = 0;
    std::uint8_t CONFIRMCANCEL = 0;
    std::uint8_t LOGUSERACTIVITY = 0;  // 2: log adds, changes and deletes to USERLOG
    std::uint8_t RECORDCOUNTS = 0;
    std::int32_t INCREMENT = 0;
    std::uint16_t IMAGEX = 0;
    std::uint16_t IMAGEY = 0;
    std::uint16_t IMAGEWIDTH = 0;
    std::uint16_t IMAGEHEIGHT = 0;
    FixedString<250> TEMPPATH;
    std::int32_t PERCENTCOMPLETE = 0;
    std::string VACATIONTITLE;
    std::string SICKTITLE;
    std::string PENSIONTITLE;
    std::uint8_t EASYAUTOENTRY = 0;
    std::int32_t PAYROLLTYPE = 0;
    std::string SUPERINTENDENTTITLE;
    std::string PROJECTMANAGERTITLE;
};
inline SuiteSettings GLO;

// ----- set by the host -----
struct SignIn {
    std::string user_id;
    std::string company_id;
    std::string company_name;
    std::string country;
    std::string data_path;  // the company data folder; its database is opened
    std::string control_path;
    std::string ini_path;
    std::string app_data_folder;
    bool payroll_read_only = false;
    bool setup_read_only = false;
    bool payables_read_only = false;
    bool executive_payroll = false;
};

// Sets the user and company globals and opens the company database in data_path. The
// answer is the runtime error code (0 when the database is open).
int sign_in(const SignIn& who, const SuiteSettings& settings = {});

// A global or GLO: setting by name ("GLO:PRINTPREVIEW", "UserID", "COMPANYID"), any case,
// for expressions; nullopt when there is no such name.
std::optional<Value> global_value(std::string_view name);

}  // namespace qal
