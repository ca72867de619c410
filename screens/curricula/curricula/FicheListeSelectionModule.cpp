/*
 * Runs the modal dialog that pairs ticked subjects with ticked course typologies for a set of
 * elements. Both lists are views on shared tables filled by RemplirSelectionModule: a click maps
 * the displayed row to a data row, then to a record, toggles that record through the data half,
 * and the list is recounted or repainted. The painters read the same tables again for each cell,
 * so the form holds no copy of the ticks. The sort choice also lives in shared variables, which
 * must be set before the tables are refilled. AfficherSelectionModule owns the form's lifetime and
 * hands it the elements that BtnValiderClick later passes on.
 */
#include "screens/curricula/curricula/FicheListeSelectionModule.h"

#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Patience.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/curricula/SelectionModules.h"

namespace {

// DessinerType paints its colour swatch down to 16 pixels below the row's top, so a row height
// under 16 would let it run into the next row.
constexpr Integer HauteurLigne = 19;
// Used both for the tick columns and for the list widths in kListes, which must agree: 25 + 285 +
// 22 gives 332 for the subjects, 25 + 159 + 125 + 22 gives 331 for the typologies.
constexpr Integer LargeurCoche = 25;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimaleCoche = 4;

// The returned painter keeps the pointer, not a copy of the text, so the key must outlive the
// list; a string literal does. A null key gives the tick column an empty title. The key is
// translated at each paint.
TDessinColonne TitreColonne(const char* cle) {
  return [cle](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
    l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(l->Canvas(), r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, cle ? TraduireCle(cle) : "", 2);
  };
}

// The sort's label (the family picture over its leading blanks), the
// subjects and the typologies side by side, the box that keeps the
// extracted subjects only; then the buttons.
const TDescriptionControle kListes[] = {
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, ListeSelectionMatiere)), .X = 8, .Y = 30,
     .L = LargeurCoche + 285 + 22, .H = 360},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, ListeSelectionType)), .X = 350, .Y = 30,
     .L = LargeurCoche + 159 + 125 + 22, .H = 360},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, CBUniquementLesExtraites)), .X = 8,
     .Y = 400, .L = 250, .H = 20, .Legende = Q_CLE_TRADUCTION("EcrSelecUniquementExtraites")},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, PanelTri)), .X = 8, .Y = 6, .L = 330,
     .H = 20, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, LabelTri)), .Parent = "PanelTri", .Y = 2,
     .L = 330, .H = 18, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, ImageMenu)), .Parent = "PanelTri",
     .X = 2, .Y = 3, .L = 12, .H = 12},
};
// The 680 is the client width set in the constructor, and both must change together. The buttons
// are placed from the right edge, at 582 and 484, which leaves 8 pixels between them.
const TDescriptionControle kBoutons[] = {
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, BtnValider)), .X = 680 - 8 - 90,
     .Y = 406, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstValider"), .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionModule, BtnAnnuler)), .X = 680 - 16 - 180,
     .Y = 406, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstAnnuler"), .Option = 1},
};

// The single fixed row is the title row; the mouse handlers compare against FixedRows() to ignore
// clicks on it.
void PreparerListe(TQSSkinListe* l) {
  l->SetFixedCols(0);
  l->SetFixedRows(1);
  l->SetDefaultRowHeight(HauteurLigne);
  l->SetScrollBars(ssVertical);
  l->SetOWKOptions(TOWKOptions{});
}

// A category other than 1, 2 or 3 gives an empty text, so the structure cell simply shows nothing.
std::string TexteStructure(Byte categorie) {
  switch (categorie) {
    case 1: return TraduireCle("SupConstClasse");
    case 2: return TraduireCle("SupConstParties");
    case 3: return TraduireCle("SupConstOption1");
  }
  return {};
}

}  // namespace

