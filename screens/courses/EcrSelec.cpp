/*
 * Runs the selection window: a list of rows to pick from, with filter boxes, a sort row and an
 * optional "new" button. Preparer sets the kind and fills the shared TableSelection through
 * Remplir; Afficher then sizes, places and shows the window modally, so it relies on a preparation
 * made before it. Ticks and sort choices are written to the kind's stored settings
 * (ReglagesSelection), while Reglages is the window's working copy that the filling and the layout
 * read. Window and table are shared by the callers, so a choice made inside another goes through
 * ChoixImbriqueSelection, which sets both aside and puts them back.
 */
#include "screens/courses/EcrSelec.h"

#include <algorithm>
#include <span>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "data/resources/Sites.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/VueSelection.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

constexpr Integer HauteurCase = 17;
// Width for the construction only: CalculTailleFenetre later sets the client width from the list's
// columns.
constexpr Integer LargeurInitiale = 200;

// A restriction box, under the heading "Uniquement..." at the panel's
// margin (DisposerControles puts it at its row); it keeps no name.
constexpr TDescriptionControle CaseRestriction(TNomControle nom, const char* legende) {
  // At the initial width the box runs from 10 to 10 + 188 = 198, two pixels short of the 200 of
  // the window. DisposerControles uses the same margins with the list's real width.
  return {.Genre = kCase, .Nom = SansNom(nom), .Parent = "PanelCheckBox", .X = 10, .L = LargeurInitiale - 12,
          .H = HauteurCase, .Legende = legende};
}

// The window's controls in the order they are made: the filter panel (its
// boxes and the radio buttons shown as the kind asks), the sort row, the
// "new" button (aligned by the code), the buttons' row and the list; the
// filters start hidden.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSelection, PanelCheckBox)), .H = 8, .Option = 3, .Aligne = alTop},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, PanelTri)), .L = LargeurInitiale,
     .Option = 3, .Aligne = alTop},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, PanelNouveau))},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSelection, PanelBoutons)), .L = LargeurInitiale,
     .H = HauteurBoutonsSelection, .Option = 3, .Aligne = alBottom},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxExtrait)),
     .Parent = "PanelCheckBox", .L = LargeurInitiale - 12, .H = HauteurCase, .Legende = "EcrSelecUniquementExtraits"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, PanelSeparateur)),
     .Parent = "PanelCheckBox", .X = 30, .L = 110, .H = 1, .Option = 3},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, PanelSeparateur2)),
     .Parent = "PanelCheckBox", .X = 30, .L = 110, .H = 1, .Option = 3},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, BtnTotalementLibre)),
     .Parent = "PanelCheckBox", .L = LargeurInitiale, .H = HauteurCase, .Legende = "EcrSelecLibreSurPeriode"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, BtnPartiellementLibre)),
     .Parent = "PanelCheckBox", .L = LargeurInitiale, .H = HauteurCase,
     .Legende = "EcrSelecPartiellementLibreSurPeriode"},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, LabelUniquement)),
     .Parent = "PanelCheckBox", .X = 4, .L = LargeurInitiale - 8, .H = HauteurCase},
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxCursus), "EcrSelecUniquementCursusConcernes"),
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxCapacite),
                    "EcrSelecUniquementAvecCapacitesAdequates"),
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxSiteCompatible),
                    "EcrSelecUniquementAvecSiteCompatible"),
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxIntervenant),
                    "EcrSelecUniquementLesIntervenants"),
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxNonIntervenant),
                    "EcrSelecUniquementLesNonIntervenants"),
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxProfDeLaMatiere),
                    "EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere"),
    CaseRestriction(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, CheckBoxTypeAdequat), "EcrSelecCompatiblesAvecCursus"),
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, LabelMenu)), .Parent = "PanelTri",
     .X = 21, .Y = 1, .L = LargeurInitiale - 24, .H = 14},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheSelection, ListeSelection)), .Aligne = alClient},
    // Put in the list's grid by the code.
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TFicheSelection, BoutonBascule)), .Parent = kSansParent,
     .L = 17, .H = 17},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_LIE_MEMBRE(TVueSelection, TFicheSelection, BoutonValider)),
     .Parent = "PanelBoutons", .Legende = "SupConstValider"},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TFicheSelection, BoutonAnnuler)), .Parent = "PanelBoutons",
     .Legende = "SupConstAnnuler"},
};
// The lines up to the "new" button, which the code aligns before the rest.
constexpr std::size_t kJusquAuBoutonNouveau = 3;

// The rectangle the window is placed and bounded in. Without a main form a 1024 x 768 area at the
// origin stands for it, so the callers need no null test.
TRect RectanglePrincipal() {
  if (TCustomForm* f = Application ? Application->MainForm() : nullptr) return f->BoundsRect();
  return TRect(0, 0, 1024, 768);
}

bool EstPlanningOuvert() { return ServicesSelection.PlanningOuvert(); }

// Goes in pair with refInstance: the pointer is used only after the reference has been tested, and
// the two are set, cleared and restored together.
TFicheSelection* instance = nullptr;
TComponentRef refInstance;

}  // namespace

