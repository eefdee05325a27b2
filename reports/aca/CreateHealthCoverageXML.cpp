#include "reports/aca/CreateHealthCoverageXML.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

#include "core/FormFiguresFile.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRALE.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRInsure.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/fixed_width.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "platform/runtime/xml_document.h"
#include "platform/runtime/xml_text.h"
#include "reports/aca/AirSchemas.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {

namespace {

// What the software's maker settles for the upload; the tax authority assigns the software ids
// ("SoftwareId" + family + year), none of which is known here.
constexpr AirSetting kAirSettings[] = {
    {"TestFileCd", "P"},
    {"VendorCd", "V"},
    {"VendorFirstName", "Dornvale"},
    {"VendorLastName", "Corporation"},
    {"VendorPhone", "0000000000"},
};

constexpr const char* kWssUtility =
    "docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kMonthInd[] = {"p1:JanuaryInd",   "p1:FebruaryInd", "p1:MarchInd",    "p1:AprilInd",
                                     "p1:MayInd",       "p1:JuneInd",     "p1:JulyInd",     "p1:AugustInd",
                                     "p1:SeptemberInd", "p1:OctoberInd",  "p1:NovemberInd", "p1:DecemberInd"};
constexpr const char* kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kMonthAmount[] = {"p1:JanuaryAmt", "p1:FebruaryAmt", "p1:MarchAmt",
                                        "p1:AprilAmt",   "p1:MayAmt",      "p1:JuneAmt",
                                        "p1:JulyAmt",    "p1:AugustAmt",   "p1:SeptemberAmt",
                                        "p1:OctoberAmt", "p1:NovemberAmt", "p1:DecemberAmt"};
constexpr const char* kAleMonthGroups[] = {
    "p1:JanALEMonthlyInfoGrp", "p1:FebALEMonthlyInfoGrp", "p1:MarALEMonthlyInfoGrp",
    "p1:AprALEMonthlyInfoGrp", "p1:MayALEMonthlyInfoGrp", "p1:JunALEMonthlyInfoGrp",
    "p1:JulALEMonthlyInfoGrp", "p1:AugALEMonthlyInfoGrp", "p1:SeptALEMonthlyInfoGrp",
    "p1:OctALEMonthlyInfoGrp", "p1:NovALEMonthlyInfoGrp", "p1:DecALEMonthlyInfoGrp"};

std::string AirReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

// The schema's text patterns admit neither "#" nor a doubled hyphen.
std::string AirFinish(std::string s) {
    s = AirReplaceAll(std::move(s), "#", "");
    while (s.find("--") != std::string::npos) s = AirReplaceAll(std::move(s), "--", "-");
    return s;
}

// What the filed schemas require and the run found blank, and whose it is: the file is then not
// made, and the list tells what to fill in.
struct AirMissing {
    std::string subject = "The company";
    std::vector<std::string> items;
    std::vector<std::string> unfit;  // values the schemas' patterns refuse even when cleaned
    void note(const std::string& item) { add(items, item); }
    void note_unfit(const std::string& item) { add(unfit, item); }

  private:
    void add(std::vector<std::string>& list, const std::string& item) {
        const std::string line = subject + ": " + item;
        if (std::find(list.begin(), list.end(), line) == list.end()) list.push_back(line);
    }
};
thread_local AirMissing* air_missing = nullptr;  // the run's, while its files are made

// The required elements by their local names, as the person knows them.
const char* required_entry(std::string_view local) {
    struct Entry {
        std::string_view name, words;
    };
    static constexpr Entry kRequired[] = {
        {"PersonFirstNm", "first name"},
        {"PersonLastNm", "last name"},
        {"BusinessNameLine1Txt", "name"},
        {"AddressLine1Txt", "street address"},
        {"CityNm", "city"},
        {"USStateCd", "state"},
        {"USZIPCd", "ZIP code"},
        {"EIN", "EIN"},
        {"EmployerEIN", "EIN"},
        {"TIN", "TIN"},
    };
    for (const Entry& e : kRequired)
        if (e.name == local) return e.words.data();
    return nullptr;
}

// The text types of the AIR schemas (IRS common types): what each element admits besides letters
// and single blanks between words, and its greatest length.
struct AirTextRule {
    std::string_view element;
    const char* words;
    std::string_view admits;
    std::size_t longest;
};
constexpr AirTextRule kAirTextRules[] = {
    {"PersonFirstNm", "first name", "-", 20},  // PersonFirstNameType
    {"PersonMiddleNm", "middle name", "-", 20},
    {"PersonLastNm", "last name", "-", 20},  // PersonLastNameType
    {"BusinessNameLine1Txt", "name", "0123456789-&", 75},
    {"AddressLine1Txt", "street address", "0123456789-/", 35},  // StreetAddressType
    {"AddressLine2Txt", "street address", "0123456789-/", 35},
    {"CityNm", "city", "", 22},  // CityType: ([A-Za-z] ?)*[A-Za-z]
};

const AirTextRule* text_rule(std::string_view local) {
    for (const AirTextRule& r : kAirTextRules)
        if (r.element == local) return &r;
    return nullptr;
}

// A value made to the element's type: folded to ASCII as the fixed-width files fold it (accents
// off, ß to "ss"), marks of punctuation dropped, any other character not admitted a blank, blanks
// single; a letter with no ASCII form or a value still too long is noted and the value left as
// folded.
std::string fitted_text(std::string_view value, const AirTextRule& rule) {
    std::string why;
    const std::string folded = clip(fixed_text(value, value.size() * 3, false, &why));
    std::string out;
    for (const char c : folded) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter || rule.admits.find(c) != std::string_view::npos)
            out += c;
        else if (std::string_view("'\".,`").find(c) == std::string_view::npos && !out.empty() &&
                 out.back() != ' ')
            out += ' ';
    }
    out = AirFinish(trim(out));
    if (!air_missing) return out;
    if (!why.empty())
        air_missing->note_unfit(std::string(rule.words) + " \"" + std::string(clip(value)) + "\": " + why);
    else if (out.size() > rule.longest)
        air_missing->note_unfit(std::string(rule.words) + " \"" + out + "\" is longer than the " +
                                std::to_string(rule.longest) + " characters the filing allows");
    return out;
}

