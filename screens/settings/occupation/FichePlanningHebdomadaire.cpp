// The weekly planning frame (see the header).
#include "screens/settings/occupation/FichePlanningHebdomadaire.h"

#include <algorithm>

#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "display/Composition.h"
#include "display/EntreesMenuContextuel.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// Borrowed pointer, not an owner: FormCreate sets it, and FormDestroy or the destructor clears it.
// It changes together with CadrePlanningHebdomadaireOuvert and AffichagePlanningHebdomadaireActif,
// so any new path that sets or clears one must do the same for the other two.
TFicheAffichagePlanningHebdomadaire* CadreCourant = nullptr;

// These two heights go only into the table below. The layout reads back each control's Height(),
// so changing a value here also moves the grid's top or bottom edge.
constexpr Integer HauteurBouton = 25;
constexpr Integer HauteurTitre = 24;
// The kinds for which the course toggle exists. ActualiserBasculeCours hides it for other kinds,
// and AfficherParenteOnClick then does nothing.
constexpr Byte GenreClasseGrille = 2, GenrePartieTDGrille = 3, GenrePartieOptionGrille = 4;

// On the frame's panel, the message without selection, the unplaced
// courses' button and the title band; the grid comes at the frame's
// creation, the layout is PanelPlanningHebdomadairePreResize's.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 640, .H = 480},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichagePlanningHebdomadaire, PanelPlanningHebdomadaire)),
     .L = 640, .H = 480, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlanningHebdomadaire, TFicheAffichagePlanningHebdomadaire, LabelMessageAucuneSelection)),
     .Parent = "PanelPlanningHebdomadaire", .Texte = "Aucune selection"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVuePlanningHebdomadaire, TFicheAffichagePlanningHebdomadaire, BtnCoursNonPlaces)),
     .Parent = "PanelPlanningHebdomadaire", .L = 130, .H = HauteurBouton, .Texte = "Cours non placés"},
    {.Genre = kPanneauTitreSkin,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePlanningHebdomadaire, TFicheAffichagePlanningHebdomadaire, TitrePlanningHebdomadaire)),
     .Parent = "PanelPlanningHebdomadaire", .L = 185, .H = HauteurTitre, .Texte = "Planning hebdomadaire"},
};

// The caller owns the list. Where it is dereferenced straight in a setter call, the temporary
// lives until the end of that statement, so the reference stays valid for the whole call.
std::unique_ptr<TStringList> Liste(const std::vector<std::string>& textes) {
  auto l = std::make_unique<TStringList>();
  for (const std::string& t : textes) l->Add(t);
  return l;
}

}  // namespace

// --- the rules ----------------------------------------------------------------------------------

Integer SemainesVisiblesEnColonnes(Integer semaines, Integer largeur) {
  // The test on the count also protects the clamp, whose upper bound must not be below 1. With 20
  // weeks, a width of 430 gives 430 / 50 = 8 columns, a width of 40 gives 0 raised to 1, and a
  // width of 2000 gives 40 cut to 20.
  return semaines > 5 ? std::clamp<Integer>(largeur / 50, 1, semaines) : 6;
}

Integer SemainesVisiblesEnLignes(Integer semaines, Integer hauteur) {
  // Same rule along the height: 30 weeks in 480 pixels give 480 / 25 = 19 rows, while 8 weeks give
  // the fixed 12 whatever the height.
  return semaines > 11 ? std::clamp<Integer>(hauteur / 25, 1, semaines) : 12;
}

std::optional<TCellulesMinimales> CellulesMinimalesHebdomadaires(Integer placesParHeure) {
  switch (placesParHeure) {
    case 2: return TCellulesMinimales{15, 15};
    case 4: return TCellulesMinimales{8, 8};
    case 6: return TCellulesMinimales{5, 25};
    default: return std::nullopt;
  }
}

