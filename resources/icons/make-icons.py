#!/usr/bin/env python3
"""Renders the icon's SVG sources into the committed PNG images and the Windows .ico.

Run it from anywhere after changing an SVG:  python3 resources/icons/make-icons.py
It needs rsvg-convert (Debian package librsvg2-bin). The small sizes have their own
SVGs drawn on a pixel grid, because the large drawing blurs into mush below 32 px.
"""
import struct
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCES = {16: "moveform-16.svg", 24: "moveform-24.svg", 32: "moveform.svg", 48: "moveform.svg", 256: "moveform.svg"}
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def render(size: int) -> bytes:
    out = HERE / f"moveform-{size}.png"
    subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                    "--output", str(out), str(HERE / SOURCES[size])], check=True)
    data = out.read_bytes()
    width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
    # The window icon and the .ico both promise 8 bits per channel RGBA.
    if data[:8] != PNG_SIGNATURE or (width, height, depth, colour_type) != (size, size, 8, 6):
        sys.exit(f"{out.name}: expected a {size}x{size} 8-bit RGBA PNG")
    return data


def write_ico(images: dict[int, bytes]) -> None:
    # An .ico may hold PNG data directly; every size is stored that way to keep the alpha exact.
    header = struct.pack("<HHH", 0, 1, len(images))
    directory = b""
    payload = b""
    offset = len(header) + 16 * len(images)
    for size, data in sorted(images.items()):
        side = 0 if size == 256 else size  # 0 means 256 in a one-byte field
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset + len(payload))
        payload += data
    (HERE / "moveform.ico").write_bytes(header + directory + payload)


if __name__ == "__main__":
    write_ico({size: render(size) for size in SOURCES})
