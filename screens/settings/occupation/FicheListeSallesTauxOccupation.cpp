// The occupation list frame.
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/SupColonControles.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/GenresReglages.h"
#include "ui/skin/AdaptationListe.h"
#include "ui/skin/EcrTaill.h"
#include "screens/settings/occupation/FicheParametreTauxOccupation.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/settings/EtatAffichageOccupation.h"
#include "viewmodel/settings/TauxOccupation.h"

namespace {

// The two widths only start the code and name columns: once AppliquerColonnes has run,
// ConstruireColonnes applies the catalogue over them on each rebuild. HauteurTotaux is also
// reserved at the bottom of the panel by the layout.
constexpr Integer HauteurLigne = 19, HauteurTitre = 22, LargeurCode = 62, LargeurNom = 92, HauteurTotaux = 20;
constexpr Cardinal Droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr Cardinal Centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

const TValeursParametresUtilisateur& Valeurs() { return ParametresUtilisateur()->Valeurs(); }
const TypeDomaineHebdomadaire& Domaine() { return Valeurs().DomaineTravail; }

// Whatever is neither classes nor rooms gives the teachers' genre, and so does type 0. The result
// alone therefore does not tell that one of the three lists is shown.
Byte GenreDuType(Byte type) { return type == TypeListeClasses ? GenreClasse : type == TypeListeSalles ? GenreSalle : GenreProfesseur; }

// These strings are the link between the parts: ConstruireColonnes adds the columns under them,
// ColonneGauche and the sort recognise the columns by them, and CritereDeCle looks them up in the
// catalogue. A key changed here must exist in the catalogue too.
const char* CleColonne(Byte type, bool nom) {
  if (type == TypeListeClasses) return nom ? "ColClasseNom" : "ColClasseCode";
  if (type == TypeListeSalles) return nom ? "ColSalleNom" : "ColSalleCode";
  return nom ? "ColProfNom" : "ColProfCode";
}

// The criteria of CritereDeCle are ranks in this catalogue's table, so the columns, their titles,
// their sizes and their criteria must all be taken from the same number.
Byte CatalogueDuType(Byte type) { return type == TypeListeClasses ? 8 : type == TypeListeSalles ? 10 : 4; }
const char* CleBidon(Byte type) {
  return type == TypeListeClasses ? "ColClasseBidon" : type == TypeListeSalles ? "ColSalleBidon" : "ColProfBidon";
}
constexpr Integer LargeurScroll = 15;
TypeListeTri TriDuType(Byte type) {
  return type == TypeListeClasses ? TypeListeTri::Classes : type == TypeListeSalles ? TypeListeTri::Salles
                                                                                   : TypeListeTri::Professeurs;
}
// The resource lists' occupation column's criterion.
Byte CritereOccupation(Byte type) { return type == TypeListeClasses ? 11 : type == TypeListeSalles ? 8 : 52; }
// The criterion of a catalogue column (its rank in the catalogue), 0 when unknown.
Byte CritereDeCle(Byte type, const std::string& cle) {
  // Entries without a key are passed over but still count in the rank: a key held by the fourth
  // entry gives 3, whatever the first three contain.
  const auto table = TableCleColonnes(CatalogueDuType(type));
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].Cle && cle == table[i].Cle) return Byte(i);
  return 0;
}
// Sorts the relations on the criterion in force, so a caller that changes the criterion does it
// first. Type 0 sorts nothing. The rows of the occupation table only follow when it is computed
// again.
void TrierRelations(Byte type) {
  if (type == TypeListeClasses)
    TrierListeClasses(0, true, false);
  else if (type == TypeListeSalles)
    TrierListeSalles(0, true, false);
  else if (type == TypeListeProfesseurs)
    TrierListeProfesseurs(0, true, false);
}

// Positions the resource record on a row's resource for the current
// resource's texts; the previous position comes back at the end.
template <class F>
auto SurRessource(const TAffichageOccupation* a, F f) {
  // The guard is destroyed after f's result has been built, so f still reads the row's resource.
  // The auto return type drops any reference, which keeps the result independent of the position
  // that comes back.
  TGardePosition garde(UniteRessources);
  // With no row or no resource table the record does not move, but f runs all the same on the
  // position found.
  if (a && Ressources()) XiLire(Ressources(), a->NumeroRessource);
  return f();
}

// The title band, the panel of the lists: the resources' columns, the
// weeks, the totals row and the scroll bar's list; then (after the totals'
// label, the panel's own) the month band over the weeks' header and the
// covers of the week list's sort marks, its top edge and its right end. The
// layout is PanelListeSallesTauxOccupationPreResize's.
const TDescriptionControle kListes[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 640, .H = 400},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, PanelTitreTauxOccupation)),
     .L = 185, .H = HauteurTitre},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, PanelListeSallesTauxOccupation)),
     .Option = 1},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, ListeSallesTauxOccupation2)),
     .Parent = "PanelListeSallesTauxOccupation"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, ListeSallesTauxOccupation)),
     .Parent = "PanelListeSallesTauxOccupation"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, ListeTotaux)),
     .Parent = "PanelListeSallesTauxOccupation"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, Scrollbar)),
     .Parent = "PanelListeSallesTauxOccupation"},
};
// These come in a second table because their parents are made by the first one. The month band
// lives inside the week list and is placed in that list's coordinates, while the three covers use
// the panel's.
const TDescriptionControle kBandes[] = {
    {.Genre = kPanneauGraphique, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, PanelMois)),
     .Parent = "ListeSallesTauxOccupation"},
    {.Genre = kPanneauGraphique, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, PanelCacheTri)),
     .Parent = "PanelListeSallesTauxOccupation"},
    {.Genre = kPanneauGraphique, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, PanelCacheTri2)),
     .Parent = "PanelListeSallesTauxOccupation"},
    {.Genre = kPanneauGraphique, .Nom = SansNom(Q_MEMBRE(TFicheListeSallesTauxOccupation, PanelBordureBlanche)),
     .Parent = "PanelListeSallesTauxOccupation"},
};

// Not owned: it is the frame Initialiser last ran on, set there and cleared by that frame's
// destructor. It lets code outside the frame ask for a new computation without holding a pointer
// to it.
TFicheListeSallesTauxOccupation* ficheInitialisee = nullptr;

// The computations let the messages through between two steps: one running
// keeps another (a sort asked, a settings page's box) from replacing the
// table it fills.
bool calculEnCours = false;
// Lowers the flag on every way out of the scope, early returns included. It sets false rather than
// the former value, so it must not be nested: test calculEnCours before creating one.
struct TGardeCalcul {
  TGardeCalcul() { calculEnCours = true; }
  ~TGardeCalcul() { calculEnCours = false; }
};

}  // namespace

