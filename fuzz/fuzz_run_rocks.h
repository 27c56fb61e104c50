// The rocks fuzz_run chooses from by the first byte of its input, shared with the test
// that replays its saved faults.
#pragma once

#include <string>
#include <vector>

namespace vexa::fuzzing {

inline const std::vector<std::vector<std::string>>& fuzzRunRocks()
{
    static const std::vector<std::vector<std::string>> rocks = {
        {"--diameter", "1"},
        {"--diameter", "0.01", "--vx", "50", "--vy", "-50"},
        {"--shape", "Cylindrical", "--diameter", "2", "--length", "5"},
        {"--shape", "Discoidal", "--diameter", "3", "--thickness", "0.2", "--density", "1e6"},
    };
    return rocks;
}

// The options of a run of three rocks of the rock the byte picks.
inline std::vector<std::string> fuzzRunOptions(unsigned char choice)
{
    std::vector<std::string> options = {"--rocks", "3"};
    const auto& rock = fuzzRunRocks()[choice % fuzzRunRocks().size()];
    options.insert(options.end(), rock.begin(), rock.end());
    return options;
}

} // namespace vexa::fuzzing
