// The subject constraints frame (see the header).
#include "display/main/FicheAffichageContraintesMatiere.h"

#include <algorithm>

#include "data/courses/SupMatiere.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/courses/SupSelection.h"

namespace {

// Shows the incompatible subject pairs for the current selection of the subjects list and lets the
// user add or delete them. Actualiser loads the pairs into lignes_, and the drawing, the row
// information and the deletion all find their pair there through Ligne. Additions and deletions go
// through the view model's functions, and the display is refreshed afterwards. Construire creates
// the controls and columns, so it has to run before the rest can show anything.
constexpr Integer HauteurLigne = 19;
constexpr Byte ListeMatieres = 1;

// The title band, the message without a subject and the constraints' list
// (placed on a resize).
const TDescriptionControle kContraintesMatiere[] = {
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheAffichageContraintesMatiere, TitreListeContraintesMatiere)),
     .L = 400, .H = 22, .Legende = "EcrAffContraintesMatiereIncompatiblesMemeJournee"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageContraintesMatiere, LabelMessageAucuneSelection)),
     .Legende = "EcrAffContraintesMatiereAucuneSelection"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageContraintesMatiere, ListeContraintesMatiere))}};

// Returns a reference into the shared list state, not a copy, so each call sees the selection as
// it stands at that moment.
const TypeTableIndices& SelectionMatieres() { return InfosListes[ListeMatieres].Selection; }

}  // namespace

TFicheAffichageContraintesMatiere::TFicheAffichageContraintesMatiere(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffichageContraintesMatiere::~TFicheAffichageContraintesMatiere() = default;

// The description table must be built first: it fills the member pointers that the following lines
// use. Colonnes comes last because it works on the list created here.
bool TFicheAffichageContraintesMatiere::Construire() {
  TControlesNommes controles(this);
  controles.Construire(kContraintesMatiere);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetVisible(false);
  ListeContraintesMatiere->SetDefaultRowHeight(HauteurLigne);
  ListeContraintesMatiere->SetLibelleCreationCourt(TraduireCle("SupAffRessourceAjouter"));
  ListeContraintesMatiere->SetLibelleCreationLong(TraduireCle("EcrAffContraintesMatiereAjouter"));
  Colonnes();
  return true;
}

void TFicheAffichageContraintesMatiere::Colonnes() {
  TQSSkinListe* l = ListeContraintesMatiere;
  const bool consultation = EnConsultation();
  // In consultation mode the creation option stays but deletion is withdrawn, both here and in the
  // handler below. The creation line then has no effect, since AjouterContraintesChoisies returns
  // at once in that mode.
  l->SetOWKOptions(consultation ? TOWKOptions{AvecCreation} : TOWKOptions{AvecCreation, AvecSuppression});
  l->SetFixedRows(2);
  l->SetRowCount(2);
  l->SurSuppression = nullptr;
  if (!consultation) l->SurSuppression = [this](TObject*) { SupprimerLigneSelectionnee(); };
  // The row received is a display row, so LigneDonnee converts it before Ligne looks up the pair.
  // A row without a pair gives an empty text.
  l->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) -> std::string {
    const TContrainteAffichee* c = Ligne(ListeContraintesMatiere->Liste()->LigneDonnee(row));
    return c ? NomMatiere(c->Matiere1) + " - " + NomMatiere(c->Matiere2) : std::string();
  };
  l->Liste()->SupprimerColonnes();
  auto titre = [](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                         TraduireCle(col == 0 ? "SupConstMatière_sélection4" : "SupConstMatière_incompatible3"), 2);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerCellule(liste, col, row, rect);
  };
  // Setting continuer to false replaces the cell's own entry with the pick list. Only column "1"
  // receives this handler.
  auto ajouter = [this](TOWKCustomList*, Integer, Integer, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    AjouterContraintesChoisies();
  };
  l->Liste()->AjouterColonne("1", 184, titre, nullptr, cellule, ajouter);
  l->Liste()->AjouterColonne("2", 184, titre, nullptr, cellule, nullptr);
}

// Data rows count from 1 while the vector counts from 0: with three pairs, rows 1 to 3 are valid
// and 0 or 4 give null. The pointer leads into lignes_, so it must not be kept across a call to
// Actualiser.
const TContrainteAffichee* TFicheAffichageContraintesMatiere::Ligne(Integer ligneDonnee) const {
  if (ligneDonnee < 1 || ligneDonnee > Integer(lignes_.size())) return nullptr;
  return &lignes_[std::size_t(ligneDonnee - 1)];
}

void TFicheAffichageContraintesMatiere::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone,
                                                     bool& fixe) {
  zone.Largeur = LargeurFicheContraintes(taille.PasLargeur);
  fixe = true;
}

