// Region ids compared as a partition: two numberings of the same groups
// become equal once renumbered.
#pragma once

#include <map>
#include <vector>

namespace test_support {

// Region ids renumbered 1.. by first appearance in reading order.
inline std::vector<int> byFirstAppearance(const std::vector<int>& ids) {
    std::map<int, int> number;
    std::vector<int> out;
    for (int id : ids) out.push_back(number.emplace(id, static_cast<int>(number.size()) + 1).first->second);
    return out;
}

}  // namespace test_support
