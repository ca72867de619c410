// The previous copy of a base ("<stem>_ancien.*", framework/FichiersBase.h)
// taken whole, as the save writes the base itself
// (application/JournalEnregistrement.h): every file of the base is first
// given its new previous copy under a temporary name beside the "_ancien"
// name ("Lycee_ancien.CRS.~ecr"), a second name of the base's file (a hard
// link) where nobody writes that file in place, else a synced copy; then
// the journal of the renames goes to the disk under the previous copy's own
// name ("Lycee_ancien.SMP.~jnl"); then the renames run, and the journal
// goes. Its entries are told by presence: a temporary is a second name or a
// synced copy of a file that nobody writes, which leaves its temporary name
// only by its rename.
//
// States of the previous copy's folder after a kill, and what makes them
// whole again (the opening of the previous copy, as of any base, the
// opening of the base itself, and the next previous copy taken, through
// ReprendreEnregistrementInterrompu):
//   1. temporaries, no journal        -> removed: the older previous copy
//   2. journal, some renames left     -> the rest run: the new one
//   3. journal, every rename done     -> the journal removed: the new one
// The older previous copy's files, replaced, keep a spare name (".~suppr")
// that TSuppressionsDifferees removes off the save's thread when it is
// given: the file system frees a file's blocks in the call that drops its
// last name, which for a large base costs more than the rest of the copy.
// Spare names a kill left go at the next opening of the base or of its
// previous copy, or the next copy taken.
//
//   TSuppressionsDifferees differes;
//   TErreur* e = PrendreCopiePrecedente(nom, TPriseCopiePrecedente::Copie, RemplacesEntiers(base), &differes);
//   differes.Lancer();
#pragma once

#include <functional>
#include <string>

class TErreur;
class TSuppressionsDifferees;

enum class TPriseCopiePrecedente {
  Copie,        // the base keeps its files (a save, the target of a copy)
  Deplacement,  // the base's files leave their names (a base replaced by another)
};

// Takes the previous copy of `nomBase` whole (above), after completing or
// forgetting one left halfway. With Copie, a file for which `secondNom`
// answers true (one a save replaces only by a rename) becomes a second
// name, the others are copied; with Deplacement every file becomes a
// second name and the base's own names go once the previous copy is whole.
// Where the folder holds no second name, the file is copied. A previous
// copy that is already the same file is left as it is. nil, or the error
// of the first failure ("Erreur de copie du fichier %s en %s", "Erreur de
// renommage du fichier %s en %s", the system's reason under it): before the
// journal nothing changed; after it, the older previous copy is completed
// into the new one by its next opening or the next copy taken.
TErreur* PrendreCopiePrecedente(const std::string& nomBase, TPriseCopiePrecedente prise,
                                const std::function<bool(const std::string& nom)>& secondNom,
                                TSuppressionsDifferees* differes = nullptr);
