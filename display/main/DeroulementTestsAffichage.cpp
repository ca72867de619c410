/*
 * Runs the display test as a state machine advanced one step per call: a step either prepares and
 * opens a base or shows one display of the open base. The indices turn like an odometer, the
 * display fastest, then the selection mode, the resolution and last the base. A base that cannot
 * be opened is traced and skipped, and a display that raises is traced and passed over. The end of
 * the walk, reached or asked for, closes the traces and then writes the report.
 */
#include "display/main/DeroulementTestsAffichage.h"

#include <exception>
#include <memory>

#include "framework/Traceur.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

std::string MessageDe(const std::exception_ptr& e) {
  // Rethrowing is how the type held by the pointer is recovered; `e` must therefore hold an
  // exception, since rethrowing a null pointer is undefined.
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

std::unique_ptr<TTraceurTexte> NouveauTraceur(const std::filesystem::path& fichier) {
  auto t = std::make_unique<TTraceurTexte>(fichier.string());
  t->SetHorodatage(true);
  return t;
}

}  // namespace

struct TDeroulementTestsAffichage::TTraces {
  std::unique_ptr<TTraceurTexte> sortie, menus;
};

TDeroulementTestsAffichage::TDeroulementTestsAffichage(TSortieTestsAffichage& sortie, TOptionsTestsAffichage options,
                                                       TServicesTestsAffichage services)
    : sortie_(sortie),
      options_(std::move(options)),
      services_(std::move(services)),
      traces_(std::make_unique<TTraces>()) {
  // AfficherSuivant indexes both lists without a test, so an empty choice becomes a list of one
  // entry.
  if (options_.Resolutions.empty()) options_.Resolutions = {1};
  if (options_.Modes.empty()) options_.Modes = {0};
}

TDeroulementTestsAffichage::~TDeroulementTestsAffichage() = default;

void TDeroulementTestsAffichage::Tracer(const std::string& ligne, bool liste) {
  if (traces_->sortie) traces_->sortie->TracerLigne(ligne);
  if (liste && SurLigne) SurLigne(ligne);
}

// A stop takes effect here, at the next step, never in the middle of a display. When opening fails
// base_ moves on at once; when it succeeds base_ stays on the open base until AfficherSuivant has
// gone through it.
bool TDeroulementTestsAffichage::Etape() {
  if (termine_) return false;
  if (arret_) {
    Terminer();
    return false;
  }
  if (!baseOuverte_) {
    if (base_ >= options_.Fichiers.size()) {
      Terminer();
      return false;
    }
    if (!BaseSuivante()) ++base_;
    return true;
  }
  AfficherSuivant();
  return true;
}

bool TDeroulementTestsAffichage::BaseSuivante() {
  const std::size_t n = base_;
  // Opened before the preparation, so that a preparation or opening error lands in this base's own
  // trace. Numbers start at 0: the third base chosen writes SortieFichier2.txt.
  traces_->sortie = NouveauTraceur(sortie_.Fichier("SortieFichier" + std::to_string(n) + ".txt"));
  traces_->menus.reset();
  if (options_.TraceMenus) traces_->menus = NouveauTraceur(sortie_.Fichier("TraceMenus" + std::to_string(n) + ".txt"));
  const std::filesystem::path& fichier = options_.Fichiers[n];
  Tracer("Test de la base " + fichier.string(), true);
  std::string erreur;
  std::filesystem::path base = PreparerFichierBase(sortie_, fichier, Integer(n), erreur);
  // Only a base used where it stands is copied; another path given by the preparation is taken as
  // it is. A failed copy empties `base`, and the test before OuvrirBase then keeps the original
  // from being opened in its place.
  if (!base.empty() && base == fichier && options_.CopierBase) {
    // The copy is the run's: the chosen base is never written.
    const std::filesystem::path copie = sortie_.Fichier(std::to_string(n) + "-" + fichier.filename().string());
    std::error_code ec;
    std::filesystem::copy_file(fichier, copie, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      erreur = ec.message();
      base.clear();
    } else {
      base = copie;
    }
  }
  bool ouverte = false;
  try {
    ouverte = !base.empty() && services_.OuvrirBase && services_.OuvrirBase(base, erreur);
  } catch (...) {
    erreur = MessageDe(std::current_exception());
  }
  if (!ouverte) {
    Tracer("!! EXCEPTION BASE " + erreur, true);
    return false;
  }
  const std::vector<std::string> chemins = services_.Chemins ? services_.Chemins() : std::vector<std::string>{};
  Tracer("AFFICHAGES NOMBRE " + std::to_string(chemins.size()));
  navigation_ = ListeNavigation(chemins, options_.Permutations);
  Tracer("AFFICHAGES NOMBRE NAVIGATION " + std::to_string(navigation_.size()), true);
  if (navigation_.empty()) return false;
  resolution_ = mode_ = affichage_ = 0;
  compteur_ = 1;
  baseOuverte_ = true;
  return true;
}

