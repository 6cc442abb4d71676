// One A* search over the floor's cells: side steps only, the estimate is the Manhattan distance,
// and the search ends as soon as the goal is first discovered. A Maze lives for one search.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace bistro {

// A floor of width x height cells, x first: 0 free, 1 blocked.
struct GridMap {
    int width = 0;
    int height = 0;
    std::vector<int> cells;

    GridMap() = default;
    GridMap(int w, int h) : width(w), height(h), cells(static_cast<std::size_t>(w * h), 0) {}
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    int Get(int x, int y) const { return cells[static_cast<std::size_t>(x * height + y)]; }
    void Set(int x, int y, int value) { cells[static_cast<std::size_t>(x * height + y)] = value; }
};

// One search node. ParentPoint is the node it was reached from (none for the start).
struct Point {
    int X = 0;
    int Y = 0;
    int G = 0;
    int H = 0;
    int F = 0;
    const Point* ParentPoint = nullptr;
};

class Maze {
public:
    static constexpr int STEP = 10;
    // Diagonal steps are never generated; the cost is kept for completeness.
    static constexpr int OBLIQUE = 14;
    // Only nodes with F below this bound can be chosen.
    static constexpr int F_Bound = 9999;
    // The cell reading repeats the edge column and rows outside the map, which would leave an
    // unreachable goal searching forever; the search is kept to this many cells around the map
    // (widened to hold the start and the goal).
    static constexpr int Search_Margin = 4;

    explicit Maze(const GridMap& mazeArray) : MazeArray(mazeArray) {}

    // The goal's node when the goal is discovered, else null; follow ParentPoint to the start. The
    // nodes belong to this Maze.
    const Point* FindPath(Point start, Point end, bool isIgnoreCorner);

    // The edge rule: a column below 0 reads column 0, a row below 0 row 0, a row past the last the
    // last; a column at or past the width is not walkable. Walkable when the cell reads 0.
    bool CanReach(int x, int y) const;

    // Nodes closed by the last search (for benchmarks).
    int closedCount() const { return closedCount_; }
    int openedCount() const { return static_cast<int>(nodes_.size()); }

private:
    bool InBounds(int x, int y) const { return x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>((x - minX_) * (maxY_ - minY_ + 1) + (y - minY_));
    }

    const GridMap& MazeArray;
    std::deque<Point> nodes_;
    int minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
    int closedCount_ = 0;
};

}  // namespace bistro
