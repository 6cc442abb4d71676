// An A* search over the floor's cells: side steps only, the estimate is the Manhattan distance,
// and the search ends as soon as the goal is first discovered. A Maze may serve many searches
// over its map: its buffers are kept from one search to the next.
#pragma once

#include <cstdint>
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

// One node of a found path. ParentPoint is the node it was reached from (none for the start); G is
// its cost from the start, H its estimate to the goal and F their sum.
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
    // unreachable goal searching forever; the search is kept to the map and this many cells beyond
    // its left, bottom and top edges (columns past the right edge are never walkable). A start or a
    // goal outside that area has no path.
    static constexpr int Search_Margin = 4;

    explicit Maze(const GridMap& mazeArray) : MazeArray(mazeArray) {}

    // The goal's node when the goal is discovered, else null; follow ParentPoint to the start. The
    // nodes belong to this Maze and last until its next search.
    const Point* FindPath(Point start, Point end, bool isIgnoreCorner);

    // The edge rule: a column below 0 reads column 0, a row below 0 row 0, a row past the last the
    // last; a column at or past the width is not walkable. Walkable when the cell reads 0.
    bool CanReach(int x, int y) const;

    // Whether a cell lies in the area searched (the map with its margin).
    bool InSearchArea(int x, int y) const;

    // Nodes closed and opened by the last search (for benchmarks and tests).
    int closedCount() const { return closedCount_; }
    int openedCount() const { return openedCount_; }

private:
    // A cell waiting in the open list: its place in the marks and its coordinates.
    struct Open {
        uint32_t cell;
        int16_t x, y;
    };

    // Fits the area and the marks to the map, which may have been rebuilt since the last search.
    void FitArea();
    std::size_t Cell(int x, int y) const {
        return static_cast<std::size_t>(x - minX_ + 1) * static_cast<std::size_t>(stride_) +
               static_cast<std::size_t>(y - minY_ + 1);
    }
    // The found path as nodes, start to goal, each pointing at the one before; returns the goal's.
    const Point* TracePath(Point start, Point end);

    const GridMap& MazeArray;
    int minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
    int stride_ = 0;  // cells of a column of the area with its ring
    // Per cell of the area and a ring of cells around it: Wall for the ring and for cells that
    // cannot be walked, else the number of the last search that opened the cell (open or closed, a
    // cell is never opened twice). A new search needs no clearing.
    static constexpr uint32_t Wall = UINT32_MAX;
    std::vector<uint32_t> marks_;
    // Per cell, the side step (0 to 3) that opened it in the search that marked it last.
    std::vector<uint8_t> cameBy_;
    uint32_t search_ = 0;
    // The map the walls were read from.
    int markedWidth_ = 0, markedHeight_ = 0;
    std::vector<int> markedCells_;
    // The open list: its F values are only ever the smallest one and that plus two steps (a step
    // changes G by one step and the estimate by one step either way), so two queues in the order
    // of appending, one per value, give the nodes in the order of (F, appending).
    // Each holds room for every cell of the area.
    std::vector<Open> nearQueue_, farQueue_;
    // The last path found, start first.
    std::vector<Point> path_;
    int closedCount_ = 0;
    int openedCount_ = 0;
};

}  // namespace bistro
