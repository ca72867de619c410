// What the links display of the classes tab changes and shows of the part
// links between a chosen element E (a part or a class) and the others: the
// toggle of one link cell with its refusals, the removal of many hand-made
// links at once, the two options that make the links follow the students,
// and the picture, colour and hint of a link cell. Qt-free: the links frame
// and its two dialogs call these. Links carrying the students mark are
// never removed here.
#pragma once

#include <vector>

#include "platform/Types.h"

// The cell toggle (nothing in consultation mode): a hand-made link between
// E and X is removed, a link with the students mark is left; otherwise the
// link is made by hand unless the two are related (same group, class and
// its part) or share a course, each refusal said. True when a link was
// made or removed.
bool BasculerLienPartie(Cardinal e, Cardinal x);
// Removes the hand-made links between E and each of the others; answers how
// many were removed.
Integer SupprimerLiensPartieALaMain(Cardinal e, const std::vector<Cardinal>& autres);

// The class's links follow its students or not; true when it changed.
bool ChoisirLienSelonElevesClasse(Cardinal classe, bool avecEleves);
// The base option of links across classes: set, then applied; a refused
// application (students not managed, the check cancelled) puts the former
// value back. Answers the value stored afterwards.
bool ChoisirLienSelonAutresClasses(bool avecEleves);

// How a link cell is drawn.
enum class TImageLien { Aucune, LienEntrePartie, LienAvecEtudiants, EtudiantsSansLien, EtudiantsSansLienBlanc };
struct TAspectLien {
  TImageLien Image = TImageLien::Aucune;
  bool CouleurLigne = false;  // the cell takes the list's line colour
  const char* Indice = nullptr;  // the hint's key, none when nullptr
};
// The cell of the pair (E, X) in the parts of E's class (`autresClasses`
// false) or in the elements of other classes sharing E's students.
TAspectLien AspectLien(Cardinal e, Cardinal x, bool autresClasses, bool gestionEleves, bool selectionnee);
