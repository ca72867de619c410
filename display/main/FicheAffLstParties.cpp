// The student parts frame (see the header).
#include "display/main/FicheAffLstParties.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/ColonnesListe.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/main/InfosEleve.h"
#include "viewmodel/main/VuePartiesEleves.h"

namespace {

// Shows the classes and parts followed by the selected students as a one-column list under a title
// band, or a message when no student is selected. Actualiser reads the selection again and stores
// its size in nombreEleves_ and its rows in lignes_; DessinerLigne paints from these two, so they
// must be current before a repaint. Construire has to create the controls first, and until then
// Positionner and Actualiser stop early. Positionner lays the controls out and ends in Actualiser,
// as does a completed creation through CreerDepuisLigneCreation.
constexpr Integer HauteurLigne = 19;

// Answers grey when there is no partition table, when the resource cannot be copied or when its
// partition is not found.
TColor CouleurPartitionDe(Cardinal partie) {
  TFicheRessource f{};
  if (!TablePartitions() || !XiCopierFiche(Ressources(), partie, &f)) return clGray;
  // TrouverPartition moves the table's current record, so the caller's position is pushed before
  // and popped after. The colour has to be read between the two.
  EmpilerPartitionCourante();
  const TColor c = TrouverPartition(f.Partition) ? TablePartitions()->Couleur : clGray;
  DepilerPartitionCourante();
  return c;
}

// The title band, the message without a student and the parts' list in its
// panel (placed on a resize), all in a bare panel.
const TDescriptionControle kParties[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffLstParties, PanelPartie)), .Option = 3},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVuePartiesEleves, TFicheAffLstParties, PanelDiplomeEleve)), .Parent = "PanelPartie",
     .L = 400, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVuePartiesEleves, TFicheAffLstParties, LabelCommentaire)), .Parent = "PanelPartie"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVuePartiesEleves, TFicheAffLstParties, PanelListePartie)), .Parent = "PanelPartie",
     .Option = 3},
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVuePartiesEleves, TFicheAffLstParties, ListePartie)), .Parent = "PanelListePartie",
     .Aligne = alClient}};

// On a resize: the bare panel over the whole frame; in it (its outer size)
// the title band (which keeps its place and height) as wide and the message
// half-way down. The list's panel, under the band, follows in code (the
// band's height follows its caption's font).
const TDispositionControle kDispositionParties[] = {
    {"PanelPartie", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::H(), nullptr, 0, true},
    {"PanelDiplomeEleve", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Propre(), nullptr, 0, true},
    {"LabelCommentaire", cote::Fixe(0), cote::PartH(1, 2), cote::L(), cote::Propre(), nullptr, 0, true}};

}  // namespace

TFicheAffLstParties::TFicheAffLstParties(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffLstParties::~TFicheAffLstParties() = default;

// The rights behind the creation line are read here, through DefinirColonnes;
// CreerDepuisLigneCreation tests them again when it runs.
bool TFicheAffLstParties::Construire() {
  controles_.Construire(kParties);
  LabelCommentaire->SetAlignment(taCenter);
  ListePartie->SetDefaultRowHeight(HauteurLigne);
  // Answering false refuses the deletion of any row: the rows are computed from the selection, not
  // records of their own.
  ListePartie->SurRequeteSuppression = [](TObject*, TListCoord) { return false; };
  DefinirColonnes();
  return true;
}

void TFicheAffLstParties::DefinirColonnes() {
  TQSSkinListe* l = ListePartie;
  l->SetLibelleCreationCourt(TraduireCle("SupAffRessourceModifier"));
  l->SetLibelleCreationLong(TraduireCle("EcrAffLstPartiesCliquezIci"));
  const TReglagesListeParties r = ReglagesListeParties(EnConsultation(), DroitModifierEleve());
  l->SetOWKOptions(r.AvecCreation ? TOWKOptions{AvecCreation} : TOWKOptions{});
  // Just the fixed rows for now; Actualiser sets the number of data rows once it knows them.
  l->SetFixedRows(r.LignesFixes);
  l->SetRowCount(r.LignesFixes);
  // Emptied first, so that calling this again does not add the column twice.
  l->Liste()->SupprimerColonnes();
  auto titre = [](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                         row == 0 ? TraduireCle("SupConstNom") : std::string(), 2);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    DessinerLigne(liste, row, rect);
  };
  // Stays null when the settings allow no creation, and the column is then added without a
  // creation routine.
  TEditionColonne creation = nullptr;
  if (r.RoutineCreation)
    creation = [this](TOWKCustomList*, Integer, Integer, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      CreerDepuisLigneCreation();
    };
  l->Liste()->AjouterColonne("ColClasseNom", 400, titre, nullptr, cellule, creation);
}

void TFicheAffLstParties::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurFicheParties(taille.PasLargeur);
  fixe = true;
}

