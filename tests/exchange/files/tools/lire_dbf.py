#!/usr/bin/env python3
"""Reads a dBase III file with dbfread (OEM page 850) and prints, one line
each: the header lengths, the fields (name, type, length, decimals), then
every record as repr() of its values."""
import sys

import dbfread

table = dbfread.DBF(sys.argv[1], encoding='cp850', char_decode_errors='strict')
print('entete', table.header.headerlen, table.header.recordlen, table.header.numrecords)
for champ in table.fields:
    print('champ', champ.name, champ.type, champ.length, champ.decimal_count)
for enregistrement in table:
    print('valeurs', repr(list(enregistrement.values())))