// Elements in order under one node.
class AirNode {
  public:
    explicit AirNode(XmlElement n) : n_(n) {}
    AirNode group(const char* name) { return AirNode(n_.child(name)); }
    void put(const char* name, std::string_view given) {
        const std::optional<std::string> fit = xml_text(given);
        if (!fit && air_missing) air_missing->note(std::string("text that is not proper UTF-8 in ") + name);
        std::string_view local(name);
        if (const auto colon = local.find(':'); colon != std::string_view::npos)
            local.remove_prefix(colon + 1);
        const AirTextRule* rule = fit ? text_rule(local) : nullptr;
        const std::string value = rule ? fitted_text(*fit, *rule) : fit.value_or(std::string());
        n_.child(name, value);
        if (!air_missing || !clip(value).empty()) return;
        if (const char* words = required_entry(local)) {
            const std::string_view parent = n_.name();
            const bool contact = parent.size() >= 14 && parent.substr(parent.size() - 14) == "ContactNameGrp";
            air_missing->note(std::string(contact ? "contact's " : "") + words);
        }
    }
    void put_if(bool when, const char* name, std::string_view value) {
        if (when) put(name, value);
    }
    void attr(const char* name, std::string_view value) {
        n_.attribute(name, xml_text(value).value_or(std::string()));
    }

  private:
    XmlElement n_;
};

// A US address as the schemas type it, in the form data's namespaces (p1, p2) or the manifest's
// ("", irs): street, city and state each required, the ZIP code's five digits apart from a ZIP+4's
// four.
struct AirAddressTags {
    const char* own;
    const char* common;
};
constexpr AirAddressTags kFormAddress{"p1:", "p2:"};
constexpr AirAddressTags kManifestAddress{"", "irs:"};

void UsAddress(AirNode a, AirAddressTags tags, std::string_view street, std::string_view line2,
               std::string_view city, std::string_view state, std::string_view zip);

// The AIR files: a declaration without "standalone", an element with nothing in it closed in
// its start tag.
XmlForm AirForm() {
    XmlForm form;
    form.head = {R"(<?xml version="1.0" encoding="UTF-8"?>)"};
    form.empty_as_pair = false;
    return form;
}

std::string Sha256Upper(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned i = 0; i < length; ++i) {
        std::snprintf(two, sizeof two, "%02X", digest[i]);
        hex += two;
    }
    return hex;
}

std::string RandomUuid() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) return {};
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    std::string out;
    char two[3];
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        std::snprintf(two, sizeof two, "%02x", b[i]);
        out += two;
    }
    return out;
}

std::string AirAmount(const Decimal& d) {
    return d.to_string(2);
}

std::string AirDate(Day d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year_of(d), month_of(d), day_of(d));
    return text;
}

// The pair checked by xmllint against the schemas where the work files lie, before either is put
// in place: the files carry social security numbers, so no copy of them is made for the check.
// The schemas go in a run folder of their own. What xmllint found, each file by its own name;
// empty when both pass.
std::string schema_findings(const WholeFile& request, const WholeFile& manifest, char family, int year) {
    const RunFolder schemas("air-check");
    if (!schemas.ok()) return "No private work folder could be had to check the files against the schemas.";
    const auto [formdata_xsd, manifest_xsd] = WriteAirSchemas(schemas.path(), year, family);
    std::string found;
    for (const auto& [file, xsd] : {std::pair{&request, formdata_xsd}, std::pair{&manifest, manifest_xsd}}) {
        std::string out;
        const int rc = run_and_capture({"xmllint", "--noout", "--schema", xsd, file->work_path()}, out, true);
        if (rc == -1)
            found += "|xmllint, which checks the files against the schemas, could not be run.";
        else if (rc != 0)
            found +=
                "|" + AirReplaceAll(AirReplaceAll(trim(out), file->work_path(),
                                                  std::filesystem::path(file->target()).filename().string()),
                                    "\n", "|");
    }
    return found.empty() ? found : found.substr(1);
}

bool is_request_name(std::string_view name) {
    return (name.starts_with("1094B_Request_") || name.starts_with("1094C_Request_")) &&
           name.ends_with(".xml") && !name.ends_with("-Manifest.xml") &&
           name.find(".part-") == std::string_view::npos;
}

// What killed runs left in the folder: their work files, and a request put in place without its
// manifest (killed between the two). The manifest is put in place last, so a request whose
// manifest is neither there nor being written by a run still going is a killed run's. The
// folder is read before the manifests are looked for: a run that puts its manifest in place
// meanwhile is found by the second look.
void sweep_killed_uploads(const std::string& folder) {
    (void)remove_stale_work_files_of(folder, "1094");
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        names.push_back(e.path().filename());
    for (const std::string& name : names) {
        if (!is_request_name(name)) continue;
        const std::string manifest = name + "-Manifest.xml";
        const bool being_written = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            return n.starts_with(manifest + ".part-");
        });
        if (being_written ||
            std::filesystem::exists(std::filesystem::symlink_status(join_path(folder, manifest), ec)))
            continue;
        (void)remove_file(join_path(folder, name));
    }
}

