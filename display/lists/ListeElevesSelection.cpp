#include "display/lists/ListeElevesSelection.h"

#include <iterator>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/UniteTable.h"
#include "display/Composition.h"
#include "display/lists/ColonnesEleves.h"
#include "display/lists/ElevesSelection.h"
#include "display/lists/ListeElevesImages.h"
#include "display/lists/SupAffEleve.h"
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

namespace {

constexpr Byte ListeCatalogueEleves = 12;

struct TColonneSelection {
  const char* cle;
  Integer largeur;
  const char* aide;
};
const TColonneSelection Colonnes[] = {
    {"ColEleveNom", 90, Q_CLE_TRADUCTION("EcrListeEleveHintNomEleve")},
    {"ColElevePrenom", 90, Q_CLE_TRADUCTION("EcrListeEleveHintPrenomEleve")},
    {"ColEleveNaissance", 90, Q_CLE_TRADUCTION("EcrListeEleveDateDeNaissance")},
    {"ColEleveSexe", 90, Q_CLE_TRADUCTION("EcrListeEleveSexeFM")},
    {"ColEleveClasse", 90, Q_CLE_TRADUCTION("EcrListeEleveClasse")},
    {"ColEleveMajeur", 90, Q_CLE_TRADUCTION("EcrListeEleveIndiqueMajeur")},
    {"ColEleveNoNation", 90, Q_CLE_TRADUCTION("EcrListeEleveHintNumNationalEleve")},
    {"ColEleveFamille", 92, ""},
    {"ColEleveGroupes", 90, Q_CLE_TRADUCTION("EcrListeEleveGroupe")},
    {"ColEleveEmail", 150, Q_CLE_TRADUCTION("EcrListeEleveEMail")},
    {"ColEleveProprietaire", 50, ""},
    {"ColEleveVisible", 42, Q_CLE_TRADUCTION("EcrListeEleveHintColEleveVisible")},
};

TFicheListeElevesSelection* FicheAttachee = nullptr;

TColor Couleur(TCouleurTexteEleve c) {
  switch (c) {
    case TCouleurTexteEleve::Rouge: return clRed;
    case TCouleurTexteEleve::Blanc: return clWhite;
    default: return clBlack;
  }
}

void DessinerImage(TCanvas* canvas, const TRect& rect, const std::string& nom) {
  canvas->FillRect(rect);
  if (nom.empty()) return;
  TGraphic* image = ImageListeEleves(nom);
  if (!image) return;
  canvas->Draw(rect.Left + (rect.Width() - image->Width()) / 2, rect.Top + (rect.Height() - image->Height()) / 2,
               image);
}

}  // namespace

TFicheListeElevesSelection::TFicheListeElevesSelection(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheListeElevesSelection::~TFicheListeElevesSelection() {
  if (FicheAttachee == this) FicheAttachee = nullptr;
}

bool TFicheListeElevesSelection::Construire() {
  SetBounds(0, 0, 460, 400);
  PanelElevesSelection = new TPanel(this);
  PanelElevesSelection->SetParent(this);
  PanelElevesSelection->SetAlign(alClient);
  ListeElevesSelection = new TQSSkinListe(this);
  ListeElevesSelection->SetParent(PanelElevesSelection);
  ListeElevesSelection->SetAlign(alClient);
  ListeElevesSelection->SetDefaultRowHeight(19);
  ListeElevesSelection->SetFixedRows(1);
  ListeElevesSelection->SetFixedCols(0);
  ListeElevesSelection->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeElevesSelection->SetHintCursor(2);
  ListeElevesSelection->SetShowOWKHint(true);
  ListeElevesSelection->SetNombreTris(2);
  ListeElevesSelection->SetLibelleTri(1, TraduireCle("SupConstTri1"));
  ListeElevesSelection->SetLibelleTri(2, TraduireCle("SupConstTri2"));
  ListeElevesSelection->SurSelection = [this](TObject*) { ChoisirEleveCourant(); };
  ListeElevesSelection->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  ListeElevesSelection->SurAccederInfoFantome = [this](TObject*, Integer, Integer) {
    TEnsembleNumeros choisis;
    LireSelection(choisis);
    if (choisis.NombreElements == 0) return std::string();
    TGardePosition garde(UniteEleves);
    return XiLire(Eleves(), choisis.Elements[0]) ? NomPrenomCompletEleve() : std::string();
  };
  CreerColonnes();
  return true;
}

void TFicheListeElevesSelection::CreerColonnes() {
  ListeElevesSelection->SupprimerColonnes();
  for (const TColonneSelection& c : Colonnes)
    ListeElevesSelection->AjouterColonne(
        c.cle, c.largeur,
        [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) { DessinerTitre(l, col, rect); },
        nullptr,
        [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState etat, TRect& rect) {
          DessinerDonnee(l, col, row, etat.Contains(gdSelected), rect);
        },
        nullptr, *c.aide ? TraduireCle(c.aide) : std::string());
}

std::string TFicheListeElevesSelection::CleColonne(Integer col) const {
  return col >= 0 && col < Integer(std::size(Colonnes)) ? Colonnes[col].cle : "";
}

void TFicheListeElevesSelection::DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const std::string cle = CleColonne(col);
  if (cle == "ColEleveVisible") {
    DessinerImage(canvas, rect, "Oeil");
    return;
  }
  std::string titre;
  TitreColonne(canvas, TRect{rect.Left, rect.Top, rect.Right - 10, rect.Bottom}, ListeCatalogueEleves, cle, titre);
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCentre(canvas, rect, titre, liste->Enabled());
}

