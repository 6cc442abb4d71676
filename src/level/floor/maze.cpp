#include "level/floor/maze.h"

#include <algorithm>
#include <cstdlib>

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

bool Maze::InSearchArea(int x, int y) const {
    return MazeArray.width > 0 && MazeArray.height > 0 && x >= -Search_Margin && x <= MazeArray.width - 1 &&
           y >= -Search_Margin && y <= MazeArray.height - 1 + Search_Margin;
}

void Maze::FitArea() {
    if (markedWidth_ == MazeArray.width && markedHeight_ == MazeArray.height && markedCells_ == MazeArray.cells)
        return;
    markedWidth_ = MazeArray.width;
    markedHeight_ = MazeArray.height;
    markedCells_ = MazeArray.cells;
    minX_ = -Search_Margin;
    maxX_ = MazeArray.width - 1;
    minY_ = -Search_Margin;
    maxY_ = MazeArray.height - 1 + Search_Margin;
    stride_ = maxY_ - minY_ + 3;
    const std::size_t cells = static_cast<std::size_t>(maxX_ - minX_ + 3) * static_cast<std::size_t>(stride_);
    marks_.assign(cells, Wall);
    for (int x = minX_; x <= maxX_; ++x)
        for (int y = minY_; y <= maxY_; ++y)
            if (CanReach(x, y)) marks_[Cell(x, y)] = 0;
    search_ = 0;
    const std::size_t area = static_cast<std::size_t>(maxX_ - minX_ + 1) * static_cast<std::size_t>(maxY_ - minY_ + 1);
    if (nodes_.capacity() < area) nodes_.reserve(area);
}

const Point* Maze::FindPath(Point start, Point end, bool isIgnoreCorner) {
    (void)isIgnoreCorner;  // diagonal steps are never taken
    nodes_.clear();
    nearQueue_.clear();
    farQueue_.clear();
    closedCount_ = 0;
    if (!InSearchArea(start.X, start.Y) || !InSearchArea(end.X, end.Y)) return nullptr;
    FitArea();
    if (++search_ == Wall) {  // the numbers went round: forget the old marks
        for (uint32_t& m : marks_)
            if (m != Wall) m = 0;
        search_ = 1;
    }
    const uint32_t search = search_;
    uint32_t* marks = marks_.data();

    start.G = start.H = start.F = 0;
    start.ParentPoint = nullptr;
    nodes_.push_back(start);
    // A start on a wall is searched from all the same; its cell stays a wall.
    if (uint32_t& m = marks[Cell(start.X, start.Y)]; m != Wall) m = search;
    nearQueue_.push_back(0);
    std::size_t nearHead = 0;
    // The value of the near queue. The start goes first whatever its F; its neighbours' F are its
    // estimate and that plus two steps, as if it had its estimate for F.
    int nearF = STEP * (std::abs(start.X - end.X) + std::abs(start.Y - end.Y));

    // The side steps in the order they are tried: left, right, down, up.
    static constexpr int dx[4] = {-1, 1, 0, 0};
    static constexpr int dy[4] = {0, 0, -1, 1};
    const std::ptrdiff_t step[4] = {-stride_, stride_, -1, 1};
    for (;;) {
        if (nearHead == nearQueue_.size()) {
            if (farQueue_.empty()) return nullptr;
            nearQueue_.swap(farQueue_);
            farQueue_.clear();
            nearHead = 0;
            nearF += 2 * STEP;
        }
        const Point& current = nodes_[nearQueue_[nearHead]];
        if (current.F >= F_Bound) return nullptr;  // nothing can be chosen: no path
        ++nearHead;
        ++closedCount_;

        const Point* goal = nullptr;
        uint32_t* here = marks + Cell(current.X, current.Y);
        for (int k = 0; k < 4; ++k) {
            // Open or closed already (it keeps its parent and costs), a wall, or past the area.
            uint32_t& mark = here[step[k]];
            if (mark >= search) continue;
            mark = search;
            Point next;
            next.X = current.X + dx[k];
            next.Y = current.Y + dy[k];
            next.ParentPoint = &current;
            next.G = current.G + STEP;
            next.H = STEP * (std::abs(next.X - end.X) + std::abs(next.Y - end.Y));
            next.F = next.G + next.H;
            const auto index = static_cast<uint32_t>(nodes_.size());
            nodes_.push_back(next);  // within the reserved room: no node moves
            if (next.X == end.X && next.Y == end.Y) goal = &nodes_.back();
            (next.F == nearF ? nearQueue_ : farQueue_).push_back(index);
        }
        if (goal) return goal;
    }
}

}  // namespace bistro
