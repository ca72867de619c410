// The connected user's preferences (`TParametresUtilisateur`, one global
// instance): working weeks and days shown, list and grid display options,
// counting rules of occupation rates and services, soft locking, placement
// weights, colours, the display property tree.
//
//   TParametresUtilisateur* p = ParametresUtilisateur();
//   p->Valeurs().AfficherCodeMatiere;               // read a preference
//   p->ModifierAfficherCodeMatiere(false);          // raises the flag when it differs
//   if (p->EstModifie()) { /* write the user's settings block */ }
//
// Values are grouped in `TValeursParametresUtilisateur` (its member
// initialisers are the defaults, except the days shown, which follow the
// base's working days when the object is made). A settings reader fills a
// values record and hands it over with `Charger`, which leaves the flag
// down; every setter raises the flag when the value differs (a few rows
// raise it always, see below) and never lowers it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/resources/PoidsPlacement.h"
#include "database/Proprietes.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Semaines.h"
#include "platform/Classes.h"
#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/Types.h"

// A working period: its first and last dates (0 when unset).
struct TPeriodeTravail {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  bool operator==(const TPeriodeTravail&) const = default;
};

constexpr Integer NombrePeriodesTravail = 4;
constexpr Integer NombreCouleursPersonnalisees = 16;
// The soft-locking bits that stay forbidden on locked courses.
constexpr Byte BitsVerrouillageSouple = 0x22;
// The looks whose colour scheme the user chooses.
constexpr Integer LooksJeuxCouleurs[3] = {0, 1, 3};

struct TValeursParametresUtilisateur {
  TypeDomaineHebdomadaire DomaineTravail = TypeDomaineHebdomadaire::Intervalle(1, 52);
  std::array<TPeriodeTravail, NombrePeriodesTravail> PeriodesTravail{};
  Integer PremierJourAffiche = 1;
  Integer DernierJourAffiche = 6;
  Integer NombreJoursAffiches = 6;
  bool PlacementJoursFeries = false;
  bool NumerosSemainesCalendaires = false;
  std::array<bool, 2> OptionsPublicationWeb{true, true};
  bool AfficherCodesCursus = false;
  bool AfficherCodesModules = false;
  bool FermerFenetreImportExport = false;
  bool CodeMatiereFacultatif = false;
  bool AfficherCodeMatiere = true;
  // Occupation rates: 1 over all counted places (total), 0 over the places
  // where the resource is available (partial).
  Byte ModeCalculOccupation = 1;
  // Teachers' occupation in the selection dialog: the year's figures, or
  // those of the working period.
  bool OccupationAnnuelle = true;
  // The order of the free-room search's rooms at a place: 1 ticked first,
  // 2 name order, 3 owner, 4 capacity, 5 rating.
  Byte TriRechercheSalles = 2;
  // Classes in lists: name; diploma and name; diploma, partition and name.
  std::array<Byte, 2> NommageClasses{0, 0};
  Byte ModeCalculVolumeHoraire = 1;
  Integer EffectifClasseParDefaut = 0;
  Byte SemaineCumulRealise = 1;  // 0 previous, 1 current, 2 last of the filter
  Byte AffichageEcartsT3 = 0;    // as a volume or as remaining
  bool AffichageCFA = false;
  Cardinal ColonnesSuiviCFA = 255;
  Cardinal ColonnesBilanCFA = 7;  // weekly overtime, annual overtime, extra hours
  Byte NiveauCoursDeRessource = 0;
  Byte TypeAffichageCoursDeRessource = 1;
  Byte ColonnesCoursDeRessource = 15;  // room, weighting, total, curriculum
  bool CompterJoursFeries = false;
  bool CompterCoursNonPlaces = true;
  bool CompterCoursExtraitsSeulement = false;
  bool RattacherPartiesAClasse = false;  // TD parts and options counted with their class
  bool ServicesPasSansEntete = true;
  bool ServicesCoursExtraitsSeulement = false;
  bool ServicesAfficherColonneMatiere = true;
  Byte VerrouillageSoupleMono = 0;
  Byte VerrouillageSoupleMulti = 34;
  Byte EtatCoursPlaceManuellement = 2;  // 1 locked in place, 5 locked as always placed, 2 neither
  bool ResoudreEchecsSecondePasse = false;
  bool CoursFixesSurDomaineTravail = false;
  bool ArreterAuPremierEchec = false;
  std::array<Integer, NombrePoidsPlacement> PoidsPlacement = PoidsPlacementDefaut;
  Integer OptionAffichageModules = 2;
  std::array<Integer, 2> OptionsAffichageCursus{3, 2};
  Integer OptionSelectionCursus = 1;
  Integer ApportsParDiplome = 1;
  bool ApportsAvecModules = true;
  Integer OptionAffichageApports = 3;
  bool UnitesCompatiblesSeulement = false;
  bool ListeCoursNumeroOrdreSeance = false;
  bool ListeCoursTousCoursFils = true;
  Integer EffectifSalleParDefaut = 0;
  bool AfficherMessagesConfirmation = true;
  bool OptionConserveeBooleen = true;  // kept in the settings block, used by no screen
  std::string NomEtablissementImpression;  // at most 255 characters
  bool OccupationCompterCoursExtraits = false;
  bool OccupationCompterJoursFeries = false;
  bool OccupationCompterCoursNonPlaces = true;
  Byte AffichageOccupation = 1;
  std::array<Byte, 2> OptionsAffichageTauxOccupation{0, 1};
  Byte AffichageCoursParJours = 0;
  bool AfficherParenteParties = true;
  bool AfficherParenteClasses = true;
  bool AfficherParenteGroupes = true;
  Byte ModeCouleurCours = 0;  // 0 by subject, 1 by typology, 2 by site
  Cardinal CalendrierUtilisateur = 0;  // record number, 0 for none
  bool FiltrageVisibilite = false;
  Integer OptionConserveeEntier = 1;  // kept in the settings block, used by no screen
  bool FermerFenetreMailApresEnvoi = false;
  bool ConfirmerMessageAlerteSansObjet = true;
  bool OptionConserveeBooleen2 = false;  // kept in the settings block, used by no screen
  std::string OngletPrincipal = "MATIERES";   // at most 255 characters
  std::string AffichagePrincipal = "LISTE";   // at most 255 characters
  std::array<TColor, NombreCouleursPersonnalisees> CouleursPersonnalisees{};
  TColor CouleurPeriodes = 0xF0F0F0;
  Byte ChoixAffichageDonneesGrille = 0;
  bool AfficherBullesGrilles = false;
  // Names of the colour schemes of looks 0, 1 and 3.
  std::array<std::string, 3> JeuxCouleurs;

