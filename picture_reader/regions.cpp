// Groups by flooding from each cell not yet in a group.
#include "regions.h"

namespace picture_reader {

std::vector<int> regionsOf(int rows, int cols, const std::vector<bool>& right, const std::vector<bool>& below) {
    // -1 marks a cell not yet reached; by the end none is left, since the loop starts a flood at
    // each such cell.
    std::vector<int> region(static_cast<std::size_t>(rows * cols), -1);
    int next = 0;
    for (int start = 0; start < rows * cols; ++start) {
        if (region[static_cast<std::size_t>(start)] >= 0) continue;
        std::vector<int> stack{start};
        region[static_cast<std::size_t>(start)] = next;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            const int r = cell / cols, c = cell % cols;
            const auto visit = [&](int other, bool wall) {
                // A wall blocks only this step: the cell beyond still joins the group if a way
                // leads round the wall's end.
                if (wall || region[static_cast<std::size_t>(other)] >= 0) return;
                // Numbered when pushed, not when popped, so no cell enters the stack twice.
                region[static_cast<std::size_t>(other)] = next;
                stack.push_back(other);
            };
            // Rows of `right` are one entry shorter: with 4 columns, cell 6 (r 1, c 2) has entry 5
            // on its right and 4 on its left.
            if (c + 1 < cols) visit(cell + 1, right[static_cast<std::size_t>(r * (cols - 1) + c)]);
            if (c > 0) visit(cell - 1, right[static_cast<std::size_t>(r * (cols - 1) + c - 1)]);
            if (r + 1 < rows) visit(cell + cols, below[static_cast<std::size_t>(r * cols + c)]);
            if (r > 0) visit(cell - cols, below[static_cast<std::size_t>((r - 1) * cols + c)]);
        }
        ++next;
    }
    return region;
}

}  // namespace picture_reader
