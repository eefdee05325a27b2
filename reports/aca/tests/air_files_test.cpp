// The Forms 1094-C/1095-C upload: the window's code and refusals, both files checked against the
// reduced schemas, the manifest's checksum and size redone outside, hostile names cleaned, the
// count cross-footed with the tags and month entries written as months.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AttachmentFiles.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "reports/aca/CreateHealthCoverageXML.h"
#include "reports/aca/tests/aca_company.h"
#include "reports/aca/tests/air_schemas.h"

namespace qal::reports::aca::testing {
namespace {

namespace fs = std::filesystem;

class AirFilesTest : public AcaCompanyTest {
  protected:
    void SetUp() override {
        AcaCompanyTest::SetUp();
        HealthCoverage().FORMFAMILY = 'C';
        add_employee({.id = 1,
                      .first = "Sean",
                      .middle = "P",
                      .last = "O'Brien",
                      .ssn = 123456789,
                      .line14 = "1E all year",
                      .line16 = "2C all year",
                      .start_month = "01",
                      .coverage = "X",
                      .self_insured = true,
                      .premium_all = "99.50"});
        PRE.Address1 = "12 Main St., Suite #4";
        PRE.City = "Salt Lake City";
        PRE.Zip = "84101-1234";
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        add_dependent(1, "<Ann>", "Lee--Park", "222-33-4444", " XXX");
        add_dependent(1, "Nobody", "OBrien", "", "");
        add_employee({.id = 2,
                      .first = "Mia",
                      .last = "Major",
                      .ssn = 987654321,
                      .line14 = "",
                      .months14 = {"1B", "1B", "1H"},
                      .line16 = "",
                      .months16 = {"", "2A"}});
        PRE.LOWPREMIUMFEB = Decimal::from_text("45.10");
        PRE.LOWPREMIUMMAR = Decimal::from_text("12.00");  // 1H carries no contribution
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        add_employee({.id = 3, .first = "Left", .last = "Out", .ssn = 111111111, .line14 = "1A all year"});
        add_member("Smith & Sons West, Inc.", "98-7654321");
    }
    // Runs the window with the code; answers the two files the run left.
    std::pair<std::string, std::string> transmit(const std::string& tcc) {
        session.expect_message("XML Successfully Created", "OK");
        session.next_window("TransmitHealthCoverage", [&](framework::WindowDriver& w) {
            w.type("?LOC:TCC", tcc);
            w.press("?CREATE");
        });
        framework::global_request() = 0;
        (void)ProcedureTable::instance().call("TransmitHealthCoverage");
        std::string request, manifest;
        for (const auto& e : fs::directory_iterator(DATAPATH)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("1094", 0) != 0 || name.find("_Request_") == std::string::npos) continue;
            (name.find("-Manifest.xml") != std::string::npos ? manifest : request) = e.path().string();
        }
        return {request, manifest};
    }
    static std::string text_of(const std::string& path) { return read_binary(path).bytes; }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
        return n;
    }
    static std::string between(const std::string& text, const std::string& open, const std::string& close) {
        const std::size_t a = text.find(open);
        if (a == std::string::npos) return "<none>";
        const std::size_t b = text.find(close, a + open.size());
        return text.substr(a + open.size(), b - a - open.size());
    }
};