  bool operator==(const TValeursParametresUtilisateur&) const = default;
};

class TParametresUtilisateur : public TObject {
  Q_CLASS(TParametresUtilisateur, TObject)
 public:
  // All defaults; the days shown are the base's working days.
  TParametresUtilisateur();
  ~TParametresUtilisateur() override;

  bool EstModifie() const { return modifie_; }
  void MarquerModifie(bool valeur) { modifie_ = valeur; }

  const TValeursParametresUtilisateur& Valeurs() const { return v_; }
  // Replaces every value at once (a settings block just read); the texts
  // are cut at 255 characters and the modified flag is left as it was.
  void Charger(const TValeursParametresUtilisateur& valeurs);

  // Display settings of the screens, saved as a TLV image.
  TProprietes& Proprietes() { return *proprietes_; }
  const TProprietes& Proprietes() const { return *proprietes_; }
  void EcrireProprietes(TStream& flux) const;
  void LireProprietes(TStream& flux);
  // Objects the screens attach for the session; never saved, not owned.
  TList& Objets() { return objets_; }

  // Keeps weeks 1 to 52 and moves the four working periods onto the first
  // and last week of the set (all dates 0 for an empty set).
  bool ModifierDomaineTravail(const TypeDomaineHebdomadaire& semaines);
  // A day that is not a working day of the base is refused.
  bool ModifierPremierJourAffiche(Integer jour);
  bool ModifierDernierJourAffiche(Integer jour);
  // Capped at the base's number of working days (and at least 1).
  bool ModifierNombreJoursAffiches(Integer nombre);

