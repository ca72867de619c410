/*
 * Shows one to four timetable panels in a frame and keeps them in step with the current list, the
 * zoom and the course windows. FormCreate prepares the texts and the menu, InitialiserFiche makes
 * the four panels, Positionner lays them out, and Actualiser loads the resources; the panels
 * beyond the zoom exist but stay hidden. ZoomCadreGrilles holds the number of panels shown minus
 * one, and panels are numbered from 1 while their arrays start at 0. Panel 1 follows the list, the
 * others keep the resource dropped on them. FormDestroy saves the panels' resources for the next
 * frame.
 */
#include "grid/FicheAffichageGrilleZoom.h"

#include <algorithm>

#include "application/ApresLecture.h"
#include "containers/TableIndices.h"
#include "data/courses/FicheCours.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/grid/VueGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

// Read at each change of zoom by ChoixZoomChange; a hook, so that another width can be given in
// place of the screen's.
THook<Integer()> LargeurMoniteurHook{[] { return Screen->Width(); }};
TServicesCadreZoom ServicesCadreZoom;
// The last resource list whose element was shown in panel 1. When the current list is the courses,
// Actualiser uses it to find which resource to go on showing.
Byte DernierTypeListeCadreZoom = TypeListeProfesseurs;

namespace {

// Set by FormCreate, and cleared by FormDestroy or the destructor when it still points to the
// frame that goes away, so a newer frame is not forgotten by mistake.
TFicheAffichageGrilleZoom* CadreCourant = nullptr;

// Kind and resource of each panel, kept from one frame to the next.
struct TRessourcePanneau {
  Byte Genre = 0;
  Cardinal Ressource = 0;
};
// Filled by FormDestroy, read by InitialiserFiche and emptied by OublierRessourcesCadreZoom. Entry
// 0 is panel 1.
std::array<TRessourcePanneau, 4> RessourcesPanneaux{};

constexpr Integer HauteurBouton = 25;
constexpr Byte GenreEleve = 6;
constexpr Byte GenreSalle = 5;

// Where a temporary block of a grid stood (best place first, then the move block).
struct TBlocNote {
  Integer Journee = -1;  // index of its resource day, -1 when on none
  Cardinal Place = 0, Duree = 0, Cible = 0, DureeCible = 0;
  Byte Aspect = 0;
  bool Visible = false;
};

// The order counts: the notes are matched to the blocks by position when they are put back.
std::vector<TBloc*> BlocsTemporaires(TGrilleZoom* g) {
  return {g->BlocMeilleurePlace(), g->BlocDeplacement()};
}

std::vector<TBlocNote> NoterBlocsTemporaires(TGrilleZoom* g) {
  std::vector<TBlocNote> notes;
  // A missing grid gives an empty list, which RemettreBlocsTemporaires turns away because it
  // expects two notes.
  if (!g) return notes;
  for (TBloc* b : BlocsTemporaires(g)) {
    TBlocNote n;
    if (TOWKJourneeRessource* j = b->JourneeCourante()) n.Journee = j->Indice;
    n.Place = b->Place();
    n.Duree = b->Duree();
    n.Aspect = b->Aspect();
    n.Visible = b->FormeVisible();
    // The target place and duration exist on the move block alone; for the other block the notes
    // keep their zeros.
    if (auto* d = dynamic_cast<TBlocDeplacement*>(b)) {
      n.Cible = d->Cible;
      n.DureeCible = d->DureeCible;
    }
    notes.push_back(n);
  }
  return notes;
}

// The blocks put back at the noted places on the resource days of the same index.
void RemettreBlocsTemporaires(TGrilleZoom* g, const std::vector<TBlocNote>& notes, Cardinal cours) {
  if (!g || notes.size() != 2) return;
  const std::vector<TBloc*> blocs = BlocsTemporaires(g);
  for (std::size_t k = 0; k < blocs.size(); ++k) {
    TBloc* b = blocs[k];
    const TBlocNote& n = notes[k];
    // The notes may come from another panel or another resource, so a day index that this grid
    // does not have leaves the block as it is.
    if (n.Journee < 0 || n.Journee >= g->NombreJournees()) continue;
    // The block is emptied first so that it ends up holding the given course and nothing it held
    // before.
    b->ViderCours();
    b->SetJourneeCourante(g->Journee(n.Journee));
    b->AjouterCours(cours);
    b->SetPlace(n.Place);
    b->SetDuree(n.Duree);
    b->SetAspect(n.Aspect);
    if (auto* d = dynamic_cast<TBlocDeplacement*>(b)) {
      d->Cible = n.Cible;
      d->DureeCible = n.DureeCible;
    }
    b->SetFormesVisibles(n.Visible);
    if (n.Visible) b->PlacerFormes();
  }
  g->AmenerBlocsTemporairesAuPremierPlan();
}

// The grids' font size per width class of the main window: 8 for each.
Integer TaillePoliceGrille(Integer) { return 8; }

// The skinned button at its line's bounds once captioned (its caption does
// not size it).
const TGenreControle BoutonPlace{
    [](TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
      auto* b = new TQSbsSkinButton(f.ProprietaireDe(parent));
      b->SetParent(parent);
      f.Nommer(d.Nom, b);
      return static_cast<TControl*>(b);
    },
    [](TControl* c, const TDescriptionControle& d) { c->SetBounds(d.X, d.Y, d.L, d.H); }};
constexpr TGenre kBoutonPlace = &BoutonPlace;

// The panel of the grids (made after these, as the zoom asks), the message
// without a selection, the unplaced courses' button, the zoom's choice: the
// panel's layout places them.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 640, .H = 480},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageGrilleZoom, PanelGrilleZoom)), .L = 640, .H = 480,
     .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueGrilleZoom, TFicheAffichageGrilleZoom, LabelMessageAucuneSelection)),
     .Parent = "PanelGrilleZoom", .Texte = "Aucune Selection"},
    {.Genre = kBoutonPlace, .Nom = SansNom(Q_LIE_MEMBRE(TVueGrilleZoom, TFicheAffichageGrilleZoom, BtnCoursNonPlaces)),
     .Parent = "PanelGrilleZoom", .L = 130, .H = HauteurBouton, .Texte = "Cours non placés"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageGrilleZoom, ChoixZoom)), .Parent = "PanelGrilleZoom",
     .L = 110, .H = HauteurBouton},
};

