/*
 * Shows the calendars in an owner-drawn list and lets the periods of the selected one be edited,
 * cleared by button, duplicated, deleted or printed. The list's selection is the only state: every
 * action asks CalendrierSelectionne for the record and gives up on 0. Data is read and written
 * through free functions, so the page keeps no copy of a calendar; the cells read it again each
 * time they are drawn. After a successful change the list is refreshed, which runs the selection
 * handler and reloads the editors, and SignalerModificationCalendriers is called. Construire has
 * to run before FormCreate, which uses the controls it builds.
 */
#include "display/lists/FicheCalendrier.h"

#include <algorithm>
#include <array>

#include "display/ObjetAffichage.h"
#include "display/lists/GenresAffichage.h"
#include "viewmodel/lists/CalendriersListe.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "viewmodel/lists/DonneesFicheCalendrier.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

TFicheEcranCalendriers* PageOuverte = nullptr;
// Shared by the list's width, its single column and the cell drawing, which must agree: 117 + 5 *
// 140 = 817 pixels of column, and 20 more for the list.
constexpr Integer LargeurNom = 117, LargeurPeriode = 140;

// The frame's size, the title band, the calendars' list and its buttons
// (placed beside it on a resize), then the selected calendar's box and its
// period editors.
const TDescriptionControle kCalendriers[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 900, .H = 560},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, PanelTitre)), .L = 900, .H = 22},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, ListeCalendrier)), .Y = 26,
     .L = LargeurNom + 5 * LargeurPeriode + 20, .H = 220},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, BtnDupliquer)), .Y = 26, .L = 220, .H = 25},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, ButtonImprimerGeneral)), .Y = 60, .L = 220,
     .H = 25},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, ButtonImprimerDetaille)), .Y = 90, .L = 220,
     .H = 25},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, GroupNomCalendrier)), .Y = 252, .L = 900,
     .H = 300},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, PanelCalendrier)),
     .Parent = "GroupNomCalendrier", .X = 8, .Y = 18, .L = 884, .H = 274, .Option = 1},
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicheEcranCalendriers, DomainesCalendrier)),
     .Parent = "PanelCalendrier", .L = 884, .H = 274}};

}  // namespace

TFicheEcranCalendriers* FicheEcranCalendriers() { return PageOuverte; }

TFicheEcranCalendriers::TFicheEcranCalendriers(TComponent* owner) : TQSSkinFrame(owner) {
  PageOuverte = this;
  OnCreate = [this] { FormCreate(); };
}

// Cleared only when it still points here: if a second page was constructed meanwhile, that one
// stays the open page.
TFicheEcranCalendriers::~TFicheEcranCalendriers() {
  if (PageOuverte == this) PageOuverte = nullptr;
}

bool TFicheEcranCalendriers::Construire() {
  TControlesNommes controles(this);
  controles.Construire(kCalendriers);
  // The list, a gap of 20, the 220 wide buttons and a margin of 8: with a list of 837 the frame is
  // 1085 wide.
  SetWidth(ListeCalendrier->Width() + 20 + 220 + 8);
  ListeCalendrier->SurSelection = [this](TObject* s) { ListeCalendrierSurSelection(s); };
  BtnDupliquer->OnClick = [this](TObject* s) { BtnDupliquerClick(s); };
  ButtonImprimerGeneral->OnClick = [this](TObject* s) { ButtonImprimerGeneralClick(s); };
  ButtonImprimerDetaille->OnClick = [this](TObject* s) { ButtonImprimerDetailleClick(s); };
  DomainesCalendrier->SetNombreDomaines(5);
  // The number received is the editor's, 1 to 5, not the period's; the handler converts it.
  DomainesCalendrier->SurPostModificationDomaine = [this](TObject* s, Integer n) {
    DomainesCalendrierSurPostModification(s, n);
  };
  DomainesCalendrier->SurModificationLibelle = [this](TObject* s) { DomainesCalendrierSurModificationLibelle(s); };
  DomainesCalendrier->SurClickBoutonDomaine = [this](TObject*, Integer tag) { BoutonCalendrierClick(tag); };
  return true;
}

