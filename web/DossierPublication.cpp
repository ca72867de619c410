/*
 * Reads a kind folder back into TPublication records and gathers what the site needs to know about
 * its folders and the open base. ParcourirPublications does the main work: it filters files by
 * extension, splits each stem with LireRadical, looks the resource up and hands the finished
 * record to a callback. Lister sorts these records into a table, while
 * CompterPublicationsModifiees only counts them. The shared state is ServicesPublication, whose
 * default hooks are the functions of the anonymous namespace reading the open base.
 */
#include "web/DossierPublication.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "application/SupNetBase.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "web/OutilsPublication.h"

namespace fs = std::filesystem;

namespace {

std::optional<TRessourcePubliee> RessourceDeLaBase(Cardinal identifiant) {
  if (!UniteRessources.Existe()) return std::nullopt;
  // The search below moves the table's current record. The guard keeps the caller's position, so
  // everything needed is copied into p before it goes out of scope.
  TGardePosition garde(UniteRessources);
  if (!AllerRessourceParIdentifiant(identifiant)) return std::nullopt;
  const TFicheRessource* r = Ressources();
  TRessourcePubliee p;
  p.Numero = UniteRessources.Courant();
  p.Genre = r->Genre;
  p.SemainesModifiees = r->SemainesModifiees;
  const TParametresUtilisateur* u = ParametresUtilisateur();
  const bool parenteClasses = u ? u->Valeurs().AfficherParenteClasses : true;
  const bool parenteParties = u ? u->Valeurs().AfficherParenteParties : true;
  switch (r->Genre) {
    case GenreProfesseur: p.Libelle = NomAfficheProfesseur(false, false, true, "-", true); break;
    case GenreClasse:
    case GenrePartieTD:
    case GenrePartieOption:
      p.Libelle = NomAfficheClasseNumero(p.Numero, false, true, false, "-", parenteClasses, parenteParties);
      break;
    case GenreSalle: p.Libelle = NomAfficheSalleNumero(p.Numero, false, true, false, "-", true); break;
    // A resource of another kind counts as not found, so a file naming it stays out of the lists.
    default: return std::nullopt;
  }
  return p;
}

TDateTime PremiereDateDeLaBase() {
  const TParametresBase* b = ParametresBase();
  return b ? b->PremiereDate() : 0;
}

std::string VersionDuProgramme() {
  const TypeVersionBase v = VersionProduit();
  return std::to_string(v.Majeur) + "." + std::to_string(v.Mineur) + "." + std::to_string(v.Release) + "." +
         std::to_string(v.Build);
}

std::string LibellePeriodeDeLaBase(const TypeDomaineHebdomadaire& semaines) {
  const TParametresBase* b = ParametresBase();
  if (!b) return "?";
  return TMethodesDomaineZV::LibelleDomainePeriode(semaines, b->PremierJourOuvre(), b->PremiereDate(),
                                                    b->DernierJourOuvre(), "duau d mmmm yyyy");
}

TDateTime DateDeFichier(const fs::path& chemin) {
  std::error_code e;
  // The error_code form keeps a file that vanished or cannot be read from raising an exception;
  // its date is then 0.
  const auto t = fs::last_write_time(chemin, e);
  if (e) return 0;
  // Local time, as the file lists of the system show it.
  const std::time_t secondes =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(t)));
  std::tm local{};
  localtime_r(&secondes, &local);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 2 give March 2024. The time of day is
  // added to the date as a fraction of a day.
  return EncodeDate(Word(local.tm_year + 1900), Word(local.tm_mon + 1), Word(local.tm_mday)) +
         EncodeTime(Word(local.tm_hour), Word(local.tm_min), Word(local.tm_sec), 0);
}

bool MemeExtension(const fs::path& chemin, const std::string& extension) {
  return UpperCase(chemin.extension().string()) == UpperCase(extension);
}

// Walks the kind folder's files of that extension, each as a publication of
// an existing resource.
template <class F>
void ParcourirPublications(const std::string& racine, Byte genre, const std::string& extension, F traiter) {
  const std::string dossier = racine + "/" + DossierDeGenre(genre);
  std::error_code e;
  // An unknown kind has an empty folder name, and `dossier` would then be the root folder itself;
  // the first test stops the walk there.
  if (DossierDeGenre(genre).empty() || !fs::is_directory(dossier, e)) return;
  std::vector<fs::path> fichiers;
  for (const auto& entree : fs::directory_iterator(dossier, e))
    if (entree.is_regular_file(e) && MemeExtension(entree.path(), extension)) fichiers.push_back(entree.path());
  // The directory iterator gives no defined order. Sorting fixes it, and the stable sort in Lister
  // then keeps files of the same resource in path order.
  std::sort(fichiers.begin(), fichiers.end());
  for (const fs::path& chemin : fichiers) {
    TPublication p;
    p.Radical = chemin.stem().string().substr(0, 250);
    TRadicalLu lu;
    if (!LireRadical(p.Radical, lu)) continue;
    const std::optional<TRessourcePubliee> r = ServicesPublication.RessourceParIdentifiant(lu.Identifiant);
    // Both calls point into the same table of kinds, so comparing pointers compares published
    // kinds. A class part matches the folder of the classes, whereas a room's file found among the
    // teachers is skipped.
    if (!r || GenrePublieDe(r->Genre) != GenrePublieDe(genre)) continue;
    p.Genre = genre;
    p.Ressource = r->Numero;
    p.GenreRessource = r->Genre;
    p.LibelleTexte = r->Libelle;
    p.Libelle = LibelleEnHtml(r->Libelle).substr(0, 250);
    p.Type = lu.Type;
    p.Code = lu.Code;
    p.DateFichier = DateDeFichier(chemin);
    // Only the set that matches the type is filled, and it must be filled before
    // SemainesDePublication reads it below.
    if (lu.Type == 'S') p.Semaines = SemainesDuCode(lu.Code);
    else p.Mois = MoisDuCode(lu.Code);
    // The publication is stale as soon as one of its weeks is among the resource's modified weeks;
    // a month publication is first turned into weeks.
    p.AMettreAJour = !(SemainesDePublication(p) * r->SemainesModifiees).EstVide();
    traiter(std::move(p));
  }
}

