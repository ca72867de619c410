// The per-user settings file: stream primitives, the writer, the defaults
// and the installer (the reader is in ReglagesUtilisateurLecture.cpp).
//
// Header words (32-bit; the others 0):
//   0-2 version 6.0.7, 3 zero, 4 soft locking of a multiple selection (code),
//   5 stop at the first failure, 6 position-state display mode, 7 build 2,
//   8 occupation display mode, 9 calendar week numbers, 12 course colour
//   mode (low 7 bits), 13 apprentice-centre display, 14 placement on public
//   holidays, 15 course list: session order number, 16 all child courses,
//   17 default class headcount, 18 default room capacity, 19-20 first and
//   last day shown, 21 a course-display option, 22 count public holidays,
//   23 services: not without heading, 24 weighting display (0 gives 6),
//   25 services: subject column, 26 show subject codes, 27 1 (word 63 is
//   there), 32 a stored option, 36 services: only extracted courses,
//   49-60 sort criteria, 61 whether word 62 holds the management-by-students
//   selection, 63 show the confirmation messages.
//
// Body items (each value a sized block unless said otherwise), in order:
//   1 working weeks (7)            2 16 custom colours (64)
//   3-4 apprentice-centre columns  5 establishment name for printing (256)
//   6 a 64-byte record             7 extraction state (6)
//   8 the nine placement weights (36)
//   9 planning display choices, 10 selection flags (raw), 11 column
//   catalogue, services settings, 12 sort state (embedded blocks)
//   13 realised-total week, T3 gaps, courses-of-a-resource level
//   14 calendar position in the calendars' index 1 (1-based, 0 none)
//   15 list reduction  16 subjects' then resources' visibility (raw)
//   17 visibility preferences then students' visibility (raw)
//   18 stored option   19 courses of a resource: type, columns
//   20 stored option   21 close the mail window   22 display state
//   23 selection-dialog option   24 occupation-rate settings (embedded)
//   25 split fixed courses, count unplaced   26 class naming (2 flags)
//   27 occupation and hour-volume modes, occupation display
//   28 solver, contributions by diploma      29 occupation counting (4)
//   30 web options (2), curriculum and module codes
//   31 contributions with modules, display option, compatible units
//   32 modules option, two curricula options, curriculum selection
//   33 close import/export, optional subject code
//   34 course display by days, parentage of parts, classes, groups
//   35 two selection-dialog values  36 main tab and display keys (256 each)
//   37 colour schemes of looks 0 and 1 (256 each)  38 grid data display
//   39 colour scheme of look 3   40 current resource of the 7 kinds (28)
//   41 display properties (embedded)   42 grid hints, occupation option,
//   period colour   43 soft locking of a single selection (code)
//   44 attach parts to their class   45 print definitions (embedded)
//   46 4 bytes never read back
#include "application/ReglagesUtilisateur.h"

#include <algorithm>
#include <cstring>

#include "application/DrapeauxSelection.h"
#include "application/ReglagesUtilisateur_p.h"
#include "application/SupNetBase.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"

const TypeVersionBase VersionReglagesCourante{"", 6, 0, 7, 2};
const std::array<Integer, NombreCriteresTri> CriteresTriParDefaut = {12, 14, 3, 2, 2, 2, 2, 2, 2, 2, 1, 2};
TReglagesConserves ReglagesConserves;
TBlocsReglagesUtilisateur BlocsReglagesUtilisateur;
TServicesReglagesUtilisateur ServicesReglagesUtilisateur;

Cardinal CodeVerrouillageSouple(Byte ensemble) {
  if (ensemble == 0) return 0;
  if (ensemble == 34) return 1;
  if (ensemble & 0x02) return 2;
  return 4;
}

Byte VerrouillageSoupleDeCode(Cardinal code) {
  switch (code) {
    case 1: return 34;
    case 2: return 2;
    case 4: return 32;
    default: return 0;
  }
}

