/*
 * Keeps the resource lists of the extraction card, one list per heading, and the grid control that
 * shows each. The card itself is the only store: painting, adding and removing all go back to
 * DonneesFicheExtraction, and the control holds no copy, so its row count has to be refreshed
 * after a change. A click on the heading row leads to the pick list and then to the add function,
 * while Delete leads to the removal of the selected rows. Both end by refreshing the rows and
 * calling the optional callback.
 */
#include "screens/courses/ListesFicheExtraction.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Messages.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrChoixRessourcesCours.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"

namespace {

const TypeDomaineHebdomadaire Toutes = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Each heading's title on its list.
const char* const kTitresRubriques[NombreRubriquesFiche] = {
    "SupConstMatieres1", "SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
    "EcrExtCrPartiesTD", "SupConstOptions1", "SupConstSalles1"};

}  // namespace

std::vector<Cardinal> EntreesFicheExtraction(Byte rubrique) {
  std::vector<Cardinal> r;
  DonneesFicheCours* k = DonneesFicheExtraction();
  if (!k) return r;
  for (Integer n = 1;; ++n) {
    // Ranks are shifted by one: list row 1 is looked up as rank 2, and drawing and removal apply
    // the same shift. The lookup can return an entry of another heading, so Rubrique is compared
    // before the entry is used.
    EntreeFicheCours* e = NiemeEntreeDeRubrique(n + 1, rubrique, *k);
    if (!e || e->Rubrique != rubrique) break;
    if (e->Ressource != 0) r.push_back(e->Ressource);
  }
  return r;
}

bool AjouterEntreeFicheExtraction(Byte rubrique, Cardinal ressource) {
  DonneesFicheCours* k = DonneesFicheExtraction();
  if (!k || ressource == 0) return false;
  const std::vector<Cardinal> avant = EntreesFicheExtraction(rubrique);
  if (std::find(avant.begin(), avant.end(), ressource) != avant.end()) return false;
  return AjouterRessourceFicheCours(ressource, 0, 0, *k, true, false, Toutes, Toutes, rubrique) != nullptr;
}

Integer ChoisirEntreesFicheExtraction(Byte rubrique, const TRect& ancre) {
  // UsageListesFiche is shared state that holds 3 only while the pick list is open; the former
  // value is back before the entries are added.
  const Integer usage = UsageListesFiche();
  UsageListesFiche() = 3;
  std::vector<Cardinal> choisies;
  if (rubrique == RF_Matiere) {
    if (const Cardinal m = ChoisirMatiereCours(ancre)) choisies.push_back(m);
  } else {
    const Byte genre = GenreDeRubriqueFicheCours(rubrique);
    choisies = ChoisirRessourcesCours(genre, CleTitreChoixRessources(genre), true, ancre);
  }
  UsageListesFiche() = usage;
  Integer n = 0;
  // Picks already on the card are refused by the add function and not counted, so 0 means the card
  // is unchanged.
  for (Cardinal r : choisies) n += AjouterEntreeFicheExtraction(rubrique, r) ? 1 : 0;
  return n;
}

bool RetirerEntreeFicheExtraction(Byte rubrique, Integer rang) {
  DonneesFicheCours* k = DonneesFicheExtraction();
  if (!k || rang < 1) return false;
  EntreeFicheCours* e = NiemeEntreeDeRubrique(rang + 1, rubrique, *k);
  if (!e || e->Rubrique != rubrique || e->Ressource == 0) return false;
  RetirerEntreeFicheCours(e, *k);
  return true;
}

TQSSkinListe* PlacerListeFicheExtraction(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent,
                                         std::function<void()> apresChangement) {
  // Option indexes the title table directly, so it must be below NombreRubriquesFiche.
  const Byte rubrique = Byte(d.Option);
  const std::string titre = TraduireCle(kTitresRubriques[rubrique]);
  auto* l = PlacerControle<TQSSkinListe>(f, d, parent);
  l->SetDefaultRowHeight(17);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetOWKOptions(TOWKOptions{});
  l->Liste()->AjouterColonne(
      "Nom", 160,
      [titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
        liste->Canvas()->TextRect(r, r.Left + 2, r.Top + 1, "+ " + titre);
      },
      nullptr,
      [l, rubrique](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
        const Integer ligne = l->Liste()->LigneDonnee(row);
        DonneesFicheCours* k = DonneesFicheExtraction();
        if (!k || ligne < 1) return;
        const EntreeFicheCours* e = NiemeEntreeDeRubrique(ligne + 1, rubrique, *k);
        if (!e || e->Rubrique != rubrique) return;
        TCanvas* c = liste->Canvas();
        c->Font()->SetStyle({fsBold});
        c->TextRect(r, r.Left + 2, r.Top + 1, LibelleEntreeFicheCours(*e));
        c->Font()->SetStyle({});
      },
      nullptr);
  l->OnMouseDown = [l, rubrique, apresChangement](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    // Clicks on data rows are ignored here; only the fixed heading row opens the pick list.
    if (c.Y < 0 || c.Y >= l->FixedRows()) return;
    if (ChoisirEntreesFicheExtraction(rubrique, l->BoundsRect()) == 0) return;
    ActualiserListeFicheExtraction(l, rubrique);
    if (apresChangement) apresChangement();
  };
  l->Liste()->OnKeyDown = [l, rubrique, apresChangement](TObject*, Word& key, TShiftState) {
    // The key is consumed only when something was removed; otherwise it keeps its value.
    if (key != VK_DELETE || RetirerSelectionListeFicheExtraction(l, rubrique) == 0) return;
    key = 0;
    if (apresChangement) apresChangement();
  };
  ActualiserListeFicheExtraction(l, rubrique);
  return l;
}

Integer RetirerSelectionListeFicheExtraction(TQSSkinListe* liste, Byte rubrique) {
  if (!liste) return 0;
  std::vector<Integer> lignes;
  for (Integer i = 1; i <= liste->NombreLignesSelectionnees(); ++i) lignes.push_back(liste->LigneSelectionnee(i));
  // Removal goes from the highest rank down, because taking out a row shifts those after it. With
  // rows 2 and 4 selected, 4 goes first and 2 still names the same entry.
  std::sort(lignes.rbegin(), lignes.rend());
  Integer n = 0;
  for (Integer ligne : lignes) n += RetirerEntreeFicheExtraction(rubrique, ligne) ? 1 : 0;
  liste->ViderSelection();
  ActualiserListeFicheExtraction(liste, rubrique);
  return n;
}

void ActualiserListeFicheExtraction(TQSSkinListe* liste, Byte rubrique) {
  if (!liste) return;
  liste->ActualiserNombreLignes(Integer(EntreesFicheExtraction(rubrique).size()), 0, 1);
  liste->Liste()->Invalidate();
}
