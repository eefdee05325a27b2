#include "testing/module/server_stations.h"

#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"

namespace qal::testing {

void ServerStations::set_up(const std::string& station_a) {
    a_ = station_a;
    data::CompanyConnection c;
    std::string why;
    ASSERT_TRUE(data::read_connection(a_, c, why)) << why;
    ASSERT_TRUE(data::write_postgres_connection(b(), c.pg.url, c.pg.schema, why)) << why;
}

void ServerStations::at(const std::string& folder) {
    data::close_thread_connection();
    DATAPATH = folder;
    INIPATH = join_path(folder, "qalpr.ini");
    ASSERT_TRUE(data::open_company(folder).ok()) << data::error();
}

}  // namespace qal::testing
