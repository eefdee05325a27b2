#pragma once
// PLAYTRAINING of the shared module: plays the training video of a topic. Headless there is no
// player; the topics asked for are kept for whoever looks.
#include <string>
#include <vector>

namespace qal::siblings {

std::vector<std::string> played_training_topics();
void clear_played_training_topics();

}  // namespace qal::siblings
