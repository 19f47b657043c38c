#!/usr/bin/env python3
"""Derives the pressed button pictures 3000+id and 4000+id from the normal
pictures 1000+id and 2000+id in resources/ldgbtn/.

The normal pictures are the hand-edited source. A pressed picture has the
black outline, a dark grey top and left edge, the face (colour set: light
grey and white checkerboard, simple set: white) and the normal picture's
symbol moved one pixel right and down. The symbol is everything inside the
frame that the face colour does not reach from the frame's inner ring, so a
symbol may use the face colour in its enclosed parts.

Usage: derive_pressed.py [--check]   (--check: report differences, write nothing)
"""
import os
import sys

SIZE = 31
FACE_LO, FACE_HI = 2, 27  # the face of a normal picture, inclusive
HERE = os.path.dirname(os.path.abspath(__file__))
PIX_DIR = os.path.normpath(os.path.join(HERE, '..', '..', 'resources', 'ldgbtn'))


def read_pix(path):
    rows, size, comment = [], None, ''
    with open(path) as f:
        for line in f:
            line = line.rstrip('\r\n')
            if line.startswith('#'):
                comment = comment or line[1:].strip()
            elif not line.strip():
                continue
            elif size is None:
                size = tuple(int(v) for v in line.split())
            else:
                rows.append(list(line.strip().upper()))
    assert size == (SIZE, SIZE) and len(rows) == SIZE, path
    return comment, rows


def symbol_mask(rows, face):
    """Pixels of the face area not reached from its border by face colour."""
    reached = set()
    stack = [(x, y) for x in range(FACE_LO, FACE_HI + 1) for y in range(FACE_LO, FACE_HI + 1)
             if x in (FACE_LO, FACE_HI) or y in (FACE_LO, FACE_HI)]
    while stack:
        x, y = stack.pop()
        if (x, y) in reached or not (FACE_LO <= x <= FACE_HI and FACE_LO <= y <= FACE_HI):
            continue
        if rows[y][x] != face:
            continue
        reached.add((x, y))
        stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return {(x, y) for x in range(FACE_LO, FACE_HI + 1) for y in range(FACE_LO, FACE_HI + 1)
            if (x, y) not in reached}


def pressed(rows, colour):
    face = '7' if colour else 'F'
    out = [['0'] * SIZE for _ in range(SIZE)]
    for y in range(1, SIZE - 1):
        for x in range(1, SIZE - 1):
            if x == 1 or y == 1:
                out[y][x] = '8'
            elif colour:
                out[y][x] = 'F' if (x + y) % 2 == 0 else '7'
            else:
                out[y][x] = 'F'
    for x, y in symbol_mask(rows, face):
        out[y + 1][x + 1] = rows[y][x]
    return out


def main():
    check = '--check' in sys.argv[1:]
    differing = 0
    for name in sorted(os.listdir(PIX_DIR)):
        stem = name[:-4]
        if not name.endswith('.pix') or not stem.isdigit() or not 1000 <= int(stem) < 3000:
            continue
        normal_id = int(stem)
        colour = normal_id < 2000
        comment, rows = read_pix(os.path.join(PIX_DIR, name))
        symbol = comment.split(', normal,')[0]
        target_id = normal_id + 2000
        text = '# %s, pressed, %s set (derived from %d.pix by derive_pressed.py)\n%d %d\n' % (
            symbol, 'colour' if colour else 'simple', normal_id, SIZE, SIZE)
        text += ''.join(''.join(r) + '\n' for r in pressed(rows, colour))
        target = os.path.join(PIX_DIR, '%d.pix' % target_id)
        old = open(target).read() if os.path.exists(target) else None
        if old != text:
            differing += 1
            print('%s %d.pix' % ('differs:' if check else 'writing', target_id))
            if not check:
                with open(target, 'w') as f:
                    f.write(text)
    return 1 if check and differing else 0


if __name__ == '__main__':
    sys.exit(main())