TFicheListeSallesTauxOccupation::TFicheListeSallesTauxOccupation(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheListeSallesTauxOccupation* TFicheListeSallesTauxOccupation::Initialisee() { return ficheInitialisee; }

// False covers three cases: no frame is initialised, a computation is already running, or the user
// stopped this one.
bool RecalculerTauxOccupationAffiches() { return ficheInitialisee && ficheInitialisee->ActualiserOccupation(true); }

TFicheListeSallesTauxOccupation::~TFicheListeSallesTauxOccupation() {
  // Another frame may have registered itself since, and its pointer must then stay.
  if (ficheInitialisee == this) ficheInitialisee = nullptr;
  // The list's own criterion comes back.
  if (initialise_ && TypeListe() != 0) FixerCritereEcran(TriDuType(TypeListe()), critereInitial_);
  // Closes what Initialiser opened.
  FermerAffichageOccupation();
  LibererTableOccupation();
  // Reset only while it still names this list, so a type set meanwhile by another list is kept.
  if (TypeListeCourante == TypeListe()) TypeListeCourante = 0;
}

// The type is not stored: it is read from the current tab at each call, so it can change during
// the frame's life. Any other tab gives 0, which most methods take as nothing to do.
Byte TFicheListeSallesTauxOccupation::TypeListe() const {
  const std::string cle = ServicesHotesAffichage.CleOngletCourant();
  if (cle == "PROFESSEURS") return TypeListeProfesseurs;
  if (cle == "CLASSES") return TypeListeClasses;
  if (cle == "SALLES") return TypeListeSalles;
  return 0;
}

// A rate or a raw duration takes 44 pixels; when neither option is set the cell is twice as wide.
// The month band and the scroll offset are computed from this same width.
Integer TFicheListeSallesTauxOccupation::LargeurSemaine() {
  const TOptionsOccupation o = OptionsOccupation();
  return o.Taux || o.DureeBrute ? 44 : 88;
}

bool TFicheListeSallesTauxOccupation::Construire() {
  TControlesNommes& controles = controles_;
  controles.Construire(kListes);
  LabelTotaux = new TLabel(PanelListeSallesTauxOccupation);
  LabelTotaux->SetParent(PanelListeSallesTauxOccupation);
  LabelTotaux->SetCaption("Totaux : ");
  // Built after the lists, whose names these entries use as parents.
  controles.Construire(kBandes);
  PanelTitreTauxOccupation->SetBoutonConfiguration(true);
  PanelTitreTauxOccupation->SetHintConfiguration(TraduireCle("EcrSalleTauxOccupationParametre"));
  PanelTitreTauxOccupation->OnConfigurationClick = [this](TObject*) { BtnParamClick(); };
  PanelListeSallesTauxOccupation->OnResize = [this](TObject*) { PanelListeSallesTauxOccupationPreResize(); };
  // One bar in each direction for the four lists: the week list scrolls sideways for itself and
  // the totals, the Scrollbar list scrolls down for all the rows. Aligner carries the movement to
  // the others.
  const std::pair<TQSSkinListe*, TScrollStyle> barres[] = {{ListeSallesTauxOccupation2, ssNone},
                                                          {ListeSallesTauxOccupation, ssHorizontal},
                                                          {ListeTotaux, ssNone},
                                                          {Scrollbar, ssVertical}};
  for (const auto& [l, barre] : barres) {
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(HauteurLigne);
    l->SetScrollBars(barre);
  }
  Scrollbar->SetOWKOptions(TOWKOptions{SansSelection});
  ListeSallesTauxOccupation2->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeSallesTauxOccupation->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeTotaux->SetOWKOptions(TOWKOptions{SansSelection});
  ListeTotaux->SetFixedRows(0);
  ListeTotaux->SetRowCount(1);
  PanelMois->Font()->SetName("Arial");
  PanelMois->Font()->SetStyle(TFontStyles{fsBold});
  PanelMois->OnPaint = [this](TObject*) { PanelMoisOnPaint(); };
  PanelCacheTri->SetColor(clBtnFace);
  for (TGraphicPanel* p : {PanelCacheTri2, PanelBordureBlanche}) p->SetColor(clGray);
  // The painting's row walk, the typed-text search and the saved positions
  // of the resource lists.
  for (TQSSkinListe* l : {ListeSallesTauxOccupation, ListeSallesTauxOccupation2}) {
    // The list gives a row on screen; LigneDonnee turns it into the data row that AccederLigne
    // expects. The handler answers false whether or not the row was found.
    const auto acceder = [this, l](TObject*, TListCoord c) {
      AccederLigne(l->Liste()->LigneDonnee(c.Y));
      return false;
    };
    l->SurAccederAuPremier = acceder;
    l->SurAvancer = acceder;
    // The search gives a data row counted from 1, the list wants its own row counted from 0 with
    // the headers. With two fixed rows, data row 1 becomes 1 + 2 - 1 = 2, the first row under the
    // headers.
    l->SurParseur = [l](TObject*, const std::string& texte) {
      return ChercherLigneRessource(texte) + l->Liste()->FixedRows() - 1;
    };
    l->SurSauverPointeurs = [](TObject*) { SauverPositionsLignes(); };
    l->SurRestaurerPointeurs = [](TObject*) { RestaurerPositionsLignes(); };
  }
  Scrollbar->OnTopLeftChanged = [this](TObject*) { Aligner(Scrollbar); };
  // The expand button belongs to the classes alone, since only they have components to show or
  // hide.
  if (TypeListe() == TypeListeClasses) {
    Scrollbar->SetAvecBoutonDeploiement(true);
    Scrollbar->OnBoutonDeploiementClick = [this](TObject*) { ScrollbarBoutonDeploiementClick(); };
  }
  ListeSallesTauxOccupation->SurSelection = [this](TObject*) { SynchroniserSelection(); };
  // A selection made on the left is first copied to the week list, because SynchroniserSelection
  // reads the week list only. Without the copy it would put the old selection back on the left.
  ListeSallesTauxOccupation2->SurSelection = [this](TObject*) {
    ListeSallesTauxOccupation->ViderSelection();
    for (Integer i = 1; i <= ListeSallesTauxOccupation2->NombreLignesSelectionnees(); ++i)
      ListeSallesTauxOccupation->SelectionnerLigne(ListeSallesTauxOccupation2->LigneSelectionnee(i));
    ListeSallesTauxOccupation->Invalidate();
    SynchroniserSelection();
  };
  // The month band follows the first visible week; the lists keep the
  // same first row, the totals row the same first week.
  ListeSallesTauxOccupation->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord& n) {
    // A week column takes its width plus one pixel. With no fixed column and 44 pixel weeks,
    // scrolling to column 3 gives 3 * 45 = 135, and the layout then puts the band at -135.
    decalageMois_ = (n.X - ListeSallesTauxOccupation->FixedCols()) * (largeur_ + 1);
    PanelListeSallesTauxOccupationPreResize();
  };
  ListeSallesTauxOccupation2->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { TrierSurColonne(); };
  ListeSallesTauxOccupation2->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  ListeSallesTauxOccupation->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  ListeSallesTauxOccupation->OnTopLeftChanged = [this](TObject*) { Aligner(ListeSallesTauxOccupation); };
  ListeSallesTauxOccupation2->OnTopLeftChanged = [this](TObject*) { Aligner(ListeSallesTauxOccupation2); };
  // The code or the full name, shown by the list when it does not fit.
  // (The lists give the column's display position from 1 and the data row.)
  ListeSallesTauxOccupation2->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne,
                                                      std::string& nomColonne, Integer&) {
    nomColonne = ListeSallesTauxOccupation2->NomColonneAffichee(Integer(colonne));
    return TexteRessource(LigneDeDonnee(Integer(ligne)), ColonneGauche(Integer(colonne)));
  };
  // The column arrives counted from 1 and HintSemaine counts from 0. The data row is turned back
  // into a list row: with two fixed rows, 1 becomes 2.
  ListeSallesTauxOccupation->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne,
                                                     std::string& nomColonne, Integer&) {
    return HintSemaine(Integer(colonne) - 1, Integer(ligne) + ListeSallesTauxOccupation->FixedRows() - 1,
                       nomColonne);
  };
  return true;
}