// The frame takes its bounds even before Construire has made the controls; the rest waits for
// them.
void TFicheAffLstParties::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  SetBoundsRect(r);
  if (!PanelPartie) return;
  DisposerControles(controles_, kDispositionParties);
  // With a band 22 high the list's panel starts at 26, and a frame 300 high leaves it 274. A frame
  // lower than the band gives 0, not a negative height.
  const Integer haut = PanelDiplomeEleve->Height() + 4;
  PanelListePartie->SetBounds(0, haut, Width(), std::max<Integer>(Height() - haut, 0));
  // Comes last because Actualiser fits the column to the list's width, which the lines above have
  // just changed.
  Actualiser(0);
}

void TFicheAffLstParties::Actualiser(Byte) {
  if (!ListePartie) return;
  // The list hidden while its rows change.
  ListePartie->SetVisible(false);
  TEnsembleNumeros selection;
  LireSelectionListeEleves(selection);
  nombreEleves_ = selection.NombreElements;
  TVuePartiesEleves vue;
  ReglerVuePartiesEleves(nombreEleves_, vue);
  if (nombreEleves_ == 0) {
    // Only the stored rows are emptied; the list keeps its row count, and DessinerLigne paints a
    // row beyond lignes_ as blank.
    lignes_.clear();
    LabelCommentaire->SetCaption(TraduireCle("EcrAffLstPartiesSelectionnerEleve"));
  } else {
    const Cardinal premier = PremierEleveSelectionne(selection);
    std::string titre;
    if (nombreEleves_ == 1) {
      // XiLire changes the current student, from which NomCompletEleve takes the name, so the
      // position is saved and put back around it. If the read fails, the name part of the title
      // stays empty.
      SauverPositionEleve();
      if (XiLire(Eleves(), premier)) titre = NomCompletEleve();
      RestaurerPositionEleve();
    } else {
      titre = TexteNombreRessources(TypeListeEleves, nombreEleves_);
    }
    PanelDiplomeEleve->SetText(titre + " - " + TraduireCle("FicheAffLstPartiesDiplomeTDOptionDe"));
    std::vector<Cardinal> eleves(selection.Elements, selection.Elements + selection.NombreElements);
    lignes_ = LignesPartiesAffichees(eleves);
    ListePartie->ActualiserNombreLignes(Integer(lignes_.size()), 0, 1);
  }
  // Applied once the rows are in place, since the view is what brings back the list hidden above.
  controles_.Appliquer(vue);
  ListePartie->ViderSelection();
  // The column fills the list but never drops below 100, for instance while the list has no width
  // yet.
  ListePartie->Liste()->SetLargeurColonneParNom("ColClasseNom", std::max<Integer>(ListePartie->Width(), 100));
}

// Public, so it can be called without the creation line: it checks the mode, the right and the
// selection itself and does nothing when one of them fails.
void TFicheAffLstParties::CreerDepuisLigneCreation() {
  if (EnConsultation() || !DroitModifierEleve()) return;
  TEnsembleNumeros selection;
  LireSelectionListeEleves(selection);
  if (selection.NombreElements == 0) return;
  ModifierPartiesEleves(selection);
  Actualiser(0);
}

// Tests the separator first, then a class, and treats what remains as a part; each case sets its
// own font style.
void TFicheAffLstParties::DessinerLigne(TOWKCustomList* liste, Integer row, const TRect& rect) {
  const Integer ligne = liste->LigneDonnee(row);
  TCanvas* canvas = liste->Canvas();
  canvas->Brush()->SetColor(CouleurLignesListe(liste));
  // Data rows count from 1: with five stored rows, 1 to 5 read lignes_[0] to lignes_[4], while 0
  // or 6 gives a blank cell.
  if (ligne < 1 || ligne > Integer(lignes_.size())) {
    DessinerTexteCellule(canvas, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    return;
  }
  const TLignePartieAffichee& l = lignes_[std::size_t(ligne - 1)];
  // Grey marks a row that not all the selected students hold; the separator sets black again
  // below.
  canvas->Font()->SetColor(LignePartieComplete(l, nombreEleves_) ? clBlack : clGray);
  if (l.Separateur()) {
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    canvas->Font()->SetColor(clBlack);
    DessinerTexteCellule(canvas, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                         "- " + TraduireCle("EcrAffLstPartiesHorsDiplome") + " -", 2);
    return;
  }
  if (l.Classe) {
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(canvas, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, NomRessourceNumero(l.Ressource), 2);
    return;
  }
  // The leading blanks of the text leave room for the partition's colour square.
  canvas->Font()->SetStyle(TFontStyles{fsItalic});
  DessinerTexteCellule(canvas, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                       "      " + NomAvecParenteNumero(l.Ressource, false, !l.Option, false), 2);
  // The square is 5 wide and 7 high, starting 10 from the cell's left. The brush changes only
  // after the text, which is drawn with the row's own colour.
  canvas->Brush()->SetColor(CouleurPartitionDe(l.Ressource));
  canvas->FillRect(TRect(rect.Left + 10, rect.Top + 5, rect.Left + 15, rect.Top + 12));
}
