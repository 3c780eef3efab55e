#!/usr/bin/env python3
"""Makes the two sounds of the isuplab tests: sound/CLAP.WAV (a right answer:
a short burst of applause) and sound/GLASS.WAV (a wrong answer: a glass that
breaks). Both are 22050 Hz, 16-bit mono PCM, about a second long, and come
out the same on every run (fixed random seeds).

    python3 tools/make_sounds.py          # writes sound/CLAP.WAV, sound/GLASS.WAV
"""
import math
import os
import random
import struct
import wave

RATE = 22050


def one_pole_lowpass(samples, cutoff):
    a = math.exp(-2 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def one_pole_highpass(samples, cutoff):
    low = one_pole_lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def fade(samples, fade_in_s, fade_out_s):
    n = len(samples)
    fi, fo = int(fade_in_s * RATE), int(fade_out_s * RATE)
    out = list(samples)
    for i in range(fi):
        out[i] *= i / fi
    for i in range(fo):
        out[n - 1 - i] *= i / fo
    return out


def applause(seconds=1.3):
    """Many hands clapping: each clap is a few milliseconds of band-limited
    noise with a sharp attack and a fast decay; the claps of a dozen people
    fall at slightly irregular rates, so together they sound like a crowd."""
    rnd = random.Random(7)
    n = int(seconds * RATE)
    mix = [0.0] * n
    for _ in range(14):                         # people
        period = rnd.uniform(0.16, 0.24)        # claps per second differ a little
        t = rnd.uniform(0.0, period)
        loud = rnd.uniform(0.5, 1.0)
        bright = rnd.uniform(0.55, 0.9)         # hollow or flat hands
        while t < seconds:
            start = int(t * RATE)
            length = int(rnd.uniform(0.012, 0.022) * RATE)
            prev = 0.0
            for i in range(length):
                if start + i >= n:
                    break
                noise = rnd.uniform(-1, 1)
                prev = bright * noise + (1 - bright) * prev      # a little colour
                env = math.exp(-i / (0.0045 * RATE))
                mix[start + i] += loud * env * prev
            t += period * rnd.uniform(0.85, 1.15)
    mix = one_pole_highpass(mix, 350)           # no boom
    mix = one_pole_lowpass(mix, 6000)           # no hiss
    return fade(normalise(mix, 0.7), 0.05, 0.45)


def breaking_glass(seconds=1.0):
    """A crack (a short loud noise burst), then shards: many short, bright,
    slightly detuned ringing partials that start at random moments and die
    away, thinning out towards the end."""
    rnd = random.Random(11)
    n = int(seconds * RATE)
    mix = [0.0] * n
    # The crack.
    crack = int(0.035 * RATE)
    for i in range(crack):
        mix[i] += rnd.uniform(-1, 1) * math.exp(-i / (0.008 * RATE)) * 1.4
    # The shards.
    for _ in range(70):
        start = int((rnd.random() ** 2) * 0.7 * RATE)  # most fall early
        freq = rnd.uniform(2200, 7500)
        decay = rnd.uniform(0.02, 0.09)
        amp = rnd.uniform(0.15, 0.5) * (1 - start / n)
        length = int(decay * 5 * RATE)
        phase = rnd.uniform(0, 2 * math.pi)
        for i in range(length):
            if start + i >= n:
                break
            t = i / RATE
            env = math.exp(-t / decay)
            mix[start + i] += amp * env * (math.sin(2 * math.pi * freq * t + phase)
                                           + 0.4 * math.sin(2 * math.pi * freq * 1.51 * t))
    # A soft scatter of tiny fragments under the ringing.
    for i in range(n):
        mix[i] += rnd.uniform(-1, 1) * 0.06 * math.exp(-i / (0.25 * RATE))
    mix = one_pole_highpass(mix, 900)
    mix = one_pole_lowpass(mix, 9000)
    return fade(normalise(mix, 0.65), 0.0, 0.3)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
                               for s in samples))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "sound")
    os.makedirs(out, exist_ok=True)
    write_wav(os.path.join(out, "CLAP.WAV"), applause())
    write_wav(os.path.join(out, "GLASS.WAV"), breaking_glass())


if __name__ == "__main__":
    main()
