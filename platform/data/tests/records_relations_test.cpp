// Relations and key rules between the company's own data files, on a fresh company.
#include <functional>

#include "platform/data/errors.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/tests/data_fixture.h"

namespace qal::test {
namespace {

using data::Level;

int Count(data::FileManager& file, const std::function<bool()>& match) {
    int n = 0;
    file.Set();
    while (file.Next() == Level::Benign) n += match() ? 1 : 0;
    return n;
}

class CompanyRelations : public DataTest {
  protected:
    static std::uint16_t AddTable(const char* state) {
        EXPECT_EQ(Access_PRTaxTbl().PrimeRecord(), Level::Benign);
        PRTT.StateID = state;
        EXPECT_EQ(Access_PRTaxTbl().TryInsert(), Level::Benign);
        return PRTT.TABLEID;
    }
    static void AddBracket(std::uint16_t table, const char* locality) {
        Access_PRTaxItm().Clear();
        PRTI.TableID = table;
        PRTI.LOCALID = locality;
        ASSERT_EQ(Access_PRTaxItm().TryInsert(), Level::Benign);
    }
    static void AddLocality(const char* id, const char* state) {
        Access_PRLocal().Clear();
        PRLO.LocalID = id;
        PRLO.StateID = state;
        ASSERT_EQ(Access_PRLocal().TryInsert(), Level::Benign);
    }
    static void AddState(const char* id) {
        Access_PRState().Clear();
        PRS.StateID = id;
        ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
    }
    static int Brackets(std::uint16_t table, const char* locality) {
        return Count(Access_PRTaxItm(), [&] { return PRTI.TableID == table && PRTI.LOCALID == locality; });
    }
};

TEST_P(CompanyRelations, DeletingATableOrALocalityRemovesOnlyItsBrackets) {
    const std::uint16_t table = AddTable("OH");
    for (int i = 0; i < 3; ++i) AddBracket(table, "");
    AddLocality("CIN", "OH");
    AddLocality("", "OH");  // a locality saved without an id owns nothing
    for (int i = 0; i < 2; ++i) AddBracket(0, "CIN");

    PRLO.LocalID = "";
    ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), Level::Benign);
    ASSERT_EQ(Relate_PRLocal().Delete(), Level::Benign);
    EXPECT_EQ(Brackets(table, ""), 3);

    PRTT.TABLEID = table;
    ASSERT_EQ(Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID), Level::Benign);
    ASSERT_EQ(Relate_PRTaxTbl().Delete(), Level::Benign);
    EXPECT_EQ(Brackets(table, ""), 0);
    EXPECT_EQ(Brackets(0, "CIN"), 2);

    PRLO.LocalID = "CIN";
    ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), Level::Benign);
    ASSERT_EQ(Relate_PRLocal().Delete(), Level::Benign);
    EXPECT_EQ(Access_PRTaxItm().Records(), 0);
}

TEST_P(CompanyRelations, AChangedLocalityIdTakesItsBracketsAlong) {
    AddLocality("CIN", "OH");
    AddLocality("DAY", "OH");
    for (int i = 0; i < 3; ++i) AddBracket(0, "CIN");
    AddBracket(0, "DAY");
    PRLO.LocalID = "CIN";
    ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), Level::Benign);
    PRLO.LocalID = "AKR";  // sorts before the old id
    ASSERT_EQ(Relate_PRLocal().Update(), Level::Benign);
    EXPECT_EQ(Brackets(0, "AKR"), 3);
    EXPECT_EQ(Brackets(0, "CIN"), 0);
    EXPECT_EQ(Brackets(0, "DAY"), 1);
}

TEST_P(CompanyRelations, AStateWithEmployeesIsKeptAndOneWithoutTakesItsRatesAlong) {
    AddState("OH");
    AddState("KY");
    const std::uint16_t table = AddTable("OH");
    AddBracket(table, "");
    AddLocality("CIN", "OH");
    for (const char* state : {"OH", "KY"}) {
        Access_PRStWC().Clear();
        PRSW.STATEID = state;
        PRSW.WCID = "5403";
        ASSERT_EQ(Access_PRStWC().TryInsert(), Level::Benign);
        Access_PRStLiab().Clear();
        PRSL.STATEID = state;
        PRSL.LBID = "91580";
        ASSERT_EQ(Access_PRStLiab().TryInsert(), Level::Benign);
    }
    Access_PREmpS().Clear();
    PRES.StateID = "OH";
    ASSERT_EQ(Access_PREmpS().TryInsert(), Level::Benign);

    PRS.StateID = "OH";
    ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), Level::Benign);
    EXPECT_EQ(Relate_PRState().Delete(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kReferenced);
    EXPECT_EQ(data::errorfile(), "PREmpS");
    EXPECT_EQ(Access_PRState().Records(), 2);
    EXPECT_EQ(Access_PRStWC().Records(), 2);  // nothing cascaded before the refusal stays done
    EXPECT_EQ(Access_PRTaxItm().Records(), 1);

    PRES.StateID = "OH";
    ASSERT_EQ(Access_PREmpS().TryFetch(PRES_KEYSTATEID), Level::Benign);
    ASSERT_EQ(Access_PREmpS().TryDelete(), Level::Benign);
    PRS.StateID = "OH";
    ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), Level::Benign);
    ASSERT_EQ(Relate_PRState().Delete(), Level::Benign);
    EXPECT_EQ(Count(Access_PRStWC(), [] { return PRSW.STATEID == "OH"; }), 0);
    EXPECT_EQ(Count(Access_PRStLiab(), [] { return PRSL.STATEID == "OH"; }), 0);
    EXPECT_EQ(Access_PRStWC().Records(), 1);
    EXPECT_EQ(Access_PRStLiab().Records(), 1);
    EXPECT_EQ(Access_PRTaxTbl().Records(), 0);
    EXPECT_EQ(Access_PRTaxItm().Records(), 0);
    EXPECT_EQ(Access_PRLocal().Records(), 0);
}

