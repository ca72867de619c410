/*
 * Shows the modal dialog that creates a resource's courses from its curriculum subjects. The rows
 * in `lignes_` are the single state behind it: Remplir builds them, the drawing callbacks read
 * them, and each edit changes them through a row function, after which the list is repainted. The
 * selected rows decide what the week editor shows and which pencils can be used, so the selection
 * handler has to run again after an edit that alters those values. AfficherCreationCoursDuCursus
 * drives the whole: it creates the form, fills it, shows it only if there is a subject row, then
 * frees it. The courses themselves are created in the click handler of the validation button.
 */
#include "screens/curricula/curricula/FicheCreationCoursCursus.h"

#include <algorithm>
#include <utility>

#include "containers/EnsembleNumeros.h"
#include "database/RecordStore.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/courses/SupSelectionCours.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Patience.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

using Ligne = TAffichageCreationCoursDuCursus;

constexpr Integer LargeurClient = 880;
constexpr Integer HauteurClient = 520;
constexpr Integer HauteurLigne = 18;
constexpr Integer CoteCrayon = 18;
// TColor keeps blue in its high byte, so 0xFFB793 is red 0x93, green 0xB7, blue 0xFF: a light
// blue. The week editor wears it for potential weeks and the green below for the weeks of the
// courses.
constexpr TColor CouleurSelectionPotentiel = TColor(0xFFB793);
constexpr TColor CouleurSelectionCours = TColor(0x90FB90);

// One column of the list. Nom is the key given to the list, not the index: names run one ahead of
// the index up to "9" (index 8), then "Ligne" takes index 9 and from "10" on name and index agree.
// The switches and the drawing code work on indices.
struct TColonne {
  const char* Nom;
  Integer Largeur;
  const char* Titre;  // nullptr: none
};
// The widths add up to 818 pixels; the list is 880 - 16 = 864 wide, which leaves 46 for the scroll
// bar and the grid lines. Inserting a column shifts the indices used in TexteCellule,
// PorteeTitreCreationCursus, Disposer, ConstruireColonnes, EditerCellule and both drawing methods.
constexpr TColonne Colonnes[] = {
    {"1", 25, nullptr},
    {"2", 170, "SupConstMatière2"},
    {"3", 70, "SupConstType1"},
    {"4", 70, "EcrLstCreationCoursDuCursusPeriodeDuCours"},
    {"5", 40, "SupConstNb1"},
    {"6", 50, "SupConstDurée"},
    {"7", 30, "SupConstSp.3"},
    {"8", 30, "SupConstMb.2"},
    {"9", 50, "EcrLstCreationCoursDuCursusExCours"},
    {"Ligne", 3, nullptr},
    {"10", 70, "SupConstTotal1"},
    {"11", 70, "EcrLstCreationCoursDuCursusCoursExistants"},
    {"12", 70, "EcrLstCreationCoursDuCursusDureeCursus"},
    {"13", 70, "SupConstEcart1"},
};
constexpr Integer NombreColonnes = Integer(std::size(Colonnes));

// Durations are held in hundredths and pass through minutes, the unit the text formatter takes.
std::string TexteHeures(Integer centiemes) {
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes));
}

// The text of a cell (empty for the pictures and the double line).
std::string TexteCellule(const Ligne& l, Integer col, Cardinal ressource) {
  // A row that is not a subject is a module heading: it has text in column 1 only, and module 0
  // stands for the subjects outside any module.
  if (!l.EstMatiere())
    return col != 1 ? std::string()
           : l.Module != 0 ? LibelleModule(l.Module)
                           : TraduireCle("EcrAffApportMatiereHorsModule");
  // Columns 0, 6 and 9 fall to the default and give an empty text, so they never get a hint
  // either; DessinerCellule paints them as a tick, a picture and a double line.
  switch (col) {
    case 1: return NomMatiere(l.Matiere);
    case 2: return NomTypeLigneCursus(l);
    case 3: return TextePeriodeLigneCursus(l, ressource);
    case 4: return std::to_string(l.Seances);
    case 5: return TexteHeures(l.Duree);
    case 7:
      return l.ProprieteSeances == SeancesCursusMobiles     ? "M"
             : l.ProprieteSeances == SeancesCursusCumulables ? "C"
                                                             : "";
    case 8: return std::to_string(l.Exemplaires);
    case 10: return TexteHeures(l.Total);
    case 11: return l.Existant == 0 ? "-" : TexteHeures(l.Existant);
    case 12: return TexteHeures(l.HeuresCursus);
    // The sign is written by hand and the formatter gets the absolute value: a gap of -150 becomes
    // "-" followed by the text of 150. No gap leaves the cell empty.
    case 13: return l.Ecart == 0 ? "" : (l.Ecart < 0 ? "-" : "") + TexteHeures(std::abs(l.Ecart));
    default: return {};
  }
}