// In the panel, after the zoom's choice and the button (code), by the zoom:
// the message without a selection centred on the first panel's place, the
// first panel (alone, one of two or of three side by side, one of four on
// two rows) above the button's row; the others follow it in code.
constexpr Cardinal kZoomUn = 1, kZoomDeuxOuTrois = 2, kZoomQuatre = 4;
// The last value of a line is the zoom it applies to, and PanelGrilleZoomPreResize passes the one
// in force. With a button 25 high, -HauteurBouton - 5 takes 30 pixels off the first panel for the
// button's row.
const TDispositionControle kDispositionPanneau[] = {
    {"LabelMessageAucuneSelection", cote::Fixe(4), cote::PartH(1, 2, 0, TCote::kSansMinimum, -32), cote::L(-8),
     cote::Fixe(32), nullptr, kZoomUn},
    {"LabelMessageAucuneSelection", cote::Fixe(4), cote::PartH(1, 2, 0, TCote::kSansMinimum, -32),
     cote::PartL(1, 2, -3), cote::Fixe(32), nullptr, kZoomDeuxOuTrois},
    {"LabelMessageAucuneSelection", cote::Fixe(4), cote::PartH(1, 4, 0, TCote::kSansMinimum, -32),
     cote::PartL(1, 2, -3), cote::Fixe(32), nullptr, kZoomQuatre},
    {"Grille1", cote::Fixe(0), cote::Fixe(0), cote::L(-3), cote::H(-HauteurBouton - 5), nullptr, kZoomUn},
    {"Grille1", cote::Fixe(0), cote::Fixe(0), cote::PartL(1, 2, -3), cote::H(-HauteurBouton - 5), nullptr,
     kZoomDeuxOuTrois},
    {"Grille1", cote::Fixe(0), cote::Fixe(0), cote::PartL(1, 2, -3),
     cote::PartH(1, 2, 0, TCote::kSansMinimum, -HauteurBouton - 5), nullptr, kZoomQuatre}};

// The other panels beside and under the first one (in its outer size), as
// wide, each placed as it is shown: two side by side, three with the two
// right ones one above the other, four on two rows.
constexpr Cardinal SiPanneau(Integer zoom, Integer panneau) { return Cardinal(1) << (4 * zoom + panneau); }
// SiPanneau gives each pair of zoom and panel its own bit: zoom 1 with panel 2 is bit 6, zoom 2
// with panel 3 bit 11, zoom 3 with panel 4 bit 16. A call with one bit therefore places one panel,
// for one zoom. Panels have to be numbered from 1 to 4 for the bits to stay distinct.
const TDispositionControle kDispositionAutresPanneaux[] = {
    {"Grille2", cote::L(2), cote::Fixe(0), cote::L(), cote::H(), "Grille1", SiPanneau(1, 2), true},
    {"Grille2", cote::L(2), cote::Fixe(0), cote::L(), cote::PartH(1, 2), "Grille1", SiPanneau(2, 2), true},
    {"Grille3", cote::L(2), cote::PartH(1, 2, 2), cote::L(), cote::PartH(1, 2), "Grille1", SiPanneau(2, 3), true},
    {"Grille2", cote::L(2), cote::Fixe(0), cote::L(), cote::H(), "Grille1", SiPanneau(3, 2), true},
    {"Grille3", cote::Fixe(0), cote::H(2), cote::L(), cote::H(), "Grille1", SiPanneau(3, 3), true},
    {"Grille4", cote::L(2), cote::H(2), cote::L(), cote::H(), "Grille1", SiPanneau(3, 4), true}};
// The layout tables find the panels by these names, so the spelling has to match theirs.
constexpr const char* kNomsGrilles[] = {"Grille1", "Grille2", "Grille3", "Grille4"};

}  // namespace

// --- rules --------------------------------------------------------------------------------------

Integer HauteurMinLigneZoom(Integer zoom, Integer classeHauteur, Integer placesParHeure, Integer actuelle) {
  // Rows go by zoom and screen height class, columns by places per hour (1, 2, 4, 6). Zoom 2 with
  // height class 4 and 2 places per hour reads row 1, column 1: 14 pixels.
  static constexpr Integer hauteurs[3][4] = {{38, 19, 10, 7}, {29, 14, 7, 4}, {20, 10, 5, 3}};
  Integer colonne = -1;
  switch (placesParHeure) {
    case 1: colonne = 0; break;
    case 2: colonne = 1; break;
    case 4: colonne = 2; break;
    case 6: colonne = 3; break;
    // For another division of the hour there is no column, and the present height is kept.
    default: return actuelle;
  }
  // With one panel, or two side by side, a panel has the full height and the screen class does not
  // count. The height class matters from zoom 2 on, where panels stand one above the other.
  const Integer ligne = zoom <= 1 ? 0 : classeHauteur > 3 ? 1 : 2;
  return hauteurs[ligne][colonne];
}

