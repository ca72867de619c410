#include "application/OuvertureBase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "application/ApresLecture.h"
#include "application/NouvelleBase.h"
#include "application/ReglagesUtilisateur.h"
#include "application/SupNetBase.h"
#include "data/courses/ConflitsCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/ModificationRessources.h"
#include "application/SupTests.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/ServicesCours.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "netlib/NetFichier.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "platform/CodePages.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

Q_RESOURCESTRING(SFichierTableTailleIncorrecte,
                 "Le fichier %s est endommagé : sa taille (%d octets) n'est pas un multiple de celle de ses "
                 "enregistrements (%d octets).");
Q_RESOURCESTRING(SFichierTableEnteteIncorrect,
                 "Le fichier %s est endommagé : son en-tête ne correspond pas à des enregistrements de %d octets.");
Q_RESOURCESTRING(SFichierTableDernierIncomplet,
                 "Le fichier %s se termine par un enregistrement incomplet (%d octets sur %d) : il a été coupé. "
                 "Ouvrir la base quand même ? Cet enregistrement et ceux que le fichier tenait au-delà seront "
                 "perdus, avec les enregistrements d'autres fichiers qui renvoient à eux ; Annuler laisse la base "
                 "fermée.");

Q_RESOURCESTRING(SFichierControleVide,
                 "Le fichier %s est vide : il ne contient ni la version ni les paramètres de la base, qui ne peut "
                 "pas être ouverte.");

Q_RESOURCESTRING(SFichierIllisible,
                 "Le fichier %s n'a pas pu être lu : la base n'est pas ouverte, et aucun de ses fichiers n'a été "
                 "modifié.");

Q_RESOURCESTRING(SFichierTableCoupe,
                 "Le fichier %s est endommagé : il se termine par un enregistrement incomplet (%d octets sur %d), "
                 "dont d'autres fichiers de la base dépendent. La base reste fermée.");

