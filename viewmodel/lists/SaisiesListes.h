// The records under entry in the lists: a copy of the resource record of
// the row being entered (or of the creation line), and the student under
// entry in the students lists. ReinitialiserEtatListes blanks them.
#pragma once

#include <string>

#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"

extern TFicheRessource RessourceEnSaisie;
extern TFicheEleve EleveEnSaisie;
// The students' creation line holds a surname typed and no student made of
// it yet (a line left before its date then makes him).
extern bool EleveEnSaisieACreer;

// What an entered headcount or room capacity reads as (spaces dropped):
// nothing typed (the value in place is kept), a whole number from 0 to
// 99999 (`valeur`), or a text that is none (refused with a message: a
// capacity is never negative nor a word).
enum class TLectureEffectif : unsigned char { Vide, Valide, Invalide };
TLectureEffectif LireEffectifEnCellule(const std::string& texte, Integer& valeur);
