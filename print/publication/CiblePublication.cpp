#include "print/publication/CiblePublication.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"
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
    ProduireSite(imprimable_->GenrePublie());
    DeleguerRenvois(false);
    throw;
  }
  ProduireSite(imprimable_->GenrePublie());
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

// The file written beside its target, then put in its place whole.
void EcrireEntier(const std::string& nom, std::string_view contenu) {
  TAtomicFile f;
  if (f.Open(nom) != 0 || f.Write(contenu) != 0 || f.Commit(false) != 0)
    throw EWriteError(nom + " : " + SysErrorMessage(f.Error()));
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
    // What the resource's previous publication wrote goes once the site no
    // longer shows it: its images are set aside; its older GIF images and
    // pages, which no page of this site shows, go now. A descriptor that
    // cannot be read or files that cannot be deleted are left as they are.
    try {
      std::error_code e;
      if (fs::is_regular_file(descripteur, e)) {
        const std::string octets = LireFichier(descripteur);
        // Until this visit writes the descriptor, nothing of it is kept.
        misDeCote_[descripteur].SansEux.clear();
        TListeGrillesPubliees& misDeCote = misDeCote_[descripteur].Grilles;
        for (const TGrillePubliee& g : LireGrilles(octets)) {
          const bool deja = std::any_of(misDeCote.begin(), misDeCote.end(),
                                        [&g](const TGrillePubliee& m) { return m.Radical == g.Radical; });
          if (!deja && RadicalValide(g.Radical) && fs::is_regular_file(fs::path(dossier) / (g.Radical + ".png"), e))
            misDeCote.push_back(g);
        }
        SupprimerFichiersGifDecrits(dossier, octets, ExtensionDeFichier(fichierRacine_));
      }
    } catch (...) {
    }
  } else {
    grilles.push_back(std::move(grille));
  }
  if (!CreerDossier(dossier))
    throw EExceptionImpressionAnnoncee(TraduireCleFormat("SupGestImpHtmlProblemeRepertoire", {FileNameToAnsi(racine)}));

  TProprietes rapport, imprimable, image;
  Rapport()->EcrireProprietes(rapport);
  if (Rapport()->NombreImprimables() > 0) Rapport()->Imprimable(0)->EcrireProprietes(imprimable);
  EcrireProprietes(image);
  // The image first: the descriptor lists no grid without its image.
  TMemoryStream png;
  Rapport()->EnregistrerPagePNG(numero, png);
  EcrireEntier((fs::path(dossier) / (radicalImage + ".png")).string(),
               std::string_view(reinterpret_cast<const char*>(png.Memory()), png.Bytes().size()));
  // The image written again is no longer one to delete.
  for (auto& [nom, m] : misDeCote_)
    std::erase_if(m.Grilles, [&](const TGrillePubliee& g) { return g.Radical == radicalImage; });
  const auto it = misDeCote_.find(descripteur);
  TListeGrillesPubliees listees = grilles;
  if (it != misDeCote_.end() && !it->second.Grilles.empty())
    listees.insert(listees.end(), it->second.Grilles.begin(), it->second.Grilles.end());
  EcrireEntier(descripteur, EcrireInfos({&rapport, &imprimable, &image}, listees));
  if (it != misDeCote_.end()) it->second.SansEux = EcrireInfos({&rapport, &imprimable, &image}, grilles);
}

void TCiblePublication::ProduireSite(Byte genre) {
  std::set<std::string> radicaux;
  for (const auto& [descripteur, m] : misDeCote_)
    for (const TGrillePubliee& g : m.Grilles) radicaux.insert(g.Radical);
  ProduirePages(genre, fichierRacine_, radicaux);
  // Each descriptor without the images set aside, then those images: a kill
  // between leaves images no page shows.
  for (const auto& [descripteur, m] : misDeCote_) {
    // A descriptor this run could not write lists them still: they stay.
    if (m.Grilles.empty() || m.SansEux.empty()) continue;
    try {
      EcrireEntier(descripteur, m.SansEux);
    } catch (const Exception&) {
      continue;  // still listed: they stay
    }
    const fs::path dossier = fs::path(descripteur).parent_path();
    std::error_code e;
    for (const TGrillePubliee& g : m.Grilles) fs::remove(dossier / (g.Radical + ".png"), e);
  }
  misDeCote_.clear();
}