namespace {

// The library reads a table file slot after slot and takes a short last
// slot for the end of the file. Every table file present must start with its
// header (a free slot, S bytes of FF): a file without it, shorter than it or
// of another slot size is refused (the text answered). A file of whole slots
// but a short last one lost the end of its last record: its name and the
// bytes of that record go to `incomplets`, for the user to decide.
struct TFichierIncomplet {
  std::string Nom;
  Integer Reste;
  Integer Taille;
};

std::string VerifierFichiersTables(TNetBase* base, std::vector<TFichierIncomplet>& incomplets) {
  std::string texte;
  for (Integer n = 0; n < base->NombreTables(); ++n) {
    TCustomNetTable* table = base->Table(n);
    TNetFichier* fichier = table ? table->Fichier() : nullptr;
    const Integer taille = table ? table->TailleStockee() : 0;
    if (!fichier || taille <= 0 || !fichier->Existe()) continue;
    const std::string nom = fichier->NomFichier();
    std::error_code ec;
    const std::uintmax_t octets = fs::file_size(nom, ec);
    if (ec) continue;
    std::string erreur;
    if (octets < std::uintmax_t(taille)) {
      erreur = Format(LoadResString(SFichierTableTailleIncorrecte), {ExtractFileName(nom), Int64(octets), taille});
    } else {
      std::vector<char> entete(std::size_t(taille), 0);
      std::ifstream flux(nom, std::ios::binary);
      flux.read(entete.data(), std::streamsize(taille));
      if (!flux || std::any_of(entete.begin(), entete.end(), [](char c) { return Byte(c) != 0xFF; }))
        erreur = Format(LoadResString(SFichierTableEnteteIncorrect), {ExtractFileName(nom), taille});
      else if (const auto reste = octets % std::uintmax_t(taille); reste != 0)
        incomplets.push_back({ExtractFileName(nom), Integer(reste), taille});
    }
    if (erreur.empty()) continue;
    if (!texte.empty()) texte += "\r\n";
    texte += erreur;
  }
  return texte;
}

// The messages of the cancellations of a result tree, without the titles
// above them.
std::vector<std::string> MessagesDesAnnulations(TResultat* resultat) {
  std::vector<std::string> messages;
  if (!resultat) return messages;
  if (resultat->EstAnnulation()) {
    messages.push_back(resultat->Message());
    return messages;
  }
  for (Integer i = 0; i < resultat->NombreFils(); ++i)
    for (std::string& m : MessagesDesAnnulations(resultat->FilsNumero(i))) messages.push_back(std::move(m));
  return messages;
}

std::vector<TEnregistrementsEcartes> ecartes;

// The records each table of `base` left out as it was read.
void NoterEnregistrementsEcartes(TNetBase* base) {
  ecartes.clear();
  for (Integer n = 0; n < base->NombreTables(); ++n) {
    auto* table = dynamic_cast<TNetXi*>(base->Table(n));
    if (!table || table->ArticlesEcartes().empty()) continue;
    const std::string fichier = table->Fichier() ? FileNameToAnsi(ExtractFileName(table->Fichier()->NomFichier()))
                                                 : table->Nom();
    ecartes.push_back({fichier, table->ArticlesEcartes()});
  }
}

TNetBase* BaseCourante() { return BaseExiste(NumeroNetBaseCourante) ? NetBaseNumero(NumeroNetBaseCourante) : nullptr; }

// The block's grid once a base is read; the units' defaults before.
Integer PlacesParJourBase() { return BlocPreferencesBase.PlacesParJour; }

// At every reading: the availability records nothing reads are removed
// (those of the TD and option parts, which take their class's, and those of
// the rooms' nameless model, so that a new room starts free; a first room
// that has a name is a real room and keeps its own), and every group's
// stored headcount is counted again from its members.
void NettoyerDisponibilitesEtEffectifs() {
  if (!Ressources()) return;
  std::vector<Cardinal> sansDisponibilites;
  std::vector<Cardinal> groupes;
  {
    TGardePosition garde(UniteRessources);
    const auto noter = [](std::vector<Cardinal>& liste) {
      return [&liste] {
        liste.push_back(UniteRessources.Courant());
        return false;
      };
    };
    PourChaqueRessourceDeGenre(GenrePartieTD, noter(sansDisponibilites));
    PourChaqueRessourceDeGenre(GenrePartieOption, noter(sansDisponibilites));
    if (AllerPremiereRessourceDeGenre(GenreSalle) && EstRessourceSansNom())
      sansDisponibilites.push_back(UniteRessources.Courant());
    PourChaqueRessourceDeGenre(GenreGroupe, noter(groupes));
  }
  if (Indisponibilites()) {
    for (const Cardinal ressource : sansDisponibilites)
      for (const Byte type : {Byte(0), Byte(1)}) SupprimerIndisponibilitesDeType(ressource, type);
  }
  for (const Cardinal groupe : groupes) RecalculerEffectifGroupe(groupe);
}

// The start page of the open base's web publication is on the disk.
bool RacinePublicationExiste() {
  const TParametresBase* b = ParametresBase();
  if (!b) return false;
  std::string dossier = b->RepertoireWeb.Repertoire;
  while (!dossier.empty() && (dossier.back() == '/' || dossier.back() == '\\')) dossier.pop_back();
  return !dossier.empty() && FileExists(dossier + "/" + b->RepertoireWeb.FichierRacine);
}

// An older base: its memos were made from the courses' own texts as the
// courses were read; when it never published, every teacher's weeks
// changed since the last publication become all the weeks.
void ConvertirSemainesModifieesAnciennes() {
  if (!Ressources() || RacinePublicationExiste()) return;
  TGardePosition garde(UniteRessources);
  PourChaqueRessourceDeGenre(GenreProfesseur, ReinitialiserDomaineModifie);
}

// The partitions of every class coloured again, as a change of its parts
// colours them.
void RecolorerPartitionsDesClasses() {
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  PourChaqueRessourceDeGenre(GenreClasse, [] {
    RecolorerPartitionsDeClasse();
    return false;
  });
}

}  // namespace

