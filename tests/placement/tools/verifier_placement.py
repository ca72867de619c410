#!/usr/bin/env python3
"""Checks a saved timetable independently of the program: reads the course
table (".CRS"), the course-resource links (".RLC") and the resources'
unavailabilities (".IRS") of a base and reports

  - a resource booked twice at one place in one week (two placed courses
    linked to it whose places and weeks overlap);
  - a class and one of its TD or option parts booked at one place in one
    week by two placed courses (the part's students are the class's);
  - a placed course that runs past the end of its day or of the week;
  - a placed course over a place where one of its resources is unavailable
    (for a part, the class that carries it).

Usage: verifier_placement.py <stem> <places per day> <places per week>
(<stem> without extension, e.g. /tmp/x/Lycee). Prints one line per fault,
then "placed N", "unplaced M"; exits 1 when a fault was found.

Layouts (little-endian): each table file is slots of its record size, slot
0 the file's header, and a record's identifier is its slot's offset.
  .CRS (102 bytes): kind u8 @0, state u8 @1, weeks 7 bytes @2,
       place u16 @19, duration u16 @21.
  .RLC (16 bytes): resource number i32 @0, course identifier i32 @4,
       weeks 7 bytes @8.
  .IRS (24 bytes): resource number i32 @0, type u8 @4 (1 unavailable),
       first place i32 @8, last place i32 @12, weeks 7 bytes @16.
  .RES (560 bytes): kind u8 @180 (2 class, 3 TD part, 4 option part).
  .RLR (12 bytes): carrying resource number i32 @0, carried resource
       number i32 @4 (every resource carries itself; a class its parts).
Week w is bit (w mod 8) of byte (w div 8) of a week set.
"""
import struct
import sys
from collections import defaultdict

PLACED = {1, 2, 5}
CLASS = 2
PARTS = {3, 4}


def weeks(raw):
    value = int.from_bytes(raw, "little")
    return {w for w in range(1, 53) if value >> w & 1}


def records(path, size):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) % size:
        raise SystemExit(f"{path}: {len(data)} bytes, not a multiple of {size}")
    for slot in range(1, len(data) // size):
        yield slot * size, data[slot * size:(slot + 1) * size]


def main():
    stem, per_day, per_week = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    courses = {}
    for ident, r in records(stem + ".CRS", 102):
        kind, state = r[0], r[1]
        place, duration = struct.unpack_from("<HH", r, 19)
        courses[ident] = (kind, state, weeks(r[2:9]), place, duration)
    links = defaultdict(list)
    for _, r in records(stem + ".RLC", 16):
        resource, course = struct.unpack_from("<ii", r, 0)
        links[course].append((resource, weeks(r[8:15])))
    unavailable = defaultdict(list)
    for _, r in records(stem + ".IRS", 24):
        resource, kind = struct.unpack_from("<iB", r, 0)
        first, last = struct.unpack_from("<ii", r, 8)
        if kind == 1:
            unavailable[resource].append((first, last, weeks(r[16:23])))
    kinds = {ident: r[180] for ident, r in records(stem + ".RES", 560)}
    # The classes that carry each part.
    carriers = defaultdict(list)
    for _, r in records(stem + ".RLR", 12):
        carrier, carried = struct.unpack_from("<ii", r, 0)
        if carrier != carried and kinds.get(carrier) == CLASS and kinds.get(carried) in PARTS:
            carriers[carried].append(carrier)

    faults = []
    booked = {}
    by_parts = defaultdict(set)  # (class, week, place): the courses of its parts there
    placed = unplaced = 0
    for ident, (kind, state, course_weeks, place, duration) in sorted(courses.items()):
        if kind == 0:
            continue
        if state not in PLACED:
            unplaced += 1
            continue
        placed += 1
        if place >= per_week or place % per_day + duration > per_day:
            faults.append(f"course {ident}: place {place} and duration {duration} leave its day")
            continue
        for resource, link_weeks in links[ident]:
            used = course_weeks & link_weeks
            for p in range(place, place + duration):
                for w in used:
                    key = (resource, w, p)
                    if key in booked:
                        faults.append(f"resource {resource} week {w} place {p}: courses {booked[key]} and {ident}")
                    else:
                        booked[key] = ident
                    if kinds.get(resource) == CLASS:
                        for other in sorted(by_parts[key] - {ident}):
                            faults.append(f"class {resource} week {w} place {p}: courses {other} (a part) and {ident}")
                    for carrier in carriers[resource]:
                        other = booked.get((carrier, w, p))
                        if other is not None and other != ident:
                            faults.append(f"class {carrier} week {w} place {p}: courses {other} and {ident} (a part)")
                        by_parts[(carrier, w, p)].add(ident)
                for owner in carriers[resource] or [resource]:
                    for first, last, unavailable_weeks in unavailable[owner]:
                        if first <= p <= last and used & unavailable_weeks:
                            faults.append(f"course {ident} at place {p} while resource {owner} is unavailable")
    for line in faults:
        print(line)
    print(f"placed {placed}")
    print(f"unplaced {unplaced}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