TFicheSelection::TFicheSelection(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetCaption(TraduireCle("EcrSelecSelectionner"));
  SetPosition(poDesigned);
  SetClientWidth(LargeurInitiale);
  SetClientHeight(300);
  const std::span<const TDescriptionControle> lignes(kControles);
  // Two passes over one table: the first makes the three lines that end with PanelNouveau, which
  // is used just below, the second starts at PanelBoutons. A line added before the "new" button in
  // kControles needs kJusquAuBoutonNouveau raised with it, or PanelNouveau is not yet made when it
  // is aligned.
  controles_.Construire(lignes.first(kJusquAuBoutonNouveau));
  PanelNouveau->SetAlign(alTop);
  PanelNouveau->SetHeight(0);
  PanelNouveau->SetVisible(false);
  PanelNouveau->SetCaption(TraduireCle("SupConstNouveau1"));
  PanelNouveau->OnClick = [this](TObject*) { PanelNouveauClick(); };
  controles_.Construire(lignes.subspan(kJusquAuBoutonNouveau));
  for (TPanel* p : {PanelSeparateur, PanelSeparateur2}) {
    p->SetParentColor(false);
    p->SetColor(TColor(0x808080));
  }
  LabelMenu->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    // The sort choices in turn: name, the kind's other criteria, its families.
    const std::vector<Integer> choix = ChoixTri();
    // The current sort in the coding of ChoixTri: a family as its positive rank, a criterion as a
    // negative number. With the choices 0, -1, 1, 2, a click on -1 goes to 1 and a click on 2
    // wraps to 0; a sort no longer in the list also restarts at the first choice.
    const Integer courant = Reglages.FamilleTri != 0 ? Reglages.FamilleTri : -Reglages.CritereTri;
    auto it = std::find(choix.begin(), choix.end(), courant);
    ChangerLeTriDeLaSelection(it == choix.end() || it + 1 == choix.end() ? choix.front() : *(it + 1));
  };

  ListeSelection->SetOWKOptions(TOWKOptions{});
  ListeSelection->SetScrollBars(ssVertical);
  ListeSelection->OnClick = [this](TObject* s) { ListeSelectionClick(s); };
  ListeSelection->SurSelection = [this](TObject* s) { ListeSelectionSurSelection(s); };
  ListeSelection->OnMouseUp = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    ListeSelectionMouseUp(bouton, x, y);
  };
  BoutonBascule->SetParent(ListeSelection->Liste());
  BoutonBascule->SetVisible(false);
  PopupOccupation = new TQSPopupMenu(this);
  // Typing in the list looks the text up among the candidates (kinds 1
  // to 9 sorted by name, not with a family heading the list).
  ListeSelection->SurParseur = [this](TObject*, const std::string& texte) -> Integer {
    if (Genre == GS_Liste || Genre >= GS_Typologies || Reglages.FamilleTri != 0) return -1;
    // The search may make hidden rows visible. The count taken before it tells whether that
    // happened, in which case the list gets its new row count and the open headings are noted
    // again, so that a later refill keeps them.
    const Integer avant = NombreLignesVisiblesSelection();
    const Integer ligne = ChercherLigneSelection(TableSelection(), texte, false, [this](const TypeLigneSelection& l) {
      return NomRechercheSelection(Genre, Reglages.CritereTri, l);
    });
    if (NombreLignesVisiblesSelection() != avant) {
      ListeSelection->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
      RubriquesOuvertes = MemoriserRubriquesOuvertes(TableSelection(), false);
    }
    return ligne;
  };
  ListeSelection->SurRequeteModification = [this](TObject*, TListCoord c) {
    // A cell of a column with an entry of its own (the number of a shared
    // room's occurrences) is entered; elsewhere the request validates.
    const TColonnesListe& colonnes = ListeSelection->Liste()->Colonnes();
    // The grid counts columns from 0 and NumeroAffichee from 1, hence the + 1. Fixed rows are left
    // out, so a header cell is not entered.
    if (c.X >= 0 && c.X < colonnes.NombreAffichees() && c.Y >= ListeSelection->FixedRows())
      if (const TypeColonne* colonne = colonnes.Colonne(colonnes.NumeroAffichee(c.X + 1));
          colonne && colonne->Edition && colonne->Editable)
        return true;
    if (BoutonValider->Enabled()) SetModalResult(mrOk);
    return false;
  };

  BoutonValider->OnClick = [this](TObject* s) { BoutonValiderClick(s); };
  BoutonAnnuler->OnClick = [this](TObject* s) { BoutonAnnulerClick(s); };

  for (TQSCustomCBRB* c : std::initializer_list<TQSCustomCBRB*>{
           CheckBoxExtrait, CheckBoxCursus, CheckBoxCapacite, CheckBoxSiteCompatible, CheckBoxIntervenant,
           CheckBoxNonIntervenant, CheckBoxProfDeLaMatiere, CheckBoxTypeAdequat, BtnTotalementLibre,
           BtnPartiellementLibre}) {
    c->SetVisible(false);
    // The pointer is captured by value, so each handler keeps its own control and CaseMouseUp can
    // tell them apart by comparing addresses.
    c->OnMouseUp = [this, c](TObject*, TMouseButton, TShiftState, Integer, Integer) { CaseMouseUp(c); };
  }
  // Nothing of the filters shows before a kind is prepared (the view then
  // says what the kind shows and ticks).
  for (TControl* c : std::initializer_list<TControl*>{PanelSeparateur, PanelSeparateur2, LabelUniquement, PanelTri})
    c->SetVisible(false);
  hauteurLigne_ = ListeSelection->DefaultRowHeight();
  DisposerControles();
}