// The result holds jours.size() * placesParJour entries, one per place, so that it lines up with
// the grid's place axis. Two days of 4 places give 8 titles, with the names at indexes 2 and 6.
// `dates` may be shorter than `jours` or hold empty strings: those days show their name alone.
std::vector<std::string> TitresPlacesHebdomadaires(const std::vector<std::string>& jours, Integer placesParJour,
                                                   const std::vector<std::string>& dates) {
  std::vector<std::string> titres;
  if (placesParJour <= 0) return titres;
  for (std::size_t j = 0; j < jours.size(); ++j)
    for (Integer p = 0; p < placesParJour; ++p) {
      std::string t;
      if (p == placesParJour / 2) {
        t = jours[j];
        if (j < dates.size() && !dates[j].empty()) t += " " + dates[j];
      }
      titres.push_back(t);
    }
  return titres;
}

std::string TitrePlanningHebdomadaire(const std::string& nom, const std::string& mot) {
  return nom.empty() ? " " + mot : nom + " - " + mot;
}

// --- the frame ----------------------------------------------------------------------------------

TFicheAffichagePlanningHebdomadaire* FichePlanningHebdomadaire() { return CadreCourant; }

bool DeposerRessourceSurPlanningHebdomadaire(bool verifierSeulement, bool avertir, TObject* liste, TPoint ecran) {
  // Without a frame the && stops at the null pointer and the answer is false, the same as for a
  // point outside the grid.
  return CadreCourant && CadreCourant->RessourceDeposee(verifierSeulement, avertir, liste, ecran);
}

// Only the two events are hooked here. The grid and the menu are made in FormCreate, so until it
// has run Grille is null, which the methods reached from outside test first.
TFicheAffichagePlanningHebdomadaire::TFicheAffichagePlanningHebdomadaire(TComponent* owner) : TQSSkinFrame(owner) {
  OnCreate = [this] { FormCreate(); };
  OnDestroy = [this] { FormDestroy(); };
}

TFicheAffichagePlanningHebdomadaire::~TFicheAffichagePlanningHebdomadaire() {
  // Covers a frame destroyed without FormDestroy having cleared the globals. The comparison
  // matters when another frame has been created since: that one has taken CadreCourant, and
  // destroying the older one must not mark the newer as closed.
  if (CadreCourant == this) {
    CadreCourant = nullptr;
    CadrePlanningHebdomadaireOuvert = false;
    AffichagePlanningHebdomadaireActif = false;
  }
}

bool TFicheAffichagePlanningHebdomadaire::Construire() {
  TControlesNommes& controles = controles_;
  // This call fills the control pointers named in the table, so it must come before the lines
  // below that dereference them. A control renamed in the class must keep its entry in the table,
  // and the panel's name must match the Parent strings.
  controles.Construire(kControles);
  PanelPlanningHebdomadaire->SetBevelInner(bvNone);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  BtnCoursNonPlaces->OnClick = [this](TObject*) { BtnCoursNonPlacesClick(); };
  TitrePlanningHebdomadaire->SetBoutonConfiguration(true);
  TitrePlanningHebdomadaire->OnConfigurationClick = [this](TObject*) { BtnConfigurerClick(); };
  TitrePlanningHebdomadaire->OnBasculeCoursClick = [this](TObject*) { AfficherParenteOnClick(); };
  PopupMenuPourBlocs = new TQSPopupMenu(this);
  // A resize that arrives before FormCreate finds Grille null, and the layout returns at once.
  PanelPlanningHebdomadaire->OnResize = [this](TObject*) { PanelPlanningHebdomadairePreResize(); };
  return true;
}

