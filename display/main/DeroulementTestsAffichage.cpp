#include "display/main/DeroulementTestsAffichage.h"

#include <exception>
#include <memory>

#include "framework/Traceur.h"
#include "platform/Exceptions.h"

namespace {

std::string MessageDe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const Exception& x) {
    return x.Message;
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "?";
  }
}

}  // namespace

Integer ExecuterTestsAffichage(TSortieTestsAffichage& sortie, const TOptionsTestsAffichage& options,
                               const TServicesTestsAffichage& s) {
  Integer montres = 0;
  for (size_t n = 0; n < options.Fichiers.size(); ++n) {
    TTraceurTexte trace(sortie.Fichier("SortieFichier" + std::to_string(n) + ".txt").string());
    trace.SetHorodatage(true);
    const auto log = [&trace](const std::string& texte) { trace.TracerLigne(texte); };
    log("Test de la base " + options.Fichiers[n].string());
    std::string erreur;
    const std::filesystem::path base = PreparerFichierBase(sortie, options.Fichiers[n], Integer(n), erreur);
    if (base.empty() || !s.OuvrirBase || !s.OuvrirBase(base, erreur)) {
      log("!! EXCEPTION BASE " + erreur);
      continue;
    }
    const std::vector<std::string> chemins = s.Chemins ? s.Chemins() : std::vector<std::string>{};
    log("AFFICHAGES NOMBRE " + std::to_string(chemins.size()));
    const std::vector<std::string> navigation = ListeNavigation(chemins, options.Permutations);
    log("AFFICHAGES NOMBRE NAVIGATION " + std::to_string(navigation.size()));
    for (Integer resolution : options.Resolutions) {
      if (s.AppliquerResolution) s.AppliquerResolution(resolution);
      log(NomResolution(resolution));
      for (Integer mode : options.Modes) {
        log(NomModeSelection(mode));
        for (const std::string& chemin : navigation) {
          try {
            log("AFFICHAGE " + chemin);
            if (s.ActiverAffichage) s.ActiverAffichage(chemin);
            log("--- Avant Traitement étape");
            if (s.EtapeListes) s.EtapeListes(mode);
            log("--- Après Traitement étape");
            if (options.Photo && s.Photographier)
              s.Photographier(sortie.Fichier(NomPhoto(false, NomResolution(resolution), NomModeSelection(mode), chemin)));
            ++montres;
          } catch (...) {
            log("!! EXCEPTION AFFICHAGE " + chemin + " " + MessageDe(std::current_exception()));
          }
        }
      }
    }
  }
  EcrireRapportTests(options.Version, sortie.Fichier("Rapport_Test0.xml"));
  return montres;
}
