// The creation dialog's resource lists: one list per heading of the
// creation card, edited through the course-card resource choice on the
// creation card (data/courses/SupEditeFiche.h, the screen mode being the
// creation dialog's while it is open).
#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "platform/qt/Bitmaps.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/ServicesApplication.h"

namespace {

// Indexed by heading number, from 0, while the lists are numbered from 1: list 2 reads entry 1,
// "SupConstEnseignants1". The order must stay that of the heading numbers the card's entries
// carry, because EntreeDeLigne turns a list number into a heading with the same n - 1.
const char* const ClesRubriques[7] = {"SupConstMatière2", "SupConstEnseignants1", "SupConstRegroupements1",
                                      "SupConstDiplomes2", "SupConstTd2",          "SupConstOptions1",
                                      "SupConstSalles1"};

DonneesFicheCours& Carte() { return *DonneesFicheCoursCreation(); }

}  // namespace

void TFicheCreation::CreerListes() {
  MultiListesCreation = new TQSMultiListes(GBRessources);
  MultiListesCreation->SetParent(GBRessources);
  MultiListesCreation->SetDefaultRowHeight(16);
  MultiListesCreation->SetListCount(7);
  MultiListesCreation->SetColCount(0);
  auto nom = [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
    DessinerNomCreation(l, row, r);
  };
  auto entete = [this](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
    DessinerEnTeteCreation(l, r);
  };
  auto edition = [this](TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    EditerCelluleCreation(l, row);
  };
  // The same 16 is taken off again in SetBounds below. With a group 300 wide and a scroll bar of
  // 16, the lists are 284 wide, the first column takes 284 - 16 - 4 = 264 and the empty second one
  // is as wide as the scroll bar.
  const Integer largeur = GBRessources->Width() - 16;
  MultiListesCreation->AjouterColonne("1", largeur - MultiListesCreation->LargeurAscenseur() - 4, entete, nullptr,
                                      nom, edition);
  MultiListesCreation->AjouterColonne("2", MultiListesCreation->LargeurAscenseur(), nullptr, nullptr, nullptr,
                                      nullptr);
  TOWKOptions options;
  options.Include(AvecSuppression);
  options.Include(AvecModification);
  MultiListesCreation->SetOWKOptions(options);
  MultiListesCreation->SurSelection = [this](TObject* s) { MultiListesCreationSurSelection(s); };
  MultiListesCreation->SurSuppression = [this](TObject* s) { MultiListesCreationSurSuppression(s); };
  MultiListesCreation->SurAccederInfoFantome = [this](TObject* s, Integer, Integer row) {
    const Integer n = MultiListesCreation->IndiceListe(s);
    const EntreeFicheCours* e =
        n >= 1 && n <= 7 ? EntreeDeLigne(MultiListesCreation->Liste(n)->Liste(), row) : nullptr;
    return e && e->Ressource != 0 ? LibelleEntreeFicheCours(*e) : TraduireCle("SupConstSélection2");
  };
  MultiListesCreation->SurListeAccederHint = [this](TObject*, Integer liste, Cardinal, Cardinal ligne,
                                                    std::string& nomColonne, Integer&) {
    return BulleLigneCreation(liste + 1, Integer(ligne), nomColonne);
  };
  for (Integer i = 1; i <= 7; ++i) MultiListesCreation->Liste(i)->Liste()->SetShowHint(true);
  // The lists inside the resources' group, by its outer size.
  MultiListesCreation->SetBounds(8, 18, GBRessources->Width() - 16, GBRessources->Height() - 26);
  ActualiserNombreLignes();
}

// Does nothing until CreerListes has made the lists. The counts are read from NombreRubriques,
// which ApresEdition has recounted just before; a negative count becomes 0 rows.
void TFicheCreation::ActualiserNombreLignes() {
  if (!MultiListesCreation) return;
  const DonneesFicheCours& k = Carte();
  for (Integer i = 0; i < 7; ++i) MultiListesCreation->SetNombreLignes(i + 1, std::max<Integer>(0, k.NombreRubriques[i]));
  MultiListesCreation->Invalider();
}

// selection_ is a bare pointer to an entry the card owns, and an edition may have destroyed that
// entry. It is therefore looked up by address among the live entries and not dereferenced; an
// entry that is gone, or whose resource went back to 0, ends the selection.
void TFicheCreation::RestaurerSelection() {
  const DonneesFicheCours& k = Carte();
  const bool present = std::any_of(k.Entrees.begin(), k.Entrees.end(),
                                   [this](const auto& e) { return e.get() == selection_ && e->Ressource != 0; });
  if (!present) selection_ = nullptr;
  MettreAJourDomaineCreation(k.ModeSeances != 0);
}

TOWKCustomList* TFicheCreation::ListeDeRubrique(Byte rubrique) const {
  return MultiListesCreation && rubrique < 7 ? MultiListesCreation->Liste(rubrique + 1)->Liste() : nullptr;
}

