#pragma once
// Fetches one web address into one local file behind a small wait window. The local file is
// there afterwards only when the whole answer arrived with a success status, within the limits.
#include <string>
#include <string_view>

#include "platform/components/http_download.h"

namespace qal::core {

// What one download may take: the files fetched (the federal tax files) are a few kilobytes, so a
// server that stalls or trickles, or an answer of megabytes, is given up rather than waited for.
inline constexpr components::DownloadOptions kDownloadLimits{
    .timeout_seconds = 30, .connect_timeout_seconds = 10, .stall_seconds = 10, .max_bytes = 4u << 20};

// Answers the local file name as given.
std::string DownloadFileWindow(std::string_view local_file, std::string_view url,
                               const components::DownloadOptions& limits = kDownloadLimits);

}  // namespace qal::core