// Returns a translation key, or an empty string when the choice is allowed. At width 800, choice 1
// passes and choice 2 is refused; at 640 only a single panel passes. The widths are compared for
// equality, so any other width has no limit.
std::string RefusChoixZoom(Integer largeurMoniteur, Integer choix) {
  if (largeurMoniteur == 640) {
    if (choix == 1) return Q_CLE_TRADUCTION("EcrAffGrilleZoomAffichageAccessibleEn800600");
    if (choix >= 2) return Q_CLE_TRADUCTION("EcrAffGrilleZoomAffichageAccessibleEn1024768");
  } else if (largeurMoniteur == 800 && choix >= 2) {
    return Q_CLE_TRADUCTION("EcrAffGrilleZoomAffichageAccessibleEn1024768");
  }
  return {};
}

Integer LargeurListeGrilleZoom(Integer classeLargeur) {
  static constexpr Integer largeurs[7] = {400, 540, 700, 850, 950, 1050, 1300};
  // Classes outside 1 to 7 take the nearest end: 0 gives 400 and 9 gives 1300.
  return largeurs[std::clamp(classeLargeur, 1, 7) - 1];
}

TFicheAffichageGrilleZoom* FicheAffichageGrilleZoom() { return CadreCourant; }

// --- the frame ----------------------------------------------------------------------------------

TFicheAffichageGrilleZoom::TFicheAffichageGrilleZoom(TComponent* owner) : TQSSkinFrame(owner) {
  OnCreate = [this] { FormCreate(); };
  OnDestroy = [this] { FormDestroy(); };
}

TFicheAffichageGrilleZoom::~TFicheAffichageGrilleZoom() {
  // Covers a frame destroyed without FormDestroy having run; after FormDestroy the test is false
  // and nothing happens.
  if (CadreCourant == this) {
    CadreCourant = nullptr;
    AffichageGrilleActif = false;
  }
}

bool TFicheAffichageGrilleZoom::Construire() {
  controles_.Construire(kControles);
  PanelGrilleZoom->SetBevelInner(bvNone);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  BtnCoursNonPlaces->OnClick = [this](TObject* s) { BtnCoursNonPlacesClick(s); };
  ChoixZoom->OnChange = [this](TObject* s) { ChoixZoomChange(s); };
  // Made here because FormCreate builds the context menu on it and PreparerGrille hands it to the
  // grids.
  PopupMenuPourBlocs = new TQSPopupMenu(this);
  return true;
}

void TFicheAffichageGrilleZoom::FormCreate() {
  CadreCourant = this;
  AffichageGrilleActif = true;
  BtnCoursNonPlaces->SetCaption(TraduireCle("SupConstCours_non_placés4"));
  // Stays null for a list type without a message of its own, and the label then keeps the caption
  // from the table.
  const char* cle = nullptr;
  switch (TypeListeCourante) {
    case TypeListeProfesseurs: cle = Q_CLE_TRADUCTION("EcrAffGrilleZoomAucuneSelectionProf"); break;
    case TypeListeClasses: cle = Q_CLE_TRADUCTION("EcrAffGrilleZoomAucuneSelectionClasse"); break;
    case TypeListeEtudiants: cle = Q_CLE_TRADUCTION("EcrAffGrilleZoomAucuneSelectionEleve"); break;
    case TypeListeGroupes: cle = Q_CLE_TRADUCTION("EcrAffGrilleZoomAucuneSelectionGroupe"); break;
    case TypeListeSalles: cle = Q_CLE_TRADUCTION("EcrAffGrilleZoomAucuneSelectionSalle"); break;
    case TypeListeCours: cle = Q_CLE_TRADUCTION("EcrAffGrilleZoomAucuneSelectionCours"); break;
    default: break;
  }
  if (cle) LabelMessageAucuneSelection->SetCaption(TraduireCle(cle));
  ChoixZoom->Items()->Clear();
  ChoixZoom->Items()->Add(TraduireCle("EcrAffGrilleZoom1OWK"));
  for (Integer n = 2; n <= 4; ++n) ChoixZoom->Items()->Add(IntToStr(n) + " " + TraduireCle("EcrAffGrilleZoomOWK"));
  // The item index is the zoom itself: item 0 is one panel, item 3 is four. The clamp keeps a
  // stored value outside that range from selecting an item that does not exist.
  ChoixZoom->SetItemIndex(std::clamp<Integer>(ZoomCadreGrilles, 0, 3));
  grilleCourante_ = 1;
  if (TypeListeCourante == TypeListeEtudiants) BtnCoursNonPlaces->SetVisible(false);
  CadreZoomOuvert = true;
  // The blocks' menu: the application's three course commands.
  menuContextuel_ = new TMenuContextuel(PopupMenuPourBlocs);
  AjouterEntreesApplication(*menuContextuel_, {7});
}