// The order matters: the controls are built from the tables first, because everything after
// dereferences them, then come the handlers, the tick picture and the columns, and the first fill
// last.
TFicheListeSelectionModule::TFicheListeSelectionModule(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  SetClientWidth(680);
  SetClientHeight(440);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kListes);
  PopUpTri = new TQSPopupMenu(this);
  controles.Construire(kBoutons);
  PreparerListe(ListeSelectionMatiere);
  PreparerListe(ListeSelectionType);
  CBUniquementLesExtraites->OnClick = [this](TObject*) { Remplir(); };
  // Over the label's seven leading blanks.
  ChargerBoutonImage(ImageMenu, "choixFamille");
  ImageMenu->OnClick = [this](TObject* s) { ImageMenuClick(s); };
  LabelTri->OnClick = [this](TObject* s) { ImageMenuClick(s); };
  PanelTri->OnClick = [this](TObject* s) { ImageMenuClick(s); };
  BtnValider->SetDefault(true);
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  SetCaption(TraduireCle("EcrLstSelectionModuleTitre"));
  coche_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  // With no usable picture the pointer is left empty, and DessinerCoche then draws the tick with
  // pen strokes.
  if (coche_ && coche_->Width() < TailleMinimaleCoche) coche_.reset();
  auto matiere = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerMatiere(l, col, row, r);
  };
  auto type = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerType(l, col, row, r);
  };
  // The tick column has to stay first in both lists, since the mouse handlers and the painters
  // recognise it by index 0.
  ListeSelectionMatiere->AjouterColonne("Coche", LargeurCoche, TitreColonne(nullptr), nullptr, matiere, nullptr);
  ListeSelectionMatiere->AjouterColonne("CodeNom", 285, TitreColonne("SupConstMatieres1"), nullptr, matiere, nullptr);
  ListeSelectionType->AjouterColonne("Coche", LargeurCoche, TitreColonne(nullptr), nullptr, type, nullptr);
  ListeSelectionType->AjouterColonne("Type", 159, TitreColonne("SupConstType1"), nullptr, type, nullptr);
  ListeSelectionType->AjouterColonne("Structure", 125, TitreColonne("SupConstStructure"), nullptr, type, nullptr);
  // Clicks in every column are passed on, with a flag for the tick column, because a group header
  // reacts across its whole width.
  ListeSelectionMatiere->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = ListeSelectionMatiere->CelluleEnPosition(x, y, ListeSelectionMatiere->CalculerDimensions());
    if (c.Y >= ListeSelectionMatiere->FixedRows()) CliquerMatiere(ListeSelectionMatiere->Liste()->LigneDonnee(c.Y), c.X == 0);
  };
  // Typologies have no header rows, so a click outside the tick column is dropped here.
  ListeSelectionType->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = ListeSelectionType->CelluleEnPosition(x, y, ListeSelectionType->CalculerDimensions());
    if (c.Y >= ListeSelectionType->FixedRows() && c.X == 0) CliquerType(ListeSelectionType->Liste()->LigneDonnee(c.Y));
  };
  // This fill runs before AfficherSelectionModule sets Elements and Genre, so it must not depend
  // on either.
  Remplir();
}

// The selection tables are not members of the form, so destroying its members would not release
// them; this call does.
TFicheListeSelectionModule::~TFicheListeSelectionModule() { LibererSelectionModule(); }

// The tables are refilled before the rows are counted, as the counts come from them. A missing
// typology table counts as zero rows.
void TFicheListeSelectionModule::Remplir() {
  RemplirSelectionModule(CBUniquementLesExtraites->Checked());
  ListeSelectionMatiere->ActualiserNombreLignes(NombreLignesSelectionVisibles(), 0, 0);
  ListeSelectionType->ActualiserNombreLignes(TableSelectionTypes ? Integer(XiNombreFiches(TableSelectionTypes)) : 0, 0,
                                             0);
  MettreAJourTitreLabelMenu();
  MettreAJourBtnValider();
}

// Rebuilt from empty at each opening, otherwise items would pile up. With the code item shown and
// three families, the tags are 0, -1, 1, 2, 3 and the answer is 5.
Integer TFicheListeSelectionModule::ConstruireMenuTri() {
  PopUpTri->Items()->Clear();
  auto ajouter = [this](const std::string& texte, Integer tag) {
    auto* item = new TMenuItem(PopUpTri);
    item->Caption = texte;
    item->Tag = tag;
    item->OnClick = [this, tag](TObject*) { ChangerLeTriDeLaSelection(tag); };
    PopUpTri->Items()->Add(item);
  };
  ajouter(" " + TraduireCle("EcrSelecNom"), 0);
  // When the user's parameters are not available, the code item is still offered.
  if (!ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().AfficherCodeMatiere)
    ajouter(" " + TraduireCle("EcrSelecCode"), -1);
  Integer rang = 0;
  PourChaqueFamilleDeGenre(GF_Matiere, [&] {
    // The rank is incremented before use, so families start at 1 and never collide with tag 0, the
    // sort by name.
    ajouter(" - " + NomFamille(), ++rang);
    return false;
  });
  return PopUpTri->Items()->Count();
}

