# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Windows shortcut (.lnk) starts, read from the file itself.

    shortcut.py FILE.lnk

Prints one line each, "name=value": target, arguments, directory,
description, show (the window's show command). The format is Microsoft's
Shell Link binary format: a fixed header, the target's ID list, the
location of the target (LinkInfo, where its local path is), then the
strings, each counted in characters. Reading the file, rather than asking
Wine's shell, tests what a real Windows would find in it.
"""
import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex('0114020000000000c000000000000046')
HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x1


def fail(message):
    sys.exit(f'{sys.argv[1]}: {message}')


def zero_ended(data, at, unicode):
    if unicode:
        end = at
        while data[end:end + 2] != b'\0\0':
            end += 2
        return data[at:end].decode('utf-16-le')
    return data[at:data.index(b'\0', at)].decode('cp1252')


def read(data):
    if len(data) < HEADER_SIZE or struct.unpack_from('<I', data)[0] != HEADER_SIZE or data[4:20] != LINK_CLSID:
        fail('not a shell link')
    flags = struct.unpack_from('<I', data, 20)[0]
    show = struct.unpack_from('<I', data, 60)[0]
    at = HEADER_SIZE
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from('<H', data, at)[0]
    target = ''
    if flags & HAS_LINK_INFO:
        size, header, info_flags, _, base, _, suffix = struct.unpack_from('<7I', data, at)
        if info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
            if header >= 0x24:
                base_unicode, suffix_unicode = struct.unpack_from('<2I', data, at + 28)
                target = zero_ended(data, at + base_unicode, True) + zero_ended(data, at + suffix_unicode, True)
            else:
                target = zero_ended(data, at + base, False) + zero_ended(data, at + suffix, False)
        at += size
    strings = {}
    for flag, name in ((HAS_NAME, 'description'), (HAS_RELATIVE_PATH, 'relative'),
                       (HAS_WORKING_DIR, 'directory'), (HAS_ARGUMENTS, 'arguments'),
                       (HAS_ICON_LOCATION, 'icon')):
        if flags & flag:
            count = struct.unpack_from('<H', data, at)[0]
            at += 2
            length = count * 2 if flags & IS_UNICODE else count
            # Wine counts the string's terminating zero too; Windows does not.
            strings[name] = data[at:at + length].decode('utf-16-le' if flags & IS_UNICODE else 'cp1252').rstrip('\0')
            at += length
    if not target:
        fail('no local path of its target')
    return {'target': target, 'arguments': strings.get('arguments', ''),
            'directory': strings.get('directory', ''), 'description': strings.get('description', ''),
            'show': str(show)}


def main():
    with open(sys.argv[1], 'rb') as file:
        data = file.read()
    for name, value in read(data).items():
        print(f'{name}={value}')


if __name__ == '__main__':
    main()