// Prepares the columns and the order of the relations but computes no occupation;
// ActualiserOccupation does that. For type 0 it stops after the columns, and initialise_ stays
// unset so that the destructor does not restore a criterion that was never read.
void TFicheListeSallesTauxOccupation::Initialiser(bool) {
  OuvrirAffichageOccupation();
  ficheInitialisee = this;
  const Byte type = TypeListe();
  TypeListeCourante = type;
  // Comes before the sort settings, which name columns added here.
  ConstruireColonnes();
  if (type == 0) return;
  // The left list's sort column from the list's criterion: the code, the
  // total for the occupation criterion, else the name (made the criterion).
  critereInitial_ = CritereEcran(TriDuType(type));
  // A criterion this screen has no column for is replaced by the name's. The value just read is
  // kept untouched in critereInitial_ so that the destructor can give it back to the resource
  // list.
  std::string colonne = CleColonne(type, true);
  if (critereInitial_ == CritereDeCle(type, CleColonne(type, false)))
    colonne = CleColonne(type, false);
  else if (critereInitial_ == CritereOccupation(type))
    colonne = "Total";
  else
    FixerCritereEcran(TriDuType(type), CritereDeCle(type, colonne));
  ListeSallesTauxOccupation2->SetNombreTris(1);
  ListeSallesTauxOccupation2->SetColonneTri(1, colonne);
  // TrierSurColonne reads the left list's sort column only, so this one does not decide the order
  // of the rows.
  ListeSallesTauxOccupation->SetNombreTris(1);
  ListeSallesTauxOccupation->SetColonneTri(1, "Occ1");
  TrierRelations(type);
  initialise_ = true;
}

// With sansCatalogue the columns stay as they are and only the sort is brought back in line with
// them. Otherwise catalogueApplique_ is raised for good, and each later rebuild of the columns
// applies the catalogue again.
void TFicheListeSallesTauxOccupation::AppliquerColonnes(bool sansCatalogue) {
  const Byte type = TypeListe();
  if (type == 0) return;
  TQSSkinListe* l = ListeSallesTauxOccupation2;
  if (!sansCatalogue) {
    catalogueApplique_ = true;
    AppliquerCatalogueListe(l, CatalogueDuType(type), CleBidon(type));
  }
  // A criterion on a column no longer shown: the name's (the teachers'
  // third entry, the rooms' and classes' second).
  const Byte critere = CritereEcran(TriDuType(type));
  const std::string code = CleColonne(type, false), nom = CleColonne(type, true);
  // The total's criterion is accepted without looking at the columns, while the code's and the
  // name's also need their column to be shown. Sorting on the code and then hiding that column
  // therefore moves the sort to the name.
  const bool montre = critere == CritereOccupation(type) ||
                      (critere == CritereDeCle(type, code) && l->ColonneAffichee(code)) ||
                      (critere == CritereDeCle(type, nom) && l->ColonneAffichee(nom));
  if (!montre) FixerCritereEcran(TriDuType(type), CritereDeCle(type, nom));
  if (Ressources() && RelationsRessources()) TrierRelations(type);
  // Read again because the criterion may have just been replaced; the sort mark has to show the
  // one the relations were sorted on.
  const Byte premier = CritereEcran(TriDuType(type));
  l->SetColonneTri(1, premier == CritereDeCle(type, code) ? code : premier == CritereOccupation(type) ? "Total" : nom);
}

void TFicheListeSallesTauxOccupation::ActualiserBoutonDeploiement() {
  // The scroll bar list carries the button for the classes only, and it may not exist yet when the
  // columns are built.
  if (TypeListe() != TypeListeClasses || !Scrollbar->AscenseurV()->BoutonDeploiement) return;
  const bool deployee = OptionsComposition[GenreClasse];
  Scrollbar->SetHintBoutonDeploiement(
      TraduireCle(deployee ? "EcrClasseBoutonAfficherComposantes" : "EcrClasseBoutonMasquerComposantes"));
  Scrollbar->SetEstDeployee(deployee);
}

void TFicheListeSallesTauxOccupation::ScrollbarBoutonDeploiementClick() {
  if (TypeListe() != TypeListeClasses) return;
  // BasculerAffichageComposition takes no argument, so the genre is set through the shared current
  // genre, then put back for the other lists.
  const Byte genre = GenreListeCourante;
  GenreListeCourante = GenreClasse;
  BasculerAffichageComposition();
  GenreListeCourante = genre;
  ActualiserBoutonDeploiement();
  // The option changes which relations make up the list, so they are sorted again before the table
  // is computed on them.
  TrierRelations(TypeListeClasses);
  ActualiserOccupation(true);
}