void TDeroulementTestsAffichage::AfficherSuivant() {
  const Integer resolution = options_.Resolutions[resolution_];
  const Integer mode = options_.Modes[mode_];
  const std::string nomResolution = NomResolution(resolution), nomMode = NomModeSelection(mode);
  // The first showing of the first display announces the mode; its repetitions have compteur_
  // above 1 and stay silent. The resolution is applied once for all its modes.
  if (affichage_ == 0 && compteur_ == 1) {
    if (mode_ == 0) {
      if (services_.AppliquerResolution) services_.AppliquerResolution(resolution);
      if (!nomResolution.empty()) Tracer(nomResolution, true);
    }
    Tracer(nomMode, true);
  }
  const std::string& chemin = navigation_[affichage_];
  // Stays true when something raises, which drops the remaining repetitions of that display
  // instead of trying it again for ever.
  bool derniere = true;
  try {
    Tracer("AFFICHAGE " + chemin);
    if (services_.ActiverAffichage) services_.ActiverAffichage(chemin);
    Tracer("--- Avant Traitement \xE9tape");
    if (services_.EtapeListes) services_.EtapeListes(mode);
    Tracer("--- Apr\xE8s Traitement \xE9tape");
    if (traces_->menus && services_.EtatsMenus)
      for (const std::string& ligne : services_.EtatsMenus(chemin, nomMode)) traces_->menus->TracerLigne(ligne);
    if (options_.Photo && services_.Photographier)
      services_.Photographier(sortie_.Fichier(NomPhoto(false, nomResolution, nomMode, chemin)));
    if (options_.Boucle > 0) {
      // With Boucle at 3, compteur_ goes from 1 to 2, 3, then 4, and 3 < 4 ends the repetitions
      // after the third showing.
      ++compteur_;
      derniere = options_.Boucle < compteur_;
      if (derniere && services_.PhotographierTout)
        services_.PhotographierTout(sortie_.Fichier(NomPhoto(true, nomResolution, nomMode, chemin)));
    }
    ++montres_;
  } catch (...) {
    Tracer("!! EXCEPTION AFFICHAGE " + chemin + " " + MessageDe(std::current_exception()), true);
  }
  if (!derniere) return;  // the same display again
  compteur_ = 1;
  if (++affichage_ < navigation_.size()) return;
  affichage_ = 0;
  if (++mode_ < options_.Modes.size()) return;
  mode_ = 0;
  if (++resolution_ < options_.Resolutions.size()) return;
  resolution_ = 0;
  if (options_.SansFin) {
    // tour_ starts at 1, so the first restart is traced as TOUR 2. The base stays open and base_
    // does not move.
    Tracer("TOUR " + std::to_string(++tour_), true);
    return;
  }
  baseOuverte_ = false;
  ++base_;
}

void TDeroulementTestsAffichage::Terminer() {
  // Set first, so that a further step does nothing even if writing the report raises.
  termine_ = true;
  baseOuverte_ = false;
  traces_->sortie.reset();
  traces_->menus.reset();
  EcrireRapportTests(options_.Version, sortie_.Fichier("Rapport_Test0.xml"));
}

Integer ExecuterTestsAffichage(TSortieTestsAffichage& sortie, const TOptionsTestsAffichage& options,
                               const TServicesTestsAffichage& services) {
  TDeroulementTestsAffichage deroulement(sortie, options, services);
  while (deroulement.Etape()) {
  }
  return deroulement.Montres();
}
