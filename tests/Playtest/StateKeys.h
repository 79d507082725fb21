#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Ravelin {
class SimulatedApp;
}

namespace Playtest {

/// The value of one state key; null while it has none. Throws `ScriptError` for an unknown key.
nlohmann::json ReadState(Ravelin::SimulatedApp& app, const std::string& key);

/// All keys and their values, as one line of JSON.
std::string DescribeState(Ravelin::SimulatedApp& app);

}  // namespace Playtest