// Rows count from 1. Null for row 0, for a row past the end and for GS_Liste, whose rows do not
// come from the table. The pointer leads into the shared table, so it must not be kept over a
// refill or a reordering.
const TypeLigneSelection* TFicheSelection::LigneTable(Integer ligne) const {
  if (Genre == GS_Liste || ligne < 1 || ligne > TableSelection().Nombre()) return nullptr;
  return &TableSelection().Ligne(ligne);
}

// Whether the row may be the answer. Nothing may be in consultation or when the window can only be
// closed; a heading never is. Classes of a group and parts for pupils have their own flag,
// Selectionnable2.
bool TFicheSelection::LigneValidable(Integer ligne) const {
  if (FermerSeulement || EnConsultation()) return false;
  if (Genre == GS_Liste) return ligne >= 1;
  const TypeLigneSelection* l = LigneTable(ligne);
  if (!l || l->Rubrique) return false;
  return Genre == GS_ClassesDuGroupe || Genre == GS_PartiesTDEleves ? l->Selectionnable2 : l->Selectionnable;
}

// Fills the shared table from the window's current state. The open headings are handed over so
// that they are open again in the new rows; the result is kept in rienTrouve_, which Afficher
// reads to decide whether to show a message instead of the window.
void TFicheSelection::Remplir() {
  TDemandeSelection d;
  d.Genre = Genre;
  d.AvecAucun = AvecAucun;
  d.ContexteCours = ContexteCours;
  d.RubriquesOuvertes = RubriquesOuvertes;
  bool trouve = false;
  FairePatienter(TraduireCle("EcrSelecSelectionEnCours"), [&] { trouve = RemplirSelection(d, Reglages); });
  rienTrouve_ = !trouve;
}

// Also called again by CaseMouseUp with the stored arguments. SurChangementSelection, CibleNouveau
// and NombreLignesNouveau are cleared here, so a caller sets them after this call.
// RubriquesOuvertes is not touched: the headings it holds are those the refill opens.
void TFicheSelection::Preparer(Byte genre, bool avecAucun, Byte avecNouveau, bool contexteCours,
                               Integer lignesFixes, bool avecRestrictions) {
  Genre = genre;
  AvecAucun = avecAucun;
  AvecNouveau = avecNouveau;
  ContexteCours = contexteCours;
  LignesFixes = lignesFixes;
  AvecRestrictions = avecRestrictions;
  SurChangementSelection = nullptr;
  CibleNouveau = 0;
  NombreLignesNouveau = nullptr;
  BoutonBascule->SetVisible(false);
  BoutonBascule->OnClick = nullptr;
  BoutonAnnuler->SetCaption(TraduireCle("SupConstAnnuler"));
  TableSelection().Vider();
  // Index 0 is the family and index 1 the criterion, the order in which ChangerLeTriDeLaSelection
  // saves them. This has to come before the preparation below, which works from the kind's
  // settings.
  if (genre == GS_Matieres) {
    // Each user finds the subjects sorted as last chosen.
    ReglagesSelection(genre).FamilleTri = ReglagesConserves.ValeursDialoguesSelection[0];
    ReglagesSelection(genre).CritereTri = ReglagesConserves.ValeursDialoguesSelection[1];
  }
  {
    // The kind's settings adapted for this preparation only.
    TPreparationSelection preparation(genre, ContextePreparationSelection(contexteCours, avecRestrictions));
    // A copy, because the window still needs the adapted settings once the preparation has gone
    // out of scope: layout, sort and headings read Reglages later.
    Reglages = preparation.Reglages();
    const char* uniquement = genre == GS_Matieres            ? "EcrSelecUniquementMatieres"
                             : genre == GS_Professeurs       ? "EcrSelecUniquementProfesseurs"
                             : genre == GS_Salles            ? "EcrSelecUniquementSalles"
                             : genre == GS_TypologiesDuCours ? "EcrSelecUniquementTypes"
                                                             : nullptr;
    if (uniquement) LabelUniquement->SetCaption(TraduireCle(uniquement));
    else if (genre >= GS_Groupes && genre <= GS_PartiesOption) LabelUniquement->SetCaption("");
    // If the window loses the activation during the filling, FormDeactivate would cancel and hide
    // it. The flag is put back to its former value rather than to true, so a caller that had
    // switched it off finds it still off.
    const bool avant = desactivationActive_;
    desactivationActive_ = false;
    Remplir();
    desactivationActive_ = avant;
  }
  AppliquerCases();
  DisposerControles();
  TQSSkinListe* l = ListeSelection;
  // The row count is first raised so that the fixed rows fit, then cut down to them alone: no row
  // of the previous kind is left when ActualiserNombreLignes adds the new ones.
  if (l->RowCount() < LignesFixes) l->SetRowCount(LignesFixes);
  l->SetFixedRows(LignesFixes);
  l->SetRowCount(LignesFixes);
  l->ViderSelection();
  l->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
  AppliquerValidation(false);
}

