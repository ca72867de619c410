/*
 * Rebuilds published timetable pages from the XML descriptors stored beside them. One entry point
 * handles a single resource: it reads the descriptor, sets up a report with its printable and
 * target, overrides some stored options, then generates the pages and the site. The other walks
 * the folder of a kind, derives resource and period from each file name and calls the first for
 * each descriptor it can match.
 */
#include "print/grids/RegenerationPublication.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "framework/DocumentXML.h"
#include "platform/SysUtils.h"
#include "print/framework/RapportZV.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/OptionsEmploi.h"
#include "print/modele/RessourcesGrilles.h"
#include "print/publication/CiblePublication.h"
#include "web/Descripteurs.h"
#include "web/DossierPublication.h"
#include "web/OutilsPublication.h"
#include "web/ProducteurPages.h"

namespace fs = std::filesystem;

namespace {

// The descriptor's options fitted to this run: its weeks and months, only
// the base's working days among the grid's days, and every timetable
// published (not only the changed ones).
void AppliquerOptions(TOptionsImprimableEmploi& o, const TypeEnsembleMois& mois,
                      const TypeDomaineHebdomadaire& semaines) {
  // Copies exactly 7 bytes, so the domain's byte array must hold at least that many.
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), semaines.Octets, octets.size());
  o.DefinirDomaineSemaines(octets);
  o.MoisAImprimer.reset();
  for (Integer m = 1; m <= 13; ++m)
    if (mois.Contient(m)) o.MoisAImprimer.set(std::size_t(m));
  if (const TParametresBase* base = ParametresBase()) {
    std::vector<Cardinal> rangs;
    for (Integer jour = 1; jour <= 7; ++jour)
      if (base->JoursOuvres().EstJourOuvre(jour)) rangs.push_back(Cardinal(base->RangJourOuvre(jour)));
    // Only entries up to 6 are checked against the working-day ranks; larger values stay. If the
    // ranks are 0 to 4, entries 5 and 6 go and a 7 is kept. Without base parameters the list is
    // left as read.
    std::erase_if(o.RenduGrille.JoursUtiles, [&rangs](Cardinal j) {
      return j <= 6 && std::find(rangs.begin(), rangs.end(), j) == rangs.end();
    });
  }
  o.GenererEmploisModifies = false;
}

std::string LireFichier(const fs::path& chemin) {
  // Binary mode keeps the bytes as stored; a file that cannot be opened gives an empty string.
  std::ifstream entree(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

}  // namespace

bool RegenererPublicationEmploi(Byte genre, Cardinal ressource, const std::string& descripteur,
                                const TypeEnsembleMois& mois, const TypeDomaineHebdomadaire& semaines,
                                const std::string& fichierRacine) {
  // The lookup must return an entry of exactly this kind, not merely an entry.
  if (!GenrePublieDe(genre) || GenrePublieDe(genre)->Genre != genre || ressource == 0) return false;
  TProprietes rapportLu, grilleLue, imageLue;
  try {
    // Parsing comes before the report is built, so a malformed descriptor ends here with false;
    // other exceptions pass through to the caller.
    LireInfos(descripteur, rapportLu, grilleLue, imageLue);
  } catch (const EXMLDocError&) {
    return false;
  }
  TRapportZV rapport;
  auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(genre));
  TCiblePublication cible(&rapport, emploi, fichierRacine);
  rapport.DefinirCible(&cible);
  TTableauIndices ressources(16);
  ressources.Ajouter(ressource);
  emploi->SourceEmploi().DefinirRessources(ressources);
  rapport.LireProprietes(rapportLu);
  emploi->LireProprietes(grilleLue);
  cible.LireProprietes(imageLue);
  // Must follow the reading of the stored properties, which would otherwise put back the
  // descriptor's own weeks and months. The same holds for the two footnote settings below.
  AppliquerOptions(emploi->OptionsEmploi(), mois, semaines);
  emploi->Options()->RenvoisSontDelegues = true;
  emploi->Options()->GestionRenvois = impRenvoisApresPage;
  cible.Generer();
  cible.ProduireSite(genre);
  return true;
}

void RegenererGenreEmploi(Byte genre, const std::string& fichierRacine) {
  const std::string nomDossier = DossierDeGenre(genre);
  if (nomDossier.empty()) return;
  const fs::path dossier = fs::path(RepertoireDeFichier(fichierRacine)) / nomDossier;
  std::error_code e;
  std::vector<fs::path> descripteurs;
  // With the error code, a missing folder yields an empty range instead of an exception. The paths
  // are gathered before any page is generated, because files added during a directory walk may or
  // may not be seen.
  for (const auto& entree : fs::directory_iterator(dossier, e))
    if (entree.is_regular_file(e) && UpperCase(entree.path().extension().string()) == ".XML")
      descripteurs.push_back(entree.path());
  // Directory order is unspecified; sorting gives the same processing order on each run.
  std::sort(descripteurs.begin(), descripteurs.end());
  TGardePosition garde(UniteRessources);
  for (const fs::path& chemin : descripteurs) {
    TRadicalLu lu;
    // A name that does not parse, or whose resource no longer exists, is skipped. The lookup also
    // moves the current record, whose number is read next.
    if (!LireRadical(chemin.stem().string(), lu) || !AllerRessourceParIdentifiant(lu.Identifiant)) continue;
    const Cardinal ressource = XiNumeroCourant(Ressources());
    const std::string octets = LireFichier(chemin);
    // Type M fills the months and leaves the weeks empty; any other type does the reverse. The
    // result is ignored, so a descriptor that returns false does not stop the following ones.
    if (lu.Type == 'M')
      RegenererPublicationEmploi(genre, ressource, octets, MoisDuCode(lu.Code), {}, fichierRacine);
    else
      RegenererPublicationEmploi(genre, ressource, octets, {}, SemainesDuCode(lu.Code), fichierRacine);
  }
}
