#include "print/publication/CiblePublication.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "web/DossierPublication.h"
#include "web/OutilsPublication.h"
#include "web/ProducteurPages.h"
#include "web/RepertoirePublication.h"

namespace fs = std::filesystem;

TCiblePublication::TCiblePublication(TRapport* rapport, IImprimablePublie* imprimable, std::string fichierRacine)
    : TCibleRapportEcran(rapport),
      imprimable_(imprimable),
      fichierRacine_(fichierRacine.empty() ? FichierRacinePublication() : std::move(fichierRacine)) {}

void TCiblePublication::DeleguerRenvois(bool delegues) {
  for (Integer i = 0; i < Rapport()->NombreImprimables(); ++i) {
    TOptionsImprimable* o = Rapport()->Imprimable(i)->Options();
    o->RenvoisSontDelegues = delegues;
    o->GestionRenvois = impRenvoisApresPage;
  }
}

void TCiblePublication::Preparer() {
  for (Integer i = 0; i < Rapport()->NombreImprimables(); ++i)
    Rapport()->Imprimable(i)->Options()->GestionRenvois = impRenvoisApresPage;
  TCibleRapportEcran::Preparer();
}

bool TCiblePublication::Executer() {
  if (!VerifierRepertoirePublication(false, fichierRacine_)) return false;
  MettreAJourAnciennesPublications(fichierRacine_);
  DeleguerRenvois(true);
  try {
    Generer();
  } catch (...) {
    ProduirePages(imprimable_->GenrePublie(), fichierRacine_);
    DeleguerRenvois(false);
    throw;
  }
  ProduirePages(imprimable_->GenrePublie(), fichierRacine_);
  DeleguerRenvois(false);
  return true;
}

void TCiblePublication::Generer() {
  TRapport& r = *Rapport();
  try {
    r.TexteProgression(TraduireCle("SupImpressionPreparationEnCours"));
    r.PreparerPages();
    TListeGrillesPubliees grilles;
    r.InitialiserProgression(r.NombrePages());
    r.TexteProgression(TraduireCle("SupImpressionGenerationEnCours"));
    bool premiere = true;
    Cardinal precedente = 0;
    for (Integer i = 1; i <= r.NombrePages(); ++i) {
      r.AvancerProgression();
      const TPagePubliee page = imprimable_->PagePubliee(i);
      PublierPage(i, premiere || page.Ressource != precedente, grilles, page);
      premiere = false;
      precedente = page.Ressource;
    }
  } catch (...) {
    r.Terminer();
    throw;
  }
  r.Terminer();
}

namespace {

std::string LireFichier(const std::string& nom) {
  std::ifstream entree(nom, std::ios::binary);
  if (!entree) throw EInOutError(nom);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

}  // namespace

void TCiblePublication::PublierPage(Integer numero, bool nouvelleRessource, TListeGrillesPubliees& grilles,
                                    const TPagePubliee& p) {
  const std::string racine = RepertoireDeFichier(fichierRacine_);
  const std::string dossier = (fs::path(racine) / DossierDeGenre(p.Genre)).string();
  const std::string radicalImage = RadicalFichier(p.Genre, p.Identifiant, p.Type, p.CodePage);
  const std::string descripteur =
      (fs::path(dossier) / (RadicalFichier(p.Genre, p.Identifiant, p.Type, p.CodeDescripteur) + ".xml")).string();

  TGrillePubliee grille{radicalImage, p.PoliceNom, p.PoliceTaille, p.Renvois};
  if (nouvelleRessource) {
    grilles.clear();
    grilles.push_back(std::move(grille));
    imprimable_->RessourcePubliee(p);
    // What the resource's previous publication wrote goes; a descriptor that
    // cannot be read or files that cannot be deleted are left as they are.
    try {
      std::error_code e;
      if (fs::is_regular_file(descripteur, e))
        SupprimerFichiersDecrits(dossier, LireFichier(descripteur), ExtensionDeFichier(fichierRacine_));
    } catch (...) {
    }
  } else {
    grilles.push_back(std::move(grille));
  }

  if (!CreerDossier(dossier))
    throw EExceptionImpressionAnnoncee(TraduireCleFormat("SupGestImpHtmlProblemeRepertoire", {racine}));

  TProprietes rapport, imprimable, image;
  Rapport()->EcrireProprietes(rapport);
  if (Rapport()->NombreImprimables() > 0) Rapport()->Imprimable(0)->EcrireProprietes(imprimable);
  EcrireProprietes(image);
  const std::string octets = EcrireInfos({&rapport, &imprimable, &image}, grilles);
  // Each file written beside its target, then put in its place whole.
  const auto ecrire = [](const std::string& nom, std::string_view contenu) {
    TAtomicFile f;
    if (f.Open(nom) != 0 || f.Write(contenu) != 0 || f.Commit(false) != 0)
      throw EWriteError(nom + " : " + SysErrorMessage(f.Error()));
  };
  ecrire(descripteur, octets);
  TMemoryStream png;
  Rapport()->EnregistrerPagePNG(numero, png);
  ecrire((fs::path(dossier) / (radicalImage + ".png")).string(),
         std::string_view(reinterpret_cast<const char*>(png.Memory()), png.Bytes().size()));
}