// Gathers what the filter panel depends on and lets the view decide what shows and what is ticked.
// PlusieursCours needs a course context, no other use of the lists and a card in use with at least
// two courses.
void TFicheSelection::AppliquerCases() {
  TDonneesVueSelection d{.Genre = Genre,
                         .Reglages = Reglages,
                         .AvecNouveau = AvecNouveau,
                         .Consultation = EnConsultation(),
                         .PlusieursCours = ContexteCours && ServicesSelection.UsageListesFiche() == 0 &&
                                           ServicesSelection.FicheEnUsage() &&
                                           ServicesSelection.FicheEnUsage()->Cours.size() >= 2,
                         .SitesUtilises = SitesInstance() && SitesInstance()->SitesUtilises()};
  if (const Cardinal famille = FamilleDeTri(Genre, Reglages); famille != 0) {
    // Reading a family moves the current family record, from which NomFamille takes the name. The
    // position is saved and restored around it so that code working on the families elsewhere does
    // not find itself on another record.
    SauverPointeurFamille();
    if (XiLire(Familles(), famille)) d.NomFamilleTri = NomFamille();
    RestaurerPointeurFamille();
  }
  TVueSelection vue;
  ReglerVueSelection(d, vue);
  controles_.Appliquer(vue);
}

// Preparer and DoShow pass false, as no row is chosen yet; ListeSelectionSurSelection gives the
// real answer once rows are selected.
void TFicheSelection::AppliquerValidation(bool lignesValidables) {
  TVueSelection vue;
  ReglerValidationSelection(FermerSeulement, EnConsultation(), lignesValidables, vue);
  controles_.Appliquer(vue);
}

// Tops and heights come from DisposerSelection, widths from the list as it is now. It must
// therefore run again after each change of the window's width, as CalculTailleFenetre does at its
// end. The lower bounds of 10 keep a very narrow list from giving a negative width.
void TFicheSelection::DisposerControles() {
  // Which of them show is the view's (AppliquerCases).
  const TDispositionSelection d = DisposerSelection(Reglages, AvecNouveau);
  const Integer w = ListeSelection->Width();
  CheckBoxExtrait->SetBounds(0, d.HautExtrait, std::max(w - 2, 10), HauteurCase);
  PanelSeparateur->SetTop(d.HautSeparateur);
  BtnTotalementLibre->SetBounds(0, d.HautLibre, w, HauteurCase);
  BtnPartiellementLibre->SetBounds(0, d.HautLibre + HauteurCase, w, HauteurCase);
  PanelSeparateur2->SetTop(d.HautSeparateur2);
  LabelUniquement->SetBounds(4, d.HautLabel, std::max(w - 8, 10), std::max(d.HauteurLabel, 1));
  // Same order as HautsCases, since the loop pairs them by index. A negative top marks a box that
  // has no place for this kind, and its bounds are left alone.
  TQSSkinCheckBox* cases[7] = {CheckBoxCursus,      CheckBoxCapacite,       CheckBoxSiteCompatible, CheckBoxIntervenant,
                               CheckBoxNonIntervenant, CheckBoxProfDeLaMatiere, CheckBoxTypeAdequat};
  for (std::size_t i = 0; i < 7; ++i)
    if (d.HautsCases[i] >= 0) cases[i]->SetBounds(10, d.HautsCases[i], std::max(w - 12, 10), HauteurCase);
  PanelCheckBox->SetHeight(d.HauteurCases);
  PanelTri->SetHeight(d.HauteurTri);
  PanelNouveau->SetHeight(d.HauteurNouveau);
  // Centres the 14-pixel label: a row of 20 gives (20 - 14) / 2 = 3. A row of height 0 would give
  // -7, hence the floor at 0.
  LabelMenu->SetTop(std::max((d.HauteurTri - 14) / 2, 0));
}