void TFicheAffichageGrilleZoom::FormDestroy() {
  delete menuContextuel_;
  menuContextuel_ = nullptr;
  ServicesCadreZoom.RechargerSelectionFicheCours();
  for (std::size_t i = 0; i < grilles_.size(); ++i) {
    TGrilleZoomAvecLabel* p = grilles_[i];
    if (!p) continue;
    // The kind and resource are read before the panel is freed, so that the next frame can show
    // them again.
    RessourcesPanneaux[i] = {p->GenreRessource(), p->Ressource()};
    // The entry is cleared before Free, so a handler that runs while the panel is destroyed finds
    // no panel here instead of one half destroyed.
    grilles_[i] = nullptr;
    p->Free();
  }
  ServicesCadreZoom.MasquerFicheCours();
  CadreZoomOuvert = false;
  if (CadreCourant == this) {
    CadreCourant = nullptr;
    AffichageGrilleActif = false;
  }
}

TGrilleZoom* TFicheAffichageGrilleZoom::Grille(Integer i) const {
  TGrilleZoomAvecLabel* p = Grilles(i);
  return p ? p->Grille() : nullptr;
}

// --- IAffichageFiche ----------------------------------------------------------------------------

void TFicheAffichageGrilleZoom::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffichageGrilleZoom::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  PanelGrilleZoom->SetBounds(0, 0, ClientWidth(), ClientHeight());
  // The layout is called directly once the panel has its size, since the places of the grids are
  // worked out from its client area.
  PanelGrilleZoomPreResize(PanelGrilleZoom);
}

void TFicheAffichageGrilleZoom::PreparerGrille(Integer i) {
  auto* p = new TGrilleZoomAvecLabel(this, PanelGrilleZoom);
  grilles_[std::size_t(i - 1)] = p;
  // Registers the panel under its name; without it DisposerControles could not find the panel for
  // the layout tables.
  controles_.Nommer(SansNom(kNomsGrilles[i - 1]), p);
  p->SetSurConfiguration([this](TObject* s) { AfficherConfigOnClick(s); });
  // The unplaced courses' button depends on the resource of panel 1, so a change of resource in a
  // panel sets it again.
  p->SurChangementRessource = [this](TObject*) { ActualiserBoutonCoursNonPlaces(); };
  TGrilleZoom* g = p->Grille();
  g->SetPlaceDansCadre(TCadreGrille::Zoom, i);
  g->Font()->SetName("Arial");
  g->Font()->SetSize(9);
  g->SetEpaisseurTitreColonnes(26);
  g->SetEpaisseurTitreLignes(45);
  g->SetMargeDroite(2);
  g->SetMargeBasse(8);
  // SelectionnerGrilleCourante gets the panel as sender and reads its number from the tag.
  p->Tag = i;
  p->SetCouleurInactif(clBtnShadow);
  p->SetCouleurActif(clWhite);
  p->OnClick = [this](TObject* s) { SelectionnerGrilleCourante(s); };
  // Hidden at first: Actualiser shows panel 1 once it has a resource, and the layout shows the
  // others according to the zoom.
  p->SetVisible(false);
  p->SurLibelle = [this](TObject* s, Integer a, std::string& texte, Integer b) { GZSurAccederLabelCaption(s, a, texte, b); };
  g->GenreGrille = 0;
  g->FeriesEnPlanning = false;
  // Without the right to edit hour labels the handler stays unset, so a double click on a row
  // title opens no entry here.
  if (SaisieLibellesHorairesPermise())
    g->SurTitreLigneDblClickOnLibelle = [this](TObject* s, const TRect& r, TInfosLibelle* infos, bool& invalider) {
      SaisirLibelleHoraire(s, r, infos, invalider);
    };
  g->MenuBlocs = PopupMenuPourBlocs;
  // The frame's grids move courses and show their best place.
  g->BlocDeplacement()->Autorise = true;
  g->BlocMeilleurePlace()->Autorise = true;
}

void TFicheAffichageGrilleZoom::InitialiserFiche() {
  for (Integer i = 1; i <= 4; ++i) PreparerGrille(i);
  // A second loop, so that the four panels exist before the first resource is shown and the
  // handlers it sets off run.
  for (Integer i = 1; i <= 4; ++i) {
    const TRessourcePanneau& r = RessourcesPanneaux[std::size_t(i - 1)];
    Grilles(i)->SetGenre(r.Genre);
    Grilles(i)->AfficherRessource(r.Ressource);
  }
  if (TypeListeCourante != TypeListeCours && TypeListeCourante < NombreTypesListe) {
    // A reference, as the list's own entry is corrected: an element that no longer exists becomes
    // 0, which Actualiser treats as no selection.
    TypeInfosListe& info = InfosListes[TypeListeCourante];
    if (info.ElementCourant != 0 && !RessourceGrilleExiste(TypeListeCourante == TypeListeEtudiants ? GenreEleve : 0,
                                                           info.ElementCourant))
      info.ElementCourant = 0;
  }
}

void TFicheAffichageGrilleZoom::AfficherDansPanneau(Integer i, Byte genre, Cardinal ressource) {
  TGrilleZoomAvecLabel* p = Grilles(i);
  if (!p) return;
  p->SetGenre(genre);
  p->AfficherRessource(ressource);
}

