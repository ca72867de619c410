/*
 * Shows a modal dialog that assigns a set of students to classes and their parts. The rows, ticks,
 * sorting and filter live in affectation_; the form paints them, passes it the clicks and calls
 * Recompter when the shown rows may have changed. AffecterElevesAuxParties creates the form, calls
 * Preparer to load the students and set up the columns, then runs it modally. Validating applies
 * the ticks through affectation_, and an accepted dialog invalidates the student filter.
 * InstallerAffectationParties makes this available to the student list through a service routine.
 */
#include "screens/courses/EcrSelectionAvecCocheEtDeploie.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/DispositionMessage.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

constexpr Integer HauteurLigne = 19;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

}  // namespace

// A class's extraction mark is read from the relation record that links the class to itself, with
// the same number at both ends. With no relations table or no such record, the class counts as not
// extracted.
bool ClasseExtraite(Cardinal classe) {
  if (!RelationsRessources()) return false;
  bool extraite = false;
  UniteRelationsRessources.PourChaqueDepuis(
      IndexRelationsRessources::Ressource1Ressource2,
      [&] {
        RelationsRessources()->Genre1 = GenreClasse;
        RelationsRessources()->Ressource1 = classe;
        RelationsRessources()->Genre2 = GenreClasse;
        RelationsRessources()->Ressource2 = classe;
      },
      [&] { return RelationsRessources()->Ressource1 == classe && RelationsRessources()->Ressource2 == classe; },
      [&] {
        extraite = RelationsRessources()->Extraction != 0;
        return true;
      });
  return extraite;
}

TFicheSelectionAvecCocheEtDeploie::TFicheSelectionAvecCocheEtDeploie(TComponent* owner)
    : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetCaption(TraduireCle("EcrAffLstPartiesDiplomeTDOption"));
  SetClientWidth(400);
  SetClientHeight(420);
  // The frame comes first because the label and button used just below belong to it. The list does
  // not exist yet, so the frame receives a function that reads its pointer later, not the pointer
  // itself.
  ConstruireCadre(
      this, TMesuresCadreSelectionCoche{}, [this] { return RemplirMenuTri(); },
      [this] { return ListePartieDiplome; }, [this] { CheckBoxExtraitClick(); });
  LabelTri->SetCaption(TAffectationParties::TexteCritere(CritereAffectationParties));
  BoutonValider->OnClick = [this](TObject*) { BoutonValiderClick(); };
  // The list fills what the frame's bands leave.
  const TDescriptionControle liste[] = {
      {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheSelectionAvecCocheEtDeploie, ListePartieDiplome)),
       .Aligne = alClient}};
  controles_.Construire(liste);
  ListePartieDiplome->SetDefaultRowHeight(HauteurLigne);
  ListePartieDiplome->SetFixedRows(1);
  ListePartieDiplome->SetOWKOptions(TOWKOptions{});
  ListePartieDiplome->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    TQSSkinListe* l = ListePartieDiplome;
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    // Row 0 is the title row, so clicks there are ignored. The model counts columns from 1: a
    // click on the tick column, grid column 0, reaches Cliquer as column 1.
    if (c.Y >= l->FixedRows()) Cliquer(Cardinal(l->Liste()->LigneDonnee(c.Y)), c.X + 1);
  };
}

TFicheSelectionAvecCocheEtDeploie::~TFicheSelectionAvecCocheEtDeploie() = default;