void TFicheAffichagePlanningHebdomadaire::FormCreate() {
  CadreCourant = this;
  CadrePlanningHebdomadaireOuvert = true;
  AffichagePlanningHebdomadaireActif = true;
  Grille = new TGrilleZoom(this, PanelPlanningHebdomadaire);
  Grille->SetPlaceDansCadre(TCadreGrille::PlanningHebdomadaire, 1);
  Grille->GenreGrille = 2;
  Grille->SetVisibleCol(12);
  Grille->SetCellulesParLigne(PlacesParHeureGrille());
  Grille->Font()->SetName("Arial");
  Grille->Font()->SetSize(9);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  Grille->SetShowHint(true);
  Grille->BlocDeplacement()->Autorise = true;
  Grille->BlocMeilleurePlace()->Autorise = true;
  // The three own-courses flags live on the grid while the frame is open. They are loaded from the
  // user's preferences here and written back in FormDestroy.
  const TCoursPropres propres = LireCoursPropresUtilisateur();
  Grille->CoursPropresParties = propres.Parties;
  Grille->CoursPropresClasses = propres.Classes;
  Grille->CoursPropresGroupes = propres.Groupes;
  Grille->SetVisible(false);
  // A line between two days along the places' axis.
  Grille->SurRequeteSeparateurGrille = [this](TObject*, TDirectionStyle direction, TCoordonneeGrille c) {
    // Places per day and orientation are read at each request, so the lines follow a change of
    // settings without being hooked again. With 20 places per day the separators fall at 20, 40,
    // 60 and so on; index 0 is left out because no day precedes it.
    const Integer ppj = PlacesParJourGrille();
    if (ppj <= 0) return ssDefaut;
    if (direction == dsVertical && !enColonnes_ && c.X > 0 && c.X % ppj == 0) return ssSeparateur;
    if (direction == dsHorizontal && enColonnes_ && c.Y > 0 && c.Y % ppj == 0) return ssSeparateur;
    return ssDefaut;
  };
  // The week's label over its title.
  auto bulle = [this](bool colonnes, Integer titre) {
    // Column titles are weeks when enColonnes_ is true, row titles when it is false, so the
    // equality picks the week axis in both layouts. Over the day titles the text is empty, which
    // clears a week hint left from before.
    const std::string texte = colonnes == enColonnes_ ? BulleTitreSemaine(titre) : std::string();
    if (Grille->Hint() != texte) Grille->SetHint(texte);
  };
  // The handlers take `bulle` by copy, because it is a local of FormCreate and they outlive it.
  Grille->SurTitreColonneMouseMove = [bulle](TObject*, TShiftState, Integer, Integer, Integer titre) { bulle(true, titre); };
  Grille->SurTitreLigneMouseMove = [bulle](TObject*, TShiftState, Integer, Integer, Integer titre) { bulle(false, titre); };
  Grille->SurGrilleMouseMove = [this](TObject* source, TShiftState shift, Integer x, Integer y, TCoordonneeGrille c) {
    // Over a block, its own hint.
    if (auto* forme = dynamic_cast<TBlocShapeCours*>(source)) {
      const std::string texte = BulleBloc(forme, shift, x, y);
      if (forme->Hint() != texte) forme->SetHint(texte);
      // Without Ctrl, BulleBloc returns an empty text and the block's hint is switched off; the
      // next move with the key down switches it on again.
      forme->SetShowHint(!texte.empty());
      return;
    }
    const std::string texte = BulleCellule(c.X, c.Y);
    if (Grille->Hint() != texte) Grille->SetHint(texte);
  };
  for (auto* sortie : {&Grille->SurGrilleLeave, &Grille->SurEnteteLignesLeave, &Grille->SurEnteteColonnesLeave})
    *sortie = [this](TObject*) { Grille->SetHint(""); };
  TitrePlanningHebdomadaire->SetText(" " + TraduireCle("EcrAffPlanningHebdomadairePlanning"));
  TitrePlanningHebdomadaire->SetHintConfiguration(TraduireCle("EcrAffPlanningHebdomadaireConfigurer"));
  BtnCoursNonPlaces->SetCaption(TraduireCle("SupConstCours_non_placés4"));
  const char* cle = nullptr;
  // The message is chosen once, from the list type at creation, and Actualiser does not change its
  // wording. A list other than teachers, classes or rooms gets a single blank.
  switch (TypeListeCourante) {
    case TypeListeProfesseurs: cle = Q_CLE_TRADUCTION("EcrAffPlanningHebdomadaireAucuneSelectionProf"); break;
    case TypeListeClasses: cle = Q_CLE_TRADUCTION("EcrAffPlanningHebdomadaireAucuneSelectionClasse"); break;
    case TypeListeSalles: cle = Q_CLE_TRADUCTION("EcrAffPlanningHebdomadaireAucuneSelectionSalle"); break;
    default: break;
  }
  LabelMessageAucuneSelection->SetCaption(cle ? TraduireCle(cle) : std::string(" "));
  menu_ = new TMenuContextuel(PopupMenuPourBlocs);
  AjouterEntreesApplication(*menu_, {7});
}