void TFicheListeElevesSelection::DessinerDonnee(TOWKCustomList* liste, Integer col, Integer row, bool selectionnee,
                                                TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const Cardinal eleve = EleveDeLigne(Cardinal(row - liste->FixedRows() + 1));
  TGardePosition garde(UniteEleves);
  if (eleve == 0 || !XiLire(Eleves(), eleve)) {
    canvas->FillRect(rect);
    return;
  }
  TEtatCelluleEleve etat;
  etat.Selectionnee = selectionnee;
  etat.Consultation = EnConsultation();
  const TCelluleEleve c = ContenuCelluleEleve(NumeroColonneEtudiant(CleColonne(col)), etat);
  if (c.CouleurLignes) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  if (!c.Image.empty()) {
    DessinerImage(canvas, rect, c.Image);
    return;
  }
  canvas->Font()->SetColor(Couleur(c.Couleur));
  canvas->Font()->SetStyle(c.Italique ? TFontStyles{fsItalic} : TFontStyles{});
  DessinerTexteCellule(canvas, rect, c.Marge, (c.ADroite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, c.Texte,
                       2);
}

// --- IAffichageListe ------------------------------------------------------------------------

void TFicheListeElevesSelection::Initialiser(bool) { CreerColonnes(); }

Byte TFicheListeElevesSelection::TypeListe() const { return TypeListeEtudiants; }

void TFicheListeElevesSelection::LireSelection(TypeTableIndices& selection) {
  TableIndVider(selection);
  const Integer fixes = ListeElevesSelection->FixedRows();
  const Integer n = ListeElevesSelection->NombreLignesSelectionnees();
  for (Integer i = 1; i <= n; ++i) {
    const Integer row = ListeElevesSelection->LigneSelectionnee(i);
    if (row < fixes) continue;
    if (const Cardinal eleve = EleveDeLigne(Cardinal(row - fixes + 1))) TableIndInsererTrie(eleve, selection);
  }
}

void TFicheListeElevesSelection::AppliquerSelection(const TypeTableIndices& selection) {
  ListeElevesSelection->ViderSelection();
  for (Cardinal i = 0; i < selection.NombreElements; ++i)
    if (const Cardinal p = lignes_.PositionDeEleve(selection.Elements[i]))
      ListeElevesSelection->SelectionnerLigne(Integer(p) - 1 + ListeElevesSelection->FixedRows());
  ListeElevesSelection->Invalidate();
}

void TFicheListeElevesSelection::Remplir() {
  TEnsembleNumeros gardee;
  LireSelection(gardee);
  RemplirLignesElevesSelection(InfosListes[TypeListeCourante].Selection, TypeListeCourante, lignes_);
  ListeElevesSelection->ActualiserNombreLignes(Integer(lignes_.Nombre()), 2, 0);
  AppliquerSelection(gardee);
  AfficherInfos();
}

void TFicheListeElevesSelection::AfficherInfos() {
  if (!Eleves()) return;
  if (QSSkinListe::TInfosLibelle* extraction = ListeElevesSelection->LibelleExtraction())
    extraction->SetCaption(IntToStr(Integer(lignes_.Nombre())) + " / " + IntToStr(NombreEleves(1)));
  if (!ReductionListesDemandee())
    RetirerBoutonReductionListe(ListeElevesSelection, BoutonReduction);
  else if (!BoutonReduction)
    BoutonReduction = AjouterBoutonReductionListe(ListeElevesSelection);
}

void TFicheListeElevesSelection::ChoisirEleveCourant() {
  TEnsembleNumeros choisis;
  LireSelection(choisis);
  if (choisis.NombreElements > 0 && Eleves()) XiLire(Eleves(), choisis.Elements[0]);
  RafraichirAffichageCourant(false, false, false, 1);
}

// --- attaching --------------------------------------------------------------------------------

void AttacherListeElevesSelection(TWinControl* onglet) {
  if (FicheAttachee) return;
  FicheAttachee = new TFicheListeElevesSelection(nullptr);
  FicheAttachee->Initialiser();
  FicheAttachee->PanelElevesSelection->SetVisible(false);
  FicheAttachee->PanelElevesSelection->SetParent(onglet);
  FicheAttachee->Remplir();
  FicheAttachee->PanelElevesSelection->SetVisible(true);
}

void DetacherListeElevesSelection() {
  if (!FicheAttachee) return;
  TFicheListeElevesSelection* fiche = FicheAttachee;
  FicheAttachee = nullptr;
  fiche->PanelElevesSelection->SetVisible(false);
  fiche->PanelElevesSelection->SetParent(fiche);
  delete fiche;
}

TFicheListeElevesSelection* ListeElevesSelectionAttachee() { return FicheAttachee; }

void InstallerListeElevesSelection() {
  ActualiserListeElevesSelectionHook = [] {
    if (FicheAttachee) FicheAttachee->Remplir();
  };
}