  // Rows that raise the modified flag whatever the value.
  void ModifierPeriodeTravail(Integer indice, const TPeriodeTravail& periode);
  void ModifierCouleurPersonnalisee(Integer indice, TColor couleur);
  void ModifierCouleurPeriodes(TColor couleur);
  void ModifierChoixAffichageDonneesGrille(Byte choix);
  void ModifierAfficherBullesGrilles(bool valeur);
  // Raises the flag when any of the nine weights differs.
  bool ModifierPoidsPlacement(const std::array<Integer, NombrePoidsPlacement>& poids);
  static const std::array<Integer, NombrePoidsPlacement>& PoidsPlacementParDefaut();

  // The establishment name for printing, or the base's when empty.
  std::string NomEtablissementImpression() const;
  bool ModifierNomEtablissementImpression(const std::string& nom);
  // The course colour mode; by site (2) answers 0 while the base has no sites.
  Byte ModeCouleurCours() const;

  // The soft-locking set of a single selection (true) or of a multiple one.
  Byte VerrouillageSouple(bool monoselection) const;
  // The placement preferences' two check boxes: "allow everything on locked
  // courses" and its sub-option "single selection only".
  void OptionsVerrouillage(bool& toutAutoriser, bool& monoselectionUniquement) const;
  void ModifierOptionsVerrouillage(bool toutAutoriser, bool monoselectionUniquement);

  // The colour scheme of look 0, 1 or 3 by name; a name that is not one of
  // the schemes, or another look, changes nothing.
  std::string NomJeuCouleurs(Integer look) const;
  TJeuxCouleurs JeuCouleursDuLook(Integer look) const;
  bool ModifierJeuCouleurs(Integer look, const std::string& nom);