// The control file's reading declared the tables before they existed, and a
// unit signals its changes only once its table, created, is declared: the
// base declares them again over the new tables (the control file stays).
void CreerTablesDeLaBase(TNetBase* base) {
  CreerToutesLesTables();
  if (!base) return;
  VersionReglagesUtilisateur = base->VersionCourante();
  if (base->NombreTables() > 0) base->Redeclarer();
}

const std::vector<TEnregistrementsEcartes>& EnregistrementsEcartes() { return ecartes; }
void OublierEnregistrementsEcartes() { ecartes.clear(); }

std::string TexteErreurComplet(TResultat* erreur) {
  if (!erreur) return {};
  std::string texte = erreur->Message();
  for (Integer i = 0; i < erreur->NombreFils(); ++i) {
    const std::string fils = TexteErreurComplet(erreur->FilsNumero(i));
    if (fils.empty()) continue;
    if (!texte.empty()) texte += "\r\n";
    texte += fils;
  }
  return texte;
}

bool LireBaseDepuisFichiers(TNetBase* base) {
  OublierEnregistrementsEcartes();
  if (!base) return false;
  const std::string titre = FileNameToAnsi(ExtractFileName(base->NomFichier()));
  // An empty control file gave neither the base's version nor its tables:
  // the base would open empty, and its first save would write that over the
  // table files.
  std::error_code vide;
  if (fs::file_size(base->NomFichier(), vide) == 0 && !vide) {
    AfficherMessage(0, Format(LoadResString(SFichierControleVide), {titre}), titre, MB_Ok);
    return false;
  }
  // The table files are checked before they are read when their tables are
  // made already (the opening makes them from the control file), and after
  // the reading otherwise. A table cut within a record reads as shorter:
  // the cut table is named, and its question is the only one (what the
  // other tables lose with it goes unasked). Nothing is written either way:
  // opening anyway only leaves out what was lost, as the reading does.
  std::vector<std::string> demandes;
  auto verifier = [&](std::vector<TFichierIncomplet>& incomplets) {
    if (const std::string texte = VerifierFichiersTables(base, incomplets); !texte.empty()) {
      AfficherMessage(0, texte, titre, MB_Ok);
      return false;
    }
    for (const TFichierIncomplet& f : incomplets) {
      if (std::find(demandes.begin(), demandes.end(), f.Nom) != demandes.end()) continue;
      demandes.push_back(f.Nom);
      const std::string question = Format(LoadResString(SFichierTableDernierIncomplet), {f.Nom, f.Reste, f.Taille});
      if (AfficherMessage(0, question, titre, MB_Oui | MB_Annuler) != ID_Oui) return false;
    }
    return true;
  };
  std::vector<TFichierIncomplet> incomplets;
  if (!verifier(incomplets)) return false;
  // The records of other tables that point at a cut table's lost record go
  // with it, unasked (the reading knows the lost slot).
  std::unique_ptr<TErreur> erreur = Garder(base->Lire());
  // A refusal of the control file's block was shown by its reader.
  if (!erreur && LectureInterrompue) return false;
  if (!erreur) {
    incomplets.clear();
    if (!verifier(incomplets)) return false;
    NoterEnregistrementsEcartes(base);
    return true;
  }
  // The user declined to go on after unreadable records: the routines'
  // own names that the error tree carries are not for him.
  if (SeulementDesAnnulations(erreur.get())) {
    std::string abandon = TraduireCleFormat("SupFichiLectureAbandonnee", {titre});
    for (const std::string& t : MessagesDesAnnulations(erreur.get())) abandon += "\r\n" + t;
    AfficherMessage(3, abandon, titre, MB_Ok);
    return false;
  }
  // The records lost with a cut table are what the others missed.
  incomplets.clear();
  std::string texte = VerifierFichiersTables(base, incomplets);
  for (const TFichierIncomplet& f : incomplets) {
    if (!texte.empty()) texte += "\r\n";
    texte += Format(LoadResString(SFichierTableCoupe), {f.Nom, f.Reste, f.Taille});
  }
  // Otherwise the file that stopped the reading, in the user's words: the
  // routines' own names that the error tree carries are not for him.
  if (texte.empty()) {
    const std::string& enEchec = base->FichierEnEchec();
    const std::string fichier = enEchec.empty() ? titre : FileNameToAnsi(ExtractFileName(enEchec));
    texte = Format(LoadResString(SFichierIllisible), {fichier});
  }
  AfficherMessage(0, texte, titre, MB_Ok);
  return false;
}

