// The data half of the pick list of students (screens/courses/
// EcrLstSelection.h): the students a class or group of the lists may take,
// their two sort texts by the columns chosen, and the pick list's size.
// Qt-free.
//
//   std::vector<TLigneListeEleve> l = RemplirListeEleves(classe, true);
//   TrierListeEleves(l, "Nom", "Prenom");
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

struct TLigneListeEleve {
  Cardinal Eleve = 0;
  bool Visible = true;
  bool SansClasse = false;
  std::string Tri1, Tri2;
};

// The columns of the students' pick list.
extern const char* const ColonnesListeEleves[3];  // "Nom", "Prenom", "Diplome"

// The students, in record order, that the resource may take: with a class
// (or any, with `sansClasse`), visible to the user, not yet in the
// resource as a member or through one of its parts.
std::vector<TLigneListeEleve> RemplirListeEleves(Cardinal ressource, bool sansClasse);
// A student's sort text for a column ("Nom", "Prenom", "Diplome": the
// comma-separated names of his resources), cut to 40 characters; an empty
// text sorts last ("zzzz").
std::string TexteCleTriEleve(Cardinal eleve, const std::string& colonne);
// The rows' sort texts by the two columns, then the rows in order: visible
// first, first text, second text, student.
void TrierListeEleves(std::vector<TLigneListeEleve>& lignes, const std::string& colonne1,
                      const std::string& colonne2);

// The pick list's size: 10 rows shown above 10, 5 below 5, else the count;
// height (fixed + shown) x (row height + 1) + 4 + buttons + 26, with the
// comment and filters added, at least 300; width the columns' total + 8
// when it is at least 152, else 160.
struct TTailleListeSelection {
  Integer LignesMontrees = 0;
  Integer Largeur = 0, Hauteur = 0;
};
TTailleListeSelection TailleListeSelection(Integer lignes, Integer lignesFixes, Integer hauteurLigne,
                                           Integer hauteurBoutons, Integer largeurColonnes, Integer hauteurMemo,
                                           Integer hauteurFiltres);
// A filter box's place in the filter panel: column 0 at left 10 (panel
// width - 20 wide), column 1 at half the width; 18 pixels a line.
struct TPlaceFiltre {
  Integer Gauche = 0, Haut = 0, Largeur = 0;
};
TPlaceFiltre PlaceFiltre(Integer colonne, Integer rang, Integer largeurPanneau);
// The filter panel's height for the two columns' counts.
Integer HauteurFiltres(Integer nombreGauche, Integer nombreDroite);