// The order counts: the own-courses flags are read from the grid before it is freed, and Grille is
// set to null before Free, so that a layout or display call arriving during the teardown returns
// early instead of using a grid being destroyed.
void TFicheAffichagePlanningHebdomadaire::FormDestroy() {
  delete menu_;
  menu_ = nullptr;
  if (Grille) {
    EcrireCoursPropresUtilisateur(
        TCoursPropres{Grille->CoursPropresParties, Grille->CoursPropresClasses, Grille->CoursPropresGroupes});
    TGrilleZoom* g = Grille;
    Grille = nullptr;
    g->Free();
  }
  ServicesCadreZoom.MasquerFicheCours();
  if (CadreCourant == this) {
    CadreCourant = nullptr;
    CadrePlanningHebdomadaireOuvert = false;
    AffichagePlanningHebdomadaireActif = false;
  }
}

// --- IAffichageFiche ----------------------------------------------------------------------------

void TFicheAffichagePlanningHebdomadaire::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone,
                                                       bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffichagePlanningHebdomadaire::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  PanelPlanningHebdomadaire->SetBounds(0, 0, ClientWidth(), ClientHeight());
  // Called directly, so that the layout is redone whether or not SetBounds raised the panel's
  // OnResize.
  PanelPlanningHebdomadairePreResize();
}

void TFicheAffichagePlanningHebdomadaire::InitialiserFiche() {
  if (Grille) Grille->MenuBlocs = PopupMenuPourBlocs;
  if (ParametresTraitement()) ParametresTraitement()->Vider();
}

void TFicheAffichagePlanningHebdomadaire::Terminer() {
  ServicesCadreZoom.ChargerCoursRessources({}, false);
  // Resource 0 goes through the normal path: DisposerSemaines marks it as nameless, hides the grid
  // and leaves only the planning's word in the title.
  Afficher(0);
  if (ParametresTraitement()) ParametresTraitement()->Vider();
}

void TFicheAffichagePlanningHebdomadaire::Afficher(Cardinal ressource) {
  if (!Grille) return;
  FairePatienter(TraduireCle("EcrAffPlanningMessageAttente"), [this, ressource] { DisposerSemaines(ressource); });
}