TEST_F(AirFilesTest, BothFilesMeetTheSchemasAndTheManifestDescribesTheRequest) {
    tag({2, 1}, {3});
    const auto [request, manifest] = transmit("AB1CD");
    ASSERT_FALSE(request.empty());
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(fs::path(manifest).filename().string(),
              fs::path(request).filename().string() + "-Manifest.xml");
    EXPECT_EQ(fs::path(request).filename().string().substr(0, 20), "1094C_Request_AB1CD_");
    const auto [formdata_xsd, manifest_xsd] =
        WriteAirSchemas(company.folder() / "xsd", HealthCoverage().REPORTYEAR);
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", formdata_xsd, request}, out, true), 0)
        << out;
    out.clear();
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", manifest_xsd, manifest}, out, true), 0)
        << out;

    std::string redone;
    ASSERT_EQ(run_and_capture({"python3", "-c",
                               "import hashlib,sys;d=open(sys.argv[1],'rb').read();"
                               "print(hashlib.sha256(d).hexdigest().upper(),len(d))",
                               request},
                              redone),
              0);
    const std::string m = text_of(manifest);
    EXPECT_EQ(redone, between(m, "<irs:ChecksumAugmentationNum>", "<") + " " +
                          between(m, "<AttachmentByteSizeNum>", "<") + "\n");
    EXPECT_EQ(between(m, "<DocumentSystemFileNm>", "<"), fs::path(request).filename().string());
    EXPECT_EQ(between(m, "<TransmissionTypeCd>", "<"), "O");
    EXPECT_EQ(between(m, "<TotalPayeeRecordCnt>", "<"), "2");

    const std::string r = text_of(request);
    EXPECT_EQ(r.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(between(r, "<p1:Form1095CAttachedCnt>", "<"), "2");
    EXPECT_EQ(count(r, "<p1:Form1095CUpstreamDetail "), 2);
    // queue order: Mia first, then Sean
    EXPECT_LT(r.find("<p1:PersonFirstNm>Mia"), r.find("<p1:PersonFirstNm>Sean"));
    EXPECT_EQ(r.find("Left"), std::string::npos);
}

TEST_F(AirFilesTest, HostileNamesAreCleanedAndMonthEntriesWrittenAsMonths) {
    // Characters XML 1.0 forbids, as an import or a paste may bring them.
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.Address1 = "9 Elm\x01 St\x0b\x1f end\xEF\xBF\xBF";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    tag({1, 2});
    const auto [request, manifest] = transmit("ZZ9  ");
    const std::string r = text_of(request);
    EXPECT_NE(r.find("<p1:BusinessNameLine1Txt>Smith &amp; Sons Inc</p1:BusinessNameLine1Txt>"),
              std::string::npos);
    EXPECT_NE(r.find("<p1:PersonLastNm>OBrien</p1:PersonLastNm>"), std::string::npos);
    EXPECT_NE(r.find("<p1:PersonLastNm>Lee-Park</p1:PersonLastNm>"), std::string::npos);
    EXPECT_NE(r.find("<p1:AddressLine1Txt>12 Main St Suite 4</p1:AddressLine1Txt>"), std::string::npos);
    EXPECT_NE(r.find("<p1:PersonFirstNm>Ann</p1:PersonFirstNm>"), std::string::npos);
    EXPECT_EQ(r.find('#'), std::string::npos);
    EXPECT_EQ(r.find("Nobody"), std::string::npos);  // a dependent without months
    EXPECT_NE(r.find("<p2:USZIPCd>84101</p2:USZIPCd>"), std::string::npos);
    EXPECT_NE(r.find("<p2:USZIPExtensionCd>1234</p2:USZIPExtensionCd>"), std::string::npos);
    // Mia's "--" entry: her months, never an annual "-"
    EXPECT_EQ(r.find("<p1:AnnualOfferOfCoverageCd>-"), std::string::npos);
    EXPECT_NE(r.find("<p1:FebOfferCd>1B</p1:FebOfferCd>"), std::string::npos);
    EXPECT_NE(r.find("<p1:FebruaryAmt>45.10</p1:FebruaryAmt>"), std::string::npos);
    EXPECT_EQ(r.find("<p1:MarchAmt>"), std::string::npos);
    EXPECT_NE(r.find("<p1:FebSafeHarborCd>2A</p1:FebSafeHarborCd>"), std::string::npos);
    EXPECT_NE(r.find("<p1:AnnualOfferOfCoverageCd>1E</p1:AnnualOfferOfCoverageCd>"), std::string::npos);
    EXPECT_NE(r.find("<p1:AnnlEmployeeRequiredContriAmt>99.50</p1:AnnlEmployeeRequiredContriAmt>"),
              std::string::npos);
    EXPECT_EQ(count(r, "<p1:CoveredIndividualGrp>"), 2);  // Sean and Ann
    EXPECT_NE(r.find("<p1:AddressLine1Txt>9 Elm St end</p1:AddressLine1Txt>"), std::string::npos);
    const auto [formdata_xsd, manifest_xsd] =
        WriteAirSchemas(company.folder() / "xsd", HealthCoverage().REPORTYEAR);
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", formdata_xsd, request}, out, true), 0)
        << out;
}

// Names are folded as the fixed-width files fold them and made to the schemas' name type: letters,
// hyphens and single blanks, at most 20 characters.
TEST_F(AirFilesTest, NamesAreFoldedToTheSchemasLettersAndWhatStillDoesNotFitIsListed) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.FirstName = "Se\xc3\xa1n \"O'Brien\"";
    PRE.LastName = "M\xc3\xbcller";
    PRE.Middle = "\xc5\x81";
    PRE.City = "Saint-\xc3\x89tienne";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    add_dependent(1, "E\xcc\x81lodie",
                  "Pe\xc3\xb1"
                  "a-Strau\xc3\x9f",
                  "333-44-5555", "X");
    add_dependent(1, "\xc3\x98ystein",
                  "Bj\xc3\xb8rnst\xc3\xa5"
                  "d",
                  "444-55-6666", "X");
    tag({1, 2});
    const auto [request, manifest] = transmit("ZZ9  ");
    const std::string r = text_of(request);
    for (const char* expected :
         {"<p1:PersonFirstNm>Sean OBrien</p1:PersonFirstNm>", "<p1:PersonLastNm>Muller</p1:PersonLastNm>",
          "<p1:PersonMiddleNm>L</p1:PersonMiddleNm>", "<p1:PersonFirstNm>Elodie</p1:PersonFirstNm>",
          "<p1:PersonLastNm>Pena-Strauss</p1:PersonLastNm>", "<p1:PersonFirstNm>Oystein</p1:PersonFirstNm>",
          "<p1:PersonLastNm>Bjornstad</p1:PersonLastNm>", "<p2:CityNm>Saint Etienne</p2:CityNm>"})
        EXPECT_NE(r.find(expected), std::string::npos) << expected;
    const auto [formdata_xsd, manifest_xsd] =
        WriteAirSchemas(company.folder() / "xsd", HealthCoverage().REPORTYEAR);
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", formdata_xsd, request}, out, true), 0)
        << out;

    // A city past the 22 characters CityType allows and a letter with no ASCII form: listed, and no
    // file.
    for (const auto& e : fs::directory_iterator(DATAPATH))
        if (e.path().filename().string().rfind("1094", 0) == 0) (void)remove_file(e.path().string());
    PRE.City = "Rancho Santa Margarita Heights";  // 30
    PRE.FirstName = "\xe5\xb1\xb1\xe7\x94\xb0 Taro";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("XML Not Created", "OK");
    session.next_window("TransmitHealthCoverage", [](framework::WindowDriver& w) {
        w.type("?LOC:TCC", "QQ123");
        w.press("?CREATE");
        w.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("TransmitHealthCoverage");
    const std::string told = session.message_transcript().back();
    for (const char* item :
         {"These entries do not fit the filing:",
          "Employee 2: city \"Rancho Santa Margarita Heights\" is longer than the 22 characters the filing "
          "allows",
          "Employee 2: first name \"\xe5\xb1\xb1\xe7\x94\xb0 Taro\": The character \xe5\xb1\xb1 (U+5C71)"})
        EXPECT_NE(told.find(item), std::string::npos) << item << "\n" << told;
    EXPECT_EQ(told.find("Employee 1:"), std::string::npos) << told;
    for (const auto& e : fs::directory_iterator(DATAPATH))
        EXPECT_EQ(e.path().filename().string().rfind("1094", 0), std::string::npos) << e.path();
}

// The schemas' city is the IRS e-file CityType: letters with single blanks between words, at most
// 22 of them; a digit, a hyphen or a 23rd letter is refused.
TEST_F(AirFilesTest, TheCityTypeTakesLettersAndSingleBlanksUpTo22) {
    const fs::path folder = company.folder() / "xsd";
    (void)WriteAirSchemas(folder, 2025);
    const struct {
        const char* city;
        bool valid;
    } cases[] = {{"Winston Salem", true},          {"Saint Etienne", true},
                 {"Rancho Santa Margarita", true}, {"Rancho Santa Margaritas", false},
                 {"Winston-Salem", false},         {"Fort Worth 2", false},
                 {"Fort  Worth", false},           {"Akron ", false}};
    for (const auto& c : cases) {
        const std::string file = (folder / "city.xml").string();
        (void)remove_file(file);
        ASSERT_TRUE(write_new_file(file, std::string("<CityNm xmlns=\"urn:us:gov:treasury:irs:common\">") +
                                             c.city + "</CityNm>")
                        .ok());
        std::string out;
        const int rc = run_and_capture(
            {"xmllint", "--noout", "--schema", (folder / "common.xsd").string(), file}, out, true);
        EXPECT_EQ(rc == 0, c.valid) << c.city << "\n" << out;
    }
}

// The pair is checked against the schemas before it is called created: a state code the schema
// refuses ("Ut") leaves no file and tells what xmllint found.
TEST_F(AirFilesTest, AFileTheSchemasRefuseIsNeverCalledCreated) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.State = "Ut";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    tag({1, 2});
    session.expect_message("XML Not Created", "OK");
    session.next_window("TransmitHealthCoverage", [](framework::WindowDriver& w) {
        w.type("?LOC:TCC", "QQ123");
        w.press("?CREATE");
        w.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("TransmitHealthCoverage");
    const std::string told = session.message_transcript().back();
    EXPECT_NE(told.find("The files do not meet the filing's schemas:"), std::string::npos) << told;
    EXPECT_NE(told.find("USStateCd"), std::string::npos) << told;
    for (const auto& e : fs::directory_iterator(DATAPATH))
        EXPECT_EQ(e.path().filename().string().rfind("1094", 0), std::string::npos) << e.path();
}

TEST_F(AirFilesTest, TheCodeIsKeptAndTheUploadRefusedWithoutItOrTheSsnRight) {
    tag({1});
    session.expect_message("No TCC Identifier", "OK");
    session.next_window("TransmitHealthCoverage", [](framework::WindowDriver& w) {
        w.press("?CREATE");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.window().focus(), w.window().number("?LOC:TCC"));
        w.type("?LOC:TCC", "QQ123");
        w.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("TransmitHealthCoverage");
    EXPECT_EQ(IniFile(core::TarnockSetupIniFile()).read("Dornvale Tarnock", "Health Coverage TCC"), "");

    ssn_right(false);
    session.expect_message("Insufficient Access", "OK");
    session.next_window("TransmitHealthCoverage", [](framework::WindowDriver& w) {
        w.type("?LOC:TCC", "QQ123");
        w.press("?CREATE");
        w.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("TransmitHealthCoverage");
    for (const auto& e : fs::directory_iterator(DATAPATH))
        EXPECT_NE(e.path().filename().string().rfind("1094C_", 0), 0u) << e.path();

    ssn_right(true);
    (void)transmit("QQ123");
    EXPECT_EQ(IniFile(core::TarnockSetupIniFile()).read("Dornvale Tarnock", "Health Coverage TCC"), "QQ123");
    session.next_window("TransmitHealthCoverage", [](framework::WindowDriver& w) {
        EXPECT_EQ(clip(w.text("?LOC:TCC")), "QQ123");
        w.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("TransmitHealthCoverage");
}

// What the filed schemas require is checked before anything is written: a company without its
// health-coverage contact and an employee without a street or city get the list, and no file.
TEST_F(AirFilesTest, AnUploadMissingWhatTheSchemaRequiresIsNotWrittenAndListsIt) {
    tag({1, 2});
    SYS = SystemsRecord{};
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.ACAContactFirst = "";
    SYS.ACAContactLast = "";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.Address1 = "";
    PRE.City = "";
    PRE.Address2 = "Unit \xC3";  // a letter cut in two
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("XML Not Created", "OK");
    session.next_window("TransmitHealthCoverage", [](framework::WindowDriver& w) {
        w.type("?LOC:TCC", "QQ123");
        w.press("?CREATE");
        w.press("?CANCEL");
    });
    (void)ProcedureTable::instance().call("TransmitHealthCoverage");
    const std::string told = session.message_transcript().back();
    for (const char* item : {"The company: contact's first name", "The company: contact's last name",
                             "Employee 2: street address", "Employee 2: city",
                             "Employee 2: text that is not proper UTF-8 in p1:AddressLine2Txt"})
        EXPECT_NE(told.find(item), std::string::npos) << item << "\n" << told;
    EXPECT_EQ(told.find("Employee 1:"), std::string::npos) << told;
    for (const auto& e : fs::directory_iterator(DATAPATH))
        EXPECT_EQ(e.path().filename().string().rfind("1094", 0), std::string::npos) << e.path();
}

}  // namespace
}  // namespace qal::reports::aca::testing

namespace qal::reports::aca::testing {
namespace {

// A correction read back from an earlier 1095-C upload whose forms list covered individuals.
TEST_F(AirFilesTest, ACorrectionPairsEachFormsRecordWithItsEmployee) {
    tag({2, 1});
    const auto first = transmit("AB1CD");
    ASSERT_FALSE(first.first.empty());
    auto& s = HealthCoverage();
    s.CORRECTED = 1;
    s.CorrectedReceiptID.clear();
    session.expect_message("No Receipt ID Entered", "OK");
    session.expect_message("No Transmision Tagged", "OK");
    session.next_window("TransmittalCorrectionReceiptID", [](framework::WindowDriver& w) {
        ASSERT_EQ(w.rows("?TRANSMISSIONLIST"), 1);
        EXPECT_EQ(w.cell("?TRANSMISSIONLIST", 1, 2), "Form 1094C");
        EXPECT_EQ(w.cell("?TRANSMISSIONLIST", 1, 3), "2");
        w.press("?PROCEED");  // no receipt
        w.type("?MOD:CORRECTEDRECEIPTID", "1094C-25-00124698");
        w.press("?PROCEED");  // nothing tagged
        w.select_row("?TRANSMISSIONLIST", 1, 2).press("?TAGBUTTON").press("?PROCEED");
    });
    (void)ProcedureTable::instance().call("TransmittalCorrectionReceiptID");
    EXPECT_EQ(s.CorrectedReceiptID, "1094C-25-00124698");
    ASSERT_EQ(s.RecordIDQueue.records(), 2u);  // Sean's dependent Ann is not a form
    EXPECT_EQ(s.RecordIDQueue.at(1).EMPLOYEEID, 2u);
    EXPECT_EQ(s.RecordIDQueue.at(1).RECORDID, 1u);
    EXPECT_EQ(s.RecordIDQueue.at(2).EMPLOYEEID, 1u);
    EXPECT_EQ(s.RecordIDQueue.at(2).RECORDID, 2u);

    // The corrected form of Sean alone names his earlier record.
    for (const auto& path : {first.first, first.second}) fs::remove(path);
    tag({1});
    const auto [request, manifest] = transmit("AB1CD");
    const std::string r = text_of(request);
    EXPECT_NE(r.find("<p1:CorrectedUniqueRecordId>1094C-25-00124698|1|2</p1:CorrectedUniqueRecordId>"),
              std::string::npos);
    EXPECT_NE(r.find("<p1:CorrectedRecRecipientTIN>123456789</p1:CorrectedRecRecipientTIN>"),
              std::string::npos);
    EXPECT_EQ(between(text_of(manifest), "<TransmissionTypeCd>", "<"), "C");
    const auto [formdata_xsd, manifest_xsd] =
        WriteAirSchemas(company.folder() / "xsd", HealthCoverage().REPORTYEAR);
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", formdata_xsd, request}, out, true), 0)
        << out;
}

}  // namespace
}  // namespace qal::reports::aca::testing

namespace qal::reports::aca::testing {
namespace {

// A small employer's Form 1094-B upload: the responsible individual as a person or a business,
// the provider as the sponsoring employer and the company as the issuer, read back for a correction.
TEST_F(AirFilesTest, TheFormsBUploadNamesItsResponsibleIndividualsAndProvider) {
    ASSERT_EQ(Access_PRInsure().PrimeRecord(), data::Level::Benign);
    PRIN.ProviderName = "Blue Mesa Health, LLC";
    PRIN.ProviderEIN = "87-1234567";
    PRIN.ProviderAddress = "40 Mesa Way";
    PRIN.ProviderCity = "Ogden";
    PRIN.ProviderState = "UT";
    PRIN.ProviderZip = "84401-1234";
    ASSERT_EQ(Access_PRInsure().TryInsert(), data::Level::Benign);
    const std::uint32_t provider = PRIN.RecordID;
    const auto responsible = [&](std::uint32_t id, const char* first, const char* middle, const char* last) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.FirstName1095B = first;
        PRE.MiddleName1095B = middle;
        PRE.LastName1095B = last;
        PRE.SSN1095B = static_cast<std::uint32_t>(PRE.SSN);
        PRE.Address1095B = PRE.Address1.str();
        PRE.City1095B = PRE.City.str();
        PRE.State1095B = PRE.State.str();
        PRE.Zip1095B = PRE.Zip.str();
        PRE.ProviderID = provider;
        PRE.POLICYORIGIN = "B";
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    };
    responsible(1, "Sean", "Ann", "O'Brien");
    responsible(2, "Major Holdings", "", "");
    HealthCoverage().FORMFAMILY = 'B';
    tag({1, 2});
    const auto [request, manifest] = transmit("BB123");
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(fs::path(request).filename().string().substr(0, 20), "1094B_Request_BB123_");
    const std::string r = text_of(request);
    const auto [formdata_xsd, manifest_xsd] =
        WriteAirSchemas(company.folder() / "xsd", HealthCoverage().REPORTYEAR, 'B');
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", formdata_xsd, request}, out, true), 0)
        << out;
    out.clear();
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", manifest_xsd, manifest}, out, true), 0)
        << out;
    EXPECT_EQ(between(r, "<p1:Form1095BAttachedCnt>", "<"), "2");
    EXPECT_NE(r.find("<p1:PersonMiddleNm>A</p1:PersonMiddleNm>"), std::string::npos);
    EXPECT_NE(r.find("<p1:ResponsibleBusinessName>"), std::string::npos);
    EXPECT_NE(r.find("<p1:TIN>123456789</p1:TIN>"), std::string::npos);
    EXPECT_NE(r.find("<p1:BusinessNameLine1Txt>Blue Mesa Health LLC</p1:BusinessNameLine1Txt>"),
              std::string::npos);
    EXPECT_NE(r.find("<p2:USZIPExtensionCd>1234</p2:USZIPExtensionCd>"), std::string::npos);
    // The schema's ZIP code is five digits, a ZIP+4's four apart: the header's too.
    EXPECT_EQ(r.find("<p2:USZIPCd>84101-1234</p2:USZIPCd>"), std::string::npos);
    EXPECT_NE(r.find("<p2:USZIPCd>84401</p2:USZIPCd>"), std::string::npos);
    EXPECT_LT(r.find("<p1:SponsoringEmployerInfoGrp>"), r.find("<p1:IssuerInfoGrp>"));
    EXPECT_EQ(between(text_of(manifest), "<FormTypeCd>", "<"), "1094/1095B");

    auto& s = HealthCoverage();
    s.CORRECTED = 1;
    session.next_window("TransmittalCorrectionReceiptID", [](framework::WindowDriver& w) {
        w.type("?MOD:CORRECTEDRECEIPTID", "1094B-25-0001");
        w.select_row("?TRANSMISSIONLIST", 1, 2).press("?TAGBUTTON").press("?PROCEED");
    });
    (void)ProcedureTable::instance().call("TransmittalCorrectionReceiptID");
    ASSERT_EQ(s.RecordIDQueue.records(), 2u);
    EXPECT_EQ(s.RecordIDQueue.at(1).EMPLOYEEID, 1u);
    EXPECT_EQ(s.RecordIDQueue.at(2).EMPLOYEEID, 2u);
    EXPECT_EQ(s.RecordIDQueue.at(2).RECORDID, 2u);

    // The business's corrected form names its earlier record and meets the schema too.
    for (const auto& path : {request, manifest}) fs::remove(path);
    tag({2});
    const auto corrected = transmit("BB123");
    ASSERT_FALSE(corrected.first.empty());
    const std::string c = text_of(corrected.first);
    EXPECT_NE(c.find("<p1:CorrectedUniqueRecordId>1094B-25-0001|1|2</p1:CorrectedUniqueRecordId>"),
              std::string::npos);
    EXPECT_NE(between(c, "<p1:CorrectedRecRecipientName>", "</p1:CorrectedRecRecipientName>")
                  .find("Major Holdings"),
              std::string::npos);
    EXPECT_EQ(between(c, "<p1:CorrectedRecRecipientTIN>", "<"), "987654321");
    out.clear();
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", "--schema", formdata_xsd, corrected.first}, out, true),
              0)
        << out;
}

}  // namespace
}  // namespace qal::reports::aca::testing