// The list of the class's curricula subjects, then (after the four pens
// over its third header row) the week editor of the selected rows, the box
// that selects the courses made, the buttons. Placed by Disposer.
const TDescriptionControle kHaut[] = {{.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, ListeCreationCoursDuCursus))}};
const TDescriptionControle kBas[] = {
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, DomainePotentiel))},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, CBSelectionnerCours)),
     .Legende = Q_CLE_TRADUCTION("EcrLstCreationCoursDuCursusCBSelectionnerCours")},
    {.Genre = kBoutonPose,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCoursCursus, TFicheListeCreationCoursDuCursus, BtnValider)),
     .Legende = Q_CLE_TRADUCTION("EcrLstCreationCoursDuCursusBtnValider"), .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, BtnAnnuler)),
     .Legende = Q_CLE_TRADUCTION("SupConstAnnuler"), .Option = 1},
};
// The list over the whole width, 146 pixels above the bottom; the week
// editor, the box, and the buttons at the bottom right under it.
const TDispositionControle kDisposition[] = {
    {"ListeCreationCoursDuCursus", cote::Fixe(8), cote::Fixe(8), cote::L(-16), cote::H(-146)},
    {"DomainePotentiel", cote::Fixe(8), cote::H(-130), cote::L(-16), cote::Fixe(60)},
    {"CBSelectionnerCours", cote::Fixe(8), cote::H(-34), cote::Fixe(300), cote::Fixe(20)},
    {"BtnValider", cote::L(-8 - 130 - 8 - 100), cote::H(-36), cote::Fixe(130), cote::Fixe(26)},
    {"BtnAnnuler", cote::L(-8 - 100), cote::H(-36), cote::Fixe(100), cote::Fixe(26)},
};

}  // namespace

// Gives the block of header cells that the heading at (col, row) belongs to, as first column,
// first row, last column, last row and text key. Cells of one block must return the same block,
// because DessinerTitre paints the whole of it from each one. For instance (4, 0) and (5, 0) both
// give columns 4 to 5 of row 0. A null key means a heading without text.
TPorteeTitreCursus PorteeTitreCreationCursus(Integer col, Integer row) {
  const char* titre = col >= 0 && col < NombreColonnes ? Colonnes[col].Titre : nullptr;
  switch (col) {
    case 4:
    case 5:
      // "Detail of the lessons" over the count and the duration.
      if (row == 0) return {4, 0, 5, 0, "SupConstDetailSeances"};
      // The count has no pencil, so its heading fills both rows left under the shared one. The
      // duration keeps row 1 for its text and leaves row 2 blank for its pencil.
      if (col == 4) return {4, 1, 4, 2, titre};
      return {5, row, 5, row, row == 1 ? titre : nullptr};
    case 6:
    case 7:
    case 8:
      // The pencils stand in the third row.
      return row < 2 ? TPorteeTitreCursus{col, 0, col, 1, titre} : TPorteeTitreCursus{col, 2, col, 2, nullptr};
    default: return {col, 0, col, LignesTitreCreationCursus - 1, titre};
  }
}

// Reads the copies typed over a cell. Text that is empty, too long or holds anything but digits
// counts as 1: "" and "-3" both give 1, " 12 " gives 12. A typed "0" is kept as 0, which the list
// then shows in red.
Integer ExemplairesSaisis(const std::string& texte) {
  const std::string t = Trim(texte);
  // Nine digits at most keep the value within a 32-bit long (999999999 is below 2147483647), so
  // the conversion further down cannot throw.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 1;
  return Integer(std::stol(t));
}