TTablePublications Lister(const std::string& racine, Byte genre, const std::string& extension) {
  TTablePublications table;
  ParcourirPublications(racine, genre, extension, [&](TPublication p) { table.push_back(std::move(p)); });
  std::stable_sort(table.begin(), table.end(), [](const TPublication& a, const TPublication& b) {
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    const int c = CollateStringCI(a.LibelleTexte, b.LibelleTexte);
    if (c != 0) return c < 0;
    return a.Ressource < b.Ressource;
  });
  return table;
}

}  // namespace

// The hooks are given by position, in the order of the fields. PremiereDate and Maintenant have
// the same type, so swapping them would still compile.
TServicesPublication ServicesPublication{
    THook<std::optional<TRessourcePubliee>(Cardinal)>(RessourceDeLaBase),
    THook<TDateTime()>(PremiereDateDeLaBase),
    THook<TDateTime()>([] { return Now(); }),
    THook<std::string()>(VersionDuProgramme),
    THook<std::string(const TypeDomaineHebdomadaire&)>(LibellePeriodeDeLaBase),
};

std::string FichierRacinePublication() {
  const TParametresBase* b = ParametresBase();
  if (!b) return "";
  // Trailing separators of either form are dropped so that a single "/" precedes the file name:
  // "/srv/site//" becomes "/srv/site".
  std::string dossier = b->RepertoireWeb.Repertoire;
  while (!dossier.empty() && (dossier.back() == '/' || dossier.back() == '\\')) dossier.pop_back();
  return dossier + "/" + b->RepertoireWeb.FichierRacine;
}

std::string RepertoireDeFichier(const std::string& fichier) {
  const std::size_t p = fichier.find_last_of('/');
  return p == std::string::npos ? "." : fichier.substr(0, p);
}

std::string ExtensionDeFichier(const std::string& fichier) {
  const std::size_t barre = fichier.find_last_of('/');
  const std::size_t point = fichier.find_last_of('.');
  // A dot before the last "/" belongs to a folder name: "site.v2/index" has no extension,
  // "site/index.htm" has ".htm".
  if (point == std::string::npos || (barre != std::string::npos && point < barre)) return "";
  return fichier.substr(point);
}

TypeDomaineHebdomadaire SemainesDesMois(const TypeEnsembleMois& mois, TDateTime premiereDate) {
  TypeDomaineHebdomadaire semaines;
  Word annee, moisDebut, jour;
  DecodeDate(premiereDate, annee, moisDebut, jour);
  for (Integer m = 1; m <= 13; ++m) {
    if (!mois.Contient(m)) continue;
    TDateTime debut, fin;
    Integer a = annee, n = moisDebut + m - 1;
    // Months past December roll into the next year. With a base beginning in September, month 5
    // gives 9 + 5 - 1 = 13, hence January of the following year.
    while (n > 12) { n -= 12; ++a; }
    debut = (m == 1) ? premiereDate : EncodeDate(Word(a), Word(n), 1);
    // Month 13 completes the year begun on the first date, stopping 364 days after it. When that
    // date is the 1st of a month, `debut` falls after `fin` and the month adds no week.
    if (m == 13) fin = premiereDate + 364;
    else {
      Integer a2 = a, n2 = n + 1;
      if (n2 > 12) { n2 = 1; ++a2; }
      // The last day is found as the eve of the next month's 1st, which spares any table of month
      // lengths.
      fin = EncodeDate(Word(a2), Word(n2), 1) - 1;
    }
    for (TDateTime d = debut; d <= fin; d += 1) {
      // Weeks are blocks of seven days from the first date: days 0 to 6 are week 1, day 30 is week
      // 5. A week astride two months belongs to both, and days beyond the last week are ignored.
      const Integer semaine = Integer((d - premiereDate) / 7) + 1;
      if (semaine >= kPremiereSemaine && semaine <= kDerniereSemaine) semaines.Inclure(semaine);
    }
  }
  return semaines;
}

TypeDomaineHebdomadaire SemainesDePublication(const TPublication& p) {
  if (p.Type == 'M') return SemainesDesMois(p.Mois, ServicesPublication.PremiereDate());
  return p.Semaines;
}

TTablePublications ListerImagesPubliees(const std::string& racine, Byte genre) { return Lister(racine, genre, ".png"); }

TTablePublications ChargerPublications(const std::string& racine, Byte genre) { return Lister(racine, genre, ".xml"); }

Integer CompterPublicationsModifiees(const std::string& racine, Byte genre) {
  Integer nombre = 0;
  // Goes through the same filter as the lists, so a descriptor left out of them is not counted
  // either.
  ParcourirPublications(racine, genre, ".xml", [&](const TPublication& p) { nombre += p.AMettreAJour ? 1 : 0; });
  return nombre;
}

bool ContientSite(const std::string& dossier) {
  std::error_code e;
  return fs::is_regular_file(dossier + "/_bandeau.js", e);
}

bool CreerDossier(const std::string& dossier) {
  std::error_code e;
  if (fs::is_directory(dossier, e)) return true;
  fs::create_directories(dossier, e);
  // The folder's presence decides, not the answer of create_directories, which is also false when
  // the folder already exists, for instance when another process has just made it.
  return fs::is_directory(dossier, e);
}
