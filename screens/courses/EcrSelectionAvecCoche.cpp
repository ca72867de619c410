/*
 * Runs a modal tick list over the rows of the global TableSelectionAvecCoche and builds the choice
 * of course states on it. ChoisirEtatsCours fills the table, gives the list its columns and
 * painter, then calls Executer with the routines for a click and for validation. A click goes from
 * mouse position to shown rank, then to a table row handed to the caller's routine, and the list
 * repaints from the table. The form holds no rows of its own, so the table must stay in place
 * until Executer returns.
 */
#include "screens/courses/EcrSelectionAvecCoche.h"

#include <algorithm>
#include <memory>

#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

std::vector<TLigneSelectionAvecCoche> TableSelectionAvecCoche;

namespace {

constexpr Integer HauteurLigne = 19, HauteurBoutons = 34, HauteurEntete = 22;
// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimale = 4;

std::unique_ptr<TGraphic> Image(const char* nom) {
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  // A picture under 4 pixels wide counts as missing: callers get null, and DessinerCentree then
  // draws nothing.
  if (g && g->Width() < TailleMinimale) g.reset();
  return g;
}

void DessinerCentree(TCanvas* canvas, const TRect& r, TGraphic* g, bool enHaut) {
  if (!g) return;
  // The offset is held at 0 or more, so a picture too wide starts at the left edge: in a width of
  // 30, a picture of 16 starts at 7, while one of 40 would give -5 and starts at 0.
  const Integer x = r.Left + std::max<Integer>((r.Right - r.Left - g->Width()) / 2, 0);
  const Integer y = enHaut ? r.Top : r.Top + std::max<Integer>((r.Bottom - r.Top - g->Height()) / 2, 0);
  canvas->Draw(x, y, g);
}

// The buttons' band (its buttons placed as it is sized), the tick box's band
// (aligned at the top by the code) and the list.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCoche, PanelBoutons)), .L = 220,
     .H = HauteurBoutons, .Option = 3, .Aligne = alBottom},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCoche, BoutonAnnuler)),
     .Parent = "PanelBoutons"},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCoche, BoutonValider)),
     .Parent = "PanelBoutons"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCoche, PanelEntete)), .L = 220, .H = HauteurEntete,
     .Option = 3},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCoche, CheckBoxExtrait)), .Parent = "PanelEntete",
     .X = 6, .Y = 2, .L = 200, .H = 18},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCoche, ListeSelection)), .Aligne = alClient},
};

}  // namespace

void DessinerImageEtatCours(Byte etat, const TRect& rect, TCanvas* canvas) {
  const char* nom = ImageEtatCours(etat);
  if (!nom || !canvas) return;
  // The picture is loaded again at each call and released on return, so nothing is cached between
  // cells.
  std::unique_ptr<TGraphic> g = Image(nom);
  DessinerCentree(canvas, rect, g.get(), false);
}

TFicheSelectionAvecCoche::TFicheSelectionAvecCoche(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetCaption(TraduireCle("FicheSelectionAvecCoche"));
  SetClientWidth(220);
  SetClientHeight(200);
  // The control pointers are null until this call creates the controls, so every line that uses
  // them has to come after it.
  controles_.Construire(kControles);
  PanelEntete->SetAlign(alTop);
  BoutonAnnuler->ModalResult = mrCancel;
  BoutonAnnuler->Cancel = true;
  // This button gets no ModalResult of its own: the form closes through BoutonValiderClick, which
  // lets the validation routine refuse.
  BoutonValider->OnClick = [this](TObject*) { BoutonValiderClick(); };
  // The buttons share their band's outer width, half each.
  PanelBoutons->OnResize = [this](TObject*) {
    const Integer w = PanelBoutons->Width();
    BoutonAnnuler->SetBounds(0, 4, w / 2, 26);
    BoutonValider->SetBounds(w / 2, 4, w / 2, 26);
  };
  PanelEntete->OnClick = [this](TObject*) {
    if (entete_) entete_();
  };
  // Changing the filter changes which row each rank stands for, so the old selection is dropped
  // and the row count taken again before the repaint.
  CheckBoxExtrait->OnClick = [this](TObject*) {
    ListeSelection->ViderSelection();
    ListeSelection->ActualiserNombreLignes(NombreLignes(), 0, 1);
    ListeSelection->Invalidate();
  };
  ListeSelection->SetDefaultRowHeight(HauteurLigne);
  ListeSelection->SetOWKOptions(TOWKOptions{AvecModification});
  ListeSelection->SetFixedRows(0);
  ListeSelection->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    TQSSkinListe* l = ListeSelection;
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    // LigneDonnee turns the grid row into the rank that LigneAffichee expects, counted from 1; a
    // rank outside the shown rows is ignored there.
    if (c.Y >= l->FixedRows()) Selectionner(l->Liste()->LigneDonnee(c.Y));
  };
}

Integer TFicheSelectionAvecCoche::NombreLignes() const {
  return Integer(LignesAffichees(TableSelectionAvecCoche, CheckBoxExtrait->Checked()).size());
}

