"""A mail sink on 127.0.0.1 for the SMTP client's tests (aiosmtpd).

    serveur_smtp.py <folder> <user> <password> [--tls cert.pem key.pem] [--mechanisms M ...] [--duree S]

Writes <folder>/port once it listens, each message received to
<folder>/<n>.eml (as received, dot-stuffing undone) and every command to
<folder>/journal. PLAIN and LOGIN are aiosmtpd's own; CRAM-MD5 and
CRAM-SHA1 are checked here with hmac. A recipient whose address starts with
"refuse" is refused. The server stops by itself after a minute (--duree:
that many seconds).
"""
import argparse
import asyncio
import base64
import hmac
import logging
import os
import socket
import ssl
import sys
import threading
import warnings

warnings.filterwarnings("ignore")
logging.getLogger("mail.log").setLevel(logging.ERROR)

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword, MISSING

p = argparse.ArgumentParser()
p.add_argument('dossier')
p.add_argument('user')
p.add_argument('password')
p.add_argument('--tls', nargs=2)
p.add_argument('--mechanisms', nargs='*', default=['PLAIN', 'LOGIN', 'CRAM-MD5', 'CRAM-SHA1'])
p.add_argument('--duree', type=float, default=60)
a = p.parse_args()


def journal(texte):
    with open(os.path.join(a.dossier, 'journal'), 'a') as f:
        f.write(texte + '\n')


class Recepteur:
    def __init__(self):
        self.n = 0

    async def handle_RSET(self, server, session, envelope):
        journal('RSET')
        return '250 OK'

    async def handle_RCPT(self, server, session, envelope, address, options):
        journal('RCPT ' + address)
        if address.startswith('refuse'):
            return '550 Destinataire inconnu'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        self.n += 1
        journal('DATA %d from %s to %s tls=%s' % (self.n, envelope.mail_from, ','.join(envelope.rcpt_tos),
                                                  session.ssl is not None))
        with open(os.path.join(a.dossier, '%d.eml' % self.n), 'wb') as f:
            f.write(envelope.original_content)
        return '250 Message accepted'

    async def _cram(self, server, nom, algorithme):
        defi = b'<1896.697170952@127.0.0.1>'
        reponse = await server.challenge_auth(defi)
        if reponse is MISSING:
            return AuthResult(success=False, handled=False)
        user, _, condense = reponse.decode().rpartition(' ')
        attendu = hmac.new(a.password.encode(), defi, algorithme).hexdigest()
        journal('AUTH ' + nom)
        return AuthResult(success=user == a.user and hmac.compare_digest(condense, attendu), handled=False)

    async def auth_CRAM__MD5(self, server, args):
        return await self._cram(server, 'CRAM-MD5', 'md5')

    async def auth_CRAM__SHA1(self, server, args):
        return await self._cram(server, 'CRAM-SHA1', 'sha1')


REFUS = '535 5.7.8 Authentication credentials invalid'


def authentifier(server, session, envelope, mechanism, auth_data):
    journal('AUTH ' + mechanism)
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == a.user.encode() \
        and auth_data.password == a.password.encode()
    # The refusal spelt out: without it this version of aiosmtpd leaves a
    # failed LOGIN unanswered.
    return AuthResult(success=True) if ok else AuthResult(success=False, handled=False, message=REFUS)


class ControleurSmtp(Controller):
    def factory(self):
        contexte = None
        if a.tls:
            contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            contexte.load_cert_chain(*a.tls)
        return SMTP(self.handler, tls_context=contexte, require_starttls=bool(a.tls), auth_require_tls=bool(a.tls),
                    authenticator=authentifier, auth_exclude_mechanism=[m for m in ['PLAIN', 'LOGIN', 'CRAM-MD5', 'CRAM-SHA1'] if m not in a.mechanisms],
                    hostname='127.0.0.1')


s = socket.socket()
s.bind(('127.0.0.1', 0))
port = s.getsockname()[1]
s.close()
controleur = ControleurSmtp(Recepteur(), hostname='127.0.0.1', port=port)
controleur.start()
with open(os.path.join(a.dossier, 'port.tmp'), 'w') as f:
    f.write(str(port))
os.rename(os.path.join(a.dossier, 'port.tmp'), os.path.join(a.dossier, 'port'))
threading.Event().wait(a.duree)
controleur.stop()