Integer TFicheCreation::NombreLignesRubrique(Byte rubrique) const {
  return MultiListesCreation && rubrique < 7 ? MultiListesCreation->NombreLignes(rubrique + 1) : 0;
}

std::string TFicheCreation::BulleLigneCreation(Integer liste, Integer ligne, std::string& nomColonne) {
  if (liste < 1 || liste > 7 || ligne < 1) return "";
  const EntreeFicheCours* e = NiemeEntreeDeRubrique(ligne, Byte(liste - 1), Carte());
  if (!e || e->Ressource == 0) return "";
  nomColonne = "1";
  // Measured against the column in the font the row is drawn in.
  if (TOWKCustomList* l = MultiListesCreation->Liste(liste)->Liste()) {
    l->Canvas()->Font()->SetName("Arial");
    l->Canvas()->Font()->SetSize(8);
    l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
  }
  return LibelleEntreeFicheCours(*e);
}

// LigneDonnee turns the list's row into a data row, the rank from 1 within the heading. The entry
// returned still belongs to the card, so the pointer must not be kept across a removal.
EntreeFicheCours* TFicheCreation::EntreeDeLigne(TOWKCustomList* liste, Integer row) const {
  if (!liste || !MultiListesCreation) return nullptr;
  const Integer n = MultiListesCreation->IndiceListe(liste);
  if (n < 1 || n > 7) return nullptr;
  return NiemeEntreeDeRubrique(liste->LigneDonnee(row), Byte(n - 1), Carte());
}

void TFicheCreation::DessinerEnTeteCreation(TOWKCustomList* liste, const TRect& rect) {
  const Integer n = MultiListesCreation->IndiceListe(liste);
  if (n < 1 || n > 7) return;
  TCanvas* c = liste->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  c->Font()->SetStyle(TFontStyles{});
  // The add picture at the left, for the subject only while it has none.
  TRect zone = rect;
  const DonneesFicheCours& k = Carte();
  const bool matiere = std::any_of(k.Entrees.begin(), k.Entrees.end(),
                                   [](const auto& x) { return x->Rubrique == RF_Matiere && x->Ressource != 0; });
  // Lists 2 to 7 take the picture each time, list 1 only without a subject. The text zone then
  // starts after it: a picture 12 wide and 10 high in a header 16 high is drawn 3 down, and the
  // zone moves 14 to the right.
  if (n > 1 || !matiere)
    if (TBitmap* plus = ImageSkin("+AjoutItem", 1)) {
      c->Draw(zone.Left + 2, zone.Top + (zone.Height() - plus->Height()) / 2, plus);
      zone.Left += 2 + plus->Width();
    }
  EcrireTexteCellule(c, zone, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(ClesRubriques[n - 1]), 0);
}

// True as soon as one week of the course still has a positive remainder. The remainders are stored
// from index 0: with weeks 3 and 5 chosen, reste[2] = 0 and reste[4] = 4, week 5 makes it true.
// Weeks outside semaines are ignored whatever their remainder.
bool TFicheCreation::SalleInsuffisante() const {
  const DonneesFicheCours& k = Carte();
  const TypeDomaineHebdomadaire semaines = SemainesLigne(1);
  const std::array<Integer, 52> reste = EffectifsParSemaineCreation(k, effectif_, 0);
  for (Integer w = 1; w <= 52; ++w)
    if (semaines.Contient(w) && reste[std::size_t(w - 1)] > 0) return true;
  return false;
}

void TFicheCreation::DessinerNomCreation(TOWKCustomList* liste, Integer row, const TRect& rect) {
  const EntreeFicheCours* e = EntreeDeLigne(liste, row);
  if (!e) return;
  TCanvas* c = liste->Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  if (e->Ressource == 0) {
    // The heading's own row adds (the subject's only while it has none).
    const DonneesFicheCours& k = Carte();
    if (e->Rubrique == RF_Matiere && std::any_of(k.Entrees.begin(), k.Entrees.end(), [](const auto& x) {
          return x->Rubrique == RF_Matiere && x->Ressource != 0;
        }))
      return;
    c->Font()->SetStyle(TFontStyles{});
    c->Font()->SetColor(clGray);
    EcrireTexteCellule(c, rect, 5, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "+", 0);
    c->Font()->SetColor(clBlack);
    return;
  }
  c->Font()->SetStyle(TFontStyles{fsBold});
  TRect zone = rect;
  // A room's own site, while sites are in use and the course has none.
  if (e->Rubrique == RF_Salles && SitesInstance() && SitesInstance()->SitesUtilises() && SiteChoisi() == 0)
    if (const Integer site = SiteDeSalleNumero(e->Ressource); site > 0) {
      // The canvas is shared with the rest of the drawing, so the brush colour is put back after
      // the square. The square spans 3 to 11 from the left edge, and the zone moves by 10 to keep
      // the label off it.
      const TColor brosse = c->Brush()->Color();
      c->Brush()->SetColor(CouleurDeSite(Cardinal(site)));
      c->FillRect(TRect{zone.Left + 3, zone.Top + 3, zone.Left + 11, zone.Bottom - 3});
      c->Brush()->SetColor(brosse);
      zone.Left += 10;
    }
  EcrireTexteCellule(c, zone, 5, DT_LEFT | DT_VCENTER | DT_SINGLELINE, LibelleEntreeFicheCours(*e), 0);
  // The mark is placed from rect, not from zone, so a site square does not shift it. Black is
  // restored because the font colour stays on the canvas for the next cell.
  if (e->Rubrique == RF_Salles && SalleInsuffisante()) {
    c->Font()->SetColor(clRed);
    c->TextOut(rect.Right - 12, rect.Top + 1, "<");
    c->Font()->SetColor(clBlack);
  }
}

