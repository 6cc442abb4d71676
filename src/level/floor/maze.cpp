#include "level/floor/maze.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

#include "engine/core/log.h"

namespace bistro {

bool Maze::CanReach(int x, int y) const {
    if (MazeArray.width <= 0 || MazeArray.height <= 0) return false;
    if (x >= MazeArray.width) {
        // Routine along the right edge; kept out of the error log so searches stay quiet.
        engine::Log::Debug("Maze::CanReach: column out of the map, x = {}, y = {}", x, y);
        return false;
    }
    const int cx = std::max(x, 0);
    const int cy = std::clamp(y, 0, MazeArray.height - 1);
    return MazeArray.Get(cx, cy) == 0;
}

const Point* Maze::FindPath(Point start, Point end, bool isIgnoreCorner) {
    (void)isIgnoreCorner;  // diagonal steps are never taken
    nodes_.clear();
    closedCount_ = 0;

    minX_ = std::min({-Search_Margin, start.X, end.X});
    maxX_ = std::max({MazeArray.width - 1, start.X, end.X});
    minY_ = std::min({-Search_Margin, start.Y, end.Y});
    maxY_ = std::max({MazeArray.height - 1 + Search_Margin, start.Y, end.Y});
    const std::size_t cellCount = static_cast<std::size_t>(maxX_ - minX_ + 1) * (maxY_ - minY_ + 1);
    std::vector<uint8_t> opened(cellCount, 0);
    std::vector<uint8_t> closed(cellCount, 0);

    // The open list is only ever appended to and its nodes never change their costs, so "the
    // smallest F, earliest in list order" is the smallest (F, order of appending).
    struct Entry {
        int F;
        uint32_t order;
        const Point* node;
    };
    auto later = [](const Entry& a, const Entry& b) { return a.F != b.F ? a.F > b.F : a.order > b.order; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    uint32_t appended = 0;

    start.G = start.H = start.F = 0;
    start.ParentPoint = nullptr;
    nodes_.push_back(start);
    open.push({0, appended++, &nodes_.back()});
    opened[Index(start.X, start.Y)] = 1;

    static constexpr int dx[4] = {-1, 1, 0, 0};
    static constexpr int dy[4] = {0, 0, -1, 1};
    while (!open.empty()) {
        const Entry top = open.top();
        if (top.F >= F_Bound) return nullptr;  // nothing can be chosen: no path
        open.pop();
        const Point* current = top.node;
        const std::size_t ci = Index(current->X, current->Y);
        opened[ci] = 0;
        closed[ci] = 1;
        ++closedCount_;

        for (int k = 0; k < 4; ++k) {
            const int nx = current->X + dx[k];
            const int ny = current->Y + dy[k];
            if (!InBounds(nx, ny)) continue;
            const std::size_t ni = Index(nx, ny);
            if (closed[ni] || !CanReach(nx, ny)) continue;
            if (opened[ni]) continue;  // already open: keeps its parent and costs
            Point next;
            next.X = nx;
            next.Y = ny;
            next.ParentPoint = current;
            next.G = current->G + STEP;
            next.H = STEP * (std::abs(nx - end.X) + std::abs(ny - end.Y));
            next.F = next.G + next.H;
            nodes_.push_back(next);
            open.push({next.F, appended++, &nodes_.back()});
            opened[ni] = 1;
        }
        if (InBounds(end.X, end.Y)) {
            const std::size_t gi = Index(end.X, end.Y);
            if (opened[gi]) {
                // The goal was appended just now (it was not open before this expansion).
                for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
                    if (it->X == end.X && it->Y == end.Y) return &*it;
            }
        }
    }
    return nullptr;
}

}  // namespace bistro
