// Pending updates of resources: treatments collect the resources whose
// computed figures must be refreshed, and refresh them at the end.
#pragma once

#include <functional>
#include <string>

#include "containers/EnsembleNumeros.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TListeMAJRessources {
 public:
  // The title is cut to 23 characters; the routine refreshes the current
  // resource (nil: nothing to call).
  TListeMAJRessources(const std::string& titre, std::function<void()> routine);
  TListeMAJRessources(const TListeMAJRessources&) = delete;
  TListeMAJRessources& operator=(const TListeMAJRessources&) = delete;

  const std::string& Titre() const { return titre_; }
  const std::function<void()>& Routine() const { return routine_; }
  TypeTableIndices& Liste() { return liste_; }
  Cardinal Nombre() const { return liste_.NombreElements; }
  bool Contient(Cardinal numero) const { return TableIndContient(liste_, numero); }

 private:
  std::string titre_;
  std::function<void()> routine_;
  TEnsembleNumeros liste_;
};

// The global list, titled "mettre à jour", whose routine recomputes the
// current resource's occupation figures (RecalculerOccupationHook).
TListeMAJRessources& ListeMAJRessources();
// Recomputes the current resource's occupation figures (the courses'
// business). Default: nothing.
extern THook<void()> RecalculerOccupationHook;

// The list changes go to: the list under way while MettreAJourRessources
// runs, else the global list.
TListeMAJRessources& ListeMAJEnCours();

void LibererMAJRessources();
void ViderMAJRessources();
void AjouterRessourceCouranteMAJ();
void AjouterRessourceMAJ(Cardinal numero);
// Walk routine: adds the current resource and, for a room of a room group,
// the group; answers false (never stops a walk).
bool AjouterRessourceEtGroupeMAJ();
void RetirerRessourceCouranteMAJ();
// Reads the current resource again; when it is pending in the list under
// way (it is then removed) and the list has a routine, calls it.
void MettreAJourRessourceCourante();
// Refreshes every resource of `liste` (last number first), each removed as
// it goes, under a progress window when asked. The resource table's
// current record is kept.
void MettreAJourRessources(TListeMAJRessources& liste, bool avecProgression);
