"""Words drawn as SVG paths from the outlines of a TrueType font of Debian's font packages.

Drawing the glyphs ourselves keeps the pictures the same on every machine, whatever fontconfig would pick.
"""
import functools
import struct

TITLE_FONT = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf"  # fonts-leckerli-one


class Font:
    def __init__(self, path: str):
        try:
            self.data = open(path, "rb").read()
        except OSError as error:
            raise SystemExit(f"font {path} is missing (install the fonts of tools/packages.txt): {error}")
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode()] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack(">H", self.data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", self.data[head + 50:head + 52])[0] == 1
        maxp = self.tables["maxp"][0]
        self.glyph_count = struct.unpack(">H", self.data[maxp + 4:maxp + 6])[0]
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", self.data[hhea + 4:hhea + 8])
        self.metric_count = struct.unpack(">H", self.data[hhea + 34:hhea + 36])[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack(">H", self.data[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            table = base + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack(">H", self.data[table:table + 2])[0] == 4:
                return self._read_format4(table)
        raise SystemExit("font has no Unicode BMP character map")

    def _read_format4(self, table):
        segments = struct.unpack(">H", self.data[table + 6:table + 8])[0] // 2
        def array(start):
            return struct.unpack(f">{segments}H", self.data[start:start + 2 * segments])
        ends = array(table + 14)
        starts = array(table + 16 + 2 * segments)
        deltas = array(table + 16 + 4 * segments)
        range_base = table + 16 + 6 * segments
        ranges = array(range_base)
        mapping = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_base + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", self.data[at:at + 2])[0]
                    glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                mapping[code] = glyph
        return mapping

    def advance(self, glyph: int) -> int:
        hmtx = self.tables["hmtx"][0]
        index = min(glyph, self.metric_count - 1)
        return struct.unpack(">H", self.data[hmtx + 4 * index:hmtx + 4 * index + 2])[0]

    def _glyph_range(self, glyph: int):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack(">II", self.data[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * glyph:loca + 2 * glyph + 4]))
        base = self.tables["glyf"][0]
        return base + start, base + end

    def contours(self, glyph: int):
        """The glyph's contours as lists of (x, y, on_curve) in font units, y up."""
        start, end = self._glyph_range(glyph)
        if start == end:
            return []
        count = struct.unpack(">h", self.data[start:start + 2])[0]
        if count < 0:
            return self._composite(start + 10)
        at = start + 10
        end_points = struct.unpack(f">{count}H", self.data[at:at + 2 * count])
        at += 2 * count
        instructions = struct.unpack(">H", self.data[at:at + 2])[0]
        at += 2 + instructions
        total = end_points[-1] + 1 if count else 0
        flags = []
        while len(flags) < total:
            flag = self.data[at]; at += 1
            flags.append(flag)
            if flag & 8:
                repeat = self.data[at]; at += 1
                flags.extend([flag] * repeat)
        def coordinates(short_bit, same_bit):
            nonlocal at
            values, value = [], 0
            for flag in flags:
                if flag & short_bit:
                    delta = self.data[at]; at += 1
                    value += delta if flag & same_bit else -delta
                elif not flag & same_bit:
                    value += struct.unpack(">h", self.data[at:at + 2])[0]; at += 2
                values.append(value)
            return values
        xs = coordinates(2, 16)
        ys = coordinates(4, 32)
        result, first = [], 0
        for last in end_points:
            result.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(first, last + 1)])
            first = last + 1
        return result

    def _composite(self, at):
        result = []
        while True:
            flags, glyph = struct.unpack(">HH", self.data[at:at + 4]); at += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", self.data[at:at + 4]); at += 4
            else:
                dx, dy = struct.unpack(">bb", self.data[at:at + 2]); at += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack(">h", self.data[at:at + 2])[0] / 16384; at += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack(">hh", self.data[at:at + 4])); at += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack(">hhhh", self.data[at:at + 8])); at += 8
            for contour in self.contours(glyph):
                result.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return result


@functools.lru_cache(maxsize=None)
def font(path: str = TITLE_FONT) -> Font:
    return Font(path)


def _contour_path(points, scale, ox, oy):
    def p(x, y):
        return f"{ox + x * scale:.1f} {oy - y * scale:.1f}"
    n = len(points)
    start = next((i for i in range(n) if points[i][2]), None)
    if start is None:
        x, y = (points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2
        ordered = [(x, y, True)] + points
    else:
        ordered = points[start:] + points[:start]
    parts = [f"M{p(ordered[0][0], ordered[0][1])}"]
    i, m = 1, len(ordered)
    while i <= m:
        x, y, on = ordered[i % m]
        if on:
            parts.append(f"L{p(x, y)}")
            i += 1
            continue
        nx, ny, non = ordered[(i + 1) % m]
        if non:
            parts.append(f"Q{p(x, y)} {p(nx, ny)}")
            i += 2
        else:
            parts.append(f"Q{p(x, y)} {p((x + nx) / 2, (y + ny) / 2)}")
            i += 1
    return "".join(parts) + "Z"


def width(text: str, size: float, path: str = TITLE_FONT, tracking: float = 0) -> float:
    f = font(path)
    return sum(f.advance(f.cmap.get(ord(ch), 0)) for ch in text) * size / f.units_per_em + tracking * (len(text) - 1)


def text_path(text: str, size: float, cx: float, baseline: float, path: str = TITLE_FONT, tracking: float = 0) -> str:
    """Path data of a line of text of font size `size`, centred on cx, standing on `baseline` (SVG y down)."""
    f = font(path)
    scale = size / f.units_per_em
    x = cx - width(text, size, path, tracking) / 2
    parts = []
    for ch in text:
        glyph = f.cmap.get(ord(ch), 0)
        parts.extend(_contour_path(c, scale, x, baseline) for c in f.contours(glyph) if len(c) > 1)
        x += f.advance(glyph) * scale + tracking
    return "".join(parts)


def fit_size(text: str, max_width: float, max_size: float, path: str = TITLE_FONT) -> float:
    """The largest font size up to max_size at which the text is at most max_width wide."""
    return min(max_size, max_size * max_width / max(1.0, width(text, max_size, path)))
