# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells which of the game's sounds a recording of the sound server holds, and when.

    sounds_heard.py RECORDING RATE FOLDER [FROM]

RECORDING is raw mono 16-bit little-endian samples at RATE, as parec writes them; FOLDER
holds the game's sound files; FROM is the sample the times are counted from. Prints one
line a sound heard: its start in seconds, then the file it is (or "?" when it is none of
them). A sound starts where the level rises out of quiet, so sounds that follow each
other after a pause are told apart. Used by the screen tests; not a test of its own.
"""
import math
import struct
import sys
import wave

# The sounds of the game's moves (start, answers, abandon, the end show).
FILES = ["T.wav", "U.wav", "W.wav", "X.wav", "Y.wav", "Z.wav"]
FRAME_S = 0.005     # the level is measured over frames of this length
QUIET_S = 0.06      # a sound starts after this long a quiet (a quarter of LOUD)
LOUD = 400          # the lowest level a sound is heard at (of 32767)
MATCH_S = 0.04      # the start of a sound compared with the start of each file
SLACK_S = 0.015     # how far from the rise of the level the file may start
LIKE = 0.6          # the least likeness of a file's start to be named


def samples(data):
    return struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])


def sound_file(path, rate):
    with wave.open(path) as w:
        channels, width, own_rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        data = w.readframes(w.getnframes())
    if width != 2:
        return []
    mono = samples(data)[::channels]
    # To the recording's rate, by a mean over each output sample's span.
    step = own_rate / rate
    return [sum(mono[int(i * step):max(int(i * step) + 1, int((i + 1) * step))])
            / max(1, int((i + 1) * step) - int(i * step)) for i in range(int(len(mono) / step))]


def likeness(a, b):
    top = sum(x * y for x, y in zip(a, b))
    norm = math.sqrt(sum(x * x for x in a) * sum(y * y for y in b))
    return top / norm if norm else 0.0


def main(argv):
    path, rate, folder = argv[1], int(argv[2]), argv[3]
    start = int(argv[4]) if len(argv) > 4 else 0
    with open(path, "rb") as f:
        heard = samples(f.read())
    frame = max(1, int(rate * FRAME_S))
    levels = [math.sqrt(sum(x * x for x in heard[i:i + frame]) / frame)
              for i in range(0, len(heard) - frame + 1, frame)]
    files = {name: sound_file(f"{folder}/{name}", rate) for name in FILES}
    width, slack = int(rate * MATCH_S), int(rate * SLACK_S)
    quiet = max(1, int(QUIET_S / FRAME_S))
    still = quiet  # frames of quiet before the one looked at
    for k, level in enumerate(levels):
        if level < LOUD / 4:
            still += 1
            continue
        if level < LOUD or still < quiet:
            still = 0 if level >= LOUD else still
            continue
        still = 0
        # The sound begins where the level first rose out of the quiet.
        rise = k
        while rise > 0 and levels[rise - 1] >= LOUD / 32:
            rise -= 1
        at = rise * frame
        best, best_like = "?", LIKE
        for name, wav in files.items():
            head = wav[:width]
            for lag in range(-slack, slack + 1, 2):
                if at + lag < 0:
                    continue
                like = likeness(heard[at + lag:at + lag + width], head)
                if like > best_like:
                    best, best_like = name, like
        print(f"{(at - start) / rate:.2f} {best}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