// Moves the shared positions to the row's relation and leaves them there for the caller, which is
// why there is no position guard here, unlike in LireSelection. Only the current genre is put
// back. False means there is no such row or no relations.
bool TFicheListeSallesTauxOccupation::AccederLigne(Integer ligne) {
  const TAffichageOccupation* a = LigneDeDonnee(ligne);
  if (!a || !RelationsRessources()) return false;
  const Byte genre = GenreListeCourante;
  GenreListeCourante = GenreDuType(TypeListe());
  const bool trouve = AccederLigneRessource(a->Rang1);
  GenreListeCourante = genre;
  return trouve;
}

void TFicheListeSallesTauxOccupation::TrierSurColonne() {
  const Byte type = TypeListe();
  // Until a first table has been computed there are no rows to reorder, and the criterion is left
  // alone.
  if (type == 0 || !TableOccupation()) return;
  const std::string colonne = ListeSallesTauxOccupation2->NomColonneTri(1);
  // Any column other than the code or the total sorts on the name, so the criterion is always one
  // that AppliquerColonnes can match with a column.
  const Byte critere = colonne == CleColonne(type, false) ? CritereDeCle(type, colonne)
                       : colonne == "Total"               ? CritereOccupation(type)
                                                          : CritereDeCle(type, CleColonne(type, true));
  FixerCritereEcran(TriDuType(type), critere);
  TrierRelations(type);
  // The rows take the relations' new order.
  ActualiserOccupation(true);
}

// Rebuilds the columns of the four lists from the options and the working domain, since both the
// width of a week and the number of weeks can change between two computations. AppliquerColonnes
// and Positionner leave their settings in members so that they survive this rebuild.
void TFicheListeSallesTauxOccupation::ConstruireColonnes() {
  const Byte type = TypeListe();
  largeur_ = LargeurSemaine();
  semaines_ = TMethodesDomaine::NombreSemaines(Domaine());
  auto semaine = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerSemaine(l, col, row, r);
  };
  auto gauche = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerGauche(l, col, row, r);
  };
  auto titre = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerTitre(l, col, row, r);
  };
  auto totaux = [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& r) {
    DessinerTotaux(l, col, r);
  };
  // Emptied first, as everything below adds columns at the end.
  for (TQSSkinListe* l : {ListeSallesTauxOccupation, ListeSallesTauxOccupation2, ListeTotaux, Scrollbar})
    l->SupprimerColonnes();
  Scrollbar->AjouterColonne("Scroll", LargeurScroll, nullptr, nullptr, nullptr, nullptr);
  ActualiserBoutonDeploiement();
  ListeSallesTauxOccupation2->AjouterColonne(CleColonne(type, false), LargeurCode, titre, nullptr, gauche, nullptr);
  ListeSallesTauxOccupation2->AjouterColonne(CleColonne(type, true), LargeurNom, titre, nullptr, gauche, nullptr);
  // The total needs room for longer durations: 44 pixels for rates, 44 + 20 = 64 for raw
  // durations, 88 + 20 = 108 otherwise.
  ListeSallesTauxOccupation2->AjouterColonne("Total", OptionsOccupation().Taux ? largeur_ : largeur_ + 20, titre,
                                             nullptr, gauche, nullptr);
  // The catalogue and the display size, once given, hold for the new columns.
  if (catalogueApplique_ && type != 0)
    AppliquerCatalogueListe(ListeSallesTauxOccupation2, CatalogueDuType(type), CleBidon(type));
  AdapterTaille();
  // An empty domain still gets one column of zero width in each list, so neither is left without
  // any. The layout hides the month band in this case.
  if (semaines_ == 0) {
    ListeSallesTauxOccupation->AjouterColonne("Total", 0, titre, nullptr, semaine, nullptr);
    ListeTotaux->AjouterColonne("Total", 0, totaux, nullptr, totaux, nullptr);
    return;
  }
  for (Integer i = 1; i <= semaines_; ++i) {
    // The names run from Occ1, the one Initialiser gives as sort column. Both lists receive the
    // same names and widths, so a total stays under its week when they scroll together.
    const std::string nom = "Occ" + IntToStr(i);
    ListeSallesTauxOccupation->AjouterColonne(nom, largeur_, titre, nullptr, semaine, nullptr);
    ListeTotaux->AjouterColonne(nom, largeur_, totaux, nullptr, totaux, nullptr);
  }
}

// Computes the table again and rebuilds the lists on it. The order matters: the selection is read
// from the old rows, the table is filled, then come the columns, the row counts, the selection and
// the layout. False means that a computation was already running or that the user stopped this
// one; the caller must not go on as if the rows were up to date.
bool TFicheListeSallesTauxOccupation::ActualiserOccupation(bool garderSelection) {
  if (calculEnCours) return false;
  TGardeCalcul garde;
  const Byte type = TypeListe();
  TEnsembleNumeros gardee;
  // The selection is kept as relation numbers, not as lines, so it can be found again after a sort
  // has moved the rows.
  if (garderSelection) LireSelection(gardee);
  CreerTableOccupation();
  EffacerTotauxOccupation();
  // The computation lets messages through, and a paint arriving then would read a table still
  // being filled.
  for (TControl* c : {static_cast<TControl*>(PanelTitreTauxOccupation), static_cast<TControl*>(PanelListeSallesTauxOccupation)})
    c->SetVisible(false);
  // Under the wait window, whose button stops the computation between two
  // steps; stopped, the display is left for the tab's list.
  bool fini = true, arret = false;
  auto calculer = [&] {
    // Called by the computation between its steps. Handling the messages is what lets a click on
    // the wait window's button arrive and set arret; without it the button would stay dead until
    // the end.
    const auto arreter = [&] {
      Application->ProcessMessages();
      return arret;
    };
    // Type 0 has nothing to compute and counts as finished.
    fini = type == TypeListeClasses  ? CalculerOccupationClasses(arreter)
           : type == TypeListeSalles ? CalculerOccupationSalles(arreter)
           : type != 0               ? CalculerOccupationProfesseurs(arreter)
                                     : true;
  };
  FairePatienterImpression(TraduireCle("SupConstCalculDesTauxDOccupationEnCours"), calculer, false, true,
                           [&](TObject*) { arret = true; });
  // Both are tested: a click on the button may come too late for the computation to see it and
  // still counts as a stop. The two panels stay hidden on this path.
  if (!fini || arret) {
    ServicesHotesAffichage.ActiverAffichage(ServicesHotesAffichage.CleOngletCourant(), "LISTE", false, true);
    return false;
  }
  for (TControl* c : {static_cast<TControl*>(PanelTitreTauxOccupation), static_cast<TControl*>(PanelListeSallesTauxOccupation)})
    c->SetVisible(true);
  const TTableOccupation* table = TableOccupation();
  for (const auto& [r, a] : table->Lignes) FixerTotalOccupation(GenreDuType(type), r, a.Total);
  ConstruireColonnes();
  const Integer lignes = Integer(table->Lignes.size());
  // The three lists must have the same rows for Aligner to keep them level. Two header rows: the
  // upper one lies under the month band, the lower one carries the titles. The totals list keeps
  // its single row.
  for (TQSSkinListe* l : {ListeSallesTauxOccupation, ListeSallesTauxOccupation2, Scrollbar}) {
    l->SetFixedRows(2);
    l->ActualiserNombreLignes(lignes, 2, 0);
  }
  Scrollbar->SetVisible(true);
  // Comes after the row counts, as the lines to select must exist. Without garderSelection the
  // selection taken is the one SynchroniserSelection last stored for this type of list.
  AppliquerSelection(garderSelection ? static_cast<const TypeTableIndices&>(gardee)
                                     : InfosListes[type].SelectionAffichee);
  PanelTitreTauxOccupation->SetCaption(Titre());
  // The rebuilt columns put the week list back at a first column without
  // its pre-scroll handler: the month band follows the column shown, at the
  // weeks' new width.
  decalageMois_ = (ListeSallesTauxOccupation->PremiereColonneVisible() - ListeSallesTauxOccupation->FixedCols()) *
                  (largeur_ + 1);
  PanelListeSallesTauxOccupationPreResize();
  return true;
}