// The writer of one run.
class AirWriter {
  public:
    explicit AirWriter(std::string_view tcc) : tcc_(Chars(tcc, 1, 5)) {
        auto& s = HealthCoverage();
        year_ = s.REPORTYEAR;
        const Day d = today();
        const Time t = clock_now();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02dZ", year_of(d), month_of(d),
                      day_of(d), hours_of(t), minutes_of(t), seconds_of(t));
        header_stamp_ = stamp;
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02d000Z", year_of(d), month_of(d),
                      day_of(d), hours_of(t), minutes_of(t), seconds_of(t));
        file_stamp_ = stamp;
        for (const auto& row : s.EmployeeTagQueue)
            if (row.TAG) ++forms_;
        shown_ = PRIN;  // the row the reporting window shows: its signer's title and PIN
    }

    AirFiles write() {
        AirFiles out;
        out.forms = forms_;
        auto& sys = Access_Systems();
        SYS = SystemsRecord{};
        sys.Set();
        if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
        const char family = HealthCoverage().FORMFAMILY;
        if (family != 'B' && family != 'C') {
            out.error = "The form family of the upload is neither B nor C.";
            return out;
        }
        const std::string request_name =
            std::string("1094") + family + "_Request_" + tcc_ + "_" + file_stamp_ + ".xml";
        // Checked as they are made: a file its schema refuses is never written.
        struct Watch {
            explicit Watch(AirMissing& m) { air_missing = &m; }
            ~Watch() { air_missing = nullptr; }
        } watch(missing_);
        const std::string request = family == 'B' ? form_data_b() : form_data_c();
        const std::string manifest_name = request_name + "-Manifest.xml";
        const std::string manifest = manifest_doc(request, request_name);
        if (!missing_.items.empty() || !missing_.unfit.empty()) {
            if (!missing_.items.empty()) out.error = "These entries the filing requires are blank:";
            for (const std::string& m : missing_.items) out.error += "|" + m;
            if (!missing_.unfit.empty())
                out.error +=
                    std::string(out.error.empty() ? "" : "||") + "These entries do not fit the filing:";
            for (const std::string& m : missing_.unfit) out.error += "|" + m;
            return out;
        }
        const std::string folder = clip(DATAPATH);
        out.request = join_path(folder, request_name);
        out.manifest = join_path(folder, manifest_name);
        sweep_killed_uploads(folder);
        // Both files written out and checked before either is put in place, the manifest last:
        // a manifest in the folder always has its request whole beside it.
        // Named from the start: xmllint reads them by name, and a manifest's work file beside it
        // tells another run's sweep that its request is not a killed run's.
        WholeFile request_file(out.request, FileAccess::OwnerOnly, FileSync::ToDisk, WorkFile::Named),
            manifest_file(out.manifest, FileAccess::OwnerOnly, FileSync::ToDisk, WorkFile::Named);
        FileResult r = request_file.open();
        if (r.ok()) r = manifest_file.open();
        if (r.ok()) r = request_file.write(request);
        if (r.ok()) r = manifest_file.write(manifest);
        if (!r.ok()) {
            out.error = r.message;
            return out;
        }
        // Called created only when the schemas take both.
        if (const std::string found = schema_findings(request_file, manifest_file, family, year_);
            !found.empty()) {
            out.error = "The files do not meet the filing's schemas:|" + found;
            return out;
        }
        r = request_file.commit();
        if (r.ok()) {
            r = manifest_file.commit();
            if (!r.ok()) (void)remove_file(out.request);
        }
        if (!r.ok()) {
            out.error = r.message;
            return out;
        }
        out.ok = true;
        return out;
    }

  private:
    AirMissing missing_;

    std::string tax_year_digits() const { return std::to_string(year_ - 2000); }

    void root_attributes(AirNode& root, const char* message, const char* schema) {
        root.attr("xmlns:p", std::string("urn:us:gov:treasury:irs:msg:") + message);
        root.attr("xmlns:p1", "urn:us:gov:treasury:irs:ext:aca:air:ty" + tax_year_digits());
        root.attr("xmlns:p2", "urn:us:gov:treasury:irs:common");
        root.attr("xmlns:xsi", kXsi);
        root.attr("xmlns:p3", std::string("https://") + kWssUtility);
        root.attr("xsi:schemaLocation", std::string("urn:us:gov:treasury:irs:msg:") + message + " " + schema);
    }

    static void person_name(AirNode g, std::string_view first, std::string_view middle, std::string_view last,
                            std::string_view suffix, bool always_first = true, bool clean_suffix = true) {
        (void)always_first;  // both names are required wherever a name group is filed
        g.put("p1:PersonFirstNm", PersonText(first));
        g.put_if(!clip(middle).empty(), "p1:PersonMiddleNm", PersonText(middle));
        g.put("p1:PersonLastNm", PersonText(last));
        g.put_if(!clip(suffix).empty(), "p1:SuffixNm", clean_suffix ? PersonText(suffix) : clip(suffix));
    }

    std::string form_data_c() {
        auto& s = HealthCoverage();
        XmlDocument doc("p:Form109495CTransmittalUpstream", AirForm());
        AirNode root(doc.root());
        root_attributes(root, "form1094-1095Ctransmitterupstreammessage",
                        "IRS-Form1094-1095CTransmitterUpstreamMessage.xsd");
        AirNode detail = root.group("p1:Form1094CUpstreamDetail");
        detail.attr("lineNum", "0");
        detail.attr("recordType", "");
        detail.put("p1:SubmissionId", "1");
        detail.put("p1:TaxYr", std::to_string(year_));
        const bool transmittal_only = s.CORRECTED == 1 && forms_ == 0;
        detail.put("p1:CorrectedInd", transmittal_only ? "1" : "0");
        if (transmittal_only) {
            AirNode g = detail.group("p1:CorrectedSubmissionInfoGrp");
            g.put("p1:CorrectedUniqueSubmissionId", clip(s.CorrectedReceiptID) + "|1");
            g.group("p1:CorrectedSubmissionPayerName")
                .put("p1:BusinessNameLine1Txt", BusinessText(COMPANYNAME));
            g.put("p1:CorrectedSubmissionPayerTIN", Digits(SYS.FedTaxID));
        }
        employer_group(detail);
        PRIN = PRInsureRecord{};
        PRIN.RecordID = kFilerRow;
        const bool filer = Access_PRInsure().TryFetch(PRIN_KEYRECORDID) == data::Level::Benign;
        if (!filer) PRIN = PRInsureRecord{};
        const PRInsureRecord f = PRIN;
        if (filer && f.ProviderName == kFilerName) entity_group(detail, f);
        detail.put("p1:Form1095CAttachedCnt", std::to_string(forms_));
        detail.put("p1:AuthoritativeTransmittalInd", std::to_string(f.AUTHORITATIVETRANSMITTAL));
        detail.put("p1:TotalForm1095CALEMemberCnt", std::to_string(f.TOTALALEFORMS));
        detail.put("p1:AggregatedGroupMemberCd", std::to_string(f.AGGREGATEDGROUP));
        detail.put_if(f.CERTIFICATIONOFELIGIBILITYA != 0, "p1:QualifyingOfferMethodInd", "1");
        detail.put_if(f.CERTIFICATIONOFELIGIBILITYD != 0, "p1:NinetyEightPctOfferMethodInd", "1");
        if (s.CORRECTED == 0) member_information(detail, f);
        auto& ale = Access_PRALE();
        ale.Set();
        while (ale.Next() == data::Level::Benign) {
            AirNode m = detail.group("p1:OtherALEMembersGrp");
            m.group("p1:BusinessName").put("p1:BusinessNameLine1Txt", BusinessText(PRA.Name));
            m.put("p2:TINRequestTypeCd", "BUSINESS_TIN");
            m.put("p2:EIN", Digits(PRA.EIN));
        }
        std::uint32_t record = 0;
        for (const EmployeeTagRow& row : s.EmployeeTagQueue) {
            if (!row.TAG) continue;
            ++record;
            PRE = PREmpRecord{};
            PRE.EmployeeID = row.EMPLOYEEID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) {
                PRE = PREmpRecord{};
                PRE.EmployeeID = row.EMPLOYEEID;
            }
            missing_.subject = "Employee " + std::to_string(row.EMPLOYEEID);
            form_1095c(detail, record);
            missing_.subject = "The company";
        }
        return doc.text();
    }

    std::string form_data_b() {
        auto& s = HealthCoverage();
        XmlDocument doc("p:Form109495BTransmittalUpstream", AirForm());
        AirNode root(doc.root());
        root_attributes(root, "form1094-1095Btransmitterupstreammessage",
                        "IRS-Form1094-1095BTransmitterUpstreamMessage.xsd");
        AirNode detail = root.group("p1:Form1094BUpstreamDetail");
        detail.attr("lineNum", "0");
        detail.attr("recordType", "");
        detail.put("p1:SubmissionId", "1");
        detail.put("p1:TaxYr", std::to_string(year_));
        AirNode name = detail.group("p1:BusinessName");
        name.put("p1:BusinessNameLine1Txt", BusinessText(COMPANYNAME));
        name.put("p1:BusinessNameLine2Txt", std::to_string(clock_now()));
        detail.put("p2:TINRequestTypeCd", "BUSINESS_TIN");
        detail.put("p2:EmployerEIN", Digits(SYS.FedTaxID));
        person_name(detail.group("p1:ContactNameGrp"), SYS.ACAContactFirst, SYS.ACAContactMiddle,
                    SYS.ACAContactLast, Chars(SYS.ACAContactSuffix, 1, 5), false);
        detail.put("p1:ContactPhoneNum", Digits(SYS.PHONE));
        UsAddress(detail.group("p1:MailingAddressGrp").group("p1:USAddressGrp"), kFormAddress, SYS.ADDRESS1,
                  "", SYS.CITY, SYS.STATE, SYS.ZIP);
        detail.put("p1:Form1095BAttachedCnt", std::to_string(forms_));
        detail.put_if(!shown_.PersonTitle.empty(), "p1:PersonTitleTxt", shown_.PersonTitle.clip());
        detail.put_if(!shown_.JuratSignaturePIN.empty(), "p1:JuratSignaturePIN",
                      shown_.JuratSignaturePIN.clip());
        std::uint32_t record = 0;
        for (const EmployeeTagRow& row : s.EmployeeTagQueue) {
            if (!row.TAG) continue;
            ++record;
            PRE = PREmpRecord{};
            PRE.EmployeeID = row.EMPLOYEEID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) {
                PRE = PREmpRecord{};
                PRE.EmployeeID = row.EMPLOYEEID;
            }
            missing_.subject = "Employee " + std::to_string(row.EMPLOYEEID);
            form_1095b(detail, record);
            missing_.subject = "The company";
        }
        return doc.text();
    }

    // The responsible individual of Form 1095-B: a person with first and last name, a business
    // with a first name alone.
    static void responsible_name(AirNode g, const char* person_group, const char* business_group) {
        const bool person = !PRE.FirstName1095B.empty() && !PRE.LastName1095B.empty();
        const bool business = !PRE.FirstName1095B.empty() && PRE.LastName1095B.empty();
        if (person) {
            AirNode n = g.group(person_group);
            n.put("p1:PersonFirstNm", PersonText(PRE.FirstName1095B));
            const std::string middle = PersonText(PRE.MiddleName1095B);
            n.put_if(!middle.empty(), "p1:PersonMiddleNm", middle.substr(0, 1));
            n.put("p1:PersonLastNm", PersonText(PRE.LastName1095B));
        } else if (business) {
            g.group(business_group).put("p1:BusinessNameLine1Txt", BusinessText(PRE.FirstName1095B));
        }
    }

    static void business_group(AirNode g, std::string_view name, std::string_view ein, std::string_view phone,
                               std::string_view street, std::string_view city, std::string_view state,
                               std::string_view zip, bool address_always) {
        g.group("p1:BusinessName").put("p1:BusinessNameLine1Txt", BusinessText(name));
        g.put("p2:TINRequestTypeCd", "BUSINESS_TIN");
        g.put("p2:EIN", Digits(ein));
        g.put_if(!clip(phone).empty(), "p1:ContactPhoneNum", Digits(phone));
        if (!address_always && clip(street).empty() && clip(city).empty() && clip(state).empty() &&
            clip(zip).empty())
            return;
        UsAddress(g.group("p1:MailingAddressGrp").group("p1:USAddressGrp"), kFormAddress, street, "", city,
                  state, zip);
    }

    void form_1095b(AirNode& detail, std::uint32_t record) {
        auto& s = HealthCoverage();
        AirNode f = detail.group("p1:Form1095BUpstreamDetail");
        f.attr("lineNum", "0");
        f.attr("recordType", "String");
        f.put("p1:RecordId", std::to_string(record));
        f.put("p1:CorrectedInd", std::to_string(s.CORRECTED));
        if (s.CORRECTED == 1) {
            AirNode c = f.group("p1:CorrectedRecordRecipientGrp");
            c.put("p1:CorrectedUniqueRecordId",
                  clip(s.CorrectedReceiptID) + "|1|" + std::to_string(earlier_record(PRE.EmployeeID)));
            responsible_name(c, "p1:CorrectedRecRecipientPrsnName", "p1:CorrectedRecRecipientName");
            c.put("p1:CorrectedRecRecipientTIN", core::SsnDigits(PRE.SSN1095B, core::NoSsn::Zeros));
        }
        f.put("p1:TaxYr", std::to_string(year_));
        AirNode r = f.group("p1:ResponsibleIndividualGrp");
        responsible_name(r, "p1:ResponsibleIndividualName", "p1:ResponsibleBusinessName");
        const bool person = !PRE.FirstName1095B.empty() && !PRE.LastName1095B.empty();
        const bool business = !PRE.FirstName1095B.empty() && PRE.LastName1095B.empty();
        if ((person || business) && PRE.SSN1095B != 0) {
            r.put("p2:TINRequestTypeCd", person ? "INDIVIDUAL_TIN" : "BUSINESS_TIN");
            r.put("p1:TIN", core::SsnDigits(PRE.SSN1095B, core::NoSsn::Zeros));
        } else if (person && PRE.DATEOFBIRTH1095B != 0) {
            r.put("p1:BirthDt", AirDate(PRE.DATEOFBIRTH1095B));
        }
        UsAddress(r.group("p1:MailingAddressGrp").group("p1:USAddressGrp"), kFormAddress, PRE.Address1095B,
                  "", PRE.City1095B, PRE.State1095B, PRE.Zip1095B);
        r.put_if(!PRE.POLICYORIGIN.empty(), "p1:HealthCoverageOriginCd", PRE.POLICYORIGIN.clip());
        // The upload's sponsoring employer is the provider row, its issuer the company.
        PRIN = PRInsureRecord{};
        PRIN.RecordID = PRE.ProviderID;
        if (PRE.ProviderID != 0 && Access_PRInsure().TryFetch(PRIN_KEYRECORDID) == data::Level::Benign)
            business_group(f.group("p1:SponsoringEmployerInfoGrp"), PRIN.ProviderName, PRIN.ProviderEIN, "",
                           PRIN.ProviderAddress, PRIN.ProviderCity, PRIN.ProviderState, PRIN.ProviderZip,
                           false);
        business_group(f.group("p1:IssuerInfoGrp"), SYS.COMPANYNAME, SYS.FedTaxID, SYS.PHONE, SYS.ADDRESS1,
                       SYS.CITY, SYS.STATE, SYS.ZIP, true);
        covered(f, PRE.FirstName, PRE.Middle, PRE.LastName, PRE.Suffix, PRE.SSN, PRE.BirthDate,
                PRE.CoverageMonths, false);
        for (const PREmpDepRecord& d : Dependents(PRE.EmployeeID))
            if (!d.CoverageMonths.empty())
                covered(f, d.FirstName, d.MiddleInitial, d.LastName, "", SsnDigits(d.SSN), d.BIRTHDATE,
                        d.CoverageMonths);
    }

    void employer_group(AirNode& detail) {
        AirNode g = detail.group("p1:EmployerInformationGrp");
        AirNode name = g.group("p1:BusinessName");
        name.put("p1:BusinessNameLine1Txt", BusinessText(COMPANYNAME));
        name.put("p1:BusinessNameLine2Txt", std::to_string(clock_now()));
        g.put("p2:TINRequestTypeCd", "BUSINESS_TIN");
        g.put("p2:EmployerEIN", Digits(SYS.FedTaxID));
        UsAddress(g.group("p1:MailingAddressGrp").group("p1:USAddressGrp"), kFormAddress, SYS.ADDRESS1, "",
                  SYS.CITY, SYS.STATE, SYS.ZIP);
        person_name(g.group("p1:ContactNameGrp"), SYS.ACAContactFirst, SYS.ACAContactMiddle,
                    SYS.ACAContactLast, Chars(SYS.ACAContactSuffix, 1, 5), false);
        g.put("p1:ContactPhoneNum", Digits(SYS.PHONE));
    }

    static void entity_group(AirNode& detail, const PRInsureRecord& f) {
        const bool any = !f.DGEName.empty() || !f.DGEEIN.empty() || !f.DGEAddress.empty() ||
                         !f.DGECity.empty() || !f.DGEState.empty() || !f.DGEZip.empty() ||
                         !f.DGEContactFirst.empty() || !f.DGEContactMiddle.empty() ||
                         !f.DGEContactLast.empty() || !f.DGEContactSuffix.empty() || !f.DGEPhone.empty();
        if (!any) return;
        AirNode g = detail.group("p1:GovtEntityEmployerInfoGrp");
        if (!f.DGEName.empty()) {
            g.group("p1:BusinessName").put("p1:BusinessNameLine1Txt", BusinessText(f.DGEName));
            if (!f.DGEEIN.empty()) {
                g.put("p2:TINRequestTypeCd", "BUSINESS_TIN");
                g.put("p2:EmployerEIN", Digits(f.DGEEIN));
            }
        }
        if (!f.DGEAddress.empty() || !f.DGECity.empty() || !f.DGEState.empty() || !f.DGEZip.empty()) {
            UsAddress(g.group("p1:MailingAddressGrp").group("p1:USAddressGrp"), kFormAddress, f.DGEAddress,
                      "", f.DGECity, f.DGEState, f.DGEZip);
        }
        if (!f.DGEContactFirst.empty() || !f.DGEContactMiddle.empty() || !f.DGEContactLast.empty() ||
            !f.DGEContactSuffix.empty())
            person_name(g.group("p1:ContactNameGrp"), f.DGEContactFirst, f.DGEContactMiddle, f.DGEContactLast,
                        f.DGEContactSuffix, false);
        g.put_if(!f.DGEPhone.empty(), "p1:ContactPhoneNum", Digits(f.DGEPhone));
    }

    static void member_information(AirNode& detail, const PRInsureRecord& f) {
        const std::uint16_t full[] = {f.FULLTIMECOUNTJAN, f.FULLTIMECOUNTFEB, f.FULLTIMECOUNTMAR,
                                      f.FULLTIMECOUNTAPR, f.FULLTIMECOUNTMAY, f.FULLTIMECOUNTJUN,
                                      f.FULLTIMECOUNTJUL, f.FULLTIMECOUNTAUG, f.FULLTIMECOUNTSEP,
                                      f.FULLTIMECOUNTOCT, f.FULLTIMECOUNTNOV, f.FULLTIMECOUNTDEC,
                                      f.FULLTIMECOUNTALL};
        const std::uint16_t total[] = {f.EMPLOYEECOUNTJAN, f.EMPLOYEECOUNTFEB, f.EMPLOYEECOUNTMAR,
                                       f.EMPLOYEECOUNTAPR, f.EMPLOYEECOUNTMAY, f.EMPLOYEECOUNTJUN,
                                       f.EMPLOYEECOUNTJUL, f.EMPLOYEECOUNTAUG, f.EMPLOYEECOUNTSEP,
                                       f.EMPLOYEECOUNTOCT, f.EMPLOYEECOUNTNOV, f.EMPLOYEECOUNTDEC,
                                       f.EMPLOYEECOUNTALL};
        const std::string offer = Chars(f.MinimumOffer, 1, 13),
                          aggregated = Chars(f.AggregatedIndicator, 1, 13);
        AirNode g = detail.group("p1:ALEMemberInformationGrp");
        const auto month = [&](AirNode m, std::size_t i) {
            m.put("p1:MinEssentialCvrOffrCd", clip(offer.substr(i, 1)));
            m.put("p1:ALEMemberFTECnt", std::to_string(full[i]));
            m.put("p1:TotalEmployeeCnt", std::to_string(total[i]));
            m.put("p1:AggregatedGroupInd", clip(aggregated.substr(i, 1)));
        };
        month(g.group("p1:YearlyALEMemberDetail"), 12);
        for (std::size_t i = 0; i < 12; ++i) month(g.group(kAleMonthGroups[i]), i);
    }

    // The record id the employee's form had in the transmission being corrected.
    static std::uint32_t earlier_record(std::uint32_t employee) {
        for (const RecordIdRow& r : HealthCoverage().RecordIDQueue)
            if (r.EMPLOYEEID == employee) return r.RECORDID;
        return 0;
    }

    void form_1095c(AirNode& detail, std::uint32_t record) {
        auto& s = HealthCoverage();
        AirNode f = detail.group("p1:Form1095CUpstreamDetail");
        f.attr("lineNum", "0");
        f.attr("recordType", "String");
        f.put("p1:RecordId", std::to_string(record));
        f.put("p1:CorrectedInd", std::to_string(s.CORRECTED));
        if (s.CORRECTED == 1) {
            AirNode c = f.group("p1:CorrectedRecordRecipientGrp");
            c.put("p1:CorrectedUniqueRecordId",
                  clip(s.CorrectedReceiptID) + "|1|" + std::to_string(earlier_record(PRE.EmployeeID)));
            person_name(c.group("p1:CorrectedRecRecipientPrsnName"), PRE.FirstName, PRE.Middle, PRE.LastName,
                        PRE.Suffix);
            c.put("p1:CorrectedRecRecipientTIN", core::SsnDigits(PRE.SSN, core::NoSsn::Zeros));
        }
        f.put("p1:TaxYr", std::to_string(year_));
        AirNode e = f.group("p1:EmployeeInfoGrp");
        person_name(e.group("p1:OtherCompletePersonName"), PRE.FirstName, PRE.Middle, PRE.LastName,
                    PRE.Suffix);
        if (PRE.SSN != 0) {
            e.put("p2:TINRequestTypeCd", "INDIVIDUAL_TIN");
            e.put("p2:SSN", core::SsnDigits(PRE.SSN, core::NoSsn::Zeros));
        } else if (PRE.BirthDate != 0) {
            e.put("p1:BirthDt", AirDate(PRE.BirthDate));
        }
        {
            // The employee's mailing address is required: its parts are checked as they are put.
            UsAddress(e.group("p1:MailingAddressGrp").group("p1:USAddressGrp"), kFormAddress, PRE.Address1,
                      PRE.Address2, PRE.City, PRE.State, PRE.Zip);
        }
        f.put_if(!SYS.PHONE.empty(), "p1:ALEContactPhoneNum", Digits(SYS.PHONE));
        const std::string start = Chars(PRE.Line14Codes, 29, 2);
        f.put_if(!clip(start).empty(), "p1:StartMonthNumberCd", start);
        const std::string x = Chars(PRE.Line14Codes, 1, 2), y = Chars(PRE.Line16Codes, 1, 2);
        const bool arrangement = InCodeList(kArrangementCodes, trim(x));
        if (PRE.BirthDate != 0 && (s.INCLUDEEMPLOYEEAGE || arrangement))
            f.put("p1:AgeNum", std::to_string(AgeOnJanuaryFirst(PRE.BirthDate, year_)));
        const auto none = [](const std::string& code) { return code == "No" || clip(code).empty(); };
        if (!none(x) || !none(y))
            offer_and_coverage(f.group("p1:EmployeeOfferAndCoverageGrp"), x, y, arrangement);
        f.put("p1:CoveredIndividualInd", std::to_string(PRE.SELFINSUREDCOVERAGE));
        if (PRE.SELFINSUREDCOVERAGE == 1) {
            covered(f, PRE.FirstName, PRE.Middle, PRE.LastName, PRE.Suffix, PRE.SSN, PRE.BirthDate,
                    PRE.CoverageMonths);
            for (const PREmpDepRecord& d : Dependents(PRE.EmployeeID))
                if (!d.CoverageMonths.empty())
                    covered(f, d.FirstName, d.MiddleInitial, d.LastName, "", SsnDigits(d.SSN), d.BIRTHDATE,
                            d.CoverageMonths);
        }
    }

    static void offer_and_coverage(AirNode g, const std::string& x, const std::string& y, bool arrangement) {
        const bool by_month_x = x == "Di" || x == "--";  // "--": months entered without an all-year code
        if (!by_month_x) {
            g.put("p1:AnnualOfferOfCoverageCd", x == "No" || clip(x).empty() ? std::string("1H") : trim(x));
            if (PRE.LOWPREMIUMALL.value() != Decimal(0))
                g.put("p1:AnnlEmployeeRequiredContriAmt", AirAmount(PRE.LOWPREMIUMALL));
        } else {
            AirNode m = g.group("p1:MonthlyOfferCoverageGrp");
            const auto codes = MonthCodes(PRE.Line14Codes);
            for (std::size_t i = 0; i < 12; ++i)
                m.put((std::string("p1:") + kMonthShort[i] + "OfferCd").c_str(), Chars(codes[i], 1, 2));
            const DecimalField<15, 2>* amounts[] = {
                &PRE.LOWPREMIUMJAN, &PRE.LOWPREMIUMFEB, &PRE.LOWPREMIUMMAR, &PRE.LOWPREMIUMAPR,
                &PRE.LOWPREMIUMMAY, &PRE.LOWPREMIUMJUN, &PRE.LOWPREMIUMJUL, &PRE.LOWPREMIUMAUG,
                &PRE.LOWPREMIUMSEP, &PRE.LOWPREMIUMOCT, &PRE.LOWPREMIUMNOV, &PRE.LOWPREMIUMDEC};
            std::optional<AirNode> contributions;
            for (std::size_t i = 0; i < 12; ++i) {
                if (amounts[i]->value() == Decimal(0) || !InCodeList(kContributionCodes, codes[i])) continue;
                if (!contributions) contributions = WriteContributionGroupStart(g);
                contributions->put(kMonthAmount[i], AirAmount(*amounts[i]));
            }
        }
        if (y == "Di" || y == "--") {
            const auto codes = MonthCodes(PRE.Line16Codes);
            bool any = false;
            for (const auto& c : codes) any = any || !c.empty();
            if (any) {
                AirNode m = g.group("p1:MonthlySafeHarborGrp");
                for (std::size_t i = 0; i < 12; ++i)
                    m.put_if(!codes[i].empty(),
                             (std::string("p1:") + kMonthShort[i] + "SafeHarborCd").c_str(), codes[i]);
            }
        } else if (y != "No" && !clip(y).empty()) {
            g.put("p1:AnnualSafeHarborCd", y);
        }
        if (!arrangement) return;
        const auto zips = core::ReadCoverageZipCodes(PRE.EmployeeID);
        auto& kept = HealthCoverage().ZIPS;
        for (std::size_t i = 0; i < 13; ++i) kept[i] = clip(zips[i]);
        if (!kept[12].empty()) {
            g.put("p1:AnnualICHRAZipCd", kept[12]);
            return;
        }
        bool any = false;
        for (std::size_t i = 0; i < 12; ++i) any = any || !kept[i].empty();
        if (!any) return;
        AirNode m = g.group("p1:MonthlyICHRAZipCdGrp");
        for (std::size_t i = 0; i < 12; ++i)
            m.put_if(!kept[i].empty(), (std::string("p1:") + kMonthShort[i] + "ICHRAZipCd").c_str(), kept[i]);
    }

    // The group of the monthly required contributions, started before its first month.
    static AirNode WriteContributionGroupStart(AirNode& offer) {
        return offer.group("p1:MonthlyEmployeeRequiredContriGrp");
    }

    static void covered(AirNode& form, std::string_view first, std::string_view middle, std::string_view last,
                        std::string_view suffix, long long ssn, Day birth, std::string_view months,
                        bool clean_suffix = true) {
        AirNode c = form.group("p1:CoveredIndividualGrp");
        person_name(c.group("p1:CoveredIndividualName"), first, middle, last, suffix, true, clean_suffix);
        if (ssn != 0) {
            c.put("p2:TINRequestTypeCd", "INDIVIDUAL_TIN");
            c.put("p2:SSN", core::SsnDigits(ssn, core::NoSsn::Zeros));
        } else if (birth != 0) {
            c.put("p1:BirthDt", AirDate(birth));
        }
        const std::string m = Chars(months, 1, 13);
        if (m[0] == 'X') {
            c.put("p1:CoveredIndividualAnnualInd", "1");
        } else {
            AirNode g = c.group("p1:CoveredIndividualMonthlyIndGrp");
            for (std::size_t i = 0; i < 12; ++i) g.put(kMonthInd[i], m[i + 1] == 'X' ? "1" : "0");
        }
    }

    std::string manifest_doc(const std::string& request, const std::string& request_name) {
        auto& s = HealthCoverage();
        XmlDocument doc("p:ACAUIBusinessHeader", AirForm());
        AirNode root(doc.root());
        root.attr("xmlns:p", "urn:us:gov:treasury:irs:msg:acauibusinessheader");
        root.attr("xmlns:p1", "urn:us:gov:treasury:irs:msg:acabusinessheader");
        root.attr("xmlns", "urn:us:gov:treasury:irs:ext:aca:air:ty" + tax_year_digits());
        root.attr("xmlns:irs", "urn:us:gov:treasury:irs:common");
        root.attr("xmlns:p2", std::string("http://") + kWssUtility);
        root.attr("xmlns:xsi", kXsi);
        root.attr("xsi:schemaLocation",
                  "urn:us:gov:treasury:irs:msg:acauibusinessheader/IRS-ACAUserInterfaceHeaderMessage.xsd ");
        AirNode header = root.group("p1:ACABusinessHeader");
        header.attr("p2:Id", "idvalue0");
        header.put("UniqueTransmissionId", RandomUuid() + ":SYS12:" + tcc_ + "::T");
        header.put("irs:Timestamp", header_stamp_);
        AirNode d = root.group("ACATransmitterManifestReqDtl");
        d.attr("p2:Id", "idvalue1");
        d.put("PaymentYr", std::to_string(year_));
        d.put("PriorYearDataInd", "0");
        d.put("irs:EIN", Digits(SYS.FedTaxID));
        d.put("TransmissionTypeCd", s.CORRECTED == 1 ? "C" : "O");
        d.put("TestFileCd", AirSettingValue("TestFileCd"));
        d.put("TransmitterForeignEntityInd", "0");
        d.group("TransmitterNameGrp").put("BusinessNameLine1Txt", BusinessText(COMPANYNAME));
        AirNode company = d.group("CompanyInformationGrp");
        company.put("CompanyNm", BusinessText(COMPANYNAME));
        UsAddress(company.group("MailingAddressGrp").group("USAddressGrp"), kManifestAddress, SYS.ADDRESS1,
                  SYS.ADDRESS2, SYS.CITY, SYS.STATE, SYS.ZIP);
        AirNode contact = company.group("ContactNameGrp");
        contact.put("PersonFirstNm", PersonText(SYS.ACAContactFirst));
        contact.put_if(!SYS.ACAContactMiddle.empty(), "PersonMiddleNm", PersonText(SYS.ACAContactMiddle));
        contact.put("PersonLastNm", PersonText(SYS.ACAContactLast));
        const std::string suffix = Chars(SYS.ACAContactSuffix, 1, 5);
        contact.put_if(!clip(suffix).empty(), "SuffixNm", PersonText(suffix));
        company.put("ContactPhoneNum", Digits(SYS.PHONE));
        AirNode vendor = d.group("VendorInformationGrp");
        vendor.put("VendorCd", AirSettingValue("VendorCd"));
        AirNode vc = vendor.group("ContactNameGrp");
        vc.put("PersonFirstNm", AirSettingValue("VendorFirstName"));
        vc.put("PersonLastNm", AirSettingValue("VendorLastName"));
        vendor.put("ContactPhoneNum", AirSettingValue("VendorPhone"));
        d.put("TotalPayeeRecordCnt", std::to_string(forms_));
        d.put("TotalPayerRecordCnt", "1");
        d.put("SoftwareId", SoftwareId(s.FORMFAMILY, year_));
        d.put("FormTypeCd", std::string("1094/1095") + s.FORMFAMILY);
        d.put("irs:BinaryFormatCd", "application/xml");
        d.put("irs:ChecksumAugmentationNum", Sha256Upper(request));
        d.put("AttachmentByteSizeNum", std::to_string(request.size()));
        d.put("DocumentSystemFileNm", request_name);
        return doc.text();
    }

    std::string tcc_;
    PRInsureRecord shown_;
    int year_ = 0;
    std::string header_stamp_, file_stamp_;
    unsigned forms_ = 0;
};

