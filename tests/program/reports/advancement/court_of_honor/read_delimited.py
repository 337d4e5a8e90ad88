"""Reads a Court of Honor output file as other programs read it.

csv FILE: the ScoutNET file through Python's csv module; every record must
end with CR LF and every field with a comma. Prints each record's fields
joined by "|".
tsv FILE: the export through csv with tabs; every row must have four fields.
"""
import csv
import sys

mode, path = sys.argv[1], sys.argv[2]
raw = open(path, 'rb').read()
if mode == 'csv':
    if not raw.endswith(b'\r\n') or b'\n' in raw.replace(b'\r\n', b''):
        sys.exit('records must end with CR LF')
    with open(path, newline='', encoding='cp1252') as f:
        for row in csv.reader(f):
            if row[-1] != '':
                sys.exit('a record whose last field has no comma: %r' % row)
            print('|'.join(row[:-1]))
else:
    with open(path, newline='', encoding='cp1252') as f:
        for row in csv.reader(f, delimiter='\t'):
            if len(row) != 4:
                sys.exit('a row without four fields: %r' % row)
            print('|'.join(row))