std::string TFicheListeSallesTauxOccupation::Titre() const {
  const Byte type = TypeListe();
  std::string t = TraduireCle(type == TypeListeProfesseurs ? "EcrSalleTauxOccupationTitreTauxOccupationProf"
                              : type == TypeListeClasses   ? "EcrSalleTauxOccupationTitreTauxOccupationClasse"
                                                           : "EcrSalleTauxOccupationTitreTauxOccupation");
  bool personnalise = false;
  // Places are numbered through the whole grid: 5 days of 10 places give 0 to 49. One closed place
  // is enough for the customised title, and the loop stops there. Negative counts are taken as 0,
  // which leaves the title of the whole grid.
  const Integer places = std::max<Integer>(0, NombreJoursGrille()) * std::max<Integer>(0, NombrePlacesParJour());
  for (Integer p = 0; p < places && !personnalise; ++p) personnalise = EstPlaceFermee(p);
  return t + " - " +
         TraduireCle(personnalise ? "EcrSalleTauxOccupationPersonalise" : "EcrSalleTauxOccupationTouteLaGrille");
}

void TFicheListeSallesTauxOccupation::BtnParamClick() {
  if (AfficherParametresTauxOccupation()) ActualiserOccupation(true);
}

// Runs the extraction, then sorts, recomputes and selects again. False leaves early at four
// points: no list, a computation under way, an extraction not finished, or a recomputation refused
// or stopped.
bool TFicheListeSallesTauxOccupation::ExtraireRessourcesOccupeesPlusDe100() {
  const Byte type = TypeListe();
  if (type == 0) return false;
  TypeInfosListe& infos = InfosListes[type];
  // The selection is published for the list, then copied into a local set, since the recomputation
  // further down applies the stored displayed selection instead.
  LireSelection(infos.Selection);
  TEnsembleNumeros gardee;
  for (Cardinal n = 0; n < infos.Selection.NombreElements; ++n) TableIndInsererTrie(infos.Selection.Elements[n], gardee);
  if (calculEnCours) return false;
  bool fini = false;
  {
    // The block ends the guard before ActualiserOccupation is called. Were the flag still up, that
    // call would return false at once and the extracted list would never be shown.
    TGardeCalcul garde;
    // The leading :: reaches the free function; without it the name would be this method's own.
    FairePatienterAvecCompteur(TraduireCle("SupConstExtraction_en_cours_...7"),
                               [&] { ::ExtraireRessourcesOccupeesPlusDe100(GenreDuType(type), fini); });
  }
  if (!fini) return false;
  TrierRelations(type);
  if (!ActualiserOccupation(false)) return false;
  // Replaces the selection ActualiserOccupation has just applied. Resources that the extraction
  // removed have no line any more and drop out.
  AppliquerSelection(gardee);
  SynchroniserSelection();
  return true;
}

void TFicheListeSallesTauxOccupation::MenuContextuel() {
  for (TQSSkinListe* l : {ListeSallesTauxOccupation, ListeSallesTauxOccupation2})
    if (TMenuContextuel* menu = l ? l->MenuContextuel() : nullptr) AjouterEntreesApplication(*menu, {1, 3, 9});
}

void TFicheListeSallesTauxOccupation::AfficherInfos() {
  const Byte type = TypeListe();
  TQSSkinListe* l = ListeSallesTauxOccupation2;
  if (type == 0 || !l || !Ressources() || !RelationsRessources()) return;
  auto paire = [](Byte genre, const char* separateur) {
    return IntToStr(CompterRessourcesDeGenre(genre, 2)) + separateur + IntToStr(CompterRessourcesDeGenre(genre, 1));
  };
  const Byte genre = GenreDuType(type);
  std::string texte = paire(genre, " / "), bulle;
  // With the components shown, the classes' label has three pairs, for example "4 / 12 - 2 / 6 - 1
  // / 3" for classes, TD parts and option parts. The hint repeats them with their names; in the
  // other cases it is empty.
  if (type == TypeListeClasses && OptionsComposition[GenreClasse]) {
    texte += " - " + paire(GenrePartieTD, " / ") + " - " + paire(GenrePartieOption, " / ");
    bulle = TraduireCle("SupConstDiplomes2") + " : " + paire(GenreClasse, "/") + " - " + TraduireCle("SupConstTd2") +
            " : " + paire(GenrePartieTD, "/") + " - " + TraduireCle("SupConstOptions1") + " : " +
            paire(GenrePartieOption, "/");
  }
  if (QSSkinListe::TInfosLibelle* extraction = l->LibelleExtraction()) {
    extraction->SetCaption(texte);
    extraction->SetHint(bulle);
  }
  // This runs each time the list refreshes its information, so the button is added only while
  // boutonReduction_ is null; otherwise a second one would appear.
  if (!ReductionListesDemandee())
    RetirerBoutonReductionListe(l, boutonReduction_);
  else if (!boutonReduction_)
    boutonReduction_ = AjouterBoutonReductionListe(l);
}

// Data rows count from 1, and null stands for no table or a row outside it. The result belongs to
// the table: do not keep it across ActualiserOccupation, which creates the table anew.
const TAffichageOccupation* TFicheListeSallesTauxOccupation::LigneDeDonnee(Integer ligne) const {
  const TTableOccupation* table = TableOccupation();
  if (!table || ligne < 1) return nullptr;
  // The rows are taken in display order, not in the order in which the table stores them: row 1 is
  // ordre[0].
  const std::vector<const TAffichageOccupation*> ordre = table->Ordre();
  return ligne <= Integer(ordre.size()) ? ordre[std::size_t(ligne - 1)] : nullptr;
}