void UsAddress(AirNode a, AirAddressTags tags, std::string_view street, std::string_view line2,
               std::string_view city, std::string_view state, std::string_view zip) {
    const auto tag = [](const char* prefix, const char* name) { return std::string(prefix) + name; };
    a.put(tag(tags.own, "AddressLine1Txt").c_str(), StreetText(street));
    a.put_if(!clip(line2).empty(), tag(tags.own, "AddressLine2Txt").c_str(), StreetText(line2));
    a.put(tag(tags.common, "CityNm").c_str(), StreetText(city));
    a.put(tag(tags.own, "USStateCd").c_str(), clip(state));
    const std::string digits = Digits(zip);
    a.put(tag(tags.common, "USZIPCd").c_str(), digits.substr(0, 5));
    if (digits.size() == 9) a.put(tag(tags.common, "USZIPExtensionCd").c_str(), digits.substr(5));
}

}  // namespace

std::string RemoveMarkupChars(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '&' && c != '\'' && c != '<' && c != '"' && c != '>') out += c;
    return out;
}

std::string NormalizeText(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ',' && c != '.') out += c;
    for (int pass = 0; pass < 2; ++pass) out = AirReplaceAll(out, "  ", " ");
    return trim(out);
}

std::string PersonText(std::string_view s) {
    return AirFinish(NormalizeText(RemoveMarkupChars(clip(s))));
}
std::string BusinessText(std::string_view s) {
    return AirFinish(NormalizeText(clip(s)));
}
std::string StreetText(std::string_view s) {
    return AirFinish(NormalizeText(clip(s)));
}

std::string Digits(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string AirSettingValue(std::string_view key) {
    for (const AirSetting& s : kAirSettings)
        if (key == s.key) return s.value;
    return {};
}

std::string SoftwareId(char family, int year) {
    const std::string key = std::string("SoftwareId") + family + std::to_string(year % 100);
    return AirSettingValue(key);
}

AirFiles CreateHealthCoverageXML(std::string_view tcc) {
    AirWriter writer(tcc);
    return writer.write();
}

}  // namespace qal::reports::aca