// To be run after a change to the card's entries. The recount comes first because the row counts
// are read from it, and the selection is checked before the values are recalculated; whether
// creation is possible is judged last, on the finished card.
void TFicheCreation::ApresEdition() {
  DonneesFicheCours& k = Carte();
  RecompterRubriquesFicheCours(k);
  ActualiserNombreLignes();
  RestaurerSelection();
  AfficherEffectifCalcule();
  CalculerValeursFicheCours(k);
  if (GrilleCreation) GrilleCreation->Invalidate();
  VerifierCreationPossible();
}

void TFicheCreation::EditerCelluleCreation(TOWKCustomList* liste, Integer row) {
  const Integer n = MultiListesCreation->IndiceListe(liste);
  EntreeFicheCours* e = EntreeDeLigne(liste, row);
  if (n < 1 || n > 7 || !e) return;
  DonneesFicheCours& k = Carte();
  const Byte rubrique = Byte(n - 1);
  if (rubrique == RF_Matiere) {
    const Cardinal matiere = ServicesEdite.ChoisirMatiere();
    if (matiere == 0 || !ExisteMatiere(matiere)) return;
    // The card's one subject replaced, else one added after the heading's
    // own row, where the course's record takes it from (the heading's row
    // stays the one that adds).
    EntreeFicheCours* cible = nullptr;
    for (const auto& x : k.Entrees)
      if (x->Rubrique == RF_Matiere && x->Ressource != 0) cible = x.get();
    if (cible) {
      cible->Ressource = matiere;
    } else {
      if (!AjouterRessourceFicheCours(matiere, 0, 0, k, false, false, k.SemainesCours, k.SemainesCours, RF_Matiere))
        return;
      RecompterRubriquesFicheCours(k);
    }
  } else {
    // The rank counts from 1 and the choice takes a position from 0: rank 3 gives 2, and a rank of
    // 0 is held at 0. The last argument is true on the heading's own row, the one that adds.
    const Integer rang = RangEntreeDansRubrique(k, e);
    EditerRubriqueFicheEditee(rubrique, std::max<Integer>(0, rang - 1), e->Ressource == 0);
  }
  ApresEdition();
}

// The subject's list never supplies an entry, so a row chosen there, or a heading's own row
// elsewhere, passes null to SelectionnerEntree.
void TFicheCreation::MultiListesCreationSurSelection(TObject* sender) {
  const Integer n = MultiListesCreation->IndiceListe(sender);
  EntreeFicheCours* e = nullptr;
  if (n >= 2 && n <= 7) {
    TOWKCustomList* l = MultiListesCreation->Liste(n)->Liste();
    if (l->NombreLignesSelectionnees() > 0) e = EntreeDeLigne(l, l->LigneSelectionnee(1));
  }
  SelectionnerEntree(e && e->Ressource != 0 ? e : nullptr);
}

void TFicheCreation::MultiListesCreationSurSuppression(TObject* sender) {
  const Integer n = MultiListesCreation->IndiceListe(sender);
  EntreeFicheCours* e = nullptr;
  if (n >= 1 && n <= 7) {
    TOWKCustomList* l = MultiListesCreation->Liste(n)->Liste();
    if (l->NombreLignesSelectionnees() > 0) e = EntreeDeLigne(l, l->LigneSelectionnee(1));
  }
  if (!e || e->Ressource == 0) return;
  // The pointer is dropped while the entry is still alive, before a branch below can remove it.
  if (e == selection_) selection_ = nullptr;
  // A subject at rank 1 sits on the heading's own row, which has to stay for adding, so just its
  // resource is reset to 0. One at rank 2 or beyond is an entry of its own and is taken out of the
  // card.
  if (e->Rubrique != RF_Matiere)
    SupprimerEntreeFicheEditee(e);
  else if (RangEntreeDansRubrique(Carte(), e) > 1)
    RetirerEntreeFicheCours(e, Carte());
  else
    e->Ressource = 0;
  MultiListesCreation->ViderSelection();
  ApresEdition();
}