void TFicheListeSelectionModule::ImageMenuClick(TObject*) {
  if (ConstruireMenuTri() == 0) return;
  // Popup takes screen coordinates, while the list's position is relative to the form, hence the
  // conversion.
  const TPoint ecran = ClientToScreen(TPoint{ListeSelectionMatiere->Left() + 10, ListeSelectionMatiere->Top()});
  PopUpTri->Popup(ecran.X, ecran.Y);
}

// The tag splits into two settings of which at most one is active: 3 gives family 3 and no code
// sort, -1 gives family 0 with the code sort, 0 clears both. Choosing the current sort again skips
// the refill but still refreshes the label and the lists.
void TFicheListeSelectionModule::ChangerLeTriDeLaSelection(Integer tag) {
  const Cardinal famille = tag > 0 ? Cardinal(tag) : 0;
  const bool parCode = tag == -1;
  if (famille != RangFamilleTriSelection || parCode != TriSelectionParCode) {
    // Both variables are set before the refill, which receives only the state of the box as
    // argument.
    RangFamilleTriSelection = famille;
    TriSelectionParCode = parCode;
    FairePatienter(TraduireCle("EcrSelecSelectionEnCours"),
                   [this] { RemplirSelectionModule(CBUniquementLesExtraites->Checked()); });
    MettreAJourBtnValider();
  }
  MettreAJourTitreLabelMenu();
  // After a new sort the same row numbers hold other subjects, so the old row selection is
  // dropped.
  ListeSelectionMatiere->ViderSelection();
  ListeSelectionMatiere->ActualiserNombreLignes(NombreLignesSelectionVisibles(), 0, 0);
  ListeSelectionType->ActualiserNombreLignes(TableSelectionTypes ? Integer(XiNombreFiches(TableSelectionTypes)) : 0, 0,
                                             0);
}

// The seven blanks keep the text clear of the picture laid over the label. A family rank that no
// longer exists leaves the name empty after the "sorted by" text.
void TFicheListeSelectionModule::MettreAJourTitreLabelMenu() {
  std::string texte = std::string(7, ' ');
  if (RangFamilleTriSelection != 0) {
    // NomFamille reads the current family, so finding one by rank moves a shared position; it is
    // saved and put back for other users of the table, and the name is taken before the restore.
    SauverPointeurFamille();
    const std::string nom = AllerFamilleDeRang(Integer(RangFamilleTriSelection), GF_Matiere) ? NomFamille() : "";
    RestaurerPointeurFamille();
    texte += TraduireCle("EcrSelecTriPar") + " " + nom;
  } else {
    texte += TraduireCle(TriSelectionParCode ? "EcrSelecTriParCode" : "EcrSelecTriParNom");
  }
  LabelTri->SetCaption(texte);
}

// A zero Matiere marks a group header, which toggles wherever it is clicked. A subject row changes
// only through its tick column. A row without a record is ignored.
void TFicheListeSelectionModule::CliquerMatiere(Integer ligne, bool surCoche) {
  const Cardinal n = TableSelectionMatieres ? XiFicheALaPosition(TableSelectionMatieres, Cardinal(ligne), 1) : 0;
  LigneSelectionMatiere l{};
  if (n == 0 || !XiCopierFiche(TableSelectionMatieres, n, &l)) return;
  if (l.Matiere == 0)
    BasculerGroupeSelection(n);
  else if (surCoche)
    BasculerCocheSelection(n);
  // Opening or closing a group changes how many rows are visible, so a repaint alone would not be
  // enough.
  ListeSelectionMatiere->ActualiserNombreLignes(NombreLignesSelectionVisibles(), 0, 0);
  MettreAJourBtnValider();
}

void TFicheListeSelectionModule::CliquerType(Integer ligne) {
  const Cardinal n = TableSelectionTypes ? XiFicheALaPosition(TableSelectionTypes, Cardinal(ligne), 1) : 0;
  if (n == 0) return;
  BasculerCocheType(n);
  // Ticking a typology leaves the number of rows unchanged, so repainting is sufficient here.
  ListeSelectionType->Invalidate();
  MettreAJourBtnValider();
}

void TFicheListeSelectionModule::MettreAJourBtnValider() { BtnValider->SetEnabled(SelectionModuleValidable()); }