void TFicheAffichageGrilleZoom::Actualiser(Byte mode) {
  // Does nothing for a frame that is no longer the current one, or before InitialiserFiche has
  // made the panels.
  if (CadreCourant != this || !Grilles(1)) return;
  ServicesCadreZoom.RechargerSelectionFicheCours();
  Grille(1)->CacherBlocsTemporaires();
  const Byte type = TypeListeCourante;
  if (type >= TypeListeProfesseurs && type <= TypeListeSalles) {
    const bool vueEleve = type == TypeListeEtudiants;
    const Cardinal element = InfosListes[type].ElementCourant;
    // The resources of the panels are gathered and their courses loaded in one call, before any
    // panel is filled. In the students' view the selected student is loaded alone.
    std::vector<Cardinal> ressources;
    if (element != 0) ressources.push_back(element);
    if (!vueEleve)
      for (Integer i = 2; i <= 4; ++i)
        if (Grilles(i)->Ressource() != 0) ressources.push_back(Grilles(i)->Ressource());
    ServicesCadreZoom.ChargerCoursRessources(ressources, vueEleve);
    if (vueEleve) {
      AfficherDansPanneau(1, GenreEleve, element);
    } else {
      const Byte genre = GenreRessourceNumero(element);
      // 0xFF stands for a number without a kind; the panel then takes the kind that goes with the
      // list, so that it stays consistent when nothing is selected.
      AfficherDansPanneau(1, genre == 0xFF ? GenreDuTypeListe(type) : genre, element);
    }
    DernierTypeListeCadreZoom = type;
  } else if (type == TypeListeCours) {
    TGrilleZoom* g = Grille(1);
    ServicesCadreZoom.OptionsAffichageFicheCours(g->CoursPropresParties, g->CoursPropresClasses, g->CoursPropresGroupes);
    const Cardinal element = DernierTypeListeCadreZoom < NombreTypesListe ? InfosListes[DernierTypeListeCadreZoom].ElementCourant : 0;
    Byte genre = 0;
    Cardinal ressource = 0;
    // Three choices in order: the last resource list's element if it still exists, the resource of
    // the course card, or an empty panel of kind 1.
    if (element != 0 && RessourceGrilleExiste(DernierTypeListeCadreZoom == TypeListeEtudiants ? GenreEleve : 0, element)) {
      ressource = element;
      genre = DernierTypeListeCadreZoom == TypeListeEtudiants ? GenreEleve : GenreRessourceNumero(element);
    } else if (!ServicesCadreZoom.RessourceDeFicheCours(genre, ressource)) {
      genre = 1;
      ressource = 0;
    }
    AfficherDansPanneau(1, genre, ressource);
    // Remembers the list that matches the resource shown, so the next refresh starts from it.
    // Students are left out and keep the list type already noted.
    if (ressource != 0 && genre != GenreEleve) DernierTypeListeCadreZoom = TypeListeDuGenre(genre);
  }
  // The kind of list is compared with the size of the options table before it is used as an index.
  if (type == TypeListeEtudiants || (GenreListeCourante < NombreOptionsComposition && OptionsComposition[GenreListeCourante]))
    ServicesCadreZoom.RafraichirSelectionEleves();
  const bool avecRessource = Grilles(1)->Ressource() != 0;
  // Panel 1 and the message without a selection take the same place, so the two are set from the
  // same test.
  Grilles(1)->SetVisible(avecRessource);
  TVueGrilleZoom vue;
  ReglerMessageZoom(avecRessource, vue);
  controles_.Appliquer(vue);
  const TypeDomaineHebdomadaire semaines = DomaineTravailUtilisateur();
  for (Integer i = 1; i <= 4; ++i) {
    TGrilleZoomAvecLabel* p = Grilles(i);
    if (p->Ressource() != 0 && p->SurLibelle) {
      std::string texte;
      // The banner's text is asked for again through the panel's own handler, because the name of
      // the resource may have changed although its number did not.
      p->SurLibelle(p, 0, texte, 0);
      p->Bandeau()->SetText(texte);
    }
    TGrilleZoom* g = p->Grille();
    // Made again when the weeks or the hour labels changed (the hours page
    // of the settings edits them).
    if (mode != 0 || !(g->Semaines() == semaines) ||
        g->TitresHoraires != geometrie_zoom::TitresLignesHoraires(PlacesParJourGrille(), LibelleHoraire)) {
      // Making the hours again is limited to a forced refresh (mode not 0), other weeks or other
      // labels; otherwise the grid keeps its rows and columns.
      InitialiserGrilleHoraire(g, semaines, PlacesParJourGrille(), NombreJoursGrille());
      g->SetSemaines(semaines);
    }
  }
  ChoixZoom->SetItemIndex(std::clamp<Integer>(ZoomCadreGrilles, 0, 3));
  ServicesCadreZoom.AfficherFicheCours();
  // Comes last because it reads the resource that panel 1 has just been given.
  ActualiserBoutonCoursNonPlaces();
}

// --- layout -------------------------------------------------------------------------------------

void TFicheAffichageGrilleZoom::DefinirHauteursLignes() {
  TGrilleZoom* g1 = Grille(1);
  // One height for the four panels, worked out from panel 1. When the division of the hour has no
  // column, they all take panel 1's present height.
  const Integer h = HauteurMinLigneZoom(ZoomCadreGrilles, PasEcran[1], PlacesParHeureGrille(), g1->MinRowHeight());
  for (Integer i = 1; i <= 4; ++i) Grille(i)->SetMinRowHeight(h);
}