// Builds the controls, then the handlers, then the columns. The order of the last steps counts:
// Disposer reads cell rectangles to place the pencils, so the columns must exist by then, and the
// closing selection call puts the week editor and pencils in their state for an empty selection.
TFicheListeCreationCoursDuCursus::TFicheListeCreationCoursDuCursus(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  cocheVerte_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  cocheGrise_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEGRISE"));
  coursFixe_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "CoursFixe"));
  coursVariable_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "CoursVariable"));

  controles_.Construire(kHaut);
  // The four pencils, each in a panel of its own.
  const std::pair<TNomControle, TNomControle> crayons[] = {
      {SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, PanelCrayonDuree)),
       SansNom(Q_LIE_MEMBRE(TVueCreationCoursCursus, TFicheListeCreationCoursDuCursus, BtnCrayonDuree))},
      {SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, PanelCrayonSP)),
       SansNom(Q_LIE_MEMBRE(TVueCreationCoursCursus, TFicheListeCreationCoursDuCursus, BtnCrayonSP))},
      {SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, PanelCrayonMb)),
       SansNom(Q_LIE_MEMBRE(TVueCreationCoursCursus, TFicheListeCreationCoursDuCursus, BtnCrayonMb))},
      {SansNom(Q_MEMBRE(TFicheListeCreationCoursDuCursus, PanelCrayonExemplaire)),
       SansNom(Q_LIE_MEMBRE(TVueCreationCoursCursus, TFicheListeCreationCoursDuCursus, BtnCrayonExemplaire))}};
  for (const auto& [panneau, bouton] : crayons)
    controles_.Construire(LignesBoutonImage(panneau, bouton, nullptr, CoteCrayon));
  controles_.Construire(kBas);
  // The header rows are the grid's fixed rows. A grid row is therefore not a row of `lignes_`:
  // LigneDonnee turns it into a data row counted from 1, and the code subtracts 1 to index the
  // vector.
  ListeCreationCoursDuCursus->SetFixedCols(0);
  ListeCreationCoursDuCursus->SetFixedRows(LignesTitreCreationCursus);
  // Flat headings: a raised edge would cross the headings that span rows.
  ListeCreationCoursDuCursus->Liste()->SetCtl3D(false);
  ListeCreationCoursDuCursus->SetDefaultRowHeight(HauteurLigne);
  ListeCreationCoursDuCursus->SetScrollBars(ssVertical);
  ListeCreationCoursDuCursus->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeCreationCoursDuCursus->SurSelection = [this](TObject*) { ListeCreationCoursDuCursusSurSelection(); };
  // A cell's text as its hint when the column is too narrow for it.
  ListeCreationCoursDuCursus->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom,
                                                      Integer&) {
    if (colonne >= Cardinal(NombreColonnes)) return std::string();
    nom = Colonnes[colonne].Nom;
    // A grid row that matches no data row gets no hint.
    const Integer l = ListeCreationCoursDuCursus->Liste()->LigneDonnee(Integer(ligne));
    if (l < 1 || l > Integer(lignes_.size())) return std::string();
    const std::string texte = TexteCellule(lignes_[std::size_t(l - 1)], Integer(colonne), ressource_);
    const TRect r = ListeCreationCoursDuCursus->RectangleCellule(Integer(colonne), Integer(ligne));
    // A hint appears only when the text is wider than the cell less one pixel; a text that fits
    // would merely be repeated.
    if (texte.empty() || ListeCreationCoursDuCursus->Canevas()->TextWidth(texte) <= r.Right - r.Left - 1)
      return std::string();
    return texte;
  };
  // A click toggles only in the tick column; elsewhere it just selects.
  ListeCreationCoursDuCursus->OnClick = [this](TObject*) {
    if (ListeCreationCoursDuCursus->Liste()->Col() == 0) Cocher();
  };
  for (TQSFlatBoutonImage* b : {BtnCrayonDuree, BtnCrayonSP, BtnCrayonMb, BtnCrayonExemplaire})
    ChargerBoutonImage(b, "crayon");
  BtnCrayonDuree->OnClick = [this](TObject*) { BtnCrayonDureeClick(); };
  BtnCrayonSP->OnClick = [this](TObject*) { BtnCrayonSPClick(); };
  // Same handler as the previous pencil: one dialog asks for both the kind of place and the
  // mobility, the values of columns 6 and 7.
  BtnCrayonMb->OnClick = [this](TObject*) { BtnCrayonSPClick(); };
  BtnCrayonExemplaire->OnClick = [this](TObject*) { BtnCrayonExemplaireClick(); };

  PreparerObjetDomaineEtEditeurs(1, DomainePotentiel, 20);
  // The parameters can be absent; the editor then keeps its own first day.
  if (ParametresBase()) DomainePotentiel->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* d = DomainePotentiel->Domaine(1)) {
    d->SetLibelle(TraduireCle("SupConstPotentiel1"));
    d->SetSaisieValeurActive(false);
  }
  // The editor raises the same event for a change of weeks and for a change of value. The value
  // kept here lets the handler that runs after the change tell one from the other.
  DomainePotentiel->SurPreModificationDomaine = [this](TObject*, Integer) {
    if (TQSSkinCustomDomaine* d = DomainePotentiel->Domaine(1)) valeurAvant_ = d->Valeur();
  };
  DomainePotentiel->SurPostModificationDomaine = [this](TObject*, Integer) {
    DomainePotentielSurPostModificationDomaine();
  };
  DomainePotentiel->SurClickBoutonCalendrier2 = [this](TObject*) { DomainePotentielSurClickBoutonCalendrier2(); };
  DomainePotentiel->BoutonCalendrier2()->SetEnabled(true);
  // A calendar chosen gives the editor its periods and becomes the user's.
  DomainePotentiel->SurChangeCalendrier = [this](TObject*, Integer position) {
    AppliquerCalendrierAuDomaine(DomainePotentiel, position);
  };
  DomainePotentiel->SetNombreCalendriers(NombreCalendriers());
  NommerCalendriersDomaine(DomainePotentiel);

  // Ticked from the start, without raising the box's change event while the form is being built.
  CBSelectionnerCours->SetCheckedSansNotification(true);
  // The modal result ends ShowModal with mrOk, which AfficherCreationCoursDuCursus tests; the
  // creation itself runs in the click handler.
  BtnValider->ModalResult = mrOk;
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  BtnAnnuler->ModalResult = mrCancel;
  ConstruireColonnes();
  Disposer();
  ListeCreationCoursDuCursusSurSelection();
}

