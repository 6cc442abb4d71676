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
    cameBy_.assign(cells, 0);
    for (int x = minX_; x <= maxX_; ++x)
        for (int y = minY_; y <= maxY_; ++y)
            if (CanReach(x, y)) marks_[Cell(x, y)] = 0;
    search_ = 0;
    const std::size_t area = static_cast<std::size_t>(maxX_ - minX_ + 1) * static_cast<std::size_t>(maxY_ - minY_ + 1);
    nearQueue_.resize(area);
    farQueue_.resize(area);
}

const Point* Maze::FindPath(Point start, Point end, bool isIgnoreCorner) {
    (void)isIgnoreCorner;  // diagonal steps are never taken
    path_.clear();
    closedCount_ = 0;
    openedCount_ = 0;
    if (!InSearchArea(start.X, start.Y) || !InSearchArea(end.X, end.Y)) return nullptr;
    if (MazeArray.width > INT16_MAX - Search_Margin || MazeArray.height > INT16_MAX - 2 * Search_Margin) {
        engine::Log::Error("Maze::FindPath: a floor of {} x {} cells is too large to search", MazeArray.width,
                           MazeArray.height);
        return nullptr;
    }
    FitArea();
    if (++search_ == Wall) {  // the numbers went round: forget the old marks
        for (uint32_t& m : marks_)
            if (m != Wall) m = 0;
        search_ = 1;
    }
    const uint32_t search = search_;
    uint32_t* const marks = marks_.data();
    uint8_t* const cameBy = cameBy_.data();
    const auto goalCell = static_cast<uint32_t>(Cell(end.X, end.Y));
    const int endX = end.X, endY = end.Y;

    // A start on a wall is searched from all the same; its cell stays a wall.
    const auto startCell = static_cast<uint32_t>(Cell(start.X, start.Y));
    if (marks[startCell] != Wall) marks[startCell] = search;
    // The value of the near queue. The start goes first whatever its F; its neighbours' F are its
    // estimate and that plus two steps, as if it had its estimate for F. Every later node taken
    // has the near queue's value for F.
    int nearF = STEP * (std::abs(start.X - endX) + std::abs(start.Y - endY));

    // Every cell is opened at most once a search, so neither queue outgrows the area.
    Open* near = nearQueue_.data();
    Open* far = farQueue_.data();
    std::size_t nearHead = 0, nearCount = 0, farCount = 0;
    bool found = false;
    int opened = 1, closed = 0;  // the start is opened
    const std::ptrdiff_t column = stride_;
    auto tryStep = [&](const Open& from, std::ptrdiff_t delta, uint8_t k, int dx, int dy,
                       bool closer) __attribute__((always_inline)) {
        // Open or closed already (it keeps its parent and costs), a wall, or past the area.
        const auto cell = static_cast<uint32_t>(static_cast<std::ptrdiff_t>(from.cell) + delta);
        uint32_t& mark = marks[cell];
        if (mark >= search) return;
        mark = search;
        cameBy[cell] = k;
        ++opened;
        found |= cell == goalCell;
        const Open next{cell, static_cast<int16_t>(from.x + dx), static_cast<int16_t>(from.y + dy)};
        if (closer)
            near[nearCount++] = next;
        else
            far[farCount++] = next;
    };
    // The side steps in the order they are tried: left, right, down, up. A step brings a node into
    // the near queue when it brings it closer to the goal (its estimate falls by the step its cost
    // grows by), else into the far one. The node is a copy: the queues are written while it is
    // read. Kept inline: as a call its counts would live in memory.
    auto open = [&](const Open current) __attribute__((always_inline)) {
        ++closed;
        tryStep(current, -column, 0, -1, 0, current.x > endX);
        tryStep(current, column, 1, 1, 0, current.x < endX);
        tryStep(current, -1, 2, 0, -1, current.y > endY);
        tryStep(current, 1, 3, 0, 1, current.y < endY);
    };

    // Nodes with F at the bound or above cannot be chosen: no path. The start is taken whatever
    // its F, every later node has the near queue's value.
    open(Open{startCell, static_cast<int16_t>(start.X), static_cast<int16_t>(start.Y)});
    if (!found && nearF < F_Bound) {
        for (;;) {
            if (nearHead == nearCount) {
                if (farCount == 0) break;
                std::swap(near, far);
                nearCount = farCount;
                farCount = 0;
                nearHead = 0;
                nearF += 2 * STEP;
                if (nearF >= F_Bound) break;
            }
            open(near[nearHead++]);
            if (found) break;
        }
    }
    openedCount_ = opened;
    closedCount_ = closed;
    return found ? TracePath(start, end) : nullptr;
}

const Point* Maze::TracePath(Point start, Point end) {
    static constexpr int dx[4] = {-1, 1, 0, 0};
    static constexpr int dy[4] = {0, 0, -1, 1};
    const std::ptrdiff_t step[4] = {-stride_, stride_, -1, 1};
    const auto startCell = static_cast<std::ptrdiff_t>(Cell(start.X, start.Y));
    // Walk back from the goal to count the steps, then lay the nodes out start first so that each
    // points at the one before it.
    int steps = 0;
    for (std::ptrdiff_t cell = static_cast<std::ptrdiff_t>(Cell(end.X, end.Y)); cell != startCell; ++steps)
        cell -= step[cameBy_[static_cast<std::size_t>(cell)]];
    path_.resize(static_cast<std::size_t>(steps) + 1);
    int x = end.X, y = end.Y;
    std::ptrdiff_t cell = static_cast<std::ptrdiff_t>(Cell(end.X, end.Y));
    for (int i = steps; i >= 0; --i) {
        Point& p = path_[static_cast<std::size_t>(i)];
        p.X = x;
        p.Y = y;
        p.G = i == 0 ? 0 : STEP * i;
        p.H = i == 0 ? 0 : STEP * (std::abs(x - end.X) + std::abs(y - end.Y));
        p.F = p.G + p.H;
        p.ParentPoint = i == 0 ? nullptr : &path_[static_cast<std::size_t>(i) - 1];
        if (i == 0) break;
        const int k = cameBy_[static_cast<std::size_t>(cell)];
        x -= dx[k];
        y -= dy[k];
        cell -= step[k];
    }
    return &path_.back();
}

}  // namespace bistro