// Rebuilds the whole grid for one resource: state fields first, then weeks and dimensions, then
// one line of data per week, then titles. Grille must not be null, which Afficher checks. The grid
// stays hidden during the work and is shown again only at the end, so intermediate sizes are not
// seen.
void TFicheAffichagePlanningHebdomadaire::DisposerSemaines(Cardinal ressource) {
  using namespace calculs_planning;
  ressource_ = ressource;
  const Byte genreRessource = ressource != 0 ? GenreRessourceNumero(ressource) : 0xFF;
  // A kind of 0xFF means none was found for the number, or that no resource was given; the kind
  // then comes from the current list's type, so genre_ is set even with nothing selected.
  genre_ = genreRessource != 0xFF ? genreRessource : GenreDuTypeListe(TypeListeCourante);
  sansNom_ = ressource == 0 || !RessourceGrilleNommee(ressource);
  Grille->SetVisible(false);
  Grille->CacherBlocsTemporaires();
  // The weeks of the user's working weeks, one line each.
  semaines_.clear();
  const TypeDomaineHebdomadaire domaine = SemainesUtilisateur();
  for (Integer w = 1; w <= 52; ++w)
    if (domaine.Contient(w)) semaines_.push_back(w);
  const Integer n = Integer(semaines_.size());
  const Integer pph = std::max<Integer>(1, PlacesParHeureGrille());
  const Integer ppj = PlacesParJourGrille();
  const TChoixJoursPlanning choix;
  // Both ends count: first day 0 and last day 4 give 5 days. The minimum of 1 keeps at least one
  // day on the place axis.
  const Integer jours = std::max<Integer>(1, choix.DernierJour() - choix.PremierJour() + 1);
  const Integer joursVisibles = choix.NombreJours() < 0 ? choix.NombreJours() : std::min(choix.NombreJours(), jours);
  enColonnes_ = JoursVerticaux();
  // With a number of places per hour other than 2, 4 or 6, the grid keeps the minimum sizes it
  // already had.
  if (const auto t = CellulesMinimalesHebdomadaires(pph)) {
    Grille->SetMinColWidth(t->Largeur);
    Grille->SetMinRowHeight(t->Hauteur);
  }
  Grille->SetCell3D(false);
  Grille->SetLinesColor(clBlack);
  Grille->SetLinesColorCadre(Color());
  Grille->SetForceLinesColor(true);
  Grille->SetGrilleOption(go_NoSelection);
  Grille->SetEpaisseurTitreColonnes(26);
  // The two branches mirror each other: the week axis has one cell per week, the other axis has
  // days times places. With 5 days of 20 places and 30 weeks, this branch makes 100 rows by 30
  // columns, the other 30 rows by 100 columns. A setting changed in one branch usually needs its
  // counterpart in the other, since the same grid is reused when the orientation changes.
  if (enColonnes_) {
    Grille->SetCellulesParColonne(1);
    Grille->SetCellulesParLigne(pph);
    Grille->SetOrientation(2);
    Grille->SetRowCount(jours * ppj);
    Grille->SetColCount(n);
    Grille->SetVisibleRow(std::max<Integer>(1, joursVisibles * ppj));
    // A first value from the grid's present width. When the call comes from Actualiser,
    // PanelPlanningHebdomadairePreResize sets it again from the panel's size.
    Grille->SetVisibleCol(SemainesVisiblesEnColonnes(n, Grille->Width()));
    Grille->PrioriteAffichage = paColonnes;
    Grille->SetHorzCadreAdjust(caCenter);
    Grille->SetVertCadreAdjust(caCenter);
    Grille->SetTitreLignesTransparent(true);
    Grille->SetTitreColonnesTransparent(false);
  } else {
    Grille->SetCellulesParLigne(1);
    Grille->SetCellulesParColonne(pph);
    Grille->SetOrientation(1);
    Grille->SetColCount(jours * ppj);
    Grille->SetRowCount(n);
    Grille->SetVisibleCol(std::max<Integer>(1, joursVisibles * ppj));
    Grille->SetVisibleRow(SemainesVisiblesEnLignes(n, Grille->Height()));
    Grille->PrioriteAffichage = paLignes;
    Grille->SetHorzCadreAdjust(caCenter);
    Grille->SetVertCadreAdjust(caCenter);
    Grille->SetTitreLignesTransparent(false);
    Grille->SetTitreColonnesTransparent(true);
  }
  ActualiserGrillesRecherche();
  Grille->CreerJournees(n);
  const bool calendaires = ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires;
  std::vector<std::string> titresSemaines;
  for (Integer l = 0; l < n; ++l) {
    const Integer w = semaines_[std::size_t(l)];
    titresSemaines.push_back(TMethodesCalendrier::LibelleSemaine(w, calendaires, PremiereDateGrille()));
    Grille->SetSemainesJournee(l, TypeDomaineHebdomadaire::Intervalle(w, w));
    Grille->SetGenreJournee(l, genre_);
    Grille->SetRessourceJournee(l, ressource);
    Grille->SetPremierJourJournee(l, choix.PremierJour());
  }
  // The days' names at the middle of each day, with the date when one week is shown.
  const std::vector<std::string> titresPlaces = TitresJoursCourants(jours * ppj);
  if (enColonnes_) {
    Grille->SetTitreColonnes(*Liste(titresSemaines));
    Grille->SetTitreLignes(*Liste(titresPlaces));
    Grille->SetVertCadreOrientation(90);  // the day names run down the line titles
  } else {
    Grille->SetVertCadreOrientation(0);
    Grille->SetTitreLignes(*Liste(titresSemaines));
    Grille->SetTitreColonnes(*Liste(titresPlaces));
  }
  Grille->SetVisible(!sansNom_ && !titresSemaines.empty());
  std::string nom = sansNom_ ? std::string() : NomRessourceGrille(genre_, ressource);
  // The leading :: is required: inside the class the plain name is the title control, which hides
  // the free function.
  TitrePlanningHebdomadaire->SetText(::TitrePlanningHebdomadaire(nom, TraduireCle("EcrAffPlanningPlanningHebdo")));
}