TFicheListeCreationCoursDuCursus::~TFicheListeCreationCoursDuCursus() = default;

// Loads the rows of a resource and returns whether one of them is a subject. The caller shows the
// dialog only on true, as headings alone give nothing to create.
bool TFicheListeCreationCoursDuCursus::Remplir(Cardinal ressource) {
  ressource_ = ressource;
  lignes_ = ConstruireLignesCreationCursus(ressource);
  // The calendar the resource's periods are read in (the first, the default
  // one, without) chosen in the week editor.
  Integer position = 0;
  // The first subject row that names a calendar decides for the whole editor; headings and
  // subjects without a calendar are passed over.
  for (const Ligne& l : lignes_)
    if (l.EstMatiere() && l.Calendrier != 0) {
      position = PositionCalendrier(l.Calendrier);
      break;
    }
  // A negative position falls back to the first calendar, and with an empty calendar list nothing
  // is chosen.
  if (DomainePotentiel->NombreCalendriers() > 0) DomainePotentiel->SetItemIndexCalendriers(std::max(position, 0));
  Actualiser();
  return ContientLigneMatiere(lignes_);
}

// To be called once `lignes_` has changed: it brings the row count, the pencils' places, the
// picture and the validation button in line with the rows. It does not touch the week editor or
// the state of the pencils, which belong to the selection handler.
void TFicheListeCreationCoursDuCursus::Actualiser() {
  ListeCreationCoursDuCursus->ActualiserNombreLignes(Integer(lignes_.size()), 0, 0);
  Disposer();
  ListeCreationCoursDuCursus->Invalidate();
  MettreAJourBtnValider();
}

void TFicheListeCreationCoursDuCursus::Disposer() {
  // The list must be placed before the pencils, since their position is computed from its corner
  // and its cells.
  DisposerControles(controles_, kDisposition);
  // The pencils in the third header row of the columns "6" to "9".
  TPanel* panneaux[] = {PanelCrayonDuree, PanelCrayonSP, PanelCrayonMb, PanelCrayonExemplaire};
  // The order of the panels matches columns 5 to 8. Each is centred in its cell: with 50 pixels
  // the pencil of 18 starts (50 - 18) / 2 = 16 in, with 30 pixels it starts 6 in.
  for (Integer i = 0; i < 4; ++i) {
    const TRect r = ListeCreationCoursDuCursus->RectangleCellule(5 + i, LignesTitreCreationCursus - 1);
    panneaux[i]->SetBounds(ListeCreationCoursDuCursus->Left() + r.Left + (r.Right - r.Left - CoteCrayon) / 2,
                           ListeCreationCoursDuCursus->Top() + r.Top + (r.Bottom - r.Top - CoteCrayon) / 2,
                           CoteCrayon, CoteCrayon);
    // The panels lie over the list and would be hidden behind it otherwise.
    panneaux[i]->BringToFront();
  }
}