TEST_P(CompanyRelations, AUnionCarriesItsTablesAndTheirFringeLines) {
    Access_PRUnHd().Clear();
    PRUH.UNIONID = 12;
    ASSERT_EQ(Access_PRUnHd().TryInsert(), Level::Benign);
    for (std::uint16_t id : {100, 101}) {
        Access_PRUnTabl().Clear();
        PRUT.UNIONID = "12";
        PRUT.TABLEID = id;
        ASSERT_EQ(Access_PRUnTabl().TryInsert(), Level::Benign);
        for (std::uint16_t fringe : {1, 2}) {
            Access_PRUnDet().Clear();
            PRUD.TABLEID = id;
            PRUD.FRINGEID = fringe;
            ASSERT_EQ(Access_PRUnDet().TryInsert(), Level::Benign);
        }
    }
    Access_PRUnTabl().Clear();
    PRUT.TABLEID = 200;  // a job-specific table, no union
    ASSERT_EQ(Access_PRUnTabl().TryInsert(), Level::Benign);

    PRUH.UNIONID = 12;
    ASSERT_EQ(Access_PRUnHd().TryFetch(PRUH_KEYUNIONID), Level::Benign);
    PRUH.UNIONID = 7;
    ASSERT_EQ(Relate_PRUnHd().Update(), Level::Benign);
    EXPECT_EQ(Count(Access_PRUnTabl(), [] { return PRUT.UNIONID == "7"; }), 2);

    ASSERT_EQ(Access_PRUnHd().TryFetch(PRUH_KEYUNIONID), Level::Benign);
    ASSERT_EQ(Relate_PRUnHd().Delete(), Level::Benign);
    EXPECT_EQ(Access_PRUnTabl().Records(), 1);
    EXPECT_EQ(Access_PRUnDet().Records(), 0);
}

TEST_P(CompanyRelations, ADefinitionTakesItsListValuesAndFavouritesAlong) {
    std::uint32_t ids[2] = {};
    for (std::uint32_t& id : ids) {
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        id = PRLIM.LimitID;
    }
    for (const std::uint32_t id : ids) {
        for (const char* file : {"PRLimits", "GLLimits"}) {
            Access_LimList().Clear();
            LL.LimitsFile = file;
            LL.LimitID = id;
            LL.ListName = "EmployeeID";
            ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
            Access_MemLimit().Clear();
            ML.LimitsFile = file;
            ML.LimitID = id;
            ASSERT_EQ(Access_MemLimit().TryInsert(), Level::Benign);
        }
    }
    PRLIM.LimitID = ids[0];
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    ASSERT_EQ(Relate_PRLimits().Delete(), Level::Benign);
    // Only the deleted definition's rows of this definitions file go.
    EXPECT_EQ(Count(Access_LimList(), [&] { return LL.LimitID == ids[0] && LL.LimitsFile == "PRLimits"; }),
              0);
    EXPECT_EQ(Access_LimList().Records(), 3);
    EXPECT_EQ(Count(Access_MemLimit(), [&] { return ML.LimitID == ids[0] && ML.LimitsFile == "PRLimits"; }),
              0);
    EXPECT_EQ(Access_MemLimit().Records(), 3);
}

// Keys by which a file is read for exactly one record refuse a second one.
TEST_P(CompanyRelations, IdentifyingKeysRefuseDuplicates) {
    const std::vector<std::pair<const char*, std::function<Level()>>> cases = {
        {"PRS:KEYSTATEID",
         [] {
             Access_PRState().Clear();
             PRS.StateID = "OH";
             return Access_PRState().TryInsert();
         }},
        {"PRSW:KEYSTATEWCID",
         [] {
             Access_PRStWC().Clear();
             PRSW.STATEID = "OH";
             PRSW.WCID = "5403";
             return Access_PRStWC().TryInsert();
         }},
        {"PRTY:KEYYEAR",
         [] {
             Access_PRTAXYR().Clear();
             PRTY.YEAR = 2024;
             return Access_PRTAXYR().TryInsert();
         }},
        {"PRLO:KEYLOCALID",
         [] {
             Access_PRLocal().Clear();
             PRLO.LocalID = "CIN";
             return Access_PRLocal().TryInsert();
         }},
    };
    for (const auto& [key, insert] : cases) {
        SCOPED_TRACE(key);
        ASSERT_EQ(insert(), Level::Benign);
        EXPECT_NE(insert(), Level::Benign);
        EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
        EXPECT_EQ(data::errorfile(), key);
    }
}

QAL_ON_EVERY_BACKEND(CompanyRelations);

}  // namespace
}  // namespace qal::test
