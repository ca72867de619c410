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
#include "viewmodel/common/EtatControle.h"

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

// What the links frame shows for the classes list's selection, each member
// named as its control: E is shown when one row is selected, a class only
// while the students are managed (its own parts then hide, as the class has
// no part links); the other classes' title, list, pencil and picture while
// the students are managed; the pencils enabled outside consultation mode.
// The message without selection otherwise.
struct TVueAffichageLiens {
  TEtatControle LabelMessageAucuneSelection, PanelFenetreLiens, TitreListeAutresClasses, ListePartiesAutresClasses,
      PanelCrayonClasse, PanelCrayonAutre, BtnCrayonClasse, BtnCrayonAutre, PanelImage2, PanelImage3;
};
struct TDonneesAffichageLiens {
  bool Selection = false;    // one row selected, its element E known
  bool Classe = false;       // E is a class
  bool ElevesGeres = false;  // the establishment manages its students
  bool Saisie = false;       // outside consultation mode
};
// Whether E is shown.
bool LiensMontres(const TDonneesAffichageLiens& d);
TVueAffichageLiens VueAffichageLiens(const TDonneesAffichageLiens& d);

// The links entry dialog: "every row" ticked to put links; the choices of
// the selected rows offered only when the list has some.
struct TVueSaisieLien {
  TEtatControle RBMettreSelection, RBMettreTous, RBEnleverSelection;
};
TVueSaisieLien VueSaisieLien(bool lignesSelectionnees);

// The links settings dialog: each option's choice ticked as stored, the
// choices offered outside consultation mode.
struct TVueParamLiens {
  TEtatControle RBPrendreEnCompteEleves, RBNePasPrendreEnCompteEleves, RBPrendreEnCompteEleves2,
      RBNePasPrendreEnCompteEleves2;
};
struct TDonneesParamLiens {
  bool Modifiable = false;          // outside consultation mode
  bool ClasseSelonEleves = false;   // the class's links follow its students
  bool AutresSelonEleves = false;   // the links across classes follow the students
};
TVueParamLiens VueParamLiens(const TDonneesParamLiens& d);