void TFicheListeCreationCoursDuCursus::ConstruireColonnes() {
  // Clearing first lets the columns be built again without doubling them.
  ListeCreationCoursDuCursus->SupprimerColonnes();
  auto titre = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerTitre(l, col, row, r);
  };
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerCellule(l, col, row, r);
  };
  // Read once, when the columns are built; EditerCellule tests the mode again at the time of the
  // edit.
  const bool consultation = ModeTravail == ModeConsultation;
  for (Integer i = 0; i < NombreColonnes; ++i) {
    // Left empty, it gives the column no in-place edit. The period column has one even in
    // consultation mode, because there EditerCellule only informs and changes nothing.
    TEditionColonne edition;
    // The in-place edits of the period and, outside consultation mode, of
    // the columns "6" to "9".
    if (i == 3 || (i >= 5 && i <= 8 && !consultation))
      edition = [this](TOWKCustomList*, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
        // EditerCellule does the whole edit itself, so the list is told not to carry on with its
        // own.
        continuer = false;
        EditerCellule(col, row);
      };
    ListeCreationCoursDuCursus->AjouterColonne(Colonnes[i].Nom, Colonnes[i].Largeur, titre, nullptr, cellule, edition);
  }
}

// The selected rows as indices into `lignes_`. The list counts from 1, so its row 3 becomes index
// 2; a row outside the vector is dropped, which lets callers index without checking.
std::vector<std::size_t> TFicheListeCreationCoursDuCursus::Selection() const {
  std::vector<std::size_t> s;
  for (Integer i = 1; i <= ListeCreationCoursDuCursus->NombreLignesSelectionnees(); ++i) {
    const Integer ligne = ListeCreationCoursDuCursus->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Integer(lignes_.size())) s.push_back(std::size_t(ligne - 1));
  }
  return s;
}

// Toggles the first selected row only, even if several are selected. The whole set of rows is
// handed over with it, and the validation button is worked out again because it depends on the
// rows.
void TFicheListeCreationCoursDuCursus::Cocher() {
  const std::vector<std::size_t> s = Selection();
  if (s.empty()) return;
  BasculerCoche(lignes_, s.front());
  ListeCreationCoursDuCursus->Invalidate();
  MettreAJourBtnValider();
}

// The view is filled from the rows, then applied to the controls linked to its members by the
// description tables.
void TFicheListeCreationCoursDuCursus::MettreAJourBtnValider() {
  TVueCreationCoursCursus vue;
  AfficherValidationCreationCursus(lignes_, vue);
  controles_.Appliquer(vue);
}

// Brings the week editor and the pencils in line with the selected rows. It writes the editor's
// weeks and value, so anything that must remain displayed has to be set after it.
void TFicheListeCreationCoursDuCursus::ListeCreationCoursDuCursusSurSelection() {
  const std::vector<std::size_t> s = Selection();
  const TSemainesSelectionCursus semaines = SemainesSelection(lignes_, s);
  const TSaisieSeancesCursus saisie = SaisieSeancesSelection(lignes_, s);
  if (TQSSkinCustomDomaine* d = DomainePotentiel->Domaine(1)) {
    // An empty selection is shown in the potential style, like one that has the property;
    // otherwise the colour, the period button and the label are those of the courses.
    const bool potentiel = semaines.AvecPropriete || s.empty();
    AjusterParametresDomaine(d, potentiel ? CouleurSelectionPotentiel : CouleurSelectionCours,
                             potentiel ? "BtnPeriodePotentiel" : "BtnPeriodeCours");
    d->SetLibelle(TraduireCle(potentiel ? "SupConstPotentiel1" : "SupConstPeriodeCours"));
    // Weeks 1 to 52 stand out only if the selection holds a subject; with headings alone, or
    // nothing, no week does.
    d->SetSemainesEnRelief(semaines.AvecMatiere ? TypeDomaineHebdomadaire::Intervalle(1, 52)
                                                : TypeDomaineHebdomadaire());
    d->SetDomaine(semaines.Semaines);
    d->SetSemainesParticulieres(semaines.Particulieres);
    d->SetSaisieValeurActive(saisie.Visible);
    d->SetValeur(saisie.Valeur);
  }
  TVueCreationCoursCursus vue;
  AfficherCrayonsCreationCursus(saisie, vue);
  controles_.Appliquer(vue);
}

// Takes a translation key, not a text: the messages returned by the row functions are passed on as
// keys.
void TFicheListeCreationCoursDuCursus::Informer(const std::string& cle) {
  AfficherMessage(8, TraduireCle(cle), TraduireCle("SupEditeModificationImpossible"), MB_Ok);
}