// With a height of 400 and a band of 22, the list starts at 28 and is 372 high, and the message
// sits at 192. The list's height is held at zero or more when the frame is smaller than the band
// and its gap.
void TFicheAffichageContraintesMatiere::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  SetBoundsRect(r);
  const Integer bandeau = TitreListeContraintesMatiere ? TitreListeContraintesMatiere->Height() : 0;
  if (TitreListeContraintesMatiere) TitreListeContraintesMatiere->SetWidth(Width());
  if (ListeContraintesMatiere)
    ListeContraintesMatiere->SetBounds(0, bandeau + 6, Width(), std::max<Integer>(Height() - bandeau - 6, 0));
  if (LabelMessageAucuneSelection)
    LabelMessageAucuneSelection->SetBounds(0, (Height() - bandeau + 6) / 2, Width(),
                                           LabelMessageAucuneSelection->Height());
  AjusterColonnes();
}

void TFicheAffichageContraintesMatiere::AjusterColonnes() {
  TQSSkinListe* l = ListeContraintesMatiere;
  if (!l || l->Liste()->NombreColonnes() == 0) return;
  // Each row counts as its height plus one. With rows of 19 in a list 372 high, 18 rows take 360
  // and fit, while 19 rows take 380 and overflow.
  const bool deborde = (l->DefaultRowHeight() + 1) * l->RowCount() > l->Height();
  const Integer largeur = LargeurColonneContraintes(l->Width(), 4, GetSystemMetrics(SM_CXVSCROLL), deborde);
  l->Liste()->SetLargeurColonneParNom("1", largeur);
  l->Liste()->SetLargeurColonneParNom("2", largeur);
}

// The selection is cleared before the rows are replaced, because it refers to rows of the old
// content. The columns are adjusted last, since their width depends on whether the new row count
// overflows.
void TFicheAffichageContraintesMatiere::Actualiser(Byte) {
  TQSSkinListe* l = ListeContraintesMatiere;
  if (!l) return;
  l->ViderSelection();
  lignes_ = ChargerContraintesAffichees(SelectionMatieres());
  l->ActualiserNombreLignes(Integer(lignes_.size()), 2, 1);
  const bool vide = SelectionMatieres().NombreElements == 0;
  l->SetVisible(!vide);
  TitreListeContraintesMatiere->SetVisible(!vide);
  LabelMessageAucuneSelection->SetVisible(vide);
  if (!vide) TitreListeContraintesMatiere->SetText(TitreContraintesMatiere(SelectionMatieres()));
  AjusterColonnes();
}

void TFicheAffichageContraintesMatiere::AjouterContraintesChoisies() {
  if (EnConsultation() || SelectionMatieres().NombreElements == 0 || !TableMatieres()) return;
  const TPoint coin = ListeContraintesMatiere->ClientToScreen(TPoint{0, 0});
  const TRect place(coin.X, coin.Y, coin.X + ListeContraintesMatiere->Width(),
                    coin.Y + ListeContraintesMatiere->Height());
  std::vector<Cardinal> positions;
  // The pick list returns positions in the subjects index, not record numbers. Any result other
  // than 1, or an empty choice, leaves the constraints untouched.
  if (ServicesSelection.ChoisirMatieres(true, positions, place) != 1 || positions.empty()) return;
  std::vector<Cardinal> choisies;
  // Each position is turned into a record number through the NomCode index, the order the
  // positions are read in. A position that gives 0 is skipped.
  for (Cardinal p : positions)
    if (const Cardinal m = XiFicheALaPosition(TableMatieres(), p, IndexMatieres::NomCode)) choisies.push_back(m);
  AjouterContraintes(SelectionMatieres(), choisies);
  Actualiser(0);
}

void TFicheAffichageContraintesMatiere::SupprimerLigneSelectionnee() {
  TQSSkinListe* l = ListeContraintesMatiere;
  if (!l || l->NombreLignesSelectionnees() == 0) return;
  const TContrainteAffichee* c = Ligne(l->LigneSelectionnee(1));
  if (!c) return;
  // The pair is used before the refresh, which may reload lignes_ and leave c dangling. Nothing is
  // refreshed when the confirmation function returns false.
  if (ConfirmerSuppressionContraintes(ContraintesDeLaLigne(*c))) RafraichirAffichageCourant(false, true, true, 0);
}

void TFicheAffichageContraintesMatiere::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row,
                                                       const TRect& rect) {
  const Integer ligne = liste->LigneDonnee(row);
  const TContrainteAffichee* c = Ligne(ligne);
  TCanvas* canvas = liste->Canvas();
  const bool selectionnee = liste->LigneEstSelectionnee(ligne);
  // The background is only changed for an unselected row outside consultation mode; otherwise the
  // brush stays as the list prepared it.
  if (!EnConsultation() && !selectionnee) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  // Rows beyond the loaded pairs are still drawn, with an empty text.
  if (!c) {
    DessinerTexteCellule(canvas, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    return;
  }
  // An ignored constraint is struck out on top of whatever style the font already has. It also
  // turns grey, except on a selected row, which keeps its text colour.
  if (ContrainteIgnoree(*c)) {
    TFontStyles barre = canvas->Font()->Style();
    barre.Include(fsStrikeOut);
    canvas->Font()->SetStyle(barre);
    if (!selectionnee) canvas->Font()->SetColor(clGray);
  }
  DessinerTexteCellule(canvas, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                       NomMatiere(col == 0 ? c->Matiere1 : c->Matiere2), 2);
}
