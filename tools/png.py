# SPDX-License-Identifier: MIT
"""A PNG writer for the pictures the tools make: 8 bits a channel, RGB or RGBA."""
import struct
import zlib


def write_png(path, rows):
    """rows: a list of rows, each a list of (r, g, b) or (r, g, b, a) pixels."""
    height, width = len(rows), len(rows[0])
    channels = len(rows[0][0])
    data = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(data, 9)))
        out.write(chunk(b"IEND", b""))