// Fits the window to its rows and columns. With ajusterHauteur false the present height is kept,
// though still raised to the minimum. Top() is one of the measures, so the window has to be at its
// final top before the call, as in Afficher.
void TFicheSelection::CalculTailleFenetre(bool ajusterHauteur) {
  TMesureSelection m;
  m.HauteurFixe = PanelCheckBox->Height() + PanelTri->Height() + PanelBoutons->Height() +
                  (PanelNouveau->Visible() ? PanelNouveau->Height() : 0) + 1;
  m.HauteurLigne = hauteurLigne_;
  m.NombreLignes = ListeSelection->RowCount();
  m.HautFiche = Top();
  const TRect principale = RectanglePrincipal();
  m.HautPrincipale = principale.Top;
  m.HauteurPrincipale = principale.Height();
  m.HauteurCadre = std::max<Integer>(0, Height() - ClientHeight());
  const Integer hauteur = ajusterHauteur ? HauteurClientSelection(m) : ClientHeight();
  std::vector<Integer> largeurs;
  for (Integer c = 0; c < ListeSelection->ColCount(); ++c) largeurs.push_back(ListeSelection->LargeurColonneNumero(c));
  Integer plus = 0;
  const Integer largeur =
      LargeurColonnesSelection(largeurs, Reglages.AvecLibre || Reglages.AvecCursus, EstPlanningOuvert(), plus);
  // The surplus worked out by LargeurColonnesSelection goes to the first column; with no column
  // there is nothing to widen, and front() would be invalid.
  if (plus > 0 && !largeurs.empty()) ListeSelection->SetLargeurColonneNumero(0, largeurs.front() + plus);
  // Room is kept for the vertical scroll bar, so that it does not cover the last column: columns
  // of 250 and a bar of 17 give 250 + 17 + 4 = 271.
  SetClientWidth(largeur + GetSystemMetrics(SM_CXVSCROLL) + 4);
  SetClientHeight(std::max(hauteur, HauteurMinimaleSelection(m.HauteurFixe, m.HauteurLigne)));
  // The buttons at the right of the window's client width, once sized.
  BoutonAnnuler->SetBounds(ClientWidth() - 84, 5, 80, 25);
  // Each button is 80 wide with 4 pixels between and after them. In a client width of 271, Valider
  // spans 103 to 183 and Annuler 187 to 267.
  BoutonValider->SetBounds(ClientWidth() - 168, 5, 80, 25);
  DisposerControles();
}

// Returns mrNone at once, after a message, when the last filling found nothing and there are no
// rows; sansControleVide and the three kinds named in the test skip this check. Otherwise it
// blocks until the window closes. A validation that returns false keeps the window open when
// Valider is clicked.
TModalResult TFicheSelection::Afficher(const TRect& place, Integer nombreLignes, std::function<bool()> validation,
                                       bool sansControleVide, bool modePlanning, bool fermerSeulement) {
  if (nombreLignes == 0 && !sansControleVide && Genre != GS_Liste && Genre != GS_Typologies &&
      Genre != GS_TypologiesDuCours && rienTrouve_) {
    AfficherMessage(true, TraduireCle("EcrSelecPasElementCorrespondantSelection"), "", GMS_Information, BMS_Ok);
    Hide();
    return mrNone;
  }
  ModePlanning = modePlanning;
  FermerSeulement = fermerSeulement;
  if (EnConsultation()) {
    TOWKOptions o = ListeSelection->OWKOptions();
    o.Exclude(AvecCreation);
    o.Exclude(AvecSuppression);
    o.Exclude(AvecModification);
    ListeSelection->SetOWKOptions(o);
  }
  // FermerSeulement has just changed and the view depends on it, so it is applied again with the
  // button's present state.
  AppliquerValidation(BoutonValider->Enabled());
  if (FermerSeulement) BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  ListeSelection->ViderSelection();
  ListeSelection->ActualiserNombreLignes(nombreLignes, 0, 1);
  const TRect principale = RectanglePrincipal();
  // The order matters: the top is an input of the height computed next, and the left needs the
  // final width.
  SetTop(HautSelection(place, principale));
  CalculTailleFenetre(true);
  SetLeft(GaucheSelection(place, principale, Width()));
  // Whole within the main window, however low the control that asked.
  if (Top() + Height() > principale.Bottom) SetTop(std::max(principale.Top, principale.Bottom - Height()));
  RoutineValidation = std::move(validation);
  // The window is reused, so the result of its last showing is cleared; FormDeactivate writes
  // mrCancel only over mrNone.
  SetModalResult(mrNone);
  return ShowModal();
}

// When the table has exactly one heading, opens it, since there is nothing else to choose from.
// The toggle would close a heading already open, so the first row under it is tested first. A
// heading that is the last row has nothing below: premiere is 0 and nothing happens.
void TFicheSelection::OuvrirRubriqueUnique() {
  Integer rubriques = 0, position = 0;
  for (Integer i = 1; i <= TableSelection().Nombre(); ++i)
    if (TableSelection().Ligne(i).Rubrique) {
      ++rubriques;
      position = i;
    }
  if (rubriques != 1) return;
  const Integer premiere = position < TableSelection().Nombre() ? position + 1 : 0;
  if (premiere && !TableSelection().Ligne(premiere).Visible)
    BasculerRubriqueSelection(TableSelection(), position, Reglages.FamilleTri != 0);
}

void TFicheSelection::ActualiserLignes(Integer nombre, Integer lignePremiere) {
  // Read before Hide, which clears Visible and can set off FormDeactivate, where CtrlMemorise is
  // rewritten. With Ctrl noted, a window hidden by losing the activation is shown again. The modal
  // result is reset after Hide for the same reason.
  const bool visible = Visible() || CtrlMemorise;
  Hide();
  SetModalResult(mrNone);
  ListeSelection->ViderSelection();
  ListeSelection->ActualiserNombreLignes(nombre, 0, std::max(lignePremiere, 1));
  CalculTailleFenetre(true);
  if (visible) Show();
}