void InstallerOuvertureBase() {
  // The tables are made when the control file has been read: the per-user
  // settings read afterwards were written with the base, so they carry its
  // version.
  CreerToutesLesTablesHook = [] { CreerTablesDeLaBase(BaseCourante()); };
  DeclarerToutesLesTablesHook = DeclarerToutesLesTables;
  InstallerDonneesCours();
  InstallerFusionEtFractionnement();
  InstallerExtractionCours();
  InstallerPlacement();
  InstallerReferencesVisibilite();
  InstallerConversionGrille();
  InstallerVerificationBase();
  // The connected user's settings, read at login and written with the base.
  InstallerReglagesUtilisateur();
  // What the rights' checks of a resource in a course ask of the data.
  // The placement check after reading: a placed course that meets another
  // on the grid fails.
  ServicesApresLecture.ControleConflits = [] {
    auto occupation = std::make_shared<const TOccupationGrilleCours>();
    return std::function<bool(Cardinal)>([occupation](Cardinal cours) { return occupation->EnConflit(cours); });
  };
  // The upgrades of older bases whose units are built.
  ServicesApresLecture.EtendreFamillesClassesAuxParties = PropagerRelationsFamilleAuxParties;
  ServicesApresLecture.ActiverModulesEtCursusSelonBase = ActiverModulesEtCursusSelonBase;
  ServicesApresLecture.ReconstruireLibellesClasses = CreerLibellesClasseManquants;
  ServicesApresLecture.ReconstruireLibellesSalles = CreerLibellesSalleManquants;
  ServicesApresLecture.SupprimerRelationsTdOption = SupprimerRelationsTdOption;
  ServicesApresLecture.CompleterLiensParties = CompleterLiensParties;
  ServicesApresLecture.ReparerJoursFeries = ReparerJoursFeries;
  ServicesApresLecture.NettoyerDisponibilitesEtEffectifs = NettoyerDisponibilitesEtEffectifs;
  ServicesApresLecture.ConvertirMemosEtSemaines = ConvertirSemainesModifieesAnciennes;
  // The mobile courses whose links leave weeks of the course without a
  // resource get them back over their potential weeks.
  ServicesApresLecture.ReparerCours = CompleterLiensCoursMobiles;
  // The partitions whose class is gone are deleted; every class's are
  // coloured again.
  ServicesApresLecture.ReparerPartitions = SupprimerPartitionsOrphelines;
  ServicesApresLecture.RafraichirPartitionsClasses = RecolorerPartitionsDesClasses;
  // The engine keeps nothing of the base read before (its last valuation,
  // the courses it meant to look at again), but the merge holds its
  // callers own.
  ServicesApresLecture.ReinitialiserRecherchePlacement = [] {
    const Integer fusionsSuspendues = EtatCalcul.FusionsSuspendues;
    EtatCalcul = {};
    EtatCalcul.FusionsSuspendues = fusionsSuspendues;
  };
  RessourceInaccessibleHook = [](Cardinal ressource) { return RessourceInaccessibleNumero(ressource); };
  RessourceEstSalleHook = [](Cardinal ressource) { return GenreDeRessource(ressource) == GenreSalle; };
  RessourceExisteHook = EstRessourceExistante;
  CoursProtegeContreUtilisateurHook = AccesAuCoursProtegeNumero;

  PlacesParJourHook = PlacesParJourBase;
  // The headcount that counts follows the establishment's management by
  // students and headcount management.
  ReferencesRessource.GestionParEleves = [] { return ParametresEtablissement.GestionParEleves; };
  ServicesRelations.GestionEffectif = [] { return ParametresEtablissement.GestionEffectif; };
  ServicesSites.NombrePlacesParJour = PlacesParJourBase;
  ServicesSites.NombrePlacesParHeure = [] { return BlocPreferencesBase.PlacesParHeure(); };
  // A site parameter changed is written into the open base's control file
  // at once when the base is held for direct writing; a base that is not
  // (the single-seat working base) takes it with its other parameters at
  // the next save. Without a base, or when the write fails, it is refused.
  ServicesSites.EcrireParametresFichier = [] {
    TNetBase* base = BaseCourante();
    if (!base || !base->Controle()) return false;
    if (!base->Controle()->EstOuverte() || !base->Controle()->EcritureDirecte()) return true;
    TErreur* erreur = base->Controle()->EcrireParametresFichier();
    const bool ecrit = erreur == nullptr;
    delete erreur;
    return ecrit;
  };
  // Loaded: tables made and the base not being read (the library sets
  // option 0 while it reads).
  ServicesParametres.BaseChargee = [] {
    TNetBase* base = BaseCourante();
    return TablesOuvertes() && base && !base->Option(OB_SansCommandes);
  };
  ServicesParametres.LibelleHeurePlace = [](Integer place) {
    const auto& libelles = BlocPreferencesBase.LibellesDebut;
    return place >= 0 && place < Integer(libelles.size()) ? libelles[std::size_t(place)].Texte : std::string();
  };
}