// The dialog closes with mrOk even when everything was refused. Of 12 tries, 5 refusals give the
// message and the change signal, 12 refusals give the message alone; no tries give neither.
void TFicheListeSelectionModule::BtnValiderClick(TObject*) {
  const TResultatSelectionModule r = ValiderSelectionModule(Elements, Genre);
  if (r.Refus > 0)
    AfficherMessage(true, MessageEchecSelectionModule(r, Elements, Genre),
                    TraduireCle("EcrLstSelectionModificationImpossible"), GMS_Information, BMS_Ok);
  if (r.Essais > r.Refus) SignalerModificationDonnees();
  SetModalResult(mrOk);
}

// The background is painted before the unticked case returns, so that a tick just removed is
// erased.
void TFicheListeSelectionModule::DessinerCoche(TOWKCustomList* l, TRect& r, bool coche) {
  TCanvas* c = l->Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(r);
  if (!coche) return;
  const Integer cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  if (coche_) {
    c->Draw(cx - coche_->Width() / 2, cy - coche_->Height() / 2, coche_.get());
    return;
  }
  // The strokes are placed around the cell's centre: in a 25 by 19 cell at the origin, the centre
  // is (12, 9) and the line goes through (7, 9), (11, 13) and (18, 5).
  c->Pen()->SetColor(TColor(0x00A000));
  c->Pen()->SetWidth(2);
  c->MoveTo(cx - 5, cy);
  c->LineTo(cx - 1, cy + 4);
  c->LineTo(cx + 6, cy - 4);
}

void TFicheListeSelectionModule::DessinerMatiere(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  const Integer ligne = l->LigneDonnee(row);
  LigneSelectionMatiere m{};
  if (!TableSelectionMatieres ||
      !XiCopierFiche(TableSelectionMatieres, XiFicheALaPosition(TableSelectionMatieres, Cardinal(ligne), 1), &m))
    return;
  TCanvas* c = l->Canvas();
  // Header rows get a coloured band in the tick column too, but no tick.
  if (m.Matiere == 0) {
    c->Brush()->SetColor(CouleurFondNiveau(l, 1, 2));
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->Font()->SetColor(clBlack);
    DessinerTexteCellule(c, r, 2, GaucheCentre, col == 0 ? std::string() : TexteEnteteSelection(m), 2);
    return;
  }
  if (col == 0) return DessinerCoche(l, r, m.Coche != 0);
  c->Brush()->SetColor(CouleurLignesListe(l));
  c->Font()->SetColor(clBlack);
  DessinerTexteCellule(c, r, 2, GaucheCentre, NomMatiere(m.Matiere), 2);
}

void TFicheListeSelectionModule::DessinerType(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  const Integer ligne = l->LigneDonnee(row);
  LigneSelectionType t{};
  if (!TableSelectionTypes ||
      !XiCopierFiche(TableSelectionTypes, XiFicheALaPosition(TableSelectionTypes, Cardinal(ligne), 1), &t))
    return;
  // Drawn before the typology is looked up, so the tick still shows when that record cannot be
  // read.
  if (col == 0) return DessinerCoche(l, r, t.Coche != 0);
  TFicheTypologie f{};
  if (!TableTypologies() || !XiCopierFiche(TableTypologies(), t.Type, &f)) return;
  TCanvas* c = l->Canvas();
  if (col == 1) {
    // The whole cell is filled first because the swatch and the text, which starts 16 pixels in,
    // do not cover it between them.
    c->FillRect(r);
    const TColor avant = c->Brush()->Color();
    c->Brush()->SetColor(f.Couleur);
    c->FillRect(TRect{r.Left + 2, r.Top + 2, r.Left + 12, r.Top + 16});
    // The row's brush colour is put back so the swatch colour does not carry over into the text
    // drawn next.
    c->Brush()->SetColor(avant);
    DessinerTexteCellule(c, TRect{r.Left + 16, r.Top, r.Right, r.Bottom}, 2, GaucheCentre, LireChaineCourte(f.Nom, 13), 2);
    return;
  }
  DessinerTexteCellule(c, r, 2, GaucheCentre, TexteStructure(f.Categorie), 2);
}

// False covers both a cancelled dialog and a form that could not be created; true means validated,
// not that anything was accepted.
bool AfficherSelectionModule(const std::vector<Cardinal>& elements, Byte genre) {
  TFicheListeSelectionModule* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return false;
  // The reference is tested before each Free, so a form already destroyed during the modal run is
  // not freed twice.
  TComponentRef ref = f->Ref();
  bool valide = false;
  try {
    f->Elements = elements;
    f->Genre = genre;
    valide = f->ShowModal() == mrOk;
  } catch (...) {
    // The form is freed on the exception path as well, then the exception goes on to the caller.
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
  return valide;
}
