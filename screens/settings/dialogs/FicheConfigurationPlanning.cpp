// The planning configuration dialog (see the header).
#include "screens/settings/dialogs/FicheConfigurationPlanning.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "display/lists/FicheChoixAffichagePlanning.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/CreationControles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/settings/ContenuCours.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Row height of the list's title and data rows; Remplir relies on it to work out the list's
// height, so the two must stay in step.
constexpr Integer HauteurLigne = 19;
constexpr Integer LargeurCoche = 25, LargeurNom = 125;
// The resource kinds of the choice box, in its order.
constexpr Byte GenresChoix[] = {0, 1, 2, 5};

// Precondition: the user's settings exist, since the pointer is dereferenced without a test.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// Also false when there is no sites object at all, so callers need no test of their own.
bool SitesEnUsage() { return SitesInstance() && SitesInstance()->SitesUtilises(); }

// The name of a line: its information, the classes line naming TD and
// options for classes.
std::string NomLigne(const TypeLigneAffichage& l) {
  switch (l.TypeLigne) {
    case LA_Matiere: return TraduireCle("SupConstMatière2");
    case LA_Professeurs: return TraduireCle("SupConstProfesseur1");
    // Genre is the line's resource kind: 2 (classes) gets the short TD/option name, while the
    // other kinds get the one that also names the diploma.
    case LA_Classes: return TraduireCle(l.Genre == 2 ? "SupConstTd/option4" : "SupConstDiplomeTDOption");
    case LA_Salles: return TraduireCle("SupConstSalle1");
    case LA_Ponderation: return TraduireCle("SupConstPondération2");
    case LA_Memo: return TraduireCle("SupConstMémo2");
    case LA_Typologie: return TraduireCle("SupConstTypologie1");
    default: return TraduireCle("SupConstSite1");
  }
}

// The kind of the list shown last: groups, classes or rooms, else teachers.
Integer IndiceChoixInitial() {
  // The answer is a position in the choice box, not a resource kind. It must follow the order of
  // GenresChoix: for rooms it is 3, and GenresChoix[3] gives kind 5.
  switch (TypeListeCourante) {
    case TypeListeGroupes: return 1;
    case TypeListeClasses: return 2;
    case TypeListeSalles: return 3;
    default: return 0;
  }
}

// The content frame, then in its panel the kind's choice, its lines' list and
// the session-number box, then the colour's choice; each control given to
// its parent, each group as high as its caption and frame (33 pixels) and
// the controls it holds. The list is sized and the session mark placed by
// the code.
const TDescriptionControle kContenu[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 540, .H = 420},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, PanelParent)), .Option = 3,
     .Aligne = alClient},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, GBInfo)),
     .Parent = "PanelParent", .X = 10, .Y = 2, .L = 520, .H = 292, .Legende = "EcrChoixAffichagePlanningInformation"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, Label2)), .Parent = "GBInfo", .X = 12,
     .Y = 4, .L = 220, .H = 17, .Legende = "EcrChoixAffichagePlanningTitreLabel2"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, ComboChoixRessource)),
     .Parent = "GBInfo", .X = 12, .Y = 22, .L = 190, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, Label1)), .Parent = "GBInfo", .X = 230,
     .Y = 50, .L = 270, .H = 150, .Legende = "EcrChoixAffichagePlanningTitreLabel1", .Option = 4},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, ListGenres)), .Parent = "GBInfo",
     .X = 12, .Y = 50, .L = LargeurCoche + LargeurNom + 20, .H = 200},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueContenuCours, TFicheChoixAffichageCoursOrdre, CheckBoxNumeroOrdreSession)),
     .Parent = "GBInfo", .X = 12, .Y = 236, .L = 300, .H = 17, .Legende = "EcrChoixAffichagePlanningNumOrdreSession"},
    {.Genre = kGroupeSansBlancs, .Nom = SansNom(Q_MEMBRE(TFicheChoixAffichageCoursOrdre, GBCouleur)),
     .Parent = "PanelParent", .X = 10, .Y = 298, .L = 520, .H = 56,
     .Legende = "EcrChoixAffichagePlanningLabelAfficherCouleur"},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueContenuCours, TFicheChoixAffichageCoursOrdre, RadioBtnCouleurMatiere)),
     .Parent = "GBCouleur", .X = 12, .Y = 2, .L = 160, .H = 17, .Legende = "EcrChoixAffichagePlanningCoulMatiere",
     .Option = 1},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueContenuCours, TFicheChoixAffichageCoursOrdre, RadioBtnCouleurTypologie)),
     .Parent = "GBCouleur", .X = 180, .Y = 2, .L = 160, .H = 17, .Legende = "EcrChoixAffichagePlanningCoulTypologie",
     .Option = 1},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueContenuCours, TFicheChoixAffichageCoursOrdre, RadioBtnCouleurSite)),
     .Parent = "GBCouleur", .X = 348, .Y = 2, .L = 160, .H = 17, .Legende = "EcrChoixAffichagePlanningCoulSite",
     .Option = 1},
};