void TFicheListeCreationCoursDuCursus::DomainePotentielSurClickBoutonCalendrier2() {
  // Stops here if the entry in progress cannot be interrupted.
  if (InterrompreSaisieEnPlace(false)) return;
  // The settings dialog can change the list of calendars, so the position is noted before it opens
  // and put back only if the refilled list still reaches that far.
  const Integer choisi = DomainePotentiel->ItemIndexCalendriers();
  ServicesDialoguesParametres.AfficherParametres("AUT", "CALENDRIER", 0);
  DomainePotentiel->SetNombreCalendriers(NombreCalendriers());
  NommerCalendriersDomaine(DomainePotentiel);
  if (choisi >= 0 && choisi < DomainePotentiel->NombreCalendriers())
    DomainePotentiel->SetItemIndexCalendriers(choisi);
  // The main window's period selector lists the calendars again.
  RafraichirFenetrePrincipaleHook();
}

// Carries an edit made in the week editor over to the selected rows, as a number of lessons if the
// value changed, as weeks otherwise.
void TFicheListeCreationCoursDuCursus::DomainePotentielSurPostModificationDomaine() {
  TQSSkinCustomDomaine* d = DomainePotentiel->Domaine(1);
  if (!d) return;
  const std::vector<std::size_t> s = Selection();
  // Both row functions receive this by reference and may change it; it starts as the value on
  // display.
  Integer affichee = d->Valeur();
  if (d->SaisieValeurActive() && d->Valeur() != valeurAvant_) {
    const std::string message = AppliquerSeancesSaisies(lignes_, s, d->Valeur(), affichee);
    if (!message.empty()) Informer(message);
  } else {
    // Weeks can be refused for more than one reason, and each is reported by its own message.
    for (const std::string& m : AppliquerSemaines(lignes_, s, d->Domaine(), d->SemainesParticulieres(), affichee))
      Informer(m);
  }
  ListeCreationCoursDuCursus->Invalidate();
  ListeCreationCoursDuCursusSurSelection();
  // Must come last: the selection handler just called has overwritten the editor's value with the
  // one computed from the rows.
  if (affichee == -1) d->SetValeur(-1);
}

// Sets the duration of the qualified rows of the selection; with none of them, nothing opens.
void TFicheListeCreationCoursDuCursus::BtnCrayonDureeClick() {
  const std::vector<std::size_t> cibles = LignesQualifiees(lignes_, Selection());
  if (cibles.empty()) return;
  // The choice opens under the list: the point at the list's full height, in screen coordinates,
  // is the top left corner of a 200 by 200 place.
  const TPoint haut = ListeCreationCoursDuCursus->ClientToScreen(TPoint{0, ListeCreationCoursDuCursus->Height()});
  const TRect place{haut.X, haut.Y, haut.X + 200, haut.Y + 200};
  const Integer choix = ChoisirDureeSelection(&place);
  // The choice is an index from 0 and the duration a number of places from 1: the first entry, 0,
  // gives 1 place. A negative index means nothing was chosen.
  if (choix >= 0) AppliquerDureePlaces(lignes_, cibles, choix + 1);
  Actualiser();
}

// Serves two pencils. The dialog starts from a fixed place and mobility 0 rather than from a row's
// values, as the selected rows may differ; what is validated goes to all the qualified ones.
void TFicheListeCreationCoursDuCursus::BtnCrayonSPClick() {
  const std::vector<std::size_t> cibles = LignesQualifiees(lignes_, Selection());
  if (cibles.empty()) return;
  bool variable = false;
  Byte mobilite = 0;
  if (ProprietesPlacement(true, 0x7, variable, mobilite))
    AppliquerFractionnement(lignes_, cibles, variable ? PlaceCursusVariable : PlaceCursusFixe, mobilite);
  Actualiser();
  // Needed besides Actualiser, which leaves the week editor and the pencils as they were.
  ListeCreationCoursDuCursusSurSelection();
}

void TFicheListeCreationCoursDuCursus::BtnCrayonExemplaireClick() {
  const std::vector<std::size_t> cibles = LignesQualifiees(lignes_, Selection());
  if (cibles.empty()) return;
  Integer exemplaires = 0;
  // Cancelled, the entry leaves the rows untouched.
  if (SaisirNombre(SN_Exemplaires, exemplaires)) AppliquerExemplaires(lignes_, cibles, exemplaires);
  Actualiser();
}