void TFicheAffichageGrilleZoom::PanelGrilleZoomPreResize(TObject*) {
  // A resize can arrive before InitialiserFiche, when there is nothing to lay out yet.
  if (!Grilles(1)) return;
  const Integer h = PanelGrilleZoom->ClientHeight();
  const Integer b = BtnCoursNonPlaces->Height();
  const Integer zoom = std::clamp<Integer>(ZoomCadreGrilles, 0, 3);
  // The zoom's choice at the bottom right, in the button's row (the button
  // HauteurBouton high), the button left of it.
  BtnCoursNonPlaces->SetTop(h - b - 1);
  // In a panel 640 wide and 480 high, a choice 110 wide starts at 640 - 110 - 10 = 520, in a row
  // at 480 - 25 - 1 = 454. The button, 130 wide, then starts at 520 - 10 - 130 = 380, so the
  // choice has to be placed first.
  ChoixZoom->SetBounds(PanelGrilleZoom->ClientWidth() - ChoixZoom->Width() - 10, h - HauteurBouton - 1,
                       ChoixZoom->Width(), ChoixZoom->Height());
  BtnCoursNonPlaces->SetLeft(ChoixZoom->Left() - 10 - BtnCoursNonPlaces->Width());
  // Panel 1 is placed before the others because their bounds are taken from its own.
  DisposerControles(controles_, kDispositionPanneau,
                    zoom == 0 ? kZoomUn : zoom == 3 ? kZoomQuatre : kZoomDeuxOuTrois);
  TGrilleZoomAvecLabel* p1 = Grilles(1);
  Grille(1)->Font()->SetSize(TaillePoliceGrille(PasEcran[0]));
  const TypeDomaineHebdomadaire semaines = DomaineTravailUtilisateur();
  // Prepares one of the panels beside or under the first: its bounds, then its hours and weeks. It
  // leaves the panel inactive, and a panel without a resource is emptied but still shown.
  auto preparer = [&](Integer i) {
    TGrilleZoomAvecLabel* p = Grilles(i);
    DisposerControles(controles_, kDispositionAutresPanneaux, SiPanneau(zoom, i));
    p->SetVisible(true);
    TGrilleZoom* g = p->Grille();
    g->Font()->SetSize(TaillePoliceGrille(PasEcran[0]));
    InitialiserGrilleHoraire(g, semaines, PlacesParJourGrille(), NombreJoursGrille());
    g->SetSemaines(semaines);
    if (p->Ressource() == 0) p->EffacerRessource();
    p->SetActif(false);
  };
  // With zoom 1, panels 3 and 4 are hidden; with zoom 3 the loop starts at 5 and hides none.
  for (Integer i = zoom + 2; i <= 4; ++i) {
    Grilles(i)->SetVisible(false);
    Grilles(i)->SetActif(false);
  }
  if (zoom == 0) {
    p1->SetActif(true);
    grilleCourante_ = 1;
  }
  for (Integer i = 2; i <= zoom + 1; ++i) preparer(i);
  // The row heights are set once the panels have their hours and before the blocks are rebuilt
  // below, as the blocks are placed on those rows.
  DefinirHauteursLignes();
  if (zoom > 0) {
    p1->SetActif(true);
    grilleCourante_ = 1;
  }
  // The blocks depend on sizes and row heights, so they are rebuilt last. A visible temporary
  // block is placed again and brought back in front of the rebuilt ones.
  for (Integer i = 1; i <= zoom + 1; ++i) {
    TGrilleZoom* g = Grille(i);
    g->ReconstruireBlocs();
    for (TBloc* b : {static_cast<TBloc*>(g->BlocMeilleurePlace()), static_cast<TBloc*>(g->BlocDeplacement())})
      if (b->FormeVisible()) b->PlacerFormes();
    g->AmenerBlocsTemporairesAuPremierPlan();
  }
}

void TFicheAffichageGrilleZoom::GZSurAccederLabelCaption(TObject* sender, Integer, std::string& texte, Integer) {
  auto* p = dynamic_cast<TGrilleZoomAvecLabel*>(sender);
  if (!p) return;
  texte = TrimLeft(NomRessourceGrille(p->GenreRessource(), p->Ressource())) + " - " +
          TraduireCle("EcrAffGrilleZoomEmploiDuTempsDe");
}

void TFicheAffichageGrilleZoom::SelectionnerGrilleCourante(TObject* sender) {
  auto* p = dynamic_cast<TGrilleZoomAvecLabel*>(sender);
  if (!p) return;
  const Integer k = Integer(p->Tag);
  // A click on the panel already current leaves it alone and clears the temporary blocks of the
  // other three, so that they remain on one panel.
  if (k == grilleCourante_) {
    for (Integer i = 1; i <= 4; ++i) {
      if (i == k) continue;
      Grille(i)->InvaliderBlocs();
      Grille(i)->CacherBlocsTemporaires();
    }
    return;
  }
  // The panel left behind becomes inactive and loses its temporary blocks before the new number is
  // stored, since the number is what finds it.
  if (grilleCourante_ >= 1 && grilleCourante_ <= 4) {
    Grilles(grilleCourante_)->SetActif(false);
    Grille(grilleCourante_)->InvaliderBlocs();
    Grille(grilleCourante_)->CacherBlocsTemporaires();
  }
  grilleCourante_ = k;
  p->SetActif(true);
  for (Integer i = 1; i <= 4; ++i)
    if (i != k) Grille(i)->ReconstruireBlocs();
}

