// The helpers of the whole-base operations that the new base, the
// conversion and the merge share with opening and saving
// (SupFichiers.cpp, NouvelleBase.cpp).
#pragma once

#include <functional>
#include <string>

#include "netlib/FichierReseau.h"
#include "platform/Types.h"

class TErreur;
class TNetBase;

namespace fichiers_p {

constexpr Integer GenreErreur = 0;
constexpr Integer GenreQuestion = 1;
constexpr Integer GenreInformation = 3;

// The library base of the open base (number 0).
TNetBase* BaseOuverte();
// The work in a wait window with that text (or at once without one).
void Patienter(const std::string& texte, const std::function<void()>& travail);
void ActualiserMenus();
// The error's text, every level of it, in a message box.
void MontrerErreur(TErreur* erreur, const std::string& titre);
// The full name of `nom` with the extension ".SMP".
std::string NomDeBase(const std::string& nom);
// Another program holds the control file `nom`.
bool ControleTenuAilleurs(const std::string& nom, TClasseFormatter classe);
// The control file opened (the base's lock) and closed.
void Verrouiller(TNetBase* base);
void Deverrouiller(TNetBase* base);
// The tables freed, the lock released, the session not modified.
void Deconnecter(TNetBase* base);
// FichierOWK loaded, named after the base.
void MarquerCharge(TNetBase* base);
// No error, or only cancellations.
bool Reussi(TErreur* erreur);

}  // namespace fichiers_p