// The dialog: its two tabs, each filled by its panel, over the close button;
// each control given to its parent.
const TDescriptionControle kDialogue[] = {
    {.Genre = kPages, .Nom = SansNom(Q_MEMBRE(TFicheConfigurationPlanning, OngletConfigurationPlanning)), .X = 6,
     .Y = 26, .L = 552, .H = 406},
    {.Genre = kOnglet, .Nom = SansNom(Q_MEMBRE(TFicheConfigurationPlanning, TabGrille)),
     .Parent = "OngletConfigurationPlanning", .Legende = "EcrConfigurationPlanning"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheConfigurationPlanning, PanelConfigurationPlanningGrille)),
     .Parent = "TabGrille", .Option = 3, .Aligne = alClient},
    {.Genre = kOnglet, .Nom = SansNom(Q_MEMBRE(TFicheConfigurationPlanning, TabCours)),
     .Parent = "OngletConfigurationPlanning", .Legende = "EcrConfigurationContenuCours"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheConfigurationPlanning, PanelConfigurationPlanningCours)),
     .Parent = "TabCours", .Option = 3, .Aligne = alClient},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheConfigurationPlanning, BtnFermer)), .X = 564 - 8 - 90,
     .Y = 473 - 36, .L = 90, .H = 26, .Legende = "SupConstFermer"},
};

// The courses list shown again when it has its list control.
void RafraichirListeCours() {
  // Both tests are needed: the courses entry may have no display, and a display may not have its
  // list control.
  IAffichageListe* l = InfosListes[TypeListeCours].Liste;
  if (l && l->Liste()) ServicesFicheCommandes.RafraichirListeCours();
}

}  // namespace

// --- the content of the blocks ------------------------------------------------------------------

TFicheChoixAffichageCoursOrdre::TFicheChoixAffichageCoursOrdre(TComponent* owner) : TQSSkinFrame(owner) {}

// Defined here and not in the header, where TGraphic is only declared: the unique_ptr coche_ needs
// the complete type to delete it.
TFicheChoixAffichageCoursOrdre::~TFicheChoixAffichageCoursOrdre() = default;