void TFicheEcranCalendriers::FormCreate() {
  TQSSkinListe* l = ListeCalendrier;
  l->SupprimerColonnes();
  auto titre = [this](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    DessinerTitre(liste, rect);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerCellule(liste, row, rect);
  };
  // One column holds the name and the five periods; DessinerCellule divides it itself, so the list
  // knows nothing of the periods.
  l->AjouterColonne("1", LargeurNom + 5 * LargeurPeriode, titre, nullptr, cellule, nullptr);
  l->ViderSelection();
  GroupNomCalendrier->SetCaption("");
  // In consultation the list gets no deletion handler and the editors no weeks in relief; the
  // selection handler tests the same condition again to disable the panel and the duplication.
  const bool modification = !EnConsultation();
  if (modification) ListeCalendrier->SurSuppression = [this](TObject* s) { ListeCalendrierSurSuppression(s); };
  else ListeCalendrier->SurSuppression = nullptr;
  for (Integer i = 1; i <= 5; ++i) {
    TQSSkinCustomDomaine* d = DomainesCalendrier->Domaine(i);
    if (!d) continue;
    d->SetSemainesEnRelief(modification ? TypeDomaineHebdomadaire::Intervalle(1, 52) : TypeDomaineHebdomadaire{});
  }
  DomainesCalendrier->SetPremierJour(PremiereDateCalendriers());
  PanelTitre->SetText(TraduireCle(Q_CLE_TRADUCTION("EcrCalenEditeurDesCalendriers")));
  ButtonImprimerGeneral->SetCaption(TraduireCle(Q_CLE_TRADUCTION("EcrImpCalendrierImprimerCalendrierGeneral")));
  ButtonImprimerDetaille->SetCaption(TraduireCle(Q_CLE_TRADUCTION("EcrImpCalendrierImprimerCalendrierDetaille")));
  BtnDupliquer->SetCaption(TraduireCle(Q_CLE_TRADUCTION("EcrCalenDupliquer")));
  // The buttons 20 pixels right of the list, one above the other.
  const Integer gauche = l->Left() + l->Width() + 20;
  for (TQSbsSkinButton* b : {BtnDupliquer, ButtonImprimerGeneral, ButtonImprimerDetaille})
    b->SetLeft(gauche);
  // Comes last, since it runs the selection handler, which fills or empties the editors and sets
  // the state of the buttons.
  ActualiserListeCalendriers(2);
}

Cardinal TFicheEcranCalendriers::CalendrierSelectionne() const {
  const Integer ligne = ListeCalendrier->LigneSelectionnee(1);
  return ligne > 0 ? CalendrierDeLigne(ligne - 1) : 0;
}

// The selection handler is called explicitly, so the editors are reloaded even when the selected
// line has not changed but its data has.
void TFicheEcranCalendriers::ActualiserListeCalendriers(Integer mode) {
  ListeCalendrier->ActualiserNombreLignes(NombreLignesCalendriers(), mode, 0);
  ListeCalendrierSurSelection(ListeCalendrier);
}

// The old selection is dropped first, so a calendar without a line (LigneDeCalendrier gives 0)
// ends with nothing selected and the editors emptied.
void TFicheEcranCalendriers::SelectionnerCalendrier(Cardinal calendrier) {
  ListeCalendrier->ViderSelection();
  if (const Integer ligne = LigneDeCalendrier(calendrier)) ListeCalendrier->SelectionnerLigne(ligne);
  ActualiserListeCalendriers(2);
}

void TFicheEcranCalendriers::ListeCalendrierSurSelection(TObject*) {
  const Cardinal calendrier = CalendrierSelectionne();
  TCalendrierAffiche c;
  // No selection and a record that can't be read are treated alike: editors emptied, panel and
  // duplication disabled, so that nothing of the previous calendar stays on show.
  if (calendrier == 0 || !LireCalendrierAffiche(calendrier, c)) {
    for (Integer i = 1; i <= 5; ++i)
      if (TQSSkinCustomDomaine* d = DomainesCalendrier->Domaine(i)) d->SetDomaine({});
    PanelCalendrier->SetEnabled(false);
    GroupNomCalendrier->SetCaption("");
    BtnDupliquer->SetEnabled(false);
    return;
  }
  std::vector<std::string> libelles;
  for (Integer p = 0; p < 5; ++p) {
    // Periods and editors run in opposite directions: period 0 goes to editor 5, period 4 to
    // editor 1.
    if (TQSSkinCustomDomaine* d = DomainesCalendrier->Domaine(EditeurDePeriode(p))) d->SetDomaine(c.Periodes[std::size_t(p)]);
  }
  // The labels are pushed in editor order, so from period 4 down to period 0: the first label
  // belongs to editor 1.
  for (Integer p = 4; p >= 0; --p) libelles.push_back(c.Libelles[std::size_t(p)]);
  DomainesCalendrier->SetLibelleDomaines(libelles);
  GroupNomCalendrier->SetCaption(c.Nom + " " + TraduireCle(Q_CLE_TRADUCTION("EcrCalenPeriodes")));
  const bool modification = !EnConsultation();
  PanelCalendrier->SetEnabled(modification);
  BtnDupliquer->SetEnabled(modification);
}

void TFicheEcranCalendriers::ListeCalendrierSurSuppression(TObject*) {
  const Cardinal calendrier = CalendrierSelectionne();
  // The record is read before the selection is cleared. Other displays are told only of a real
  // deletion, but the selection is dropped and the list refreshed in both cases.
  if (calendrier != 0 && SupprimerCalendrierListe(calendrier)) SignalerModificationCalendriers();
  ListeCalendrier->ViderSelection();
  ActualiserListeCalendriers(2);
}