void TFicheAffichageGrilleZoom::ChoixZoomChange(TObject*) {
  // Runs with the old zoom, as ZoomCadreGrilles has not changed yet: it clears the panels shown
  // until now, including those about to be hidden.
  for (Integer i = 1; i <= std::clamp<Integer>(ZoomCadreGrilles, 0, 3) + 1; ++i)
    if (Grille(i)) Grille(i)->CacherBlocsTemporaires();
  ServicesCadreZoom.RemplirListesFenetreCours();
  const Integer choix = ChoixZoom->ItemIndex();
  const std::string refus = RefusChoixZoom(LargeurMoniteurHook(), choix);
  if (!refus.empty()) {
    AfficherMessage(true, TraduireCle(refus), "", GMS_Information, BMS_Ok);
    // The box already shows the refused item, so it is set back to the zoom still in force.
    ChoixZoom->SetItemIndex(ZoomCadreGrilles);
    return;
  }
  if (choix < 0 || choix > 3) return;
  // Stored before the calls below, which read the zoom to set the button and lay out the panels.
  ZoomCadreGrilles = choix;
  ActualiserBoutonCoursNonPlaces();
  PanelGrilleZoomPreResize(PanelGrilleZoom);
  ReorganiserAffichage();
}

void TFicheAffichageGrilleZoom::BtnCoursNonPlacesClick(TObject*) {
  // The list is the one of panel 1's resource, even when another panel is current.
  if (Grilles(1)) ServicesCadreZoom.ListeCoursNonPlaces(Grilles(1)->Ressource());
}

void TFicheAffichageGrilleZoom::AfficherConfigOnClick(TObject*) {
  // A verdict other than 2 signals a change of the grid. The blocks are repainted in either case.
  if (ServicesCadreZoom.ConfigurationPlanning(0, 1) != 2) SignalerModificationGrille();
  for (Integer i = 1; i <= 4; ++i)
    if (Grille(i)) Grille(i)->InvaliderBlocs();
  if (CleAffichageCourant() == "COURS") ServicesCadreZoom.ReafficherAffichageCourant();
}

void TFicheAffichageGrilleZoom::ActualiserBoutonCoursNonPlaces() {
  if (!Grilles(1)) return;
  const Cardinal ressource = Grilles(1)->Ressource();
  TVueGrilleZoom vue;
  ReglerCoursNonPlacesZoom({.ListeEleves = TypeListeCourante == TypeListeEtudiants,
                            .Zoom = ZoomCadreGrilles,
                            .Ressource = ressource,
                            .AvecNonPlaces = RessourceGrilleExiste(Grilles(1)->GenreRessource(), ressource) &&
                                             RessourceAvecCoursNonPlaces(ressource)},
                           vue);
  controles_.Appliquer(vue);
}

void TFicheAffichageGrilleZoom::SaisirLibelleHoraire(TObject* sender, const TRect& rectangle, TInfosLibelle* infos,
                                                     bool& invalider) {
  auto* g = dynamic_cast<TGrilleZoom*>(sender);
  if (!g || !infos) return;
  TInfosLibelleHoraire libelle;
  if (!g->LibelleHoraireDeTitre(infos->Indice, libelle)) return;
  bool accepte = false;
  TSaisieDirecteLibelleHoraireSurGrille::Saisir(g, rectangle, libelle, accepte);
  if (!accepte) return;
  // The text is read back from the hour labels instead of being taken from the entry, so the
  // titles show what was kept.
  const std::string texte = LibelleHoraire(libelle.FinDePlace, libelle.PlaceDuJour).Texte;
  for (Integer i = 1; i <= 4; ++i) {
    TGrilleZoom* autre = Grille(i);
    if (!autre) continue;
    // A grid holds the title twice, in its row frame and in TitresHoraires. Both are updated,
    // since Actualiser compares TitresHoraires with the labels and would otherwise make the grid
    // again. The bounds are tested because a grid may have fewer titles.
    TStringList& titres = autre->CadreLignes()->Titres();
    if (libelle.Indice < titres.Count()) titres.Put(libelle.Indice, texte);
    if (libelle.Indice < Integer(autre->TitresHoraires.size())) autre->TitresHoraires[std::size_t(libelle.Indice)].Texte = texte;
    autre->RafraichirTitres();
  }
  invalider = true;
}

bool TFicheAffichageGrilleZoom::GrilleSousPointeur(bool verifierSeulement, bool avertir, TObject* liste, TPoint ecran) {
  Integer trouve = 0;
  for (Integer i = 1; i <= 4 && !trouve; ++i) {
    TGrilleZoomAvecLabel* p = Grilles(i);
    if (!p || !p->Visible()) continue;
    const TPoint local = p->ScreenToClient(ecran);
    // The right and bottom edges are excluded: in a panel 300 wide, x = 299 is inside and x = 300
    // is not. The loop stops at the first visible panel that matches.
    if (local.X >= 0 && local.Y >= 0 && local.X < p->Width() && local.Y < p->Height()) trouve = i;
  }
  if (!trouve) return false;
  // The panel under the pointer becomes current even when the call is just a check, and
  // AfficherRessourceDeFiche relies on it to know where to show the resource.
  SelectionnerGrilleCourante(Grilles(trouve));
  if (!verifierSeulement)
    AfficherRessourceDeFiche(liste);
  else if (avertir)
    AfficherMessage(true, TraduireCle("EcrAffGrilleZoomVisualisationImpossibleExplication"),
                    TraduireCle("EcrAffGrilleZoomVisualisationImpossibleTitre"), GMS_Information, BMS_Ok);
  return true;
}

bool TFicheAffichageGrilleZoom::DeposerRessource(Byte genre, bool nonAffichable, TObject* liste, TPoint ecran) {
  // A resource that cannot be shown still counts as dropped when it lands on a panel: the result
  // is true, and the explanation appears unless the kind is 0.
  if (!GrilleSousPointeur(nonAffichable, nonAffichable && genre != 0, liste, ecran)) return false;
  // The card, hidden while its row went to the grid, comes back with the
  // next refresh after a command.
  DemanderFicheCoursApresDepot();
  return true;
}

