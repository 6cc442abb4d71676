// What a frame draws, resolved to screen pixels and sorted back to front. The renderers of the
// engine (sprites, skeletons, UI graphics) fill it; a backend only has to paint it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace engine {

struct DrawVertex {
    Vec2 position;  // screen pixels, origin lower left, y up
    Vec2 uv;        // 0..1 across the sprite, v = 0 at the sprite's bottom
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

// A run of text of one style, after rich-text tags have been read.
struct TextRun {
    std::string text;  // UTF-8; may contain '\n'
    Color color = Color::Black();
    int fontSize = 36;
    bool bold = false;
    bool italic = false;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, ClipPush, ClipPop };
    Kind kind = Kind::Triangles;

    // Triangles: a list of triangles (three vertices each) painted with the sprite (or flat colour
    // when the sprite is null), tinted by colour.
    SpritePtr sprite;
    std::vector<DrawVertex> vertices;
    Color color = Color::White();

    // Text: runs laid out inside the box (screen pixels), wrapped at its width when wrap is set.
    std::vector<TextRun> runs;
    Rect box;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float rotation = 0;  // degrees about the box centre
    Color outlineColor = Color::Clear();

    // ClipPush: only pixels inside box are painted until the matching ClipPop.

    // Who made it, for debugging and for tests that look for a drawn object.
    int sourceId = 0;
};

struct DrawList {
    Color clearColor{0.12f, 0.10f, 0.09f, 1};
    Vec2 screenSize{1080, 1920};
    std::vector<DrawCommand> commands;

    // A fresh command of this kind at the end of the list. Its buffers are those of a command of
    // an earlier frame when one is kept, so that drawing a frame like the last one allocates
    // nothing. The reference lasts until the next command is added.
    DrawCommand& Add(DrawCommand::Kind kind = DrawCommand::Kind::Triangles) {
        if (spare_.empty()) {
            commands.emplace_back();
        } else {
            commands.push_back(std::move(spare_.back()));
            spare_.pop_back();
        }
        DrawCommand& c = commands.back();
        c.kind = kind;
        return c;
    }
    // Takes back the last command (one that turned out to draw nothing).
    void DropLast() {
        Keep(std::move(commands.back()));
        commands.pop_back();
    }
    // Empties the list; the commands' buffers are kept for the next frame.
    void Clear() {
        for (DrawCommand& c : commands) Keep(std::move(c));
        commands.clear();
    }

private:
    // Keeps a command's vertex and run buffers, emptied, as a fresh command.
    void Keep(DrawCommand&& used) {
        DrawCommand& c = spare_.emplace_back();
        c.vertices = std::move(used.vertices);
        c.vertices.clear();
        c.runs = std::move(used.runs);
        c.runs.clear();
    }
    std::vector<DrawCommand> spare_;
};

}  // namespace engine