// Must run before ShowModal. The model is filled, sorted and its used classes opened before
// Recompter, which has to come last because it copies the resulting row count into the list.
void TFicheSelectionAvecCocheEtDeploie::Preparer(const std::vector<Cardinal>& eleves, bool entete) {
  affectation_.Remplir(eleves);
  TQSSkinListe* l = ListePartieDiplome;
  // Old columns are removed first, so preparing the same form again does not add a second set.
  l->Liste()->SupprimerColonnes();
  auto titre = [this](TOWKCustomList* liste, Integer col, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    if (col == 0) return DessinerCoche(liste, rect, CocheVerte());
    // The fourth column has no title key and gets an empty title.
    const char* cle = col == 1 ? "SupConstClasse" : col == 2 ? "SupColonEffEleveCourt" : nullptr;
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, cle ? TraduireCle(cle) : "", 2);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerCellule(liste, col, row, rect);
  };
  l->Liste()->AjouterColonne("1", 25, titre, nullptr, cellule, nullptr);
  l->Liste()->AjouterColonne("2", 300, titre, nullptr, cellule, nullptr);
  l->Liste()->AjouterColonne("3", 50, titre, nullptr, cellule, nullptr,
                             TraduireCle("EcrAffLstPartiesHintNbEtu"));
  // A narrow blank column sized from the scroll bar: a metric of 17 gives 14, and the lower bound
  // of 1 keeps the width positive on a very small metric.
  l->Liste()->AjouterColonne("4", std::max<Integer>(GetSystemMetrics(SM_CXVSCROLL) - 3, 1), titre, nullptr, cellule,
                             nullptr);
  affectation_.Trier(CritereAffectationParties);
  affectation_.OuvrirClassesUtilisees();
  LabelTri->SetCaption(TAffectationParties::TexteCritere(CritereAffectationParties));
  PanelEntete->SetVisible(entete);
  SetClientWidth(l->LargeurTotale() + 10);
  // The buttons share the window's client width, the second taking the odd
  // pixel.
  const Integer w = ClientWidth();
  BoutonAnnuler->SetBounds(0, 4, w / 2, 26);
  BoutonValider->SetBounds(w / 2, 4, w - w / 2, 26);
  Recompter();
}

// Brings the list back in line with the model. Call it after any change that can open, close,
// filter or reorder rows, otherwise the list keeps its old row count.
void TFicheSelectionAvecCocheEtDeploie::Recompter() {
  ListePartieDiplome->ActualiserNombreLignes(Integer(affectation_.NombreLignes()), 0, 1);
  ListePartieDiplome->Invalidate();
}

void TFicheSelectionAvecCocheEtDeploie::Cliquer(Cardinal rang, Integer colonne) {
  // The model answers whether the click had an effect; without one the list is left alone.
  if (affectation_.Cliquer(rang, colonne)) Recompter();
}

void TFicheSelectionAvecCocheEtDeploie::Trier(Integer critere) {
  // The criterion is kept outside the form, so the next dialog opens with the last order chosen.
  CritereAffectationParties = critere;
  affectation_.Trier(critere);
  LabelTri->SetCaption(TAffectationParties::TexteCritere(critere));
  Recompter();
}

void TFicheSelectionAvecCocheEtDeploie::CheckBoxExtraitClick() {
  // The model applies the filter but knows nothing of extraction itself: ClasseExtraite is passed
  // to it as the test for a class.
  affectation_.FiltrerExtraits(CheckBoxExtrait->Checked(), ClasseExtraite);
  Recompter();
}

// Rebuilds the menu from the model at each call and returns its number of entries to the frame.
Integer TFicheSelectionAvecCocheEtDeploie::RemplirMenuTri() {
  PopUpTri->Items()->Clear();
  for (const auto& [tag, texte] : affectation_.MenuTri()) {
    auto* item = new TMenuItem(PopUpTri);
    item->Caption = texte;
    item->Tag = tag;
    // An entry tagged -10 gets no handler, so clicking it sorts nothing. The tag is captured by
    // value because the loop variable is gone by the time of the click.
    if (tag != -10) item->OnClick = [this, tag = tag](TObject*) { Trier(tag); };
    PopUpTri->Items()->Add(item);
  }
  return PopUpTri->Items()->Count();
}

void TFicheSelectionAvecCocheEtDeploie::BoutonValiderClick() {
  Integer refuses = 0;
  // The count is read right after this call, so the hook has to run the work to its end before
  // returning.
  FairePatienterHook(TraduireCle("SupConstTraitement_en_cours_...7"), [&] { refuses = affectation_.Appliquer(); });
  if (refuses > 0)
    AfficherMessage(true, TraduireCle("FicheSelectionAvecCocheEtDeploieProblemeAffectations"),
                    TraduireCle("FicheSelectionAvecCocheEtDeploieAffectationPartielle"), GMS_Information, BMS_Ok);
  // Refusals are reported but do not keep the dialog open: it closes as accepted even when part of
  // the assignments failed.
  SetModalResult(mrOk);
}

void TFicheSelectionAvecCocheEtDeploie::DessinerCoche(TOWKCustomList* liste, const TRect& rect, TGraphic* image) {
  TCanvas* c = liste->Canvas();
  if (!image) return;
  // Centres the picture in height, 2 pixels from the left edge: for a cell from 20 to 39 and a
  // picture 13 high, the top is (59 - 13) / 2 = 23.
  c->Draw(rect.Left + 2, (rect.Top + rect.Bottom - image->Height()) / 2, image);
}