// --- selection ------------------------------------------------------------------------------------

void TFicheListeSallesTauxOccupation::LireSelection(TypeTableIndices& selection) {
  // Emptied before the tests, so the caller gets an empty selection, not a stale one, when there
  // is no list or no relations.
  TableIndVider(selection);
  TQSSkinListe* l = ListeSallesTauxOccupation;
  if (!l || !RelationsRessources()) return;
  // Going through the lines moves both records; painting and the other lists count on finding them
  // where they were.
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  const Byte genre = GenreListeCourante;
  // AccederLigneRessource takes only a rank, so the genre it applies to is given by this shared
  // variable, put back after the loop.
  GenreListeCourante = GenreDuType(TypeListe());
  for (Integer i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (AccederLigneRessource(l->LigneSelectionnee(i)))
      TableIndInsererTrie(UniteRelationsRessources.Courant(), selection);
  GenreListeCourante = genre;
}

// The reverse of LireSelection: relation numbers become lines again, in the week list only.
void TFicheListeSallesTauxOccupation::AppliquerSelection(const TypeTableIndices& selection) {
  TQSSkinListe* l = ListeSallesTauxOccupation;
  if (!l) return;
  l->ViderSelection();
  if (RelationsRessources()) {
    TGardePosition gardeRelations(UniteRelationsRessources);
    for (Cardinal n = 0; n < selection.NombreElements; ++n) {
      // A relation that can no longer be read, or that has no line in the present list, is dropped
      // without a message.
      if (!XiLire(RelationsRessources(), selection.Elements[n])) continue;
      if (const Integer rang = RangLigneRelationCourante(); rang > 0) l->SelectionnerLigne(rang);
    }
  }
  l->Invalidate();
}

void TFicheListeSallesTauxOccupation::SynchroniserSelection() {
  // Publishes the week list's selection for the rest of the application, then copies it to the
  // left list. The week list is the reference, so any change must reach it before this call.
  TypeInfosListe& infos = InfosListes[TypeListe()];
  LireSelection(infos.Selection);
  // Only with this option does the displayed selection follow; it is the one applied again by a
  // computation that does not keep the current lines.
  if (ConserverSelectionListe) {
    TableIndVider(infos.SelectionAffichee);
    for (Cardinal n = 0; n < infos.Selection.NombreElements; ++n)
      TableIndInsererTrie(infos.Selection.Elements[n], infos.SelectionAffichee);
  }
  // The lists' current element is a resource: the room of the first
  // selected line's relation.
  Cardinal courant = 0;
  // With nothing selected, or a relation that cannot be read, the current element becomes 0 and
  // does not keep the previous one.
  if (infos.Selection.NombreElements > 0 && RelationsRessources()) {
    TGardePosition gardeRelations(UniteRelationsRessources);
    if (XiLire(RelationsRessources(), infos.Selection.Elements[0])) courant = RelationsRessources()->Ressource2;
  }
  infos.ElementCourant = courant;
  ListeSallesTauxOccupation2->ViderSelection();
  for (Integer i = 1; i <= ListeSallesTauxOccupation->NombreLignesSelectionnees(); ++i)
    ListeSallesTauxOccupation2->SelectionnerLigne(ListeSallesTauxOccupation->LigneSelectionnee(i));
  ListeSallesTauxOccupation2->Invalidate();
  ListeTotaux->Invalidate();
}

void TFicheListeSallesTauxOccupation::Aligner(TQSSkinListe* source) {
  // Moving a list's first row fires its own scroll handler, which calls this method again. The
  // flag stops these echoes, which would otherwise pass from list to list.
  if (alignement_) return;
  alignement_ = true;
  const Integer ligne = source->PremiereLigneVisible();
  for (TQSSkinListe* l : {ListeSallesTauxOccupation, ListeSallesTauxOccupation2, Scrollbar})
    if (l != source && l->PremiereLigneVisible() != ligne) l->SetPremiereLigneVisible(ligne);
  // The first week is always taken from the week list, even when another list scrolled, because it
  // alone has a horizontal bar.
  const Integer colonne = ListeSallesTauxOccupation->PremiereColonneVisible();
  if (ListeTotaux->PremiereColonneVisible() != colonne) ListeTotaux->SetPremiereColonneVisible(colonne);
  alignement_ = false;
}

// Column and row count from 0, headers included in the rows. The title is left as received when
// the column has no week or the row has no data.
std::string TFicheListeSallesTauxOccupation::HintSemaine(Integer colonne, Integer ligne, std::string& titre) const {
  const Integer semaine = TMethodesDomaine::NiemeSemaine(Domaine(), colonne + 1);
  const TAffichageOccupation* a = LigneDeDonnee(ListeSallesTauxOccupation->Liste()->LigneDonnee(ligne));
  if (semaine == 0 || !a) return "";
  titre = TMethodesCalendrier::LibelleSemaine(semaine, Valeurs().NumerosSemainesCalendaires,
                                              ParametresBase() ? ParametresBase()->PremiereDate() : TDateTime(0));
  bool surOccupee = false;
  const std::string texte = SurRessource(a, [&] { return TexteOccupationSemaine(semaine, surOccupee); });
  // The same codes as in DessinerSemaine: the hint explains the letter or the red block drawn in
  // the cell, so a code added there needs its case here.
  if (texte == "F") return TraduireCle("EcrSalleTauxOccupationConventionFerie");
  if (texte == "I") return TraduireCle("EcrSalleTauxOccupationConventionIndisponible");
  // The condition under which the cell shows a number of occurrences after the slash.
  if (a->SalleMultiple && a->Occurrences > 1) return TraduireCle("EcrSalleTauxOccupationHintGroupeSalle");
  return "";
}

// --- drawing --------------------------------------------------------------------------------------

void TFicheListeSallesTauxOccupation::DessinerSemaine(TOWKCustomList* liste, Integer col, Integer row, TRect& r) {
  TCanvas* c = liste->Canvas();
  const TAffichageOccupation* a = LigneDeDonnee(liste->LigneDonnee(row));
  // Columns count from 0 and weeks of the domain from 1, so column 0 asks for the first week.
  const Integer semaine = TMethodesDomaine::NiemeSemaine(Domaine(), col + 1);
  bool surOccupee = false;
  const std::string texte = SurRessource(a, [&] { return TexteOccupationSemaine(semaine, surOccupee); });
  c->FillRect(r);
  if (texte == "F") {
    c->Font()->SetColor(clRed);
    EcrireTexteCellule(c, r, 3, Centre, texte, 2);
  } else if (texte == "I") {
    // An unavailable week shows a red block in place of the letter the text function returns.
    c->Brush()->SetColor(clRed);
    // The middle is measured from the right edge with the nominal week width. For a right edge at
    // 100 and 44 pixel weeks it is 78, and the block covers 73 to 83.
    const Integer milieu = r.Right - largeur_ / 2;
    c->FillRect(TRect(milieu - 5, r.Top + 1, milieu + 5, r.Top + 16));
  } else {
    if (surOccupee) {
      c->Font()->SetColor(clRed);
      c->Font()->SetStyle(TFontStyles{fsBold});
    }
    // A grouped room adds its number of occurrences: a text of "12" with 3 occurrences is shown as
    // "12/3". A single occurrence adds nothing.
    const std::string affiche = a && a->SalleMultiple && a->Occurrences > 1 ? texte + "/" + IntToStr(a->Occurrences)
                                                                             : texte;
    EcrireTexteCellule(c, r, 3, Droite, affiche, 2);
  }
}

// Goes by the column's name because the catalogue can hide or move columns, so a position says
// nothing of the content. Positions count from 1; -1 stands for a column that is none of the three
// and draws an empty cell.
Integer TFicheListeSallesTauxOccupation::ColonneGauche(Integer position) const {
  const std::string nom = ListeSallesTauxOccupation2->NomColonneAffichee(position);
  const Byte type = TypeListe();
  return nom == CleColonne(type, false) ? 0 : nom == CleColonne(type, true) ? 1 : nom == "Total" ? 2 : -1;
}

void TFicheListeSallesTauxOccupation::DessinerGauche(TOWKCustomList* liste, Integer position, Integer row, TRect& r) {
  TCanvas* c = liste->Canvas();
  const TAffichageOccupation* a = LigneDeDonnee(liste->LigneDonnee(row));
  // The painter counts columns from 0, ColonneGauche from 1.
  const Integer col = ColonneGauche(position + 1);
  if (col == 2) {
    const std::string texte = SurRessource(a, [] { return TexteOccupationTotale(); });
    c->Font()->SetStyle(TFontStyles{fsBold});
    // The parity is that of the row in the list, headers included: with two header rows, the first
    // resource is row 2 and gets the grey background with white text.
    if (row % 2 == 0) {
      c->Brush()->SetColor(clGray);
      c->Font()->SetColor(clWhite);
    }
    DessinerTexteCellule(c, r, 3, Droite, texte, 2);
    return;
  }
  DessinerTexteCellule(c, r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TexteRessource(a, col), 2);
}

// Shared by the painting and the hint, so that the hint repeats exactly what the cell had no room
// for. A missing row, a column other than 0 or 1 or an unreadable resource gives an empty text.
std::string TFicheListeSallesTauxOccupation::TexteRessource(const TAffichageOccupation* a, Integer colonne) {
  std::string texte;
  if (!a || !Ressources() || colonne < 0 || colonne > 1) return texte;
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), a->NumeroRessource)) return texte;
  if (colonne == 0)
    CodeRessourceCourante(texte);
  else
    texte = Ressources()->Genre == GenreProfesseur ? NomCompletProfesseur(false, true) : NomRessourceCourante();
  return texte;
}

