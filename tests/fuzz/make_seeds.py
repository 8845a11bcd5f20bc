#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of fuzz_pikto_store into corpus/: small stores in the fuzz
# input layout (id byte, E.bt length as 16-bit little-endian, E.bt, D.bb).
# The pictures are drawn by this script, but for the slices of the shipped store
# (data/Base, see its own licence record) and the copy of the window tests' store.
# Run by hand; the output is committed.
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def png(width, height, depth, colour, rows, extra=b''):
    ihdr = struct.pack('>IIBBBBB', width, height, depth, colour, 0, 0, 0)
    raw = b''.join(b'\0' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + extra +
            chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


def rgba(width, height):
    return png(width, height, 8, 6, [b''.join(bytes((x * 30 % 256, y * 30 % 256, 120, (255 - x * y) % 256))
                                              for x in range(width)) for y in range(height)])


def palette(width, height):
    plte = chunk(b'PLTE', bytes((255, 0, 0, 0, 255, 0, 0, 0, 255, 250, 250, 250)))
    trns = chunk(b'tRNS', bytes((255, 128, 0)))
    return png(width, height, 8, 3, [bytes((x + y) % 4 for x in range(width)) for y in range(height)], plte + trns)


def grey16(width, height):
    return png(width, height, 16, 0, [b''.join(struct.pack('>H', x * 4000 + y) for x in range(width))
                                      for y in range(height)])


def index_record(first, count, name):
    text = b'  ' + name + b'\r'
    return struct.pack('<ii5xB', first, count, len(text)) + text.ljust(42, b'\0')


def chunk_record(payload):
    return b'\0' + bytes((len(payload),)) + payload.ljust(255, b'\0')


def store(pictures, gaps=()):
    index, data, chunks = b'', b'', 0
    for number, picture in enumerate(pictures):
        pieces = [picture[i:i + 255] for i in range(0, len(picture), 255)]
        if number in gaps:  # an empty chunk in the middle
            pieces.insert(1, b'')
        index += index_record(chunks, len(pieces), 'Obraz {}'.format(number).encode('cp1250'))
        data += b''.join(chunk_record(p) for p in pieces)
        chunks += len(pieces)
    return index, data


def seed(name, pikto_id, index, data):
    with open(os.path.join(HERE, 'corpus', name), 'wb') as out:
        out.write(bytes((pikto_id,)) + struct.pack('<H', len(index)) + index + data)


os.makedirs(os.path.join(HERE, 'corpus'), exist_ok=True)
pictures = [rgba(12, 10), palette(9, 7), grey16(5, 6)]
index, data = store(pictures, gaps=(1,))
seed('rgba', 0, index, data)
seed('palette-with-gap', 1, index, data)
seed('grey16', 2, index, data)
seed('beyond-index', 3, index, data)
big, big_data = store([png(65535, 65535, 8, 6, [b''])])
seed('huge-header', 0, big, big_data)
seed('empty-record', 0, index_record(0, 0, 'Pusty'.encode('cp1250')), b'')


def solid(width, height, rgb):
    return png(width, height, 8, 2, [bytes(rgb) * width for _ in range(height)])


# The layout of the window tests' store: two solid pictures, one record whose data is
# not a picture, and an id past the end.
fixture, fixture_data = store([solid(80, 80, (0, 150, 0)), solid(80, 80, (30, 60, 200))])
broken = b'not a picture'
fixture += index_record(len(fixture_data) // 257, 1, b'broken')
fixture_data += chunk_record(broken)
for number, name in ((0, 'fixture-solid'), (2, 'fixture-broken'), (7, 'fixture-beyond-index')):
    seed(name, number, fixture, fixture_data)

# Slices of the shipped store: a few neighbouring pictograms each, their chunks
# renumbered from 0, so that the seeds stay small but the pictures are the real ones.
BASE = os.path.join(HERE, '..', '..', 'data', 'Base')
with open(os.path.join(BASE, 'E.bt'), 'rb') as f:
    shipped_index = f.read()
with open(os.path.join(BASE, 'D.bb'), 'rb') as f:
    shipped_data = f.read()
records = [shipped_index[at:at + 56] for at in range(0, len(shipped_index) - 55, 56)]
used = [k for k, r in enumerate(records) if struct.unpack('<i', r[4:8])[0] > 0]
SLICE = 3
for number, start in enumerate(used[::max(1, len(used) // 8)][:8]):
    first = struct.unpack('<i', records[start][0:4])[0]
    index, last = b'', first
    for r in records[start:start + SLICE]:
        at, count = struct.unpack('<ii', r[0:8])
        if count > 0:
            last = max(last, at + count)
            r = struct.pack('<i', at - first) + r[4:]
        index += r
    seed('shipped-{}'.format(number), number % SLICE, index, shipped_data[first * 257:last * 257])
