"""Rewrites a PNG with every row stored unfiltered (filter type 0).

Our flat-coloured art compresses as well or better that way, and a decoder then only inflates: the
per-byte reversal of the Sub, Up, Average and Paeth filters is most of what a large picture costs to
decode. Only 8-bit RGB and RGBA pictures are rewritten; the pixels are unchanged.

"""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, line, previous, bpp):
    if kind == 0:
        return line
    if kind == 2:
        return bytearray((x + y) & 255 for x, y in zip(line, previous))
    for i in range(len(line)):
        a = line[i - bpp] if i >= bpp else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 3:
            line[i] = (line[i] + ((a + previous[i]) >> 1)) & 255
        else:
            c = previous[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + _paeth(a, previous[i], c)) & 255
    return line


def unfiltered(data: bytes) -> bytes:
    """The same picture with unfiltered rows, or `data` itself when it is not a plain 8-bit RGB(A) PNG."""
    if not data.startswith(SIGNATURE):
        return data
    chunks = list(_chunks(data))
    header = dict(chunks).get(b"IHDR")
    kinds = {kind for kind, _ in chunks}
    # Ancillary chunks such as bKGD are dropped: nothing here reads them. A palette or transparent colour
    # would change the pixels, so such a picture is kept as it is.
    if header is None or kinds & {b"PLTE", b"tRNS"}:
        return data
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        return data
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    previous = bytearray(stride)
    rows = bytearray()
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, bpp)
        rows += b"\0" + line
        previous = line
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + _chunk(b"IEND", b"")