// The choices in the order the clicks go through them: 0 for the name, negative numbers for the
// kind's other criteria, then the ranks of its families. Rooms with sites in use and one family
// give 0, -1, -2, -3, 1.
std::vector<Integer> TFicheSelection::ChoixTri() const {
  std::vector<Integer> choix{0};
  if (Genre == GS_Matieres) choix.push_back(-1);
  if (Genre == GS_Salles) {
    choix.push_back(-1);
    choix.push_back(-2);
    if (SitesInstance() && SitesInstance()->SitesUtilises()) choix.push_back(-3);
  }
  const Integer familles = Familles() ? NombreFamillesDeGenre(TypeFamilleSelection(Genre)) : 0;
  for (Integer rang = 1; rang <= familles; ++rang) choix.push_back(rang);
  return choix;
}

// Decodes a choice of ChoixTri: for rooms -2 means criterion 2 without a family, while 2 means the
// name within family 2. A negative number the kind does not know falls back to the name.
void TFicheSelection::ChangerLeTriDeLaSelection(Integer tag) {
  TypeReglagesSelection& stockes = ReglagesSelection(Genre);
  Integer critere = CS_Nom, famille = tag > 0 ? tag : 0;
  if ((Genre == GS_Matieres && tag == -1) || (Genre == GS_Salles && tag >= -3 && tag <= -1)) critere = -tag;
  if (critere == stockes.CritereTri && famille == stockes.FamilleTri) return;
  // Both copies are changed: Remplir just below reads Reglages, while the next Preparer starts
  // again from the stored settings.
  stockes.CritereTri = Reglages.CritereTri = critere;
  stockes.FamilleTri = Reglages.FamilleTri = famille;
  if (Genre == GS_Matieres) ReglagesConserves.ValeursDialoguesSelection = {famille, critere};
  // The headings noted belong to the former sort and would not correspond to the new ones.
  RubriquesOuvertes.clear();
  Remplir();
  AppliquerCases();
  ListeSelection->ViderSelection();
  ListeSelection->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
  CalculTailleFenetre(false);
}

void TFicheSelection::ListeSelectionMouseUp(TMouseButton bouton, Integer x, Integer y) {
  if (bouton != mbLeft) return;
  const TListCoord c = ListeSelection->CelluleEnPosition(x, y, ListeSelection->CalculerDimensions());
  // Only the header cell of the second column (row 0, column 1) opens the calculation menu.
  if (c.Y != 0 || c.X != 1) return;
  OuvrirMenuOccupation();
}

// Offers the two calculation modes of the kind; false when the kind has no such menu. The entries
// carry the tags 0 and -1, which ChangerLeModeDeCalcul passes on. The old items are cleared first,
// otherwise each opening would add two more.
bool TFicheSelection::OuvrirMenuOccupation() {
  const TParametresBase* base = ParametresBase();
  const TMenuCalculSelection m =
      MenuCalculSelection(Genre, base && base->CFA(), OccupationAnnuelleSelection(), VolumesAnnuelsSelection());
  if (!m.Ouvert) return false;
  PopupOccupation->Items()->Clear();
  for (Integer i = 0; i < 2; ++i) {
    auto* item = new TMenuItem(PopupOccupation);
    item->Caption = " " + TraduireCle(m.Cles[std::size_t(i)]);
    item->Tag = -i;
    item->Checked = i == m.Coche;
    const Integer tag = -i;
    item->OnClick = [this, tag](TObject*) { ChangerLeModeDeCalcul(tag); };
    PopupOccupation->Items()->Add(item);
  }
  // The popup takes screen coordinates, so the point under the header row is converted from those
  // of the grid.
  const TPoint ecran =
      ListeSelection->Liste()->ClientToScreen(TPoint{m.Decalage, ListeSelection->RectangleCellule(0, 0).Bottom});
  PopupOccupation->Popup(ecran.X, ecran.Y);
  return true;
}

void TFicheSelection::ChangerLeModeDeCalcul(Integer tag) {
  // False means there is nothing to refresh. Otherwise the table keeps its rows and only the list
  // and the window's size are renewed.
  if (!ChoisirModeCalculSelection(Genre, tag)) return;
  ListeSelection->ViderSelection();
  ListeSelection->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
  CalculTailleFenetre(true);
}