// Afficher must come first, as it sets ressource_, genre_, sansNom_ and semaines_, which the
// layout, the toggle and the view state then read. The card is loaded before the best place is
// sought, because that step works from the card's courses.
void TFicheAffichagePlanningHebdomadaire::Actualiser(Byte) {
  if (CadreCourant != this || !Grille) return;
  const Byte type = TypeListeCourante;
  // The type is checked against NombreTypesListe before it indexes InfosListes; a type outside the
  // table shows resource 0.
  const Cardinal element = type < NombreTypesListe ? InfosListes[type].ElementCourant : 0;
  Afficher(element);
  PanelPlanningHebdomadairePreResize();
  ServicesCadreZoom.ChargerCoursRessources(element != 0 ? std::vector<Cardinal>{element} : std::vector<Cardinal>{},
                                           false);
  const bool selection = type < NombreTypesListe && InfosListes[type].Selection.NombreElements > 0;
  if (selection) AfficherMeilleurePlaceFiche(type);
  ActualiserBasculeCours();
  // The && chain asks about unplaced courses only for a resource that is not 0 and still exists.
  ReglerVuePlanningHebdomadaire({.Selection = selection,
                                 .Ressource = ressource_ != 0,
                                 .CoursNonPlaces = ressource_ != 0 && RessourceGrilleExiste(genre_, ressource_) &&
                                                   RessourceAvecCoursNonPlaces(ressource_)},
                                Vue);
  controles_.Appliquer(Vue);
  ServicesCadreZoom.AfficherFicheCours();
}

// --- the title band and the button ---------------------------------------------------------------

void TFicheAffichagePlanningHebdomadaire::ActualiserBasculeCours() {
  const bool classe = genre_ == GenreClasseGrille;
  const bool partie = genre_ == GenrePartieTDGrille || genre_ == GenrePartieOptionGrille;
  const bool visible = ressource_ != 0 && !sansNom_ && (classe || partie);
  TitrePlanningHebdomadaire->SetBasculeCours(visible);
  if (!visible) return;
  // The flags mean "own courses only", so the related courses are shown when the flag is false.
  // For a class with CoursPropresClasses false, montree is true and the hint offers to hide the
  // parts; after a click the flag is true and the hint offers to show them.
  const bool montree = classe ? !Grille->CoursPropresClasses : !Grille->CoursPropresParties;
  TitrePlanningHebdomadaire->SetAfficherCoursSelection(!montree);
  const char* cle = classe ? (montree ? "EcrAffGrilleZoomMasquerParties" : "EcrAffGrilleZoomAfficherParties")
                           : (montree ? "EcrAffGrilleZoomMasquerClasses" : "EcrAffGrilleZoomAfficherClasses");
  TitrePlanningHebdomadaire->SetHintBasculeCours(TraduireCle(cle));
}

void TFicheAffichagePlanningHebdomadaire::AfficherParenteOnClick() {
  if (!Grille || ressource_ == 0) return;
  if (genre_ == GenreClasseGrille)
    Grille->CoursPropresClasses = !Grille->CoursPropresClasses;
  else if (genre_ == GenrePartieTDGrille || genre_ == GenrePartieOptionGrille)
    Grille->CoursPropresParties = !Grille->CoursPropresParties;
  else
    return;
  // The preferences are read again before writing, so that the stored Groupes value is kept while
  // Parties and Classes are replaced. They are saved before the refresh is requested.
  TCoursPropres propres = LireCoursPropresUtilisateur();
  propres.Parties = Grille->CoursPropresParties;
  propres.Classes = Grille->CoursPropresClasses;
  EcrireCoursPropresUtilisateur(propres);
  ActualiserBasculeCours();
  RafraichirAffichageCourant(false, false, false, 1);
}