// Ranks count shown rows, not table positions: with the filter on, rank 1 is the first row that
// passes it. The result is null below 1 or past the last row. The pointer leads to a row of the
// table, so don't keep it across a refill or a clear.
TLigneSelectionAvecCoche* TFicheSelectionAvecCoche::LigneAffichee(Integer rang) const {
  const auto lignes = LignesAffichees(TableSelectionAvecCoche, CheckBoxExtrait->Checked());
  if (rang < 1 || rang > Integer(lignes.size())) return nullptr;
  return const_cast<TLigneSelectionAvecCoche*>(lignes[std::size_t(rang - 1)]);
}

void TFicheSelectionAvecCoche::Selectionner(Integer rang) {
  TLigneSelectionAvecCoche* l = LigneAffichee(rang);
  if (!l || !selection_) return;
  selection_(*l);
  // The whole list is repainted because the routine may change the ticks of other rows too.
  ListeSelection->Invalidate();
}

// Without a validation routine the dialog accepts at once; a routine returning false leaves it
// open with the ticks as they are.
void TFicheSelectionAvecCoche::BoutonValiderClick() {
  if (!validation_ || validation_()) SetModalResult(mrOk);
}

Integer TFicheSelectionAvecCoche::Executer(TRoutine entete, TRoutineSelection selection, bool avecEntete,
                                           TRoutineValidation validation) {
  entete_ = std::move(entete);
  selection_ = std::move(selection);
  validation_ = std::move(validation);
  ListeSelection->ViderSelection();
  // The count comes from the table as it stands now, so rows added later would not be listed.
  ListeSelection->ActualiserNombreLignes(NombreLignes(), 0, 1);
  BoutonValider->SetCaption(TraduireCle("SupConstValider"));
  BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  CheckBoxExtrait->SetCaption(TraduireCle("EcrSelecUniquementExtraits"));
  PanelEntete->SetVisible(avecEntete);
  // The window takes its width from the columns, which the caller must therefore have added before
  // Executer.
  SetClientWidth(ListeSelection->LargeurTotale());
  SetModalResult(mrNone);
  const TModalResult r = ShowModal();
  // Any result other than mrOk, such as closing the window, counts as cancelled.
  return r == mrOk ? 1 : 2;
}

bool ChoisirEtatsCours(Byte& etats) {
  TFicheSelectionAvecCoche* f = nullptr;
  CreerFicheSkinee(f, 1);
  // The reference tells after the modal loop whether the form still exists, so that Free is not
  // called on a form already destroyed.
  TComponentRef ref = f->Ref();
  f->SetClientHeight(6 * HauteurLigne + 73);
  f->SetCaption(TraduireCle("SupAffSelectionEtatsCoursTitreFenetre"));
  TableSelectionAvecCoche = RemplirEtatsCours(etats);
  // Shared ownership keeps the painter copyable, which is needed because it is handed to both
  // columns; the picture lives as long as one of the copies.
  std::shared_ptr<TGraphic> coche = Image("COCHEVERTE");
  auto cellule = [coche](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    // The painter asks for all rows, ignoring the tick box. This matches the ranks used for clicks
    // because the box sits in the band hidden by Executer's false argument.
    const auto lignes = LignesAffichees(TableSelectionAvecCoche, false);
    const Integer r = liste->LigneDonnee(row);
    TCanvas* c = liste->Canvas();
    c->Brush()->SetColor(clWhite);
    // The cell is cleared before the rank test, so a cell without a row still comes out white.
    c->FillRect(rect);
    if (r < 1 || r > Integer(lignes.size())) return;
    const TLigneSelectionAvecCoche& l = *lignes[std::size_t(r - 1)];
    if (col == 0) {
      if (l.Coche) DessinerCentree(c, rect, coche.get(), true);
      return;
    }
    DessinerImageEtatCours(Byte(l.Element), TRect(rect.Left, rect.Top, rect.Left + 30, rect.Bottom), c);
    DessinerTexteCellule(c, TRect(rect.Left + 30, rect.Top, rect.Right, rect.Bottom), 2,
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE, TexteEtatCours(Byte(l.Element)), 2);
  };
  TQSSkinListe* l = f->ListeSelection;
  l->Liste()->SupprimerColonnes();
  l->Liste()->AjouterColonne("1", 25, nullptr, nullptr, cellule, nullptr);
  l->Liste()->AjouterColonne("2", 180, nullptr, nullptr, cellule, nullptr);
  // Validation writes into this working copy, and etats receives it only on result 1, so
  // cancelling leaves the caller's set untouched.
  Byte choisis = EnsembleInitialEtatsCours(etats);
  const Integer r = f->Executer(
      [f] { f->ListeSelection->Invalidate(); },
      [](TLigneSelectionAvecCoche& ligne) { BasculerEtatCours(ligne, TableSelectionAvecCoche); }, false,
      [&choisis] { return ValiderEtatsCours(TableSelectionAvecCoche, choisis); });
  TableSelectionAvecCoche.clear();
  if (ref) f->Free();
  if (r != 1) return false;
  etats = choisis;
  return true;
}