void TFicheSelection::PanelNouveauClick() {
  // The parameter-list editor on the types, weightings or civilities, or
  // the settings window on the calendars, the statuses or the sites; then
  // the rows again.
  const char* onglet = CibleNouveau == 5 ? "CALENDRIER" : CibleNouveau == 6 ? "STATUT" : CibleNouveau == 7 ? "SITE" : nullptr;
  // Targets 1 to 3 are parameter lists, 5 to 7 tabs of the settings window; any other value, such
  // as the 0 left by Preparer, does nothing.
  const bool liste = CibleNouveau >= 1 && CibleNouveau <= 3;
  if (!onglet && !liste) return;
  const bool visible = Visible();
  Hide();
  if (liste)
    ServicesDialoguesParametres.EditerListeParametres(CibleNouveau);
  else
    ServicesDialoguesParametres.AfficherParametres(CibleNouveau == 5 ? "AUT" : "OPT", onglet, 0);
  Integer nombre = 0;
  if (CibleNouveau == 5) {
    // The main window's period selector lists the calendars again too.
    RafraichirFenetrePrincipaleHook();
    nombre = NombreCalendriers();
  } else if (CibleNouveau == 7) {
    // One row more when the list offers "none": three sites with AvecAucun make four rows.
    nombre = (SitesInstance() ? SitesInstance()->NombreSites() : 0) + (AvecAucun ? 1 : 0);
  } else if (liste && !NombreLignesNouveau) {
    // The edited list read again.
    Remplir();
    nombre = NombreLignesVisiblesSelection();
  } else {
    // Without a counting function the number of rows stays as it is, less the fixed rows, which
    // ActualiserLignes does not expect in its count.
    nombre = NombreLignesNouveau ? NombreLignesNouveau() : ListeSelection->RowCount() - ListeSelection->FixedRows();
  }
  ActualiserLignes(nombre, 2);
  // The window was hidden before the editor opened, so ActualiserLignes finds it not visible and
  // shows it again only when CtrlMemorise is set. The state noted at the start decides here.
  if (visible && !Visible()) Show();
}

// Runs at each showing, hence after the settings made by Afficher: validation starts disabled
// until a row is selected.
void TFicheSelection::DoShow() {
  TQSSkinFormArrondie::DoShow();
  AppliquerCases();
  AppliquerValidation(false);
}

void TFicheSelection::Deactivate() {
  TQSSkinFormArrondie::Deactivate();
  if (desactivationActive_) FormDeactivate(this);
}

// Leaving the window counts as cancelling, unless a result is already set: after Valider, the mrOk
// stays. The 0x8000 bit of GetKeyState is set while the key is down; ActualiserLignes uses the
// remembered Ctrl to show the window again.
void TFicheSelection::FormDeactivate(TObject*) {
  CtrlMemorise = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (ModalResult() == mrNone) SetModalResult(mrCancel);
  Hide();
}

void TFicheSelection::BoutonValiderClick(TObject*) {
  CtrlMemorise = false;
  if (!RoutineValidation || RoutineValidation()) {
    // Set before Hide: hiding can deactivate the window, and FormDeactivate would turn a result
    // still at mrNone into mrCancel.
    SetModalResult(mrOk);
    Hide();
  }
}

void TFicheSelection::BoutonAnnulerClick(TObject*) {
  CtrlMemorise = false;
  SetModalResult(mrCancel);
  Hide();
}

void TFicheSelection::ListeSelectionSurSelection(TObject*) {
  if (!EnConsultation()) {
    const Integer n = ListeSelection->NombreLignesSelectionnees();
    bool valide = n > 0;
    // All selected rows must be valid: two resources and a heading disable Valider. The loop stops
    // at the first row refused.
    for (Integer i = 1; valide && i <= n; ++i) valide = LigneValidable(ListeSelection->LigneSelectionnee(i));
    AppliquerValidation(valide);
  }
  if (SurChangementSelection) SurChangementSelection();
}

// Opens or closes what is under the first selected row: a heading its rows, a class its
// partitions. Other rows go straight to the validation check. In consultation the click acts only
// in planning mode with a planning open.
void TFicheSelection::ListeSelectionClick(TObject*) {
  if (EnConsultation() && !(ModePlanning && EstPlanningOuvert())) return;
  if (Genre == GS_Liste || ListeSelection->NombreLignesSelectionnees() == 0) return;
  const Integer ligne = ListeSelection->LigneSelectionnee(1);
  const TypeLigneSelection* l = LigneTable(ligne);
  if (!l) return;
  TTableSelection& table = TableSelection();
  if (l->Rubrique) {
    // Toggling can move the heading, so its new position is returned and selected again after the
    // list is refreshed.
    const Integer position = BasculerRubriqueSelection(table, ligne, Reglages.FamilleTri != 0);
    RubriquesOuvertes = MemoriserRubriquesOuvertes(table, Reglages.FamilleTri != 0);
    ListeSelection->ViderSelection();
    ListeSelection->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
    ListeSelection->SelectionnerLigne(position);
    CalculTailleFenetre(true);
    AppliquerValidation(false);
    return;
  }
  if (l->LigneClasse && l->AvecPartitions) {
    // A class opens onto its partitions (a partition onto its parts).
    const Cardinal classe = l->Element;
    // The rows of a class have keys strictly between its own and the next block. If the block were
    // 100, a class of key 300 would own 301 to 399.
    const Int64 debut = l->Cle, fin = l->Cle + BlocCleSelection;
    bool ouvrir = false;
    for (const TypeLigneSelection& x : table.Lignes())
      if (x.LignePartition && x.Cle > debut && x.Cle < fin) ouvrir = !x.Visible;
    // Opening shows the partitions and the rows of kinds 3 and 4 only; closing hides everything
    // under the class, parts opened earlier included. Rows for the class itself are left alone.
    for (TypeLigneSelection& x : table.Lignes())
      if (!x.Rubrique && x.Cle > debut && x.Cle < fin && x.Element != classe)
        x.Visible = ouvrir && (x.LignePartition || x.GenreRessource == 3 || x.GenreRessource == 4);
    // Has to follow the changes of Visible and precede the count given to the list. The row
    // pointer l is not used after it.
    table.Reordonner();
    ListeSelection->ActualiserNombreLignes(NombreLignesVisiblesSelection(), 0, 1);
    CalculTailleFenetre(true);
  }
  ListeSelectionSurSelection(this);
}