void TFicheAffichagePlanningHebdomadaire::BtnConfigurerClick() {
  if (ServicesCadreZoom.ConfigurationPlanning(1, 1) != 2) RafraichirAffichageCourant(false, false, false, 1);
}

std::string TFicheAffichagePlanningHebdomadaire::BulleTitreSemaine(Integer titre) const {
  return titre >= 0 && titre < Integer(semaines_.size()) ? LibelleSemaine(semaines_[std::size_t(titre)]) : std::string();
}

std::string TFicheAffichagePlanningHebdomadaire::BulleCellule(Integer colonne, Integer ligne) const {
  if (!calculs_planning::DateDansHint()) return {};
  const Integer semaine = enColonnes_ ? colonne : ligne, place = enColonnes_ ? ligne : colonne;
  const Integer ppj = PlacesParJourGrille();
  if (semaine < 0 || semaine >= Integer(semaines_.size()) || place < 0 || ppj <= 0) return {};
  const std::vector<Integer> jours = calculs_planning::JoursOuvres(JoursOuvresGrille());
  // `place` counts from the first day shown, so that day's rank is added back. With 20 places per
  // day and a first day of 0, place 45 gives 45 / 20 = 2, the third entry of the working days.
  const Integer rang = calculs_planning::TChoixJoursPlanning().PremierJour() + place / ppj;
  if (rang < 0 || rang >= Integer(jours.size())) return {};
  const Integer w = semaines_[std::size_t(semaine)], jour = jours[std::size_t(rang)];
  std::string texte = TMethodesDomaineZV::LibelleDomainePeriode(TypeDomaineHebdomadaire::Intervalle(w, w), jour,
                                                                PremiereDateGrille(), jour, "au dddd dd mmmm");
  // Weeks and days both count from 1, hence the two subtractions: week 3, day 2 is the first date
  // plus 14 plus 1, that is 15 days later.
  if (EstJourFerie(PremiereDateGrille() + 7.0 * (w - 1) + (jour - 1)))
    texte += " (" + TraduireCle("SupGrilleFerie") + ")";
  return texte;
}

// The card's one course: the list's selection applied again and, when the
// course is not placed, its best place shown.
void TFicheAffichagePlanningHebdomadaire::AfficherMeilleurePlaceFiche(Byte type) {
  const std::vector<Cardinal> fiche = CoursFicheCourante();
  if (fiche.size() != 1) return;
  if (IAffichageListe* liste = InfosListes[type].Liste) liste->AppliquerSelection(InfosListes[type].SelectionAffichee);
  const TCoursDeplacement c = LireCoursDeplacement(fiche.front());
  if (c.Existe && (c.Etat == 0 || c.Etat == 3 || c.Etat == 4)) Grille->BlocMeilleurePlace()->AfficherMeilleurePlace(fiche.front());
}

std::string TFicheAffichagePlanningHebdomadaire::BulleBloc(TBlocShapeCours* forme, TShiftState shift, Integer x,
                                                           Integer y) const {
  if (!forme || !Grille || !shift.Contains(ssCtrl)) return {};
  // A refusal is explained in the hint itself, so the user learns why before trying to select the
  // block.
  if (!Grille->AccepterBloc(forme, x, y, shift))
    return TraduireCle("EcrAffPlanningHebdomadaireSelectionImpossible") + "\r\n" +
           TraduireCle("EcrAffPlanningHebdomadaireSelectionImpossible2") + "\r\n" +
           TraduireCle("EcrAffPlanningHebdomadaireSelectionImpossible3");
  return forme->TexteBulle(x, y);
}