void TFicheAffichageGrilleZoom::AfficherRessourceDeFiche(TObject* liste) {
  Byte genre = 0;
  Cardinal ressource = 0;
  if (grilleCourante_ < 1 || grilleCourante_ > 4) return;
  if (!ServicesCadreZoom.RessourceDeListeFenetreCours(liste, genre, ressource) || ressource == 0) return;
  // Noted before the new resource is shown, because refreshing a panel hides its temporary blocks
  // or moves it to other days.
  const std::vector<TBlocNote> notes = NoterBlocsTemporaires(Grille(grilleCourante_));
  // The answer is kept so that the window is shown again at the end only if it was visible before.
  const bool fenetreVisible = ServicesCadreZoom.MasquerFenetreCours();
  if (RessourceGrilleAffichee(ressource)) {
    TGrilleZoomAvecLabel* p = Grilles(grilleCourante_);
    // A room dropped again on the grid that shows it: its room group.
    if (genre == GenreSalle && p->Ressource() == ressource) {
      // A group number of 0 means that the room has none, and the room itself is shown again.
      if (const Cardinal groupe = GroupeDeSalleGrille(ressource)) {
        ressource = groupe;
        genre = GenreRessourceNumero(groupe);
      }
    }
    const bool listeRessources = TypeListeCourante >= TypeListeProfesseurs && TypeListeCourante <= TypeListeSalles;
    // Panel 1 follows the list, so its resource goes through the list selection, whose refresh
    // fills the panel. The direct display serves the other panels, and panel 1 when the current
    // list is not one of resources.
    if (grilleCourante_ == 1) SelectionnerRessourceDansListe(ressource);
    if (grilleCourante_ != 1 || !listeRessources) AfficherDansPanneau(grilleCourante_, genre, ressource);
  }
  const std::vector<Cardinal> fiche = CoursFicheCourante();
  // The blocks stand for one course, so they are put back only when the card holds exactly one.
  // The notes of the current panel are applied to every panel shown.
  if (fiche.size() == 1)
    for (Integer i = 1; i <= std::clamp<Integer>(ZoomCadreGrilles, 0, 3) + 1; ++i) RemettreBlocsTemporaires(Grille(i), notes, fiche.front());
  if (fenetreVisible) ServicesCadreZoom.MontrerFenetreCours();
}

// Kinds 2, 3 and 4 share a tab, so going from one to another does not change tabs. A kind without
// a tab, such as 6, gives an empty string.
std::string OngletDuGenreRessource(Byte genre) {
  switch (genre) {
    case 0: return "PROFESSEURS";
    case 1: return "GROUPES";
    case 2:
    case 3:
    case 4: return "CLASSES";
    case 5: return "SALLES";
    default: return {};
  }
}

void TFicheAffichageGrilleZoom::SelectionnerRessourceDansListe(Cardinal ressource) {
  const Byte type = DernierTypeListeCadreZoom < NombreTypesListe ? DernierTypeListeCadreZoom : TypeListeProfesseurs;
  TypeInfosListe& info = InfosListes[type];
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees();
  info.ElementCourant = ressource;
  // Emptied before the resource is added, so that it becomes the single selected row.
  TableIndVider(info.SelectionAffichee);
  TableIndAjouter(ressource, info.SelectionAffichee);
  if (info.Liste) info.Liste->AppliquerSelection(info.SelectionAffichee);
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees();
  const bool listeRessources = TypeListeCourante >= TypeListeProfesseurs && TypeListeCourante <= TypeListeSalles;
  const std::string onglet = OngletDuGenreRessource(GenreRessourceNumero(ressource));
  // The resource belongs to another tab than the list. Its element is set in that tab's list
  // before the tab is activated, so that the display opens on it, and the refresh below is
  // skipped. Without a tab for the kind, nothing more is done.
  if (listeRessources && onglet != OngletDuGenreRessource(GenreDuTypeListe(type))) {
    if (!onglet.empty()) {
      InfosListes[TypeListeDuGenre(GenreRessourceNumero(ressource))].ElementCourant = ressource;
      ServicesHotesAffichage.ActiverAffichage(onglet, "GRILLEOWK", true, true);
    }
    return;
  }
  // This refresh is what brings the new element into panel 1; with another kind of list, the
  // caller fills the panel itself.
  if (listeRessources) RafraichirAffichageCourant(true, true, false, 0);
  ReorganiserAffichage();
}

void TFicheAffichageGrilleZoom::AppliquerCoursPropres(bool parties, bool classes, bool groupes) {
  // Sets the options on the four grids, hidden ones included, so a panel shown later by the zoom
  // has them too. The grids are not repainted here.
  for (Integer i = 1; i <= 4; ++i) {
    TGrilleZoom* g = Grille(i);
    if (!g) continue;
    g->CoursPropresParties = parties;
    g->CoursPropresClasses = classes;
    g->CoursPropresGroupes = groupes;
  }
}

// Back to kind 0 and resource 0 for the four panels, so that the next frame does not start from
// resource numbers kept earlier.
void OublierRessourcesCadreZoom() { RessourcesPanneaux = {}; }

// Has to be called once for the saved resources to be dropped when the ReinitialiserGrilleCours
// hook runs.
void InstallerCadreZoom() { ServicesApresLecture.ReinitialiserGrilleCours = OublierRessourcesCadreZoom; }