namespace reglages {

void EcrireBloc(TStream& flux, const void* octets, Cardinal taille) {
  Byte tete[4];
  PutLE32(tete, taille);
  flux.WriteBuffer(tete, 4);
  if (taille) flux.WriteBuffer(octets, Integer(taille));
}

void EcrireOctet(TStream& flux, Byte valeur) { EcrireBloc(flux, &valeur, 1); }

void EcrireEntier(TStream& flux, Integer valeur) {
  Byte b[4];
  PutLEInt32(b, valeur);
  EcrireBloc(flux, b, 4);
}

void EcrireTexte(TStream& flux, const std::string& texte) {
  Byte b[256] = {};
  const std::size_t n = std::min<std::size_t>(texte.size(), 255);
  b[0] = Byte(n);
  std::memcpy(b + 1, texte.data(), n);
  EcrireBloc(flux, b, 256);
}

void EcrireBlocVide(TStream& flux) { EcrireBloc(flux, nullptr, 0); }

bool LireBloc(TStream& flux, void* destination, Integer taille) {
  Byte tete[4];
  if (flux.Read(tete, 4) != 4) {
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  const Int64 longueur = GetLE32(tete);
  if (longueur > flux.Remaining()) {
    // The length cannot be trusted, nor anything after it.
    flux.Seek(0, TSeekOrigin::soEnd);
    return false;
  }
  const Integer pris = Integer(std::min<Int64>(longueur, taille));
  if (pris > 0 && flux.Read(destination, pris) != pris) return false;
  flux.Seek(longueur - pris, TSeekOrigin::soCurrent);
  return pris == taille;
}

bool LireOctet(TStream& flux, Byte& valeur) {
  Byte b = 0;
  if (!LireBloc(flux, &b, 1)) return false;
  valeur = b;
  return true;
}

bool LireBooleen(TStream& flux, bool& valeur) {
  Byte b = 0;
  if (!LireBloc(flux, &b, 1)) return false;
  valeur = b != 0;
  return true;
}

bool LireEntier(TStream& flux, Integer& valeur) {
  Byte b[4];
  if (!LireBloc(flux, b, 4)) return false;
  valeur = GetLEInt32(b);
  return true;
}

bool LireCardinal(TStream& flux, Cardinal& valeur) {
  Byte b[4];
  if (!LireBloc(flux, b, 4)) return false;
  valeur = GetLE32(b);
  return true;
}

bool LireTexte(TStream& flux, std::string& texte) {
  Byte b[256] = {};
  if (!LireBloc(flux, b, 256)) return false;
  texte.assign(reinterpret_cast<const char*>(b + 1), b[0]);
  return true;
}

bool SauterBloc(TStream& flux) {
  Byte rien;
  return LireBloc(flux, &rien, 0);
}

bool Avant(const TypeVersionBase& v, Integer majeur, Integer mineur, Integer release) {
  if (v.Majeur != majeur) return v.Majeur < majeur;
  if (v.Mineur != mineur) return v.Mineur < mineur;
  return v.Release < release;
}

void EcrireEmbarque(const TBlocEmbarque& bloc, TStream& flux) {
  if (bloc.Ecrire)
    bloc.Ecrire(flux);
  else
    EcrireBlocVide(flux);
}

bool LireEmbarque(const TBlocEmbarque& bloc, TStream& flux, const TypeVersionBase& version) {
  const bool lu = bloc.Lire ? bloc.Lire(flux, version) : SauterBloc(flux);
  if (!lu) DefautsEmbarque(bloc);
  return lu;
}

void DefautsEmbarque(const TBlocEmbarque& bloc) { bloc.Defauts(); }

// Each table: record count, the table's record size, entry size 8, then
// (record number, flag) pairs. The empty form: no record in each table.
void EcrireDrapeauxSelection(TStream& flux) {
  if (BlocsReglagesUtilisateur.DrapeauxSelection.Ecrire) {
    BlocsReglagesUtilisateur.DrapeauxSelection.Ecrire(flux);
    return;
  }
  for (Integer t = 0; t < NombreTablesDrapeauxSelection; ++t) {
    Byte tete[12] = {};
    PutLE32(tete + 8, 8);
    flux.WriteBuffer(tete, 12);
  }
}

bool LireDrapeauxSelection(TStream& flux, const TypeVersionBase& version) {
  const TBlocEmbarque& bloc = BlocsReglagesUtilisateur.DrapeauxSelection;
  if (bloc.Lire) return LireEmbarque(bloc, flux, version);
  for (Integer t = 0; t < NombreTablesDrapeauxSelection; ++t) {
    Byte tete[12];
    if (flux.Read(tete, 12) != 12) {
      flux.Seek(0, TSeekOrigin::soEnd);
      return false;
    }
    const Int64 nombre = GetLE32(tete);
    const Int64 taille = GetLE32(tete + 8);
    if (taille != 8 || nombre * taille > flux.Remaining()) {
      flux.Seek(0, TSeekOrigin::soEnd);
      return false;
    }
    flux.Seek(nombre * taille, TSeekOrigin::soCurrent);
  }
  return true;
}

}  // namespace reglages

using namespace reglages;

namespace {

TypeVersionBase DernierLu{"", 0, 0, 0, 0};

Integer CritereEcrit(Integer rang) {
  const Integer c = ReglagesConserves.CriteresTri[std::size_t(rang)];
  return c != 0 ? c : CriteresTriParDefaut[std::size_t(rang)];
}

// Position of the user's calendar in the calendars' index 1 (1-based).
Integer PositionCalendrier(Cardinal calendrier) {
  if (calendrier == 0 || !Calendriers()) return 0;
  Integer rang = 0, trouve = 0;
  UniteCalendriers.PourChaque(
      [&] {
        ++rang;
        if (XiNumeroCourant(Calendriers()) != calendrier) return false;
        trouve = rang;
        return true;
      },
      1);
  return trouve;
}

void EcrireEntete(TStream& flux) {
  const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
  const TReglagesConserves& c = ReglagesConserves;
  Cardinal mots[64] = {};
  mots[0] = Cardinal(VersionReglagesCourante.Majeur);
  mots[1] = Cardinal(VersionReglagesCourante.Mineur);
  mots[2] = Cardinal(VersionReglagesCourante.Release);
  mots[4] = CodeVerrouillageSouple(v.VerrouillageSoupleMulti);
  mots[5] = v.ArreterAuPremierEchec;
  mots[6] = c.ModeEtatPosition;
  mots[7] = Cardinal(VersionReglagesCourante.Build);
  mots[8] = c.ModeAffichageOccupation;
  mots[9] = v.NumerosSemainesCalendaires;
  mots[12] = v.ModeCouleurCours & 0x7F;
  mots[13] = v.AffichageCFA;
  mots[14] = v.PlacementJoursFeries;
  mots[15] = v.ListeCoursNumeroOrdreSeance;
  mots[16] = v.ListeCoursTousCoursFils;
  mots[17] = Cardinal(v.EffectifClasseParDefaut);
  mots[18] = Cardinal(v.EffectifSalleParDefaut);
  mots[19] = Cardinal(v.PremierJourAffiche);
  mots[20] = Cardinal(v.DernierJourAffiche);
  mots[21] = Cardinal(c.OptionAffichageCours);
  mots[22] = v.CompterJoursFeries;
  mots[23] = v.ServicesPasSansEntete;
  mots[24] = c.PonderationListeCours != 0 ? c.PonderationListeCours : 6;
  mots[25] = v.ServicesAfficherColonneMatiere;
  mots[26] = v.AfficherCodeMatiere;
  mots[27] = 1;
  mots[32] = v.OptionConserveeBooleen;
  mots[36] = v.ServicesCoursExtraitsSeulement;
  for (Integer i = 0; i < NombreCriteresTri; ++i) mots[49 + i] = Cardinal(CritereEcrit(i));
  mots[61] = c.SelectionGestionEleves >= 0 ? 1 : 0;
  mots[62] = c.SelectionGestionEleves >= 0 ? Cardinal(c.SelectionGestionEleves) : 0;
  mots[63] = v.AfficherMessagesConfirmation;
  Byte b[TailleEnteteReglages];
  for (Integer i = 0; i < 64; ++i) PutLE32(b + 4 * i, mots[i]);
  flux.WriteBuffer(b, TailleEnteteReglages);
}

// A visibility table's part; a table that does not exist is written empty
// so that the items after it keep their place.
void EcrirePartieVisibilite(TStream& flux, const void* table, Integer taille, bool (*ecrire)(TStream&)) {
  if (table) {
    ecrire(flux);
    return;
  }
  Byte tete[8];
  PutLE32(tete, 0);
  PutLEInt32(tete + 4, taille);
  flux.WriteBuffer(tete, 8);
}

void EcrireProprietesParDefaut(TStream& flux) {
  TMemoryStream image;
  ParametresUtilisateur()->EcrireProprietes(image);
  EcrireBloc(flux, image.Memory(), Cardinal(image.GetSize()));
}

}  // namespace

void EcrireBlocParametresUtilisateur(TStream& flux) {
  ServicesReglagesUtilisateur.NoterRessourcesCourantes();
  TParametresUtilisateur* p = ParametresUtilisateur();
  const TValeursParametresUtilisateur& v = p->Valeurs();
  const TReglagesConserves& c = ReglagesConserves;
  const TBlocsReglagesUtilisateur& blocs = BlocsReglagesUtilisateur;
  EcrireEntete(flux);

  EcrireBloc(flux, v.DomaineTravail.Octets, 7);                                       // 1
  Byte couleurs[4 * NombreCouleursPersonnalisees];
  for (Integer i = 0; i < NombreCouleursPersonnalisees; ++i) PutLE32(couleurs + 4 * i, v.CouleursPersonnalisees[i]);
  EcrireBloc(flux, couleurs, sizeof couleurs);                                        // 2
  EcrireEntier(flux, Integer(v.ColonnesSuiviCFA));                                    // 3
  EcrireEntier(flux, Integer(v.ColonnesBilanCFA));                                    // 4
  EcrireTexte(flux, v.NomEtablissementImpression);                                    // 5
  EcrireBloc(flux, c.EnregistrementSansEcran.data(), 64);                             // 6
  EcrireBloc(flux, c.EtatExtraction.data(), 6);                                       // 7
  Byte poids[4 * NombrePoidsPlacement];
  for (Integer i = 0; i < NombrePoidsPlacement; ++i) PutLEInt32(poids + 4 * i, v.PoidsPlacement[i]);
  EcrireBloc(flux, poids, sizeof poids);                                              // 8
  EcrireEmbarque(blocs.ChoixAffichagePlanning, flux);                                 // 9
  EcrireDrapeauxSelection(flux);                                                      // 10
  EcrireEmbarque(blocs.CatalogueColonnes, flux);                                      // 11
  EcrireEmbarque(blocs.ParametresServices, flux);
  EcrireEmbarque(blocs.TriListes, flux);                                              // 12
  EcrireOctet(flux, v.SemaineCumulRealise);                                           // 13
  EcrireOctet(flux, v.AffichageEcartsT3);
  EcrireOctet(flux, v.NiveauCoursDeRessource);
  EcrireEntier(flux, PositionCalendrier(v.CalendrierUtilisateur));                    // 14
  EcrireOctet(flux, v.FiltrageVisibilite);                                            // 15
  EcrirePartieVisibilite(flux, VisibilitesMatieres, TailleVisibiliteMatiere, EcrireVisibilitesMatiere);  // 16
  EcrirePartieVisibilite(flux, VisibilitesRessources, TailleVisibiliteRessource, EcrireVisibiliteRessources);
  EcrirePartieVisibilite(flux, PreferencesVisibilite, TaillePreferenceVisibilite, EcrirePreferencesVisibilite);  // 17
  EcrirePartieVisibilite(flux, VisibilitesEleves, TailleVisibiliteEleve, EcrireVisibiliteEleves);
  EcrireOctet(flux, v.OptionConserveeBooleen2);                                       // 18
  EcrireOctet(flux, v.TypeAffichageCoursDeRessource);                                 // 19
  EcrireOctet(flux, v.ColonnesCoursDeRessource);
  EcrireEntier(flux, v.OptionConserveeEntier);                                        // 20
  EcrireOctet(flux, v.FermerFenetreMailApresEnvoi);                                   // 21
  EcrireOctet(flux, c.EtatAffichage);                                                 // 22
  EcrireOctet(flux, c.OptionDialoguesSelection);                                      // 23
  EcrireEmbarque(blocs.TauxOccupation, flux);                                         // 24
  EcrireOctet(flux, c.ScinderCoursFixes);                                             // 25
  EcrireOctet(flux, v.CompterCoursNonPlaces);
  EcrireOctet(flux, v.NommageClasses[0]);                                             // 26
  EcrireOctet(flux, v.NommageClasses[1]);
  EcrireOctet(flux, v.ModeCalculOccupation);                                          // 27
  EcrireOctet(flux, v.ModeCalculVolumeHoraire);
  EcrireOctet(flux, v.AffichageOccupation);
  EcrireOctet(flux, c.ResoudreAvecSolveur);                                           // 28
  EcrireEntier(flux, v.ApportsParDiplome);
  EcrireOctet(flux, v.OccupationCompterCoursExtraits);                                // 29
  EcrireOctet(flux, v.OccupationCompterJoursFeries);
  EcrireOctet(flux, v.OccupationCompterCoursNonPlaces);
  EcrireOctet(flux, v.CompterCoursExtraitsSeulement);
  EcrireOctet(flux, v.OptionsPublicationWeb[0]);                                      // 30
  EcrireOctet(flux, v.OptionsPublicationWeb[1]);
  EcrireOctet(flux, v.AfficherCodesCursus);
  EcrireOctet(flux, v.AfficherCodesModules);
  EcrireOctet(flux, v.ApportsAvecModules);                                            // 31
  EcrireEntier(flux, v.OptionAffichageApports);
  EcrireOctet(flux, v.UnitesCompatiblesSeulement);
  EcrireEntier(flux, v.OptionAffichageModules);                                       // 32
  EcrireEntier(flux, v.OptionsAffichageCursus[0]);
  EcrireEntier(flux, v.OptionsAffichageCursus[1]);
  EcrireEntier(flux, v.OptionSelectionCursus);
  EcrireOctet(flux, v.FermerFenetreImportExport);                                     // 33
  EcrireOctet(flux, v.CodeMatiereFacultatif);
  EcrireOctet(flux, v.AffichageCoursParJours);                                        // 34
  EcrireOctet(flux, v.AfficherParenteParties);
  EcrireOctet(flux, v.AfficherParenteClasses);
  EcrireOctet(flux, v.AfficherParenteGroupes);
  EcrireEntier(flux, c.ValeursDialoguesSelection[0]);                                 // 35
  EcrireEntier(flux, c.ValeursDialoguesSelection[1]);
  EcrireTexte(flux, v.OngletPrincipal);                                               // 36
  EcrireTexte(flux, v.AffichagePrincipal);
  EcrireTexte(flux, v.JeuxCouleurs[0]);                                               // 37
  EcrireTexte(flux, v.JeuxCouleurs[1]);
  EcrireOctet(flux, v.ChoixAffichageDonneesGrille);                                   // 38
  EcrireTexte(flux, v.JeuxCouleurs[2]);                                               // 39
  Byte courantes[28];
  for (Integer i = 0; i < 7; ++i) PutLE32(courantes + 4 * i, c.RessourcesCourantes[std::size_t(i)]);
  EcrireBloc(flux, courantes, 28);                                                    // 40
  if (blocs.ProprietesAffichages.Ecrire)                                              // 41
    blocs.ProprietesAffichages.Ecrire(flux);
  else
    EcrireProprietesParDefaut(flux);
  EcrireOctet(flux, v.AfficherBullesGrilles);                                         // 42
  EcrireOctet(flux, v.OptionsAffichageTauxOccupation[0]);
  EcrireEntier(flux, Integer(v.CouleurPeriodes));
  EcrireEntier(flux, Integer(CodeVerrouillageSouple(v.VerrouillageSoupleMono)));      // 43
  EcrireOctet(flux, v.RattacherPartiesAClasse);                                       // 44
  EcrireEmbarque(blocs.DefinitionsImpression, flux);                                  // 45
  EcrireEntier(flux, 0);                                                              // 46
  // Appended after the layout's last item: readers that stop at item 46
  // never see it, and a file without it gives the default.
  EcrireOctet(flux, v.OccupationAnnuelle);                                            // 47
  EcrireOctet(flux, v.TriRechercheSalles);                                            // 48
  EcrireOctet(flux, c.TriListeCursus);                                                // 49
  EcrireOctet(flux, c.TriListeModules);                                               // 50
}

namespace reglages {

TSansMarque::TSansMarque() : garde_(SignalerModificationHook) { SignalerModificationHook = nullptr; }
TSansMarque::~TSansMarque() { SignalerModificationHook = garde_; }

void ReinitialiserBlocs() {
  const TBlocsReglagesUtilisateur& b = BlocsReglagesUtilisateur;
  for (const TBlocEmbarque* bloc : {&b.ChoixAffichagePlanning, &b.DrapeauxSelection, &b.CatalogueColonnes,
                                    &b.ParametresServices, &b.TriListes, &b.TauxOccupation,
                                    &b.ProprietesAffichages, &b.DefinitionsImpression})
    DefautsEmbarque(*bloc);
}

// The user's visibility tables emptied (those that exist).
void ReinitialiserVisibilites() {
  if (VisibilitesMatieres) CreerTableVisibilitesMatiere();
  if (VisibilitesRessources) CreerTableVisibiliteRessources();
  if (VisibilitesEleves) CreerTableVisibiliteEleves();
  if (PreferencesVisibilite) CreerTablePreferencesVisibilite();
}

// Every record gets its visibility: the preferences of the profiles first,
// then the students, the services, the resources and the subjects.
// The records made here are the defaults the settings did not hold (a new
// base, a user's first opening, an older settings file): made again alike
// at every reading, they change nothing the user did and leave the session
// unmodified. Converting older students' visibility still marks it.
void AppliquerVisibilites(const TypeVersionBase& version) {
  {
    TSansMarque sansMarque;
    InitialiserPreferencesVisibilite();
    if (VisibilitesEleves) CreerVisibilitesEleves();
    ServicesReglagesUtilisateur.CalculerOrdreColonnesServices();
    if (VisibilitesRessources) CreerVisibilitesRessources();
    if (VisibilitesMatieres) CreerVisibilitesMatiereManquantes();
  }
  if (Avant(version, 6, 0, 6)) ServicesReglagesUtilisateur.ConvertirAncienneVisibiliteEleves();
}

void RetenirVersion(const TypeVersionBase& version) { DernierLu = version; }

}  // namespace reglages

void ParametresUtilisateurParDefaut() {
  NouveauxParametresUtilisateur();
  ReglagesConserves = TReglagesConserves{};
  {
    // A user without settings of his own for the base sees all of it.
    TSansMarque sansMarque;
    ToutExtraireFiches();
  }
  ReinitialiserBlocs();
  ReinitialiserVisibilites();
  AppliquerVisibilites(VersionReglagesCourante);
  RetenirVersion(TypeVersionBase{"", 0, 0, 0, 0});
}

void EcrireOctetReglages(TStream& flux, Byte valeur) { EcrireOctet(flux, valeur); }
bool LireOctetReglages(TStream& flux, Byte& valeur) { return LireOctet(flux, valeur); }

TypeVersionBase VersionDernierBlocLu() { return DernierLu; }

void InstallerReglagesUtilisateur() {
  ReglagesUtilisateurBase.Initialiser = ParametresUtilisateurParDefaut;
  ReglagesUtilisateurBase.Lire = [](TStream& flux) { LireBlocParametresUtilisateur(flux); };
  ReglagesUtilisateurBase.Ecrire = EcrireBlocParametresUtilisateur;
  // The occupation rates keep the closed places of the week grid here; an
  // unreadable block leaves no place closed.
  TBlocEmbarque& taux = BlocsReglagesUtilisateur.TauxOccupation;
  taux.Ecrire = [](TStream& flux) { EcrirePlacesFermees(flux); };
  taux.Lire = LirePlacesFermees;
  taux.Defauts = CreerPlacesFermees;
  // The extraction flags of the records; without the block the flags stay
  // as the reading of the base left them.
  TBlocEmbarque& drapeaux = BlocsReglagesUtilisateur.DrapeauxSelection;
  drapeaux.Ecrire = EcrireDrapeauxSelectionFiches;
  drapeaux.Lire = [](TStream& flux, const TypeVersionBase&) { return LireDrapeauxSelectionFiches(flux); };
}

void DesinstallerReglagesUtilisateur() {
  ReglagesUtilisateurBase = TReglagesUtilisateurBase{};
  BlocsReglagesUtilisateur.TauxOccupation = TBlocEmbarque{};
  BlocsReglagesUtilisateur.DrapeauxSelection = TBlocEmbarque{};
}
