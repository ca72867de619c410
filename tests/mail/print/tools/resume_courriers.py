"""Reads the mails a sink received (<folder>/<n>.eml, in number order) with
Python's email package (policy.default) and prints one line per mail:

    <n>|<subject>|<To addresses, comma-separated>|<attachment names>|<inline picture names>

The bare addresses only (display names left out). Every part must be free of
defects; each PDF attachment is written to <folder>/<n>-<i>.pdf, each
picture to <folder>/<n>-<i>.png and each HTML part to <folder>/<n>-<i>.html
for the caller's own checks.

    resume_courriers.py <folder>
"""
import email
import email.policy
import os
import re
import sys


def main():
    dossier = sys.argv[1]
    numeros = sorted(int(f[:-4]) for f in os.listdir(dossier) if re.fullmatch(r'\d+\.eml', f))
    for n in numeros:
        with open(os.path.join(dossier, '%d.eml' % n), 'rb') as f:
            m = email.message_from_binary_file(f, policy=email.policy.default)
        pieces, images = [], []
        for i, partie in enumerate(m.walk()):
            assert not partie.defects, (n, partie.get_content_type(), partie.defects)
            if partie.get_content_type() == 'image/png':
                images.append(partie.get_param('name'))
                with open(os.path.join(dossier, '%d-%d.png' % (n, i)), 'wb') as f:
                    f.write(partie.get_content())
            elif partie.get_content_type() == 'text/html':
                with open(os.path.join(dossier, '%d-%d.html' % (n, i)), 'w', encoding='ascii') as f:
                    f.write(partie.get_content())
            elif partie.get_content_disposition() == 'attachment' or partie.get_content_type() == 'text/mhtml':
                pieces.append(partie.get_filename() or partie.get_param('name'))
                if partie.get_content_type() == 'application/pdf':
                    with open(os.path.join(dossier, '%d-%d.pdf' % (n, i)), 'wb') as f:
                        f.write(partie.get_content())
        destinataires = [a.addr_spec for a in m['To'].addresses] if m['To'] else []
        print('%d|%s|%s|%s|%s' % (n, m['Subject'] or '', ','.join(destinataires), ','.join(pieces), ','.join(images)))


main()
