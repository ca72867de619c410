/*
 * Runs the subjects tick list as a modal dialog on a copy of the caller's rows and hands that copy
 * back when the user validates outside consultation. The constructor builds the frame, then the
 * list; Preparer then creates the TRubriquesMatieres object that filters, sorts and numbers the
 * shown rows. Clicks, the sort menu and the extraction box change that object first and then call
 * Recompter, which realigns the list with it. The cells keep nothing of their own: each is read
 * from that object when it is drawn.
 */
#include "screens/courses/EcrSelectionAvecCocheEtDeploiePourMatiereEnseignant.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/SupSelection.h"

namespace {

constexpr Integer HauteurLigne = 19;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

}  // namespace

TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant(
    TComponent* owner)
    : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetCaption(TraduireCle("EcrAffLstPartiesDiplomeTDOption"));
  TMesuresCadreSelectionCoche mesures;
  mesures.HauteurBoutons = 32;
  mesures.HautLibelles = (mesures.HauteurBandeau - 14) / 2;
  mesures.LargeurTri = 200;
  mesures.LargeurExtrait = 250;
  // The list goes in as a function because ListeSelection is still null here; it is only built
  // further down.
  ConstruireCadre(
      this, mesures, [this] { return RemplirMenuTri(); }, [this] { return ListeSelection; },
      [this] { CheckBoxExtraitClick(); });
  LabelTri->SetCaption(TRubriquesMatieres::TexteCritere(CritereMatieresEnseignant));
  BoutonValider->ModalResult = mrOk;
  // The list fills what the frame's bands leave.
  const TDescriptionControle liste[] = {
      {.Genre = kListe,
       .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant, ListeSelection)),
       .Aligne = alClient}};
  controles_.Construire(liste);
  ListeSelection->SetDefaultRowHeight(HauteurLigne);
  ListeSelection->SetFixedRows(0);
  ListeSelection->SetOWKOptions(TOWKOptions{});
  // The display row becomes a data rank for Cliquer. With no fixed rows, the test drops negative
  // rows before the cast to Cardinal, which would turn -1 into a huge rank.
  ListeSelection->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    TQSSkinListe* l = ListeSelection;
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    if (c.Y >= l->FixedRows()) Cliquer(Cardinal(l->Liste()->LigneDonnee(c.Y)));
  };
  auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerCellule(liste, col, row, rect);
  };
  ListeSelection->Liste()->AjouterColonne("1", 25, nullptr, nullptr, cellule, nullptr);
  ListeSelection->Liste()->AjouterColonne("2", 300, nullptr, nullptr, cellule, nullptr);
}

TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::~TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant() =
    default;

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::Preparer(std::vector<TLigneMatiereEnseignants>& lignes) {
  rubriques_ = std::make_unique<TRubriquesMatieres>(lignes);
  const bool extraits = ReglagesSelection(GS_Matieres).ExtraitsUniquement != 0;
  // Set without notification, so that CheckBoxExtraitClick does not write back the setting just
  // read.
  CheckBoxExtrait->SetCheckedSansNotification(extraits);
  rubriques_->FiltrerExtraits(extraits);
  rubriques_->ChangerCritere(CritereMatieresEnseignant);
  if (EnConsultation()) ListeSelection->SetOWKOptions(TOWKOptions{});
  LabelTri->SetCaption(TRubriquesMatieres::TexteCritere(CritereMatieresEnseignant));
  Recompter();
  CalculTailleFenetre(true);
}

