#!/usr/bin/env bash
# Opens the game window on a virtual X display (Xvfb) for a few seconds and checks that it draws:
# the window "Bistro" is mapped, and both the last frame's screenshot and the X server's own
# framebuffer (what the window really shows) are pictures, not blank.
# Usage: scripts/check_window.sh [path/to/bistro [bistro flags...]]   (default: build/debug/src/bistro)
# e.g. scripts/check_window.sh build/debug/src/bistro --level 1-3 opens a level instead of the title.
# With BISTRO_KEEP_SHOT=FILE the last frame is kept as FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=${1:-build/debug/src/bistro}
shift || true
if [ ! -x "$bin" ]; then
  echo "check_window: no bistro program at $bin; build it first (cmake --build --preset debug --target bistro)" >&2
  exit 1
fi
for tool in xvfb-run xwininfo python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "check_window: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fb"

# 180 frames at 60 a second: three seconds of window. Half way through, the window's presence and
# the X framebuffer are taken while the game is still drawing.
xvfb-run -a -s "-screen 0 720x1080x24 -fbdir $work/fb" bash -c '
  bin=$1 work=$2
  shift 2
  "$bin" --frames 180 --screenshot "$work/last.png" --data-dir "$work/data" "$@" >"$work/log.txt" 2>&1 &
  pid=$!
  sleep 1.5
  xwininfo -root -tree >"$work/windows.txt" 2>&1 || true
  cp "$work/fb/Xvfb_screen0" "$work/screen.xwd" 2>/dev/null || true
  wait "$pid"
' _ "$bin" "$work" "$@" || { echo "check_window: bistro failed:" >&2; cat "$work/log.txt" >&2; exit 1; }

cat "$work/log.txt"
if [ -n "${BISTRO_KEEP_SHOT:-}" ]; then cp "$work/last.png" "$BISTRO_KEEP_SHOT"; fi
if grep -q "no display" "$work/log.txt"; then
  echo "check_window: bistro did not see the virtual display" >&2
  exit 1
fi
if ! grep -q '"Bistro"' "$work/windows.txt"; then
  echo "check_window: no window called Bistro was open:" >&2
  cat "$work/windows.txt" >&2
  exit 1
fi
grep '"Bistro"' "$work/windows.txt" | head -1

python3 - "$work/last.png" "$work/screen.xwd" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"check_window: {path} is not a PNG file")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype != 6:
                sys.exit(f"check_window: {path} is not 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * 4:x * 4 + 3])

def read_xwd(path):
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header, width, height, bpp, line = h[0], h[4], h[5], h[11], h[12]
    ncolors = h[19]
    if bpp != 32:
        sys.exit(f"check_window: unexpected framebuffer format ({bpp} bits a pixel)")
    base = header + ncolors * 12
    little = h[7] == 0
    def px(x, y):
        o = base + y * line + x * 4
        b0, b1, b2 = data[o], data[o + 1], data[o + 2]
        return (b2, b1, b0) if little else (data[o + 1], data[o + 2], data[o + 3])
    return width, height, px

def colours(width, height, px, step):
    seen, lit = set(), 0
    for y in range(0, height, step):
        for x in range(0, width, step):
            c = px(x, y)
            seen.add(c)
            if sum(c) > 60: lit += 1
    return seen, lit / max(1, len(range(0, height, step)) * len(range(0, width, step)))

w, h, px = read_png(sys.argv[1])
seen, lit = colours(w, h, px, 12)
print(f"check_window: screenshot {w}x{h}, {len(seen)} colours")
if (w, h) != (1080, 1920) or len(seen) < 5:
    sys.exit("check_window: the screenshot is blank")

try:
    w, h, px = read_xwd(sys.argv[2])
except (OSError, struct.error) as e:
    sys.exit(f"check_window: no framebuffer of the virtual display ({e})")
seen, lit = colours(w, h, px, 8)
print(f"check_window: display {w}x{h}, {len(seen)} colours, {lit:.0%} lit")
# The window (540 x 960) covers about two thirds of the 720 x 1080 display.
if len(seen) < 5 or lit < 0.4:
    sys.exit("check_window: the window shows nothing")
print("check_window: the window opens and draws")
PY