// The result says whether the point fell on the visible grid, not whether the display changed: a
// refused, unknown or already shown resource also returns true.
bool TFicheAffichagePlanningHebdomadaire::RessourceDeposee(bool verifierSeulement, bool avertir, TObject* liste,
                                                          TPoint ecran) {
  if (!Grille || !Grille->Visible()) return false;
  const TPoint p = Grille->ScreenToClient(ecran);
  // The right and bottom edges are excluded: in a grid 600 pixels wide, x = 599 is inside and x =
  // 600 is not.
  if (p.X < 0 || p.Y < 0 || p.X >= Grille->Width() || p.Y >= Grille->Height()) return false;
  // The check-only path returns before anything is stored or hidden, so it leaves the lists and
  // the display as they were.
  if (verifierSeulement) {
    if (avertir)
      AfficherMessage(true, TraduireCle("EcrAffGrilleZoomVisualisationImpossibleExplication"),
                      TraduireCle("EcrAffGrilleZoomVisualisationImpossibleTitre"), GMS_Information, BMS_Ok);
    return true;
  }
  Byte genre = 0;
  Cardinal ressource = 0;
  if (!ServicesCadreZoom.RessourceDeListeFenetreCours(liste, genre, ressource) || ressource == 0 ||
      ressource == ressource_ || !RessourceGrilleAffichee(ressource))
    return true;
  // Whether the window was visible is remembered, so that it comes back only if it was there. It
  // does so after either branch below, even when no tab matches the kind.
  const bool fenetreVisible = ServicesCadreZoom.MasquerFenetreCours();
  const Byte type = TypeListeDuGenre(genre);
  // Must precede the tab change or the refresh, because Actualiser takes the resource to show from
  // ElementCourant.
  if (type < NombreTypesListe) InfosListes[type].ElementCourant = ressource;
  if (type != TypeListeCourante) {
    const std::string onglet = OngletDuGenreRessource(genre);
    if (!onglet.empty()) ServicesHotesAffichage.ActiverAffichage(onglet, "PLANNINGHEBDO", true, true);
  } else {
    RafraichirAffichageCourant(false, false, false, 1);
  }
  if (fenetreVisible) ServicesCadreZoom.MontrerFenetreCours();
  return true;
}

void TFicheAffichagePlanningHebdomadaire::BtnCoursNonPlacesClick() {
  if (ressource_ != 0) ServicesCadreZoom.ListeCoursNonPlaces(ressource_);
}

// The title across the top, the grid under it down to 4 pixels above the
// button, the button 3 pixels above the bottom and 20 from the right, the
// message centred.
void TFicheAffichagePlanningHebdomadaire::PanelPlanningHebdomadairePreResize() {
  if (!Grille) return;
  const Integer w = PanelPlanningHebdomadaire->ClientWidth(), h = PanelPlanningHebdomadaire->ClientHeight();
  // The title across the top at its own height, the button 3 pixels above
  // the bottom and 20 from the right; after the grid, the message across
  // the middle, as wide as the title.
  TitrePlanningHebdomadaire->SetBounds(0, 0, w, TitrePlanningHebdomadaire->Height());
  BtnCoursNonPlaces->SetBounds(w - BtnCoursNonPlaces->Width() - 20, h - BtnCoursNonPlaces->Height() - 3,
                               BtnCoursNonPlaces->Width(), BtnCoursNonPlaces->Height());
  const Integer haut = TitrePlanningHebdomadaire->Height() + 3;
  Grille->SetBounds(1, haut, std::max<Integer>(0, w - 3), std::max<Integer>(0, BtnCoursNonPlaces->Top() - 4 - haut));
  const Integer n = Integer(semaines_.size());
  // The same thresholds as SemainesVisiblesEnColonnes and SemainesVisiblesEnLignes, but measured
  // on the panel less a margin, so a change to one rule must be carried to the other. With 20
  // weeks, a width of 640 gives 634 / 50 = 12 columns, and a height of 480 gives 448 / 25 = 17
  // rows.
  if (enColonnes_)
    Grille->SetVisibleCol(n <= 5 ? 6 : std::min<Integer>(n, std::max<Integer>(1, (w - 6) / 50)));
  else
    Grille->SetVisibleRow(n <= 11 ? 12 : std::min<Integer>(n, std::max<Integer>(1, (h - 32) / 25)));
  LabelMessageAucuneSelection->SetBounds(0, (h - 32) / 2, w, 32);
}