// Builds the controls from kContenu, then sets up the choice box, the list with its arrows, the
// mark's sample and the stored preferences. Remplir comes last because it needs the columns, the
// chosen kind and both arrows.
bool TFicheChoixAffichageCoursOrdre::Construire() {
  // Read once and kept: drawing, moving and toggling all pass this same flag, so a row index means
  // the same line in each of them while the frame lives.
  sites_ = SitesEnUsage();
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kContenu);
  // These names must stay in the order of GenresChoix, because the item's index is the only link
  // between a name and its kind.
  for (const char* cle : {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2", "SupConstSalles1"})
    ComboChoixRessource->Items()->Add(TraduireCle(cle));
  // Chosen before OnChange is attached, so the handler cannot run while the arrows are still null;
  // the first filling is done by Remplir at the end.
  ComboChoixRessource->SetItemIndex(IndiceChoixInitial());
  ComboChoixRessource->OnChange = [this](TObject*) { ComboChoixRessourceChange(); };
  // The explanation wraps within its bounds' width, as high as its lines.
  Label1->SetWordWrap(true);
  ListGenres->SetFixedCols(0);
  // Row 0 is the title, so data rows start at 1. The click and drawing code use FixedRows to tell
  // them apart.
  ListGenres->SetFixedRows(1);
  ListGenres->SetDefaultRowHeight(HauteurLigne);
  ListGenres->SetScrollBars(ssVertical);
  ListGenres->SetOWKOptions(TOWKOptions{AvecModification});
  // The frame owns the picture. Both drawing methods test it, so without it the tick is simply not
  // drawn.
  coche_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  // The column number is captured by value as 1 (tick) or 2 (name), and the drawing methods go by
  // it; the column number the list passes is ignored.
  for (Integer c = 1; c <= 2; ++c) {
    auto titre = [this, c](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) { DessinerTitre(l, c, r); };
    auto cellule = [this, c](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) { Dessiner(l, c, row, r); };
    ListGenres->AjouterColonne(std::to_string(c), c == 1 ? LargeurCoche : LargeurNom, titre, nullptr, cellule, nullptr);
  }
  // A press on the first column toggles the line's shown flag.
  ListGenres->OnMouseDown = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    if (bouton != mbLeft) return;
    // Columns count from 0 here, unlike the 1 and 2 used for drawing, so the tick column is X ==
    // 0. Clicks on the title row fall below FixedRows and are dropped, and LigneDonnee turns the
    // row hit into the data row that BasculerLigne expects.
    const TListCoord c = ListGenres->CelluleEnPosition(x, y, ListGenres->CalculerDimensions());
    if (c.X == 0 && c.Y >= ListGenres->FixedRows()) BasculerLigne(ListGenres->Liste()->LigneDonnee(c.Y));
  };
  ListGenres->SurSelection = [this](TObject*) { ActualiserFleches(); };
  BtnUp = ListGenres->AjouterBouton(true, 0);
  BtnUp->ChargerImage("FlecheVersLeHautPourListe");
  BtnUp->OnClick = [this](TObject*) { BtnUpClick(); };
  BtnDown = ListGenres->AjouterBouton(true, 1);
  BtnDown->ChargerImage("FlecheVersLeBasPourListe");
  BtnDown->OnClick = [this](TObject*) { BtnDownClick(); };

  CheckBoxNumeroOrdreSession->OnClick = [this](TObject*) { CheckBoxNumeroOrdreSessionClick(); };
  // The sample of the session-number mark, right after the box's caption:
  // an orange triangle in the lower right half.
  TBitmap mesure;
  // This bitmap is never shown: it only provides a canvas with the box's font, to measure the
  // caption in the current language.
  mesure.SetSize(1, 1);
  mesure.Canvas()->Font()->Assign(*CheckBoxNumeroOrdreSession->Font());
  // The 12 is the box's X in kContenu and must change with it. With a caption 180 pixels wide, fin
  // is 209 and the sample starts at 217.
  const Integer fin = 12 + 17 + mesure.Canvas()->TextWidth(CheckBoxNumeroOrdreSession->Caption());
  ImageNumeroOrdreSession = CreerControle<TImage>(GBInfo, fin + 8, 237, 25, 15);
  TBitmap* b = ImageNumeroOrdreSession->Picture()->Bitmap();
  b->SetSize(25, 15);
  TCanvas* c = b->Canvas();
  // The group's colour fills the whole bitmap first, so that the half outside the triangle blends
  // into the group box.
  c->Brush()->SetColor(GBInfo->Color());
  c->FillRect(TRect{0, 0, 25, 15});
  // 3381759 is 0x3399FF, and a TColor holds blue, green and red from the high byte down: red 255,
  // green 153, blue 51.
  const TColor orange = static_cast<TColor>(3381759);
  c->Brush()->SetColor(orange);
  c->Pen()->SetColor(orange);
  c->Polygon({TPoint{24, 14}, TPoint{24, 0}, TPoint{0, 14}});

  // Without sites in use: no site colour (the three choices stand on one
  // line, so the box keeps its height).
  TVueContenuCours vue;
  ReglerVueContenuCours({.NumeroOrdreSeance = Preferences().Valeurs().ListeCoursNumeroOrdreSeance,
                         .ModeCouleur = Preferences().ModeCouleurCours(),
                         .Sites = sites_},
                        vue);
  // Applied before the radio buttons get their handlers, so showing the stored colour mode does
  // not write it back to the preferences.
  controles.Appliquer(vue);
  const TQSSkinRadioButton* boutons[] = {RadioBtnCouleurMatiere, RadioBtnCouleurTypologie, RadioBtnCouleurSite};
  // The position in the array is the colour mode that gets stored, so the order subject, typology,
  // site must not change.
  for (Byte m = 0; m < 3; ++m) {
    auto* r = const_cast<TQSSkinRadioButton*>(boutons[m]);
    r->OnClick = [this, m, r](TObject*) {
      // A button that is being cleared may also report a click; only the one left checked stores
      // its mode.
      if (r->Checked()) RadioBtnCouleurClick(m);
    };
  }
  Remplir();
  return true;
}