// Chooses the drawing by kind of row: no row gives a blank cell, a heading shows its text in
// column 1, a row whose Partie is 0 stands for the class itself, and any other is a part of that
// class.
void TFicheSelectionAvecCocheEtDeploie::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row,
                                                        TRect& rect) {
  const TLigneAffectationParties* l = affectation_.LigneAffichee(Cardinal(liste->LigneDonnee(row)));
  TCanvas* c = liste->Canvas();
  c->Brush()->SetColor(clWhite);
  if (!l) return DessinerTexteCellule(c, rect, 2, GaucheCentre, "", 2);
  if (l->Rubrique()) {
    c->Brush()->SetColor(CouleurFondNiveau(liste, 1, 2));
    c->Font()->SetStyle(TFontStyles{fsBold});
    // A heading with an empty sort text shows a translated label instead, so the group does not
    // appear nameless.
    const std::string texte = col != 1 ? std::string()
                              : l->TexteTri.empty() ? TraduireCle("SupConstSans_rubrique2")
                                                    : l->TexteTri;
    return DessinerTexteCellule(c, rect, 2, GaucheCentre, texte, 2);
  }
  switch (col) {
    case 0:
      c->FillRect(rect);
      // Complet wins over Partiel: green tick when complete, grey when partial, and just the white
      // background when neither is set.
      if (l->Complet || l->Partiel) DessinerCoche(liste, rect, l->Complet ? CocheVerte() : CocheGrise());
      return;
    case 1:
      if (l->Partie == 0) {
        DessinerTexteCellule(c, rect, 2, GaucheCentre, NomRessourceNumero(l->Classe), 2);
        if (affectation_.PlusieursParties(l->Classe)) {
          // The box for the plus sign is 20 by 16 pixels at the right edge: a cell ending at 325
          // with its top at 19 gives 303 to 323 across and 20 to 36 down.
          const TRect boite(rect.Right - 22, rect.Top + 1, rect.Right - 2, rect.Top + 17);
          c->Brush()->SetColor(clWhite);
          c->Rectangle(boite);
          DessinerTexteCellule(c, boite, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE, "+", 0);
        }
        return;
      }
      c->Font()->SetStyle(TFontStyles{fsItalic});
      DessinerTexteCellule(c, rect, 2, GaucheCentre, "     " + NomAvecParenteNumero(l->Partie, false, !l->Option, false),
                           2);
      // The leading spaces of the text leave room for this 5 by 7 colour mark, whose colour tells
      // an option from another part. It is painted after the text so that the cell's drawing does
      // not cover it.
      c->Brush()->SetColor(l->Option ? TColor(CouleurPartitionOptions) : TColor(CouleurPartitionA));
      c->FillRect(TRect(rect.Left + 10, rect.Top + 5, rect.Left + 15, rect.Top + 12));
      return;
    case 2:
      c->Font()->SetStyle(TFontStyles{fsItalic});
      return DessinerTexteCellule(c, rect, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                                  std::to_string(l->Effectif) + " ", 2);
    default: c->FillRect(rect);
  }
}

// An empty set returns false without opening the dialog. True means the user validated, even if
// some assignments were refused.
bool AffecterElevesAuxParties(const TypeTableIndices& eleves) {
  if (eleves.NombreElements == 0) return false;
  TFicheSelectionAvecCocheEtDeploie* f = nullptr;
  CreerFicheSkinee(f, 1);
  TComponentRef ref = f->Ref();
  f->Preparer(std::vector<Cardinal>(eleves.Elements, eleves.Elements + eleves.NombreElements), true);
  const TModalResult r = f->ShowModal();
  if (ref) f->Free();
  // The student filter is invalidated after validation alone, since cancelling applies nothing.
  if (r == mrOk) InvaliderFiltreEleves(RaisonFiltreParties);
  return r == mrOk;
}

void InstallerAffectationParties() {
  // The service returns nothing, so the dialog's result is dropped here.
  ServicesListeEleves.DialogueParties = [](const TypeTableIndices& eleves) { AffecterElevesAuxParties(eleves); };
}

// Emptying the routine detaches the dialog from the student list until it is installed again.
void DesinstallerAffectationParties() { ServicesListeEleves.DialogueParties = nullptr; }