void TFicheSelection::CaseMouseUp(TObject* caseCochee) {
  // The stored settings are changed, not Reglages, because Preparer below builds Reglages again
  // from them.
  TypeReglagesSelection& r = ReglagesSelection(Genre);
  auto coche = [](TObject* c) { return Byte(static_cast<TQSCustomCBRB*>(c)->Checked()); };
  if (caseCochee == CheckBoxExtrait) r.ExtraitsUniquement = coche(caseCochee);
  else if (caseCochee == CheckBoxCursus) r.CursusUniquement = coche(caseCochee);
  else if (caseCochee == CheckBoxCapacite) r.CapaciteUniquement = coche(caseCochee);
  else if (caseCochee == CheckBoxSiteCompatible) r.SiteCompatibleUniquement = coche(caseCochee);
  else if (caseCochee == CheckBoxTypeAdequat) r.TypesAdequatsUniquement = coche(caseCochee);
  else if (caseCochee == CheckBoxProfDeLaMatiere) r.ProfsDeLaMatiereUniquement = coche(caseCochee);
  else if (caseCochee == CheckBoxIntervenant) {
    r.IntervenantsUniquement = coche(caseCochee);
    // Those who take part and those who do not exclude each other: ticking one clears the other,
    // while unticking leaves both off.
    if (r.IntervenantsUniquement) r.NonIntervenantsUniquement = 0;
  } else if (caseCochee == CheckBoxNonIntervenant) {
    r.NonIntervenantsUniquement = coche(caseCochee);
    if (r.NonIntervenantsUniquement) r.IntervenantsUniquement = 0;
  } else if (caseCochee == BtnTotalementLibre || caseCochee == BtnPartiellementLibre) {
    r.LibreSurTouteLaPeriode = caseCochee == BtnTotalementLibre;
  } else {
    return;
  }
  const bool radio = caseCochee == BtnTotalementLibre || caseCochee == BtnPartiellementLibre;
  // Extracts and the two availability buttons start with all headings forgotten; the other boxes
  // keep open those that are open now. This must be noted before Preparer empties the table.
  if (caseCochee == CheckBoxExtrait || radio) RubriquesOuvertes.clear();
  else RubriquesOuvertes = MemoriserRubriquesOuvertes(TableSelection(), Reglages.FamilleTri != 0);
  Preparer(Genre, AvecAucun, AvecNouveau, ContexteCours, LignesFixes, AvecRestrictions);
  CalculTailleFenetre(caseCochee == CheckBoxIntervenant || caseCochee == CheckBoxNonIntervenant ||
                      caseCochee == CheckBoxProfDeLaMatiere);
}

// Creates the window at the first call, and again if the reference shows that the former one is
// gone. FicheSelectionExistante returns null instead of creating it.
TFicheSelection* FicheSelection() {
  if (!refInstance) {
    CreerFicheSkinee(instance, 1);
    refInstance = instance->Ref();
  }
  return instance;
}

TFicheSelection* FicheSelectionExistante() { return refInstance ? instance : nullptr; }

// May be called with no window: the pointers are reset and the shared table emptied all the same.
void LibererFicheSelection() {
  if (refInstance) instance->Free();
  instance = nullptr;
  refInstance = {};
  TableSelection().Vider();
}

// Runs a choice while another is in progress. The inner choice finds no window and an empty table,
// so FicheSelection makes it a window of its own. The destructor puts the outer state back on
// every way out, an exception included, once the return value has been computed.
bool ChoixImbriqueSelection(const std::function<bool()>& choix) {
  struct TRestauration {
    TFicheSelection* Fiche = instance;
    TComponentRef Ref = refInstance;
    std::vector<TypeLigneSelection> Lignes = TableSelection().Lignes();
    ~TRestauration() {
      // The inner window is freed before instance is overwritten, as the pointer to it would
      // otherwise be lost.
      if (refInstance) instance->Free();
      instance = Fiche;
      refInstance = Ref;
      TableSelection().Lignes() = std::move(Lignes);
    }
  } restauration;
  // Only after restauration has been built, since its members copy the outer window, reference and
  // rows on construction.
  instance = nullptr;
  refInstance = {};
  TableSelection().Vider();
  return choix();
}
