// Replacing a resource of a course by dragging its block from one row of a
// planning grid by resources to another. While the block moves, the
// replacement keeps a temporary copy of the course (never written to the
// base) whose links carry the proposed replacement, makes it or the dragged
// course current and has its places valued, so that the grid shows at once
// where the course could go; the drop makes the replacement for real
// through the course card's resource editing.
//
// The course card, the grid's valuation and the card's resource editing
// are reached through ServicesRemplacementRessource, whose defaults work on
// the course card when there is one (FicheCoursCourante) and do nothing
// without it, and value the places with the user's placement settings.
#pragma once

#include <functional>
#include <vector>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

struct TServicesRemplacementRessource {
  // Loads the current course alone into the course card over the user's
  // working weeks.
  THook<void()> ChargerCoursCourantDansFiche;
  // Values the places of the current course (with diagnostics) over the
  // weeks the user may change, with the user's placement settings.
  THook<void()> EvaluerPlacesCoursCourant;
  // On the drop, with the dragged course loaded in the card: replaces the
  // replaced resource by the target in the card's courses (the card's
  // resource editing, which asks the user) and answers its outcome flag:
  // 0 nothing changed, 1 refused, 2 done. Without a card: 1.
  THook<Integer(Cardinal remplacee, Cardinal cible)> RemplacerRessourceDansFiche;
  // Rebuilds the course card when the replacement ends.
  THook<void()> ReconstruireFicheCours;
};
extern TServicesRemplacementRessource ServicesRemplacementRessource;

// The temporary copy of a course: a new course record marked transient,
// referring back to the course, its weeks met with weeks 1 to 52, with a
// transient copy of each of its links; 0 when it could not be made (then
// nothing of it is left). Neither is signalled nor marks the base modified.
Cardinal CreerCopieTransitoireCours(Cardinal cours);
// Deletes a temporary copy with its links (nothing for a course that is
// not a transient copy).
void SupprimerCopieTransitoireCours(Cardinal copie);

class TRemplacementRessource {
 public:
  // `ressources`: the course's resources of the replaced resource's kind
  // (copied); `ligne`: the resource of the block's row.
  TRemplacementRessource(Cardinal cours, const TypeTableIndices& ressources, Cardinal ligne);
  ~TRemplacementRessource();
  TRemplacementRessource(const TRemplacementRessource&) = delete;
  TRemplacementRessource& operator=(const TRemplacementRessource&) = delete;

  // The block's row changed: when its resource is one of the course's,
  // a replacement starts from it.
  void ChoisirLigne(Cardinal ligne);
  // Starts a replacement of the resource (a new temporary course).
  void Commencer(Cardinal ressource);
  // The block is over the row of `cible`: updates the temporary course and
  // answers the case (1 to 9, see the .cpp); unless 1, the places are
  // valued again.
  Integer Remplacer(Cardinal cible);
  // The drop: makes the replacement; 1 when refused, else the resource
  // editing's outcome flag.
  Integer Valider();
  bool EnCours() const { return cible_ != remplacee_; }

  Cardinal Cours() const { return cours_; }
  Cardinal CoursTemporaire() const { return temporaire_; }
  Cardinal Remplacee() const { return remplacee_; }
  Cardinal Cible() const { return cible_; }
  Cardinal RessourceLiee() const { return liee_; }
  const TypeDomaineHebdomadaire& SemainesRemplacees() const { return semainesRemplacees_; }
  const TypeDomaineHebdomadaire& SemainesSauvees() const { return semainesSauvees_; }

 private:
  bool Listee(Cardinal ressource) const;
  // Makes current the temporary course's first link to the resource.
  bool AllerLienTemporaire(Cardinal ressource);
  void RendreSemainesSauvees();
  void FusionnerDansLien(Cardinal ressource);
  void AjouterLienTemporaire(Cardinal ressource);

  Cardinal cours_ = 0;
  Cardinal remplacee_ = 0;
  TypeDomaineHebdomadaire semainesRemplacees_;
  Cardinal cible_ = 0;
  TypeDomaineHebdomadaire semainesSauvees_;
  Cardinal temporaire_ = 0;
  Cardinal ligne_ = 0;
  std::vector<Cardinal> ressources_;  // sorted
  Cardinal liee_ = 0;
};