void TFicheListeSallesTauxOccupation::DessinerTotaux(TOWKCustomList* liste, Integer col, TRect& r) {
  TCanvas* c = liste->Canvas();
  const Integer semaine = TMethodesDomaine::NiemeSemaine(Domaine(), col + 1);
  // A column without a week, such as the zero width one of an empty domain, must not reach
  // TexteTotalSemaine.
  const std::string texte = semaine > 0 ? TexteTotalSemaine(semaine) : "?";
  c->Brush()->SetColor(clGray);
  c->Font()->SetColor(clWhite);
  const TOptionsOccupation o = OptionsOccupation();
  // A single value is set to the right like the cells above it; the wide cells, with neither rate
  // nor raw duration, start from the left.
  DessinerTexteCellule(c, r, 3,
                       texte == "F"              ? Centre
                       : o.Taux || o.DureeBrute ? Droite
                                                : DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                       texte, 2);
}

void TFicheListeSallesTauxOccupation::DessinerTitre(TOWKCustomList* liste, Integer col, Integer row, TRect& r) {
  TCanvas* c = liste->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  std::string texte;
  // Both lists use this painter, and it receives the inner list, hence the comparison with
  // Liste(). Row 0 gets no text in either.
  if (liste == ListeSallesTauxOccupation2->Liste()) {
    // The catalogue's title of the code and name, the total's own.
    const Integer colonne = ColonneGauche(col + 1);
    if (row == 1 && colonne == 2) texte = TraduireCle("EcrSalleTauxOccupationTotal");
    if (row == 1 && (colonne == 0 || colonne == 1)) {
      // TitreColonne may leave the text empty; the general word for code or name then takes its
      // place.
      TitreColonne(c, r, CatalogueDuType(TypeListe()), CleColonne(TypeListe(), colonne == 1), texte);
      if (texte.empty()) texte = TraduireCle(colonne == 0 ? "SupConstCode" : "SupConstNom");
    }
  } else if (row == 1) {
    const Integer semaine = TMethodesDomaine::NiemeSemaine(Domaine(), col + 1);
    texte = semaine == 0 ? TraduireCle("EcrSalleTauxOccupationTotal")
                         : TMethodesCalendrier::LibelleSemaine(semaine, Valeurs().NumerosSemainesCalendaires,
                                                               ParametresBase() ? ParametresBase()->PremiereDate()
                                                                                : TDateTime(0));
  }
  DessinerTexteCellule(c, r, 2, Centre, texte, 2);
}

