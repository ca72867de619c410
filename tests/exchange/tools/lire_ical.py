#!/usr/bin/env python3
"""Reads iCalendar files with the icalendar library as a calendar program
would, and decodes the start and end of every event: a course is a timed
event of a weekday between 08:00 and 18:00 ending after it starts, a holiday
an all-day event of at least a day. Prints, per file, the number of courses
and of holidays and the first course's start and end; exit status 1 with
the reason on the first event that cannot be decoded."""
import datetime
import sys

import icalendar


def faute(nom, message):
    print('faute', nom, message)
    sys.exit(1)


for nom in sys.argv[1:]:
    calendrier = icalendar.Calendar.from_ical(open(nom, 'rb').read())
    cours, feries, premier = 0, 0, None
    for e in calendrier.walk('VEVENT'):
        uid = str(e.get('UID', ''))
        if 'DTSTART' not in e or 'DTEND' not in e:
            faute(nom, '%s sans debut ou sans fin' % uid)
        debut, fin = e.decoded('DTSTART'), e.decoded('DTEND')
        if isinstance(debut, datetime.datetime) != isinstance(fin, datetime.datetime):
            faute(nom, '%s: debut %r et fin %r de types differents' % (uid, debut, fin))
        if not fin > debut:
            faute(nom, '%s: fin %r avant le debut %r' % (uid, fin, debut))
        if isinstance(debut, datetime.datetime):
            if debut.weekday() > 4 or debut.hour < 8 or (fin.hour, fin.minute) > (18, 0) or fin.date() != debut.date():
                faute(nom, '%s: %s - %s hors de la journee' % (uid, debut, fin))
            cours += 1
            if premier is None or debut < premier[0]:
                premier = (debut, fin)
        else:
            feries += 1
    if premier is None:
        faute(nom, 'aucun cours')
    print('%s cours %d feries %d premier %s %s' % (nom.rsplit('/', 1)[-1], cours, feries, premier[0].isoformat(),
                                                  premier[1].isoformat()))
