/*
 * Frames an object's properties and elements in one tracer section; the inner braces end the extra
 * trace level before the section is closed.
 */
#include "framework/CompagnonTrace.h"

std::string TracerBlocClasse(const std::string& nomClasse, ITracable& objet, Boolean detaille,
                             TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->OuvrirSection("classe", nomClasse);
  {
    TNiveauTraceSupplementaire niveau(traceur);
    texte += objet.TracerProprietes(traceur);
    texte += objet.TracerElements(detaille, traceur);
  }
  texte += traceur->FermerSection("classe");
  return texte;
}