Byte TFicheChoixAffichageCoursOrdre::GenreChoisi() const {
  const Integer i = ComboChoixRessource ? ComboChoixRessource->ItemIndex() : 0;
  // The clamp covers a box without selection: index -1 becomes 0, so teachers are answered, as
  // they are while the box does not exist yet.
  return GenresChoix[std::clamp<Integer>(i, 0, 3)];
}

// Worked out again from the shared table on each call and never cached, so a move or a toggle
// shows at the next repaint. Without a table the list is empty.
std::vector<TypeLigneAffichage> TFicheChoixAffichageCoursOrdre::Lignes() const {
  const TTableLignesAffichage* table = TableLignesAffichage();
  return table ? LignesContenuCours(*table, GenreChoisi(), sites_) : std::vector<TypeLigneAffichage>{};
}

// The rows of the chosen kind, the list as high as its rows and as wide as
// its columns, then the arrows.
void TFicheChoixAffichageCoursOrdre::Remplir() {
  const Integer lignes = Integer(Lignes().size());
  ListGenres->ActualiserNombreLignes(lignes, 2, 0);
  // The rows all in sight, with the list's bottom strip under them.
  const Integer bandeau = std::max<Integer>(0, ListGenres->Height() - ListGenres->Liste()->Height());
  // Each row, title included, takes 20 pixels. With 5 lines this gives 20 * 6 + 1 = 121, plus the
  // strip.
  ListGenres->SetHeight((HauteurLigne + 1) * (lignes + ListGenres->FixedRows()) + 1 + bandeau);
  ListGenres->SetWidth(LargeurCoche + LargeurNom + ListGenres->AscenseurV()->Width());
  ListGenres->Invalidate();
  ActualiserFleches();
}

void TFicheChoixAffichageCoursOrdre::ComboChoixRessourceChange() {
  // The selected row numbers belong to the previous kind, so they are dropped before Remplir works
  // out the arrows from the new lines.
  ListGenres->ViderSelection();
  Remplir();
}

void TFicheChoixAffichageCoursOrdre::ActualiserFleches() {
  std::vector<Integer> selection;
  // The list numbers both its selections and its rows from 1, whereas the line functions count
  // from 0, hence the - 1.
  for (Integer i = 1; i <= ListGenres->NombreLignesSelectionnees(); ++i)
    selection.push_back(ListGenres->LigneSelectionnee(i) - 1);
  const TFlechesContenuCours f = FlechesContenuCours(Lignes(), selection);
  BtnUp->SetEnabled(f.Monter);
  BtnDown->SetEnabled(f.Descendre);
}