// Needed after a change to the shown rows. The selection is cleared because its row numbers may
// now stand for other subjects, and the list is invalidated because a tick changes the drawing
// without changing the row count.
void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::Recompter() {
  ListeSelection->ViderSelection();
  ListeSelection->ActualiserNombreLignes(rubriques_ ? Integer(rubriques_->NombreLignes()) : 0, 0, 1);
  ListeSelection->Invalidate();
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::Cliquer(Cardinal rang) {
  if (rubriques_ && rubriques_->Cliquer(rang)) Recompter();
}

// Without rows the call returns before touching the label, which therefore does not announce a
// sort that was not applied.
void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::ChangerCritere(Integer critere) {
  if (!rubriques_) return;
  rubriques_->ChangerCritere(critere);
  LabelTri->SetCaption(TRubriquesMatieres::TexteCritere(critere));
  Recompter();
}

// The setting is stored at the click, even before Preparer has run: cancelling the dialog does not
// undo it, and the next Preparer reads it back.
void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::CheckBoxExtraitClick() {
  ReglagesSelection(GS_Matieres).ExtraitsUniquement = CheckBoxExtrait->Checked() ? 1 : 0;
  if (!rubriques_) return;
  rubriques_->FiltrerExtraits(CheckBoxExtrait->Checked());
  Recompter();
}

Integer TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::RemplirMenuTri() {
  PopUpTri->Items()->Clear();
  for (const auto& [tag, texte] : TRubriquesMatieres::MenuTri()) {
    auto* item = new TMenuItem(PopUpTri);
    item->Caption = texte;
    item->Tag = tag;
    // The tag is copied into the handler, which runs after the loop's variables are gone.
    item->OnClick = [this, tag = tag](TObject*) { ChangerCritere(tag); };
    PopUpTri->Items()->Add(item);
  }
  return PopUpTri->Items()->Count();
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::CalculTailleFenetre(bool ajusterHauteur) {
  const Integer cadre = 2 * GetSystemMetrics(SM_CYDLGFRAME), titre = GetSystemMetrics(SM_CYCAPTION);
  const Integer f = cadre + PanelEntete->Height() + PanelTri->Height() + PanelBoutons->Height() + titre + 8;
  Integer h = Height();
  if (ajusterHauteur) {
    const Integer lignes = rubriques_ ? std::max<Integer>(Integer(rubriques_->NombreLignes()), 5) : 5;
    // Each row counts 20 pixels, and at least five rows are counted. The cap is two thirds of the
    // screen, but not less than f + 100, the room for those five. With f = 150 on a 1080-pixel
    // screen, 40 rows ask for 950 and get 720, while 2 rows get 250.
    h = std::min<Integer>(f + lignes * (HauteurLigne + 1), std::max<Integer>(Screen->Height() * 2 / 3, 5 * HauteurLigne + f + 5));
    SetHeight(h);
  }
  const Integer colonnes = std::max<Integer>(ListeSelection->LargeurTotale() + 2, 200);
  SetClientWidth(colonnes + GetSystemMetrics(SM_CXVSCROLL));
  // The buttons at the right of the window's client width.
  BoutonValider->SetBounds(ClientWidth() - 90, 3, 88, 26);
  // Placed after the width is set, since both positions derive from it: at 400 wide, validate
  // spans 310 to 398 and cancel 220 to 308.
  BoutonAnnuler->SetBounds(ClientWidth() - 180, 3, 88, 26);
}

void TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant::DessinerCellule(TOWKCustomList* liste, Integer col,
                                                                               Integer row, TRect& rect) {
  TCanvas* c = liste->Canvas();
  c->Brush()->SetColor(clWhite);
  const TLigneRubriqueMatiere* l = rubriques_ ? rubriques_->LigneAffichee(Cardinal(liste->LigneDonnee(row))) : nullptr;
  if (!l) return DessinerTexteCellule(c, rect, 2, GaucheCentre, "", 2);
  // A zero Matiere marks a heading: both of its cells take the level's colour, but only column 1
  // carries the text.
  if (l->Matiere == 0) {
    c->Brush()->SetColor(CouleurFondNiveau(liste, 1, 2));
    c->Font()->SetStyle(TFontStyles{fsBold});
    return DessinerTexteCellule(c, rect, 2, GaucheCentre, col == 1 ? l->TexteTri : std::string(), 2);
  }
  const TLigneMatiereEnseignants* s = rubriques_->Source(*l);
  if (col == 0) {
    c->FillRect(rect);
    // Green wins when both marks are set; a subject with neither, or with no source row, gets an
    // empty cell.
    TGraphic* g = s && s->Coche ? CocheVerte() : s && s->Partiel ? CocheGrise() : nullptr;
    if (g) c->Draw(rect.Left + 2, (rect.Top + rect.Bottom - g->Height()) / 2, g);
    return;
  }
  DessinerTexteCellule(c, rect, 2, GaucheCentre, s ? "   " + s->Texte : std::string(), 2);
}

bool DialogueMatieresEnseignants(std::vector<TLigneMatiereEnseignants>& lignes) {
  TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant* f = nullptr;
  CreerFicheSkinee(f, 1);
  TComponentRef ref = f->Ref();
  // The form works on this copy, which must live until the form is done with it; a cancelled
  // dialog leaves the caller's rows untouched.
  std::vector<TLigneMatiereEnseignants> copie = lignes;
  f->Preparer(copie);
  const TModalResult r = f->ShowModal();
  // The reference tells whether the form still exists after the modal loop, so that one already
  // destroyed is not freed again.
  if (ref) f->Free();
  if (r != mrOk || EnConsultation()) return false;
  lignes = std::move(copie);
  return true;
}

void InstallerMatieresEnseignants() { ServicesMatieresEnseignants.Dialogue = DialogueMatieresEnseignants; }

void DesinstallerMatieresEnseignants() { ServicesMatieresEnseignants.Dialogue = nullptr; }
