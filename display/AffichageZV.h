// The program's own classes over the display tree: a work group that keeps
// the pictures it loaded by name, and the displays that carry the classes
// of the frames to show (a detail frame alone, or a list frame and a detail
// frame side by side, which the composition makes: display/Composition.h).
// Also the interface of detail frames and the program's folder. Qt-free.
//
//   auto* liste = new TListeEtAffichageZV(onglet->Affichages(), "LISTE");
//   liste->AffecterImage(groupe->Image("AffichageListe"));   // loaded once per group
//   liste->ClasseListe = TFicheListeProfesseurs::StaticClass();
//   liste->ClasseFiche = TFicheAffichageNulle::StaticClass();
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/ObjetAffichage.h"
#include "ui/skin/EcrTaill.h"
#include "viewmodel/lists/DispositionAffichage.h"  // TZoneAffichage

// Implemented by every detail frame; never owns (the composition frees the
// frame).
class IAffichageFiche {
 public:
  virtual ~IAffichageFiche() = default;
  // Given the area free for both frames, sets its width to the width the
  // frame wants (it may change the height too); `fixe` set means the width
  // must not change: the list takes the rest and no splitter is shown.
  virtual void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) = 0;
  // Places the frame in the rectangle.
  virtual void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) = 0;
  // Once after creation, before the first refresh (the design's
  // Initialiser: renamed, since the frames' own Initialiser ends their
  // construction).
  virtual void InitialiserFiche() = 0;
  // Before the frame is freed: ends pending work, undoes what Initialiser changed.
  virtual void Terminer() = 0;
  // Refreshes the content (mode 0 or 1).
  virtual void Actualiser(Byte mode) = 0;
};

// A work group with a cache of named pictures, which it owns: each name
// (without regard to case) is loaded once and shared by every display.
class TGroupeDeTravailZV : public TGroupeDeTravail {
  Q_CLASS(TGroupeDeTravailZV, TGroupeDeTravail)
 public:
  explicit TGroupeDeTravailZV(const std::string& cle = {});
  ~TGroupeDeTravailZV() override;
  // The picture of that name, loaded from the language module's pictures
  // on first use (a missing picture gives the loader's placeholder).
  TQSPngObject* Image(const std::string& nom);
  Integer NombreImagesEnCache() const { return Integer(cache_.size()); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<TQSPngObject>>> cache_;
};

// A display showing one frame of its class (the user administration
// dialog's displays).
class TAffichageZV : public TAffichage {
  Q_CLASS(TAffichageZV, TAffichage)
 public:
  explicit TAffichageZV(TAffichages* collection = nullptr, const std::string& cle = {})
      : TAffichage(collection, cle) {}
  TClass ClasseFiche = nullptr;
};

// A display of the main window: its list frame class (implementing
// IAffichageListe) and its detail frame class (implementing
// IAffichageFiche); either may be nullptr.
class TListeEtAffichageZV : public TAffichage {
  Q_CLASS(TListeEtAffichageZV, TAffichage)
 public:
  explicit TListeEtAffichageZV(TAffichages* collection = nullptr, const std::string& cle = {})
      : TAffichage(collection, cle) {}
  TClass ClasseListe = nullptr;
  TClass ClasseFiche = nullptr;
};

// The folder of the program file, ending with "/"; computed once.
std::string RepertoireProgramme();
