#!/usr/bin/env python3
"""Compiles the Windows resource script and checks what the .res file holds.

Usage: check_res.py WINDRES RC_FILE WORK_DIR

A .res file is a row of entries: DataSize, HeaderSize, Type, Name (each a 0xFFFF-prefixed
number or a UTF-16 string), then version, flags and language fields, then the data, each
part padded to four bytes.
"""
import struct
import subprocess
import sys
from pathlib import Path
from xml.etree import ElementTree

RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
ICON_SIZES = [16, 24, 32, 48, 256]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_id(data: bytes, pos: int):
    if struct.unpack_from("<H", data, pos)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
    end = pos
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def entries(data: bytes):
    pos = 0
    while pos < len(data):
        data_size, header_size = struct.unpack_from("<II", data, pos)
        kind, after = read_id(data, pos + 8)
        name, _ = read_id(data, after)
        start = pos + header_size
        yield kind, name, data[start:start + data_size]
        pos = (start + data_size + 3) & ~3


def check_manifest(text: bytes) -> list[str]:
    root = ElementTree.fromstring(text)
    wanted = [
        ("{urn:schemas-microsoft-com:asm.v1}dependency/{urn:schemas-microsoft-com:asm.v1}dependentAssembly/"
         "{urn:schemas-microsoft-com:asm.v1}assemblyIdentity",
         {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
          "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}),
        ("{urn:schemas-microsoft-com:asm.v3}trustInfo/{urn:schemas-microsoft-com:asm.v3}security/"
         "{urn:schemas-microsoft-com:asm.v3}requestedPrivileges/{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel",
         {"level": "asInvoker", "uiAccess": "false"}),
    ]
    settings = ("{urn:schemas-microsoft-com:asm.v3}application/{urn:schemas-microsoft-com:asm.v3}windowsSettings/"
                "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")
    failures = []
    for path, attributes in wanted:
        if not any(element.attrib == attributes for element in root.findall(path)):
            failures.append(f"manifest has no {path.rsplit('}', 1)[1]} with {attributes}")
    if not any(element.text == "PerMonitorV2" for element in root.findall(settings)):
        failures.append("manifest does not ask for per-monitor DPI awareness (PerMonitorV2)")
    return failures


def main() -> int:
    windres, rc_file, work_dir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    work_dir.mkdir(parents=True, exist_ok=True)
    res = work_dir / "moveform.res"
    # The host preprocessor stands in for the cross compiler's, which the resource step alone does not need.
    subprocess.run([windres, "--preprocessor=cpp", "--include-dir", str(rc_file.parent),
                    "-O", "res", "-i", str(rc_file), "-o", str(res)], check=True)

    found = list(entries(res.read_bytes()))
    failures = []

    manifests = [body for kind, name, body in found if kind == RT_MANIFEST and name == 1]
    if len(manifests) != 1:
        failures.append(f"expected one RT_MANIFEST resource with id 1, found {len(manifests)}")
    else:
        failures += check_manifest(manifests[0])

    icons = {name: body for kind, name, body in found if kind == RT_ICON}
    groups = [body for kind, name, body in found if kind == RT_GROUP_ICON and name == "MAINICON"]
    if len(groups) != 1:
        failures.append(f"expected one RT_GROUP_ICON named MAINICON, found {len(groups)}")
    else:
        reserved, kind, count = struct.unpack_from("<HHH", groups[0])
        sizes = []
        for i in range(count):
            width, height, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", groups[0], 6 + 14 * i)
            sizes.append(width or 256)
            image = icons.get(icon_id, b"")
            if bits != 32 or (height or 256) != (width or 256):
                failures.append(f"icon {icon_id}: {width}x{height} at {bits} bits, expected square 32-bit")
            if len(image) != size or not image.startswith(PNG_SIGNATURE):
                failures.append(f"icon {icon_id}: RT_ICON data missing or not the PNG named in the group")
        if sorted(sizes) != ICON_SIZES:
            failures.append(f"icon group sizes {sorted(sizes)}, expected {ICON_SIZES}")
        if len(icons) != len(ICON_SIZES):
            failures.append(f"{len(icons)} RT_ICON resources, expected {len(ICON_SIZES)}")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(found)} resource entries read from {res}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