// Edits the cell at a grid position. The duration goes through its pencil and so applies to the
// whole selection, whereas the place, the mobility and the copies change only the edited row.
void TFicheListeCreationCoursDuCursus::EditerCellule(Integer col, Integer row) {
  const Integer ligne = ListeCreationCoursDuCursus->Liste()->LigneDonnee(row);
  if (ligne < 1 || ligne > Integer(lignes_.size())) return;
  Ligne& l = lignes_[std::size_t(ligne - 1)];
  // The period is not edited in the cell: a subject without weeks gets a message, any other row
  // nothing. This comes before the qualification and mode tests so that the message also appears
  // in consultation mode.
  if (col == 3) {
    if (l.EstMatiere() && l.Semaines.EstVide()) Informer("EcrLstCreationCoursDeCursusEditerPeriode");
    return;
  }
  if (!l.Qualifiee() || ModeTravail == ModeConsultation) return;
  const std::vector<std::size_t> cible{std::size_t(ligne - 1)};
  if (col == 5) {
    BtnCrayonDureeClick();
  } else if (col == 6 || col == 7) {
    // With a single row as target the dialog can open on that row's own values, unlike the
    // pencil's.
    bool variable = l.GenrePlace == PlaceCursusVariable;
    Byte mobilite = Byte(l.ProprieteSeances);
    if (ProprietesPlacement(true, 0x7, variable, mobilite))
      AppliquerFractionnement(lignes_, cible, variable ? PlaceCursusVariable : PlaceCursusFixe, mobilite);
    ListeCreationCoursDuCursusSurSelection();
  } else if (col == 8) {
    // The copies typed as text over the cell.
    std::string texte = std::to_string(l.Exemplaires);
    TypeToucheDeValidation touche{};
    const TRect r = ListeCreationCoursDuCursus->RectangleCellule(col, row);
    if (SaisieNumeriqueEnPlace(ListeCreationCoursDuCursus->Liste(), edtInteger, r, "999", false, true, false, nullptr,
                               touche, texte, false))
      AppliquerExemplaires(lignes_, cible, ExemplairesSaisis(texte));
  }
  Actualiser();
}

// Creates the courses behind a waiting message. A refused creation ends here without selection or
// report; otherwise the new courses are selected if the box is ticked, and a report is shown only
// if it has text.
void TFicheListeCreationCoursDuCursus::BtnValiderClick() {
  TResultatCreationCursus r;
  FairePatienter(TraduireCle("SupConstTraitement_en_cours_...7"), [&] { r = CreerCoursDuCursus(lignes_, ressource_); });
  if (r.Refusee) return;
  if (CBSelectionnerCours->Checked()) {
    // The table is filled in sorted order and released by hand once the selection has been made.
    TypeTableIndices selection{};
    for (Cardinal c : r.Crees) TableIndAjouterTrie(selection, c);
    SelectionnerCours(selection, true);
    TableIndLiberer(selection);
  }
  const std::string rapport = TexteRapportCreationCursus(r);
  if (!rapport.empty())
    AfficherMessage(8, rapport, TraduireCle("EcrLstCreationCoursDuCursusTitreRapportErreur"), MB_Ok);
}

// Each cell of a heading paints the whole heading over the cells it spans
// (the lines between them covered), so the heading reads as one cell.
void TFicheListeCreationCoursDuCursus::DessinerTitre(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  TCanvas* c = l->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  const TPorteeTitreCursus p = PorteeTitreCreationCursus(col, row);
  // Starts as the cell alone and grows to the full block only if both its corner cells have a
  // rectangle; an empty one would give a wrong area.
  TRect zone = r;
  const TRect debut = ListeCreationCoursDuCursus->RectangleCellule(p.Col0, p.Row0);
  const TRect fin = ListeCreationCoursDuCursus->RectangleCellule(p.Col1, p.Row1);
  if (!IsRectEmpty(debut) && !IsRectEmpty(fin)) zone = TRect{debut.Left, debut.Top, fin.Right, fin.Bottom};
  c->FillRect(zone);
  if (col == 0) {
    // The tick's picture in the middle row.
    const TRect milieu = ListeCreationCoursDuCursus->RectangleCellule(0, 1);
    const TRect m = IsRectEmpty(milieu) ? zone : milieu;
    if (cocheVerte_) c->Draw(m.Left + (m.Right - m.Left - 11) / 2, m.Top + (m.Bottom - m.Top - 9) / 2, cocheVerte_.get());
    return;
  }
  // Lines at offsets 0 and 2 of a column 3 pixels wide leave one blank pixel between them, and the
  // cells below draw the same two, so the double line runs down the whole list.
  if (col == 9) {
    c->Pen()->SetColor(clBlack);
    for (Integer x : {zone.Left, zone.Left + 2}) {
      c->MoveTo(x, zone.Top);
      c->LineTo(x, zone.Bottom);
    }
    return;
  }
  DessinerTexteCellule(c, zone, 1, DT_CENTER | DT_VCENTER | DT_SINGLELINE, p.Cle ? TraduireCle(p.Cle) : std::string(), 2);
}

