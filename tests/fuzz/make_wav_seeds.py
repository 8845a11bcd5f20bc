#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of fuzz_wav into corpus_wav/: short WAV files of the formats the
# decoder takes (integer and float samples, extensible header, rates to resample, mono
# and stereo) and a few it must refuse or cut. The samples are drawn by this script.
# Run by hand; the output is committed.
import base64
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'corpus_wav')


def chunk(kind, body, declared=None):
    size = len(body) if declared is None else declared
    return kind + struct.pack('<I', size) + body + (b'\0' if len(body) % 2 else b'')


def fmt(tag, channels, rate, bits, extensible=False):
    align = channels * bits // 8
    body = struct.pack('<HHIIHH', 0xFFFE if extensible else tag, channels, rate, rate * align, align, bits)
    if extensible:
        guid = struct.pack('<H', tag) + bytes.fromhex('000000001000800000aa00389b71')
        body += struct.pack('<HHI', 22, bits, 4 if channels == 1 else 3) + guid
    return chunk(b'fmt ', body)


def riff(*chunks):
    body = b'WAVE' + b''.join(chunks)
    return b'RIFF' + struct.pack('<I', len(body)) + body


def tone(frames, channels, rate, encode):
    out = b''
    for i in range(frames):
        v = 0.4 * math.sin(2 * math.pi * 880 * i / rate)
        out += encode(v) * channels
    return out


ENCODERS = {
    8: lambda v: struct.pack('<B', int(128 + 127 * v)),
    16: lambda v: struct.pack('<h', int(32767 * v)),
    24: lambda v: struct.pack('<i', int(8388607 * v))[:3],
    32: lambda v: struct.pack('<f', v),
}


def pcm(bits, channels, rate, frames=64, tag=1, **kw):
    return riff(fmt(tag, channels, rate, bits, **kw), chunk(b'data', tone(frames, channels, rate, ENCODERS[bits])))


SEEDS = {
    'pcm16-mono-44100': pcm(16, 1, 44100),
    'pcm8-stereo-22050': pcm(8, 2, 22050),
    'pcm24-mono-48000': pcm(24, 1, 48000),
    'float-stereo-96000': pcm(32, 2, 96000, tag=3),
    'extensible-pcm16-stereo': pcm(16, 2, 44100, extensible=True),
    'pcm16-mono-8000-list-chunk': riff(chunk(b'LIST', b'INFOodd'), fmt(1, 1, 8000, 16),
                                       chunk(b'data', tone(32, 1, 8000, ENCODERS[16]))),
    'data-cut-short': riff(fmt(1, 1, 44100, 16), chunk(b'data', tone(16, 1, 44100, ENCODERS[16]), declared=1 << 20)),
    'too-long-8bit-1000': riff(fmt(1, 1, 1000, 8), chunk(b'data', b'\x80' * 64, declared=0x7fffffff)),
    'three-channels': pcm(16, 3, 44100, frames=8),
    # A LIST chunk announcing nearly 4 GiB in a small file: it once kept the decoder reading for minutes.
    'list-chunk-past-the-end': riff(chunk(b'LIST', b'\xff' * 58, declared=0xFFFFFF00)),
    # Found by the fuzzer: samples of a data chunk cut short that read as chunks. A reader that
    # could not seek past the end took them for chunks and walked on through a LIST of nearly
    # 4 GiB, for minutes.
    'samples-like-chunks': base64.b64decode(
        'UklGRmQAAABXQVZFZm10IBAAAAABAAEAA0/oAAHoCAACAAADZGF0Yf///wBkYXRh/////0xJU1QA/v7/////////////'
        '////////////////////Cf////f/////////////////////bv//////////////////////////////////////AAAA'
        '///////////oCA=='),
    # Found by the fuzzer too: a LIST of nearly 4 GiB after the samples, which the reader
    # walked on to once it had seeked past them.
    'list-chunk-after-the-samples': base64.b64decode(
        'UklGRnQAAABXQVZFTElTVAcAAABJTkZPb2RkAGZtdCAQAAAAAQABAEAfAACAPgAAAgAQAGRhdGFAAAAAAACiISEhISEhISEh'
        'ISEhISEhISEcAAAAAAAAACEhISEhIUshIUkh//9fgAgACzEhISEhIVJJRkZ0AAAAV0FWRUxJU1QH////////////////////'
        '/////////////////////////////////////////////////////+////8AAABJTkZPb2RkACEhSSH//18sgAAACzIC'),
}

os.makedirs(OUT, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(data)