// Shared by both arrows. The order is changed directly in the display-line table, and the list
// then only has to be repainted.
void TFicheChoixAffichageCoursOrdre::Deplacer(bool monter) {
  TTableLignesAffichage* table = TableLignesAffichage();
  // Only a single selected line can be moved; with none or several selected, nothing happens.
  if (!table || ListGenres->NombreLignesSelectionnees() != 1) return;
  const Integer ligne = ListGenres->LigneSelectionnee(1);
  const Integer nouvelle = DeplacerLigneContenuCours(*table, GenreChoisi(), sites_, ligne - 1, monter);
  // A negative answer means that nothing moved, and the selection stays. Otherwise it follows the
  // line: row 3 goes in as index 2, and an answer of 1 selects row 2.
  if (nouvelle >= 0) {
    ListGenres->ViderSelection();
    ListGenres->SelectionnerLigne(nouvelle + 1);
  }
  ListGenres->Invalidate();
  ActualiserFleches();
}

void TFicheChoixAffichageCoursOrdre::BtnUpClick() { Deplacer(true); }

void TFicheChoixAffichageCoursOrdre::BtnDownClick() { Deplacer(false); }

void TFicheChoixAffichageCoursOrdre::BasculerLigne(Integer ligne) {
  TTableLignesAffichage* table = TableLignesAffichage();
  // Data rows count from 1, so 0 or less is no line.
  if (!table || ligne <= 0) return;
  if (BasculerLigneContenuCours(*table, GenreChoisi(), sites_, ligne - 1)) ListGenres->Invalidate();
}

void TFicheChoixAffichageCoursOrdre::CheckBoxNumeroOrdreSessionClick() {
  // When the setter answers false, the courses list is not refreshed.
  if (!Preferences().ModifierListeCoursNumeroOrdreSeance(CheckBoxNumeroOrdreSession->Checked())) return;
  RafraichirListeCours();
}

// Only stores the mode; unlike the session-number box, it does not refresh the courses list.
void TFicheChoixAffichageCoursOrdre::RadioBtnCouleurClick(Byte mode) { Preferences().ModifierModeCouleurCours(mode); }

void TFicheChoixAffichageCoursOrdre::DessinerTitre(TOWKCustomList* l, Integer col, TRect& r) {
  TCanvas* c = l->Canvas();
  if (col == 1) {
    // Centres the tick in the cell: a picture 15 wide in a column of 25 starts 5 pixels from the
    // left.
    if (coche_) c->Draw(r.Left + (r.Right - r.Left - coche_->Width()) / 2, r.Top + (r.Bottom - r.Top - coche_->Height()) / 2, coche_.get());
    return;
  }
  c->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle("EcrChoixAffichagePlanningGenres"), 2);
}

// Runs for each data cell painted. Row is the list's row with the title counted, so row 1 is the
// line at index 0.
void TFicheChoixAffichageCoursOrdre::Dessiner(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  const std::vector<TypeLigneAffichage> lignes = Lignes();
  const Integer indice = row - l->FixedRows();
  if (indice < 0 || indice >= Integer(lignes.size())) return;
  const TypeLigneAffichage& ligne = lignes[std::size_t(indice)];
  const bool selectionnee = l->LigneEstSelectionnee(indice + 1);
  TCanvas* c = l->Canvas();
  // The tick column is always repainted in the row colour, so a selected line is marked only in
  // its name column, whose background is then left as it is.
  if (!selectionnee || col == 1) {
    c->Brush()->SetColor(CouleurLignesListe(l));
    c->FillRect(r);
  }
  if (col == 1) {
    if (ligne.Affichee && coche_)
      c->Draw(r.Left + (r.Right - r.Left - coche_->Width()) / 2, r.Top + (r.Bottom - r.Top - coche_->Height()) / 2, coche_.get());
    return;
  }
  TFontStyles style;
  if (LigneFixeContenuCours(ligne)) style = TFontStyles{fsItalic, fsUnderline};
  // Set even when the style is empty: the canvas is shared by the cells, and the bold of the title
  // or the italic of a fixed line would otherwise carry over.
  c->Font()->SetStyle(style);
  // Selection wins over the shown flag: a hidden line is gray, but white once selected.
  c->Font()->SetColor(selectionnee ? clWhite : ligne.Affichee ? clBlack : clGray);
  DessinerTexteCellule(c, r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, NomLigne(ligne), 2);
}