// Paints one cell from its row. The brush is settled before the fill, and a selected row skips
// every background change so that it keeps the colour the list gave it.
void TFicheListeCreationCoursDuCursus::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& r) {
  const Integer ligne = liste->LigneDonnee(row);
  if (ligne < 1 || ligne > Integer(lignes_.size())) return;
  const Ligne& l = lignes_[std::size_t(ligne - 1)];
  TCanvas* c = liste->Canvas();
  const bool selectionnee = liste->LigneEstSelectionnee(ligne);
  if (!l.EstMatiere()) {
    c->Font()->SetStyle(TFontStyles{fsBold});
    if (!selectionnee) c->Brush()->SetColor(CouleurFondNiveau(liste, 1, 2));
  } else if (!selectionnee && col >= 5 && col <= 8 && (!l.Coche || l.SansPeriode)) {
    c->Brush()->SetColor(clBtnFace);
  }
  // Placed after the tests above so that the tick column stays white on headings too.
  if (col == 0 && !selectionnee) c->Brush()->SetColor(clWhite);
  c->FillRect(r);
  if (col == 9) {
    c->Pen()->SetColor(clBlack);
    c->MoveTo(r.Left, r.Top);
    c->LineTo(r.Left, r.Bottom);
    c->MoveTo(r.Left + 2, r.Top);
    c->LineTo(r.Left + 2, r.Bottom);
    return;
  }
  // Centres a picture of the given size in the cell; a picture that was not loaded is skipped.
  const auto image = [&](TGraphic* g, Integer largeur, Integer hauteur) {
    if (g) c->Draw(r.Left + (r.Right - r.Left - largeur) / 2, r.Top + (r.Bottom - r.Top - hauteur) / 2, g);
  };
  if (col == 0) {
    // Green goes first, so the grey tick appears only on a heading that is mixed and not itself
    // ticked.
    if (l.Coche) image(cocheVerte_.get(), 11, 9);
    else if (!l.EstMatiere() && l.Mixte) image(cocheGrise_.get(), 11, 9);
    return;
  }
  // A heading has nothing beyond its label, so the code below can count on a subject row.
  if (!l.EstMatiere()) {
    if (col == 1) DessinerTexteCellule(c, r, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TexteCellule(l, col, ressource_), 2);
    return;
  }
  if (col == 6) {
    image(l.GenrePlace == PlaceCursusVariable ? coursVariable_.get() : coursFixe_.get(), 16, 16);
    return;
  }
  const std::string texte = TexteCellule(l, col, ressource_);
  bool rouge = false;
  Cardinal format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  // Red marks a missing value: no weeks, lessons, duration or copies. A gap other than zero turns
  // the total, the curriculum hours and the gap red together, while the existing hours in column
  // 11 stay black.
  switch (col) {
    case 1:
    case 2: format = DT_LEFT | DT_VCENTER | DT_SINGLELINE; break;
    case 3:
      rouge = l.NombreSemaines == 0;
      format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
      break;
    case 4: rouge = l.Seances == 0; break;
    case 5: rouge = l.Duree == 0; break;
    case 7: format = DT_CENTER | DT_VCENTER | DT_SINGLELINE; break;
    case 8: rouge = l.Exemplaires == 0; break;
    case 10:
    case 12:
    case 13: rouge = l.Ecart != 0; break;
    default: break;
  }
  c->Font()->SetColor(rouge ? clRed : clBlack);
  DessinerTexteCellule(c, r, 2, format, texte, 2);
}

// Runs the dialog for a resource: 1 if it was validated, 2 if it was closed otherwise, and
// mrCancel if the form could not be created or the resource has no subject row, in which case a
// message replaces the dialog.
Integer AfficherCreationCoursDuCursus(Cardinal ressource, const std::string& titre) {
  TFicheListeCreationCoursDuCursus* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return mrCancel;
  // Tells whether the form still exists when it is time to free it, on the normal way out as well
  // as after an exception, so that it is not freed twice.
  TComponentRef ref = f->Ref();
  Integer resultat = mrCancel;
  try {
    f->SetCaption(titre);
    if (f->Remplir(ressource)) {
      resultat = f->ShowModal() == mrOk ? 1 : 2;
    } else {
      AfficherMessage(8, TexteAucuneMatiereCursus(ressource), TraduireCle("EcrCreatCreationDeCoursImpossible"), MB_Ok);
    }
  } catch (...) {
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
  return resultat;
}
