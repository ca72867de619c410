#!/usr/bin/env python3
"""Runs `exchange-tool catalogue` and checks the kinds offered in each
direction, in the screens' order, and the default columns of a few kinds."""
import json
import subprocess
import sys

lignes = subprocess.run([sys.argv[1], 'catalogue'], check=True, capture_output=True).stdout.decode('utf-8')
genres = [json.loads(l) for l in lignes.splitlines()]


def genres_de(sens):
    return [g['genre'] for g in genres if g['sens'] == sens]


def colonnes(sens, genre):
    return next(g['colonnes'] for g in genres if g['sens'] == sens and g['genre'] == genre)


attendu_import = ['MATIERE', 'Module', 'PROFESSEUR', 'DIPLOME', 'ETUDIANT', 'GROUPE', 'Salles', 'Cours',
                  'LiensParties']
attendu_export = ['MATIERE', 'PROFESSEUR', 'DIPLOME', 'ETUDIANT', 'GROUPE', 'Salles', 'Cours',
                  'ServicesMatieres', 'ServicesProfs', 'ServicesClasses', 'ServicesSalles']
erreurs = []
if genres_de('import') != attendu_import:
    erreurs.append('import kinds: %r' % genres_de('import'))
if genres_de('export') != attendu_export:
    erreurs.append('export kinds: %r' % genres_de('export'))
for sens, genre, nombre in [('import', 'MATIERE', 7), ('export', 'MATIERE', 7), ('export', 'PROFESSEUR', 26),
                            ('import', 'PROFESSEUR', 22), ('import', 'ETUDIANT', 23), ('export', 'ETUDIANT', 23),
                            ('import', 'Cours', 25), ('export', 'Cours', 35), ('import', 'LiensParties', 11)]:
    c = colonnes(sens, genre)
    if len(c) != nombre or '' in c:
        erreurs.append('%s %s: %d columns %r' % (sens, genre, len(c), c))
if colonnes('import', 'PROFESSEUR')[-1] != 'ColProfMotDePasse':
    erreurs.append('the teachers import does not end with the password')
if erreurs:
    print('\n'.join(erreurs))
    sys.exit(1)
print('ok')