// The band: a vertical line where each month starts, its name (the short
// one when the long one does not fit with 8 pixels to spare) between.
void TFicheListeSallesTauxOccupation::PanelMoisOnPaint() {
  // Without weeks there is no band, and without the base's parameters no first date to place the
  // months from.
  if (semaines_ == 0 || !ParametresBase()) return;
  TCanvas* c = PanelMois->Canvas();
  TRect zone = PanelMois->ClientRect();
  zone.Left += 1;
  zone.Top += 1;
  zone.Right -= 1;
  zone.Bottom -= 1;
  c->Brush()->SetColor(PanelMois->Color());
  c->Pen()->SetColor(clGray);
  // Positions come in pixels from the band's left edge, computed with the current week width. They
  // include the weeks scrolled out of view, because the whole panel is shifted, not its content.
  const TBandeMois bande = BandeMois(Domaine(), ParametresBase()->PremiereDate(), largeur_);
  // The lines stop a little past three quarters of the height: for a zone from 1 to 17, 1 + 16 * 3
  // / 4 + 1 = 14.
  const Integer basTrait = zone.Top + (zone.Bottom - zone.Top) * 3 / 4 + 1;
  auto trait = [&](Integer x) {
    c->MoveTo(zone.Left + x, zone.Top + 1);
    c->LineTo(zone.Left + x, basTrait);
  };
  trait(bande.Premiere);
  for (const TSegmentMois& s : bande.Segments) {
    // A month with no width in the band gets neither name nor line; its line would fall on the one
    // already drawn.
    if (s.Fin == s.Debut) continue;
    // Leaves 3 pixels after the line on the left and 2 before the next one. A segment from 0 to
    // 135 keeps 130: a long name of 120 pixels fits with its 8 to spare, one of 123 gives way to
    // the short name.
    const TRect place(zone.Left + s.Debut + 3, zone.Top + 1, zone.Left + s.Fin - 2, zone.Bottom);
    c->FillRect(place);
    const std::string& longue = FormatSettings.LongMonthNames[s.Mois - 1];
    const std::string nom = c->TextWidth(longue) + 8 <= place.Right - place.Left
                                ? longue
                                : FormatSettings.ShortMonthNames[s.Mois - 1];
    EcrireTexteDansRect(c, place, nom, Centre);
    trait(s.Fin);
  }
}

void TFicheListeSallesTauxOccupation::AdapterTaille() {
  const Byte type = TypeListe();
  // No size has been received before the first Positionner, and the lists then keep their default
  // dimensions.
  if (hauteurLigne_ <= 0 || type == 0) return;
  const TPasTaille pas{Byte(indexLargeur_), hauteurLigne_, taillePolice_};
  for (TQSSkinListe* l : {ListeSallesTauxOccupation2, ListeSallesTauxOccupation, Scrollbar}) {
    TRect zone{0, 0, 0x3FFFFFFF, 0};
    AdapterListeATaille(l, CatalogueDuType(type), pas, zone);
  }
}

void TFicheListeSallesTauxOccupation::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  // A size without a row height is ignored, and the last one received goes on serving, also for
  // the columns rebuilt later.
  if (taille.HauteurLigne > 0) {
    indexLargeur_ = taille.IndiceLargeur;
    hauteurLigne_ = taille.HauteurLigne;
    taillePolice_ = taille.TaillePolice;
    AdapterTaille();
  }
  // No wider than the two lists' columns and the scroll bar.
  const Integer largeur = ListeSallesTauxOccupation->LargeurTotale() + ListeSallesTauxOccupation2->LargeurTotale() +
                          GetSystemMetrics(SM_CXVSCROLL);
  // The caller's rectangle is narrowed in place, so it learns the width really used. From 10 to
  // 1500 with lists of 1000 and 200 and a 15 pixel bar, the right edge becomes 10 + 1215 = 1225.
  // The column widths must already be adapted by this point.
  rectangle.Right = std::min(rectangle.Right, rectangle.Left + largeur);
  SetBoundsRect(rectangle);
  // The title band over the panel, across the form's outer width.
  PanelTitreTauxOccupation->SetBounds(0, 0, Width(), HauteurTitre);
  PanelListeSallesTauxOccupation->SetBounds(0, HauteurTitre, Width(), std::max<Integer>(Height() - HauteurTitre, 0));
}

// Sole place where the panel's children are laid out. It runs on a resize, on each change of first
// week and after each computation, so it works from the present widths and may be called again at
// any time.
void TFicheListeSallesTauxOccupation::PanelListeSallesTauxOccupationPreResize() {
  TPanel* p = PanelListeSallesTauxOccupation;
  const Integer w = p->Width(), h = p->Height();
  const Integer gauche = ListeSallesTauxOccupation2->LargeurTotale();
  // For a panel 400 high the lists take 400 - 20 - 6 = 374 from y = 6, and the totals start at
  // 380. A panel too low gives 0, never a negative height.
  const Integer haut = std::max<Integer>(0, h - HauteurTotaux - 6);
  // The week list begins one pixel inside the left one, so that their borders coincide, and gets
  // that pixel back in width. With 200 on the left of a panel of 800 it goes from 199 for 601,
  // ending exactly at 800.
  const Integer largeur = std::max<Integer>(0, w - gauche + 1);
  const Integer barre = Scrollbar->Visible() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  ListeSallesTauxOccupation2->SetBounds(0, 6, gauche, haut);
  ListeSallesTauxOccupation->SetBounds(gauche - 1, 6, largeur, haut);
  // Shortened by the scroll bar's width, so the totals stop where the visible weeks do.
  ListeTotaux->SetBounds(gauche - 1, 6 + haut, std::max<Integer>(0, largeur - barre), HauteurTotaux);
  LabelTotaux->SetBounds(std::max<Integer>(0, gauche - LabelTotaux->Width() - 6), 6 + haut + 5, LabelTotaux->Width(),
                         LabelTotaux->Height());
  // The covers: the week list's sort marks, its top edge and its right end.
  PanelCacheTri->SetBounds(gauche - 3, 6, largeur + 2, 14);
  // Its top edge and the panel's right end (its outer width).
  const Integer finPanneau = std::max<Integer>(PanelListeSallesTauxOccupation->Width() - 1, 0);
  PanelCacheTri2->SetBounds(0, 6, finPanneau, 1);
  PanelBordureBlanche->SetBounds(finPanneau, 6, 1, 20);
  // The covers overlap the lists and only hide something when they are above them. The scroll bar
  // is raised after them and so stays on top where they meet.
  for (TGraphicPanel* c : {PanelCacheTri, PanelCacheTri2, PanelBordureBlanche}) c->BringToFront();
  // The scroll bar against the week list's right edge, under its sort strip.
  Scrollbar->SetBounds(std::max<Integer>(0, gauche - 1 + largeur - barre), 6 + 14, barre,
                       std::max<Integer>(0, haut - 14));
  Scrollbar->BringToFront();
  // Over the first header row under the sort strip, from the first week column on.
  PanelMois->SetVisible(semaines_ > 0);
  // The negative left edge makes the band slide with the weeks. Its width is that of all the
  // weeks, 30 * 45 = 1350 for 30 weeks of 44 pixels, and its height follows the first header row
  // after a change of display size.
  PanelMois->SetBounds(-decalageMois_, 15, semaines_ * (largeur_ + 1),
                       ListeSallesTauxOccupation->Liste()->HauteurLigne(0));
  PanelMois->Invalidate();
}
