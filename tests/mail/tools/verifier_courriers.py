"""Reads mails with Python's email package (policy.default) and checks them:
no defect in any part, the decoded subject given, no display name of an
address header read with its quotes, every cid: reference of an
HTML part matching a Content-ID of the same message, the HTML in US-ASCII
with numeric character references (its text written to <name>.txt), the PNG
pictures passing pngcheck, and an MHTML attachment read again as a message of
its own. The attachments' names, as readers take them, are written one a line
to <name>.pieces in UTF-8.

    verifier_courriers.py <folder for extracted files> <mail.eml> <expected subject> ...
"""
import email
import email.policy
import html
import os
import re
import subprocess
import sys


def verifier(message, dossier, nom):
    for partie in message.walk():
        assert not partie.defects, (nom, partie.get_content_type(), partie.defects)
    # The HTML is US-ASCII; its characters beyond are numeric references,
    # only the four of SGML are named. Its text, references resolved, is
    # written to <folder>/<name>.txt in UTF-8.
    for partie in message.walk():
        if partie.get_content_type() == 'text/html':
            contenu = partie.get_content()
            assert all(ord(c) < 128 for c in contenu), nom
            nommees = set(re.findall(r'&([A-Za-z][A-Za-z0-9]*);', contenu)) - {'amp', 'lt', 'gt', 'quot'}
            assert not nommees, (nom, nommees)
            with open(os.path.join(dossier, nom + '.txt'), 'a', encoding='utf-8') as f:
                f.write(html.unescape(contenu))
    for entete in ('From', 'To', 'Cc', 'Reply-To'):
        if message[entete] is not None:
            for adresse in message[entete].addresses:
                assert not adresse.display_name.startswith('"'), (nom, entete, adresse.display_name)
    ids = {p['Content-ID'].strip('<>') for p in message.walk() if p['Content-ID']}
    references = set()
    for partie in message.walk():
        if partie.get_content_type() == 'text/html':
            references |= set(re.findall(r'src="cid:([^"]+)"', partie.get_content()))
    assert references <= ids, (nom, references, ids)
    for partie in message.iter_attachments():
        with open(os.path.join(dossier, nom + '.pieces'), 'a', encoding='utf-8') as f:
            f.write(partie.get_filename() + '\n')
    for i, partie in enumerate(message.walk()):
        if partie.get_content_type() == 'image/png':
            fichier = os.path.join(dossier, '%s-%d.png' % (nom, i))
            with open(fichier, 'wb') as f:
                f.write(partie.get_content())
            subprocess.run(['pngcheck', '-q', fichier], check=True)
        elif partie.get_content_type() == 'text/mhtml':
            assert partie.get_filename(), nom
            document = email.message_from_string(partie.get_content(), policy=email.policy.default)
            assert document.get_content_type() == 'multipart/related', document.get_content_type()
            verifier(document, dossier, nom + '-mhtml')
    return references


def main():
    dossier = sys.argv[1]
    arguments = sys.argv[2:]
    for i in range(0, len(arguments), 2):
        chemin, sujet = arguments[i], arguments[i + 1]
        with open(chemin, 'rb') as f:
            message = email.message_from_binary_file(f, policy=email.policy.default)
        assert str(message['Subject']) == sujet, (chemin, str(message['Subject']), sujet)
        verifier(message, dossier, os.path.basename(chemin))
    print('ok')


main()