// --- the dialog ---------------------------------------------------------------------------------

TFicheConfigurationPlanning::TFicheConfigurationPlanning(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  SetClientWidth(564);
  SetClientHeight(473);
  SetCaption(TraduireCle("EcrChoixAffichagePlanningTitreFenetre"));
  TControlesNommes& controles = controles_;
  controles.Construire(kDialogue);
  OngletConfigurationPlanning->SetActivePageIndex(0);
  // Enter and Escape both press this button, so both answer mrOk; only closing the window another
  // way gives mrCancel.
  BtnFermer->SetDefault(true);
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrOk;
  // The frames are made on show and not here, because the caller sets the tab flags after
  // construction.
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

// Covers a dialog destroyed without having been closed. After a normal close both pointers are
// null and the call does nothing.
TFicheConfigurationPlanning::~TFicheConfigurationPlanning() { FormClose(); }

void TFicheConfigurationPlanning::FormShow() {
  // The frames are made only when missing; since closing frees them, showing the dialog again
  // builds new ones from the current settings.
  if (!grille_) {
    grille_ = new TFicheChoixAffichageCoursAffichage(this);
    grille_->Initialiser();
    grille_->SetParent(PanelConfigurationPlanningGrille);
    // The grid frame over its tab's panel (the panel's outer size).
    grille_->SetBounds(0, 0, PanelConfigurationPlanningGrille->Width(), PanelConfigurationPlanningGrille->Height());
  }
  if (!cours_) {
    cours_ = new TFicheChoixAffichageCoursOrdre(this);
    // PanelParent is null until the frame has built its controls, so this must come before the
    // panel is moved to the tab. The frame itself is not placed on the tab.
    cours_->Initialiser();
    cours_->PanelParent->SetParent(PanelConfigurationPlanningCours);
  }
  TabGrille->SetTabVisible(AfficherGrille);
  TabCours->SetTabVisible(AfficherCours);
  // The grid tab comes first when both are shown.
  OngletConfigurationPlanning->SetActivePage(AfficherGrille ? TabGrille : TabCours);
}

void TFicheConfigurationPlanning::FormClose() {
  if (grille_) {
    TFicheChoixAffichageCoursAffichage* g = grille_;
    // Cleared before Free, so that a second call, or one made during the freeing, finds nothing
    // left to free.
    grille_ = nullptr;
    g->Free();
  }
  if (cours_) {
    TFicheChoixAffichageCoursOrdre* c = cours_;
    cours_ = nullptr;
    // The panel goes back to its frame so that it is freed with it. Left on the tab, it would
    // outlive the frame while its controls' handlers still point to it.
    c->PanelParent->SetParent(c);
    c->Free();
  }
}

Integer AfficherConfigurationPlanning(Integer grille, Integer cours) {
  auto* brut = new TFicheConfigurationPlanning(Application);
  AppliquerDonneesSkin(brut, 1);
  // The deleter calls Free, the way these components are destroyed, whichever way the function is
  // left.
  const std::unique_ptr<TFicheConfigurationPlanning, void (*)(TFicheConfigurationPlanning*)> fiche(
      brut, [](TFicheConfigurationPlanning* f) { f->Free(); });
  // Must be set before ShowModal, since FormShow reads both flags to choose the tabs.
  fiche->AfficherGrille = grille != 0;
  fiche->AfficherCours = cours != 0;
  // The modal result is taken first; the dialog is freed as the function returns.
  return fiche->ShowModal();
}
