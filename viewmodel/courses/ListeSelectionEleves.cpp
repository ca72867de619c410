/*
 * Builds and orders the rows of a student pick list and works out its pixel sizes.
 * RemplirListeEleves gathers the rows; TrierListeEleves then fills their sort texts through
 * TexteCleTriEleve and orders them, so a change of columns needs the second step alone. The walks
 * move the current record of shared stores, hence the positions saved and restored around the
 * membership tests and the filling loop. The size functions are plain arithmetic on their
 * arguments.
 */
#include "viewmodel/courses/ListeSelectionEleves.h"

#include <algorithm>
#include <tuple>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"

const char* const ColonnesListeEleves[3] = {"Nom", "Prenom", "Diplome"};

namespace {

constexpr std::size_t LongueurCleTri = 40;

// The student is in the resource, or in one of the parts it carries.
bool DejaDansRessource(Cardinal eleve, Cardinal ressource) {
  // Resource 0 contains nobody, so a list asked for it leaves out no student on this ground.
  if (ressource == 0) return false;
  if (EleveEstDansClasse(eleve, ressource) || EleveEstDansPartie(eleve, ressource)) return true;
  // The flag is overwritten for each part, so the result relies on the walk ending at the first
  // true returned; the option parts are walked only when no TD part matched.
  bool dedans = false;
  XiEmpilerPosition(Ressources());
  PourChaquePartieTD(ressource, [&] {
    dedans = EleveEstDansPartie(eleve, XiNumeroCourant(Ressources()));
    return dedans;
  });
  if (!dedans)
    PourChaquePartieOption(ressource, [&] {
      dedans = EleveEstDansPartie(eleve, XiNumeroCourant(Ressources()));
      return dedans;
    });
  XiDepilerPosition(Ressources());
  return dedans;
}

}  // namespace

std::vector<TLigneListeEleve> RemplirListeEleves(Cardinal ressource, bool sansClasse) {
  std::vector<TLigneListeEleve> lignes;
  if (!Eleves()) return lignes;
  // The numbers are collected before any test, since the tests move current records and would
  // disturb a walk in progress. Sorting then turns address order into record order.
  std::vector<Cardinal> eleves;
  PourChaqueEleve(IndexEleves::Adresse, [&] {
    eleves.push_back(XiNumeroCourant(Eleves()));
    return false;
  });
  std::sort(eleves.begin(), eleves.end());
  XiEmpilerPosition(Eleves());
  for (Cardinal e : eleves) {
    if (!XiLire(Eleves(), e)) continue;
    const bool avecClasse = NombreClassesDeLEleveCourant() > 0;
    if (!avecClasse && !sansClasse) continue;
    // Read again so that Visible below comes from this student, whatever record the class count
    // left current.
    XiLire(Eleves(), e);
    if (!Eleves()->Visible) continue;
    if (DejaDansRessource(e, ressource)) continue;
    TLigneListeEleve l;
    l.Eleve = e;
    l.SansClasse = !avecClasse;
    lignes.push_back(l);
  }
  XiDepilerPosition(Eleves());
  return lignes;
}

std::string TexteCleTriEleve(Cardinal eleve, const std::string& colonne) {
  std::string texte;
  if (colonne == ColonnesListeEleves[0]) {
    texte = NomEleve(eleve);
  } else if (colonne == ColonnesListeEleves[1]) {
    texte = PrenomEleve(eleve);
  } else if (colonne == ColonnesListeEleves[2]) {
    std::vector<Cardinal> ressources;
    PourChaqueRessourceDeEleve(eleve, [&] {
      ressources.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal r : ressources) texte += (texte.empty() ? "" : ", ") + NomRessourceNumero(r);
  }
  // Texts equal over their first 40 bytes tie here and are separated by the next sort key. A
  // column name that matches none of the three leaves the text empty, so each row gets the same
  // "zzzz" and that key decides nothing.
  if (texte.size() > LongueurCleTri) texte.resize(LongueurCleTri);
  return texte.empty() ? "zzzz" : texte;
}

void TrierListeEleves(std::vector<TLigneListeEleve>& lignes, const std::string& colonne1,
                      const std::string& colonne2) {
  for (TLigneListeEleve& l : lignes) {
    l.Tri1 = TexteCleTriEleve(l.Eleve, colonne1);
    l.Tri2 = TexteCleTriEleve(l.Eleve, colonne2);
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneListeEleve& a, const TLigneListeEleve& b) {
    // The negation puts visible rows first, as false sorts before true. The student number comes
    // last so that namesakes keep a fixed order.
    return std::make_tuple(!a.Visible, a.Tri1, a.Tri2, a.Eleve) < std::make_tuple(!b.Visible, b.Tri1, b.Tri2, b.Eleve);
  });
}

TTailleListeSelection TailleListeSelection(Integer lignes, Integer lignesFixes, Integer hauteurLigne,
                                           Integer hauteurBoutons, Integer largeurColonnes, Integer hauteurMemo,
                                           Integer hauteurFiltres) {
  TTailleListeSelection t;
  t.LignesMontrees = std::clamp<Integer>(lignes, 5, 10);
  // With 12 rows, 1 fixed, row height 17 and buttons of 24: 10 rows are shown and the height is 11
  // x 18 + 4 + 24 + 26 = 252, raised to 300 before the memo and filter heights are added.
  t.Hauteur = (lignesFixes + t.LignesMontrees) * (hauteurLigne + 1) + 4 + hauteurBoutons + 26;
  t.Hauteur = std::max<Integer>(t.Hauteur, 300) + hauteurMemo + hauteurFiltres;
  t.Hauteur = std::max<Integer>(t.Hauteur, 300);
  // The two branches meet at 152, which gives 160, so the width never falls below 160.
  t.Largeur = largeurColonnes >= 152 ? largeurColonnes + 8 : 160;
  return t;
}

TPlaceFiltre PlaceFiltre(Integer colonne, Integer rang, Integer largeurPanneau) {
  if (colonne == 0) return {10, rang * 18, largeurPanneau - 20};
  return {largeurPanneau / 2, rang * 18, largeurPanneau / 2};
}

Integer HauteurFiltres(Integer nombreGauche, Integer nombreDroite) {
  // The longer column decides: counts of 3 and 1 give 59, the last line starting at 36.
  return std::max(nombreGauche, nombreDroite) * 18 + 5;
}