  bool ModifierSemaineCumulRealise(Byte v) { return Changer(v_.SemaineCumulRealise, v); }
  bool ModifierOptionsCoursDeRessource(Byte niveau, Byte typeAffichage, Byte colonnes);
  bool ModifierAfficherParenteParties(bool v) { return Changer(v_.AfficherParenteParties, v); }
  bool ModifierAfficherParenteClasses(bool v) { return Changer(v_.AfficherParenteClasses, v); }
  bool ModifierAfficherParenteGroupes(bool v) { return Changer(v_.AfficherParenteGroupes, v); }
  bool ModifierCalendrierUtilisateur(Cardinal calendrier) { return Changer(v_.CalendrierUtilisateur, calendrier); }
  bool FiltrageVisibilite() const { return v_.FiltrageVisibilite; }
  bool ModifierFiltrageVisibilite(bool v) { return Changer(v_.FiltrageVisibilite, v); }
  bool ModifierOngletEtAffichagePrincipal(const std::string& onglet, const std::string& affichage);
  // The list width kept for a display (the splitter the user dragged), in
  // the property tree under the tab's caption followed by the display's
  // (their dots, which separate the tree's levels, become blanks); 0: none.
  static std::string NomLargeurListe(const std::string& libelleOnglet, const std::string& libelleAffichage);
  Integer LargeurListe(const std::string& libelleOnglet, const std::string& libelleAffichage) const;
  void EcrireLargeurListe(const std::string& libelleOnglet, const std::string& libelleAffichage, Integer largeur);

#define Q_PREFERENCE(Nom, Type) \
  bool Modifier##Nom(Type v) { return Changer(v_.Nom, v); }
  Q_PREFERENCE(PlacementJoursFeries, bool)
  Q_PREFERENCE(NumerosSemainesCalendaires, bool)
  Q_PREFERENCE(AfficherCodesCursus, bool)
  Q_PREFERENCE(AfficherCodesModules, bool)
  Q_PREFERENCE(FermerFenetreImportExport, bool)
  Q_PREFERENCE(CodeMatiereFacultatif, bool)
  Q_PREFERENCE(AfficherCodeMatiere, bool)
  Q_PREFERENCE(ModeCalculOccupation, Byte)
  Q_PREFERENCE(OccupationAnnuelle, bool)
  Q_PREFERENCE(TriRechercheSalles, Byte)
  Q_PREFERENCE(ModeCalculVolumeHoraire, Byte)
  Q_PREFERENCE(EffectifClasseParDefaut, Integer)
  Q_PREFERENCE(AffichageEcartsT3, Byte)
  Q_PREFERENCE(AffichageCFA, bool)
  Q_PREFERENCE(ColonnesSuiviCFA, Cardinal)
  Q_PREFERENCE(ColonnesBilanCFA, Cardinal)
  Q_PREFERENCE(CompterJoursFeries, bool)
  Q_PREFERENCE(CompterCoursNonPlaces, bool)
  Q_PREFERENCE(CompterCoursExtraitsSeulement, bool)
  Q_PREFERENCE(RattacherPartiesAClasse, bool)
  Q_PREFERENCE(ServicesPasSansEntete, bool)
  Q_PREFERENCE(ServicesCoursExtraitsSeulement, bool)
  Q_PREFERENCE(ServicesAfficherColonneMatiere, bool)
  Q_PREFERENCE(EtatCoursPlaceManuellement, Byte)
  Q_PREFERENCE(ResoudreEchecsSecondePasse, bool)
  Q_PREFERENCE(CoursFixesSurDomaineTravail, bool)
  Q_PREFERENCE(ArreterAuPremierEchec, bool)
  Q_PREFERENCE(OptionAffichageModules, Integer)
  Q_PREFERENCE(OptionSelectionCursus, Integer)
  Q_PREFERENCE(ApportsParDiplome, Integer)
  Q_PREFERENCE(ApportsAvecModules, bool)
  Q_PREFERENCE(OptionAffichageApports, Integer)
  Q_PREFERENCE(UnitesCompatiblesSeulement, bool)
  Q_PREFERENCE(ListeCoursNumeroOrdreSeance, bool)
  Q_PREFERENCE(ListeCoursTousCoursFils, bool)
  Q_PREFERENCE(EffectifSalleParDefaut, Integer)
  Q_PREFERENCE(AfficherMessagesConfirmation, bool)
  Q_PREFERENCE(OptionConserveeBooleen, bool)
  Q_PREFERENCE(OccupationCompterCoursExtraits, bool)
  Q_PREFERENCE(OccupationCompterJoursFeries, bool)
  Q_PREFERENCE(OccupationCompterCoursNonPlaces, bool)
  Q_PREFERENCE(AffichageOccupation, Byte)
  Q_PREFERENCE(AffichageCoursParJours, Byte)
  Q_PREFERENCE(ModeCouleurCours, Byte)
  Q_PREFERENCE(OptionConserveeEntier, Integer)
  Q_PREFERENCE(FermerFenetreMailApresEnvoi, bool)
  Q_PREFERENCE(ConfirmerMessageAlerteSansObjet, bool)
  Q_PREFERENCE(OptionConserveeBooleen2, bool)
#undef Q_PREFERENCE
  bool ModifierOptionPublicationWeb(Integer indice, bool v);
  bool ModifierNommageClasses(Integer indice, Byte v);
  bool ModifierOptionAffichageCursus(Integer indice, Integer v);
  bool ModifierOptionAffichageTauxOccupation(Integer indice, Byte v);

 private:
  template <class T>
  bool Changer(T& champ, const T& valeur) {
    if (champ == valeur) return false;
    champ = valeur;
    modifie_ = true;
    return true;
  }

  bool modifie_ = false;
  TValeursParametresUtilisateur v_;
  std::unique_ptr<TProprietes> proprietes_;
  TList objets_;
};

// The global preferences (never nil once asked for): made on first use,
// made again by NouveauxParametresUtilisateur (a user's settings loaded, or
// their defaults when the base has none), which also makes a fresh
// TParametresTraitement; freed by LibererParametresUtilisateur.
TParametresUtilisateur* ParametresUtilisateur();
void NouveauxParametresUtilisateur();
void LibererParametresUtilisateur();

// The default scheme of look 0, 1 or 3, by index in JeuCouleurs; the
// application object fills it from its JeuCouleursDefautGT, ...Gris and
// ...FC (default: "Azur" for look 0, "Souris" for the others).
extern THook<Integer(Integer look)> JeuCouleursParDefautHook;
// Called when a look's scheme changes so that the skins recolour; default:
// nothing.
extern THook<void(Integer look, const TJeuxCouleurs& jeu)> AppliquerJeuCouleursHook;
