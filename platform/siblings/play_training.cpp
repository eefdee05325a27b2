#include "platform/siblings/play_training.h"

#include <mutex>

#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

std::mutex g_mutex;
std::vector<std::string> g_topics;

Value play_training(std::span<const Value> args) {
    std::lock_guard lock(g_mutex);
    g_topics.push_back(args.empty() ? std::string() : args[0].as_text());
    return Value("");
}

}  // namespace

std::vector<std::string> played_training_topics() {
    std::lock_guard lock(g_mutex);
    return g_topics;
}

void clear_played_training_topics() {
    std::lock_guard lock(g_mutex);
    g_topics.clear();
}

void register_play_training() {
    ProcedureTable::instance().add({"PLAYTRAINING", ProcedureKind::Function, "(STRING)", &play_training});
}

}  // namespace qal::siblings