void DesinstallerOuvertureBase() {
  DesinstallerReglagesUtilisateur();
  CreerToutesLesTablesHook = nullptr;
  DeclarerToutesLesTablesHook = nullptr;
  ReinitialiserTablesOuverture();
  ServicesCours.GrillesConversion = nullptr;
  ServicesApresLecture.RapportReparation = nullptr;
  ServicesApresLecture.ControleConflits = nullptr;
  ServicesApresLecture.EtendreFamillesClassesAuxParties = nullptr;
  ServicesApresLecture.ActiverModulesEtCursusSelonBase = nullptr;
  ServicesApresLecture.ReconstruireLibellesClasses = nullptr;
  ServicesApresLecture.ReconstruireLibellesSalles = nullptr;
  ServicesApresLecture.SupprimerRelationsTdOption = nullptr;
  ServicesApresLecture.CompleterLiensParties = nullptr;
  ServicesApresLecture.ReparerJoursFeries = nullptr;
  ServicesApresLecture.NettoyerDisponibilitesEtEffectifs = nullptr;
  ServicesApresLecture.ConvertirMemosEtSemaines = nullptr;
  ServicesApresLecture.ReparerCours = nullptr;
  ServicesApresLecture.ReparerPartitions = nullptr;
  ServicesApresLecture.RafraichirPartitionsClasses = nullptr;
  ServicesApresLecture.ReinitialiserRecherchePlacement = nullptr;
  RessourceInaccessibleHook = [](Cardinal) { return true; };
  RessourceEstSalleHook = nullptr;
  RessourceExisteHook = nullptr;
  CoursProtegeContreUtilisateurHook = nullptr;
  PlacesParJourHook = nullptr;
  ReferencesRessource.GestionParEleves = nullptr;
  ServicesRelations.GestionEffectif = nullptr;
  ServicesSites.NombrePlacesParJour = nullptr;
  ServicesSites.NombrePlacesParHeure = nullptr;
  ServicesSites.EcrireParametresFichier = nullptr;
  ServicesParametres.BaseChargee = nullptr;
  ServicesParametres.LibelleHeurePlace = nullptr;
}
