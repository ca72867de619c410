#!/usr/bin/env python3
"""Checks files written by the program against their layout tables alone,
without the C++ reader. Exits 0 when the file is as expected, else prints
what differs and exits 1.

  check_owk.py owk FILE NAME MAJOR MINOR RELEASE BUILD [DATA NAME CLASS HEX]...
      Library database file: int16 3339, byte 1, byte 0, the version name as
      a length byte and 255 bytes, four int32 (major, minor, release, build).
      The test base's parameters follow (string name, four int32: the same
      version), then "DATA" blocks: string "DATA", string name, string class
      name, the content (given as hex). Strings are an int32 length and the
      bytes. Nothing may follow the last block.

  check_owk.py table FILE S SLOT...
      Table file of the test layout (S = 12: int32 value, 8-byte name): slot 0
      is the header (S bytes 0xFF), then one slot per SLOT argument, "free"
      (S bytes 0xFF) or VALUE:NAME; no count, no trailer.
"""
import struct
import sys


class Lecteur:
    def __init__(self, data, pos=0):
        self.data, self.pos = data, pos

    def octets(self, n):
        if self.pos + n > len(self.data):
            raise ValueError('file ends at %d, %d bytes wanted at %d' % (len(self.data), n, self.pos))
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def entier(self):
        return struct.unpack('<i', self.octets(4))[0]

    def chaine(self):
        n = self.entier()
        if n < 0:
            raise ValueError('negative string length %d' % n)
        return self.octets(n).decode('cp1252')


def check_owk(data, nom, version, blocs):
    magic, un, zero = struct.unpack_from('<hBB', data, 0)
    assert (magic, un, zero) == (3339, 1, 0), ('header', magic, un, zero)
    n = data[4]
    assert data[5:5 + n].decode('cp1252') == nom, ('version name', data[5:5 + n])
    assert struct.unpack_from('<iiii', data, 260) == version, ('version', struct.unpack_from('<iiii', data, 260))
    r = Lecteur(data, 276)
    assert r.chaine() == nom, 'parameters: version name'
    assert tuple(r.entier() for _ in range(4)) == version, 'parameters: version numbers'
    for nom_bloc, classe, contenu in blocs:
        assert r.chaine() == 'DATA', 'block tag'
        assert r.chaine() == nom_bloc, 'data object name'
        assert r.chaine() == classe, 'class name'
        lu = r.octets(len(contenu))
        assert lu == contenu, ('content', lu.hex(), contenu.hex())
    assert r.pos == len(data), 'bytes after the last block: %d' % (len(data) - r.pos)


def check_table(data, s, slots):
    assert data[:s] == b'\xff' * s, 'header slot'
    assert len(data) == s * (1 + len(slots)), ('size', len(data))
    for k, attendu in enumerate(slots, start=1):
        bloc = data[k * s:(k + 1) * s]
        if attendu == 'free':
            assert bloc == b'\xff' * s, ('slot %d should be free' % k, bloc.hex())
        else:
            valeur, nom = attendu.split(':', 1)
            voulu = struct.pack('<i', int(valeur)) + nom.encode('cp1252').ljust(s - 4, b'\0')
            assert bloc == voulu, ('slot %d' % k, bloc.hex(), voulu.hex())


def main(args):
    genre, chemin = args[0], args[1]
    data = open(chemin, 'rb').read()
    if genre == 'owk':
        nom = args[2]
        version = tuple(int(x) for x in args[3:7])
        reste = args[7:]
        blocs = []
        while reste:
            assert reste[0] == 'DATA', 'usage'
            blocs.append((reste[1], reste[2], bytes.fromhex(reste[3])))
            reste = reste[4:]
        check_owk(data, nom, version, blocs)
    elif genre == 'table':
        check_table(data, int(args[2]), args[3:])
    else:
        raise SystemExit('usage: check_owk.py owk|table FILE ...')


if __name__ == '__main__':
    try:
        main(sys.argv[1:])
    except (AssertionError, ValueError) as e:
        print('check_owk:', e)
        sys.exit(1)