void TFicheEcranCalendriers::DomainesCalendrierSurPostModification(TObject*, Integer editeur) {
  // Weeks are written only with exactly one line selected; with several, the editors show just the
  // first one's periods and the change is not stored.
  if (ListeCalendrier->Liste()->NombreLignesSelectionnees() != 1 || editeur < 1 || editeur > 5) return;
  const Cardinal calendrier = CalendrierSelectionne();
  TQSSkinCustomDomaine* d = DomainesCalendrier->Domaine(editeur);
  // 5 - editeur is the inverse of EditeurDePeriode: editor 2 writes period 3. When the write
  // returns false, neither the signal nor the refresh follows.
  if (!d || !EcrireSemainesPeriode(calendrier, 5 - editeur, d->Domaine())) return;
  SignalerModificationCalendriers();
  ActualiserListeCalendriers(0);
}

void TFicheEcranCalendriers::DomainesCalendrierSurModificationLibelle(TObject*) {
  const Cardinal calendrier = CalendrierSelectionne();
  if (calendrier == 0) return;
  const std::vector<std::string>& l = DomainesCalendrier->LibelleDomaines();
  std::array<std::string, 5> noms;
  // The label list runs from period 4 to period 0.
  for (Integer p = 0; p < 5; ++p) {
    // Period 4 takes label 0 and period 0 takes label 4. A shorter list gives empty names: with
    // three labels, periods 0 and 1 have none.
    const std::size_t i = std::size_t(4 - p);
    noms[std::size_t(p)] = i < l.size() ? l[i] : std::string();
  }
  if (EcrireNomsPeriodes(calendrier, noms)) SignalerModificationCalendriers();
  // Reloaded even when the write returned false, so that the editors show the stored names again
  // rather than the typed ones.
  ListeCalendrierSurSelection(ListeCalendrier);
}

void TFicheEcranCalendriers::BoutonCalendrierClick(Integer tag) {
  const Cardinal calendrier = CalendrierSelectionne();
  // The tag is passed on as it is; a false result means there is nothing to refresh or to signal.
  if (calendrier == 0 || !BoutonCalendrier(calendrier, tag)) return;
  ActualiserListeCalendriers(0);
  SignalerModificationCalendriers();
}

// The same definition serves both prints and only the parameter differs: 1 for the general one, 0
// for the detailed one. Without a print registry the click does nothing.
void TFicheEcranCalendriers::Imprimer(Integer parametre) {
  if (TDefinitionImpression* registre = ServicesHotesAffichage.DefinitionImpression())
    registre->ImprimerDefinition({"SPECIAL", "CALENDRIER"}, 2, parametre);
}

void TFicheEcranCalendriers::ButtonImprimerGeneralClick(TObject*) { Imprimer(1); }
void TFicheEcranCalendriers::ButtonImprimerDetailleClick(TObject*) { Imprimer(0); }

void TFicheEcranCalendriers::BtnDupliquerClick(TObject*) {
  const Cardinal calendrier = CalendrierSelectionne();
  if (calendrier == 0) return;
  const Cardinal copie = DupliquerCalendrier(calendrier);
  if (copie == 0) return;
  // The copy becomes the selected line, so the edits that follow go to it and not to the calendar
  // it was made from.
  SelectionnerCalendrier(copie);
  SignalerModificationCalendriers();
}

void TFicheEcranCalendriers::DessinerTitre(TOWKCustomList* liste, const TRect& rect) {
  if (!liste) return;
  TCanvas* canvas = liste->Canvas();
  canvas->Font()->SetName("Arial");
  canvas->Font()->SetSize(8);
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(canvas, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                       TraduireCle(Q_CLE_TRADUCTION("SupConstLibellé2")).substr(0, 20), 2);
}

void TFicheEcranCalendriers::DessinerCellule(TOWKCustomList* liste, Integer row, const TRect& rect) {
  if (!liste) return;
  TCanvas* canvas = liste->Canvas();
  canvas->Font()->SetName("Arial");
  canvas->Font()->SetSize(9);
  TCalendrierAffiche c;
  // The drawn row is first turned into a data line, counted from 1. A calendar that can't be read
  // leaves the cell without text.
  if (!LireCalendrierAffiche(CalendrierDeLigne(liste->LigneDonnee(row) - 1), c)) return;
  TRect zone = rect;
  zone.Right = std::min(rect.Right, rect.Left + LargeurNom);
  DessinerTexteCellule(canvas, zone, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, c.Nom, 2);
  for (Integer p = 0; p < 5; ++p) {
    // Period 2 starts at 117 + 2 * 140 = 397 and ends at 537 from the cell's left. The right side
    // is cut at the cell's edge, and the loop stops at the first period starting beyond it.
    zone.Left = rect.Left + LargeurNom + p * LargeurPeriode;
    zone.Right = std::min(rect.Right, zone.Left + LargeurPeriode);
    if (zone.Left >= rect.Right) break;
    // An empty start date marks a period without dates: its place stays blank instead of showing a
    // lone dash.
    const std::string texte =
        c.Debuts[std::size_t(p)].empty() ? std::string() : c.Debuts[std::size_t(p)] + " - " + c.Fins[std::size_t(p)];
    DessinerTexteCellule(canvas, zone, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte, 2);
  }
}
