// Reading and writing the values of print options in a property tree, as
// every options class stores them: a writer replaces what the path held and
// creates the subtrees before their keys; a reader takes only the paths that
// exist, and a value of another kind raises the tree's type mismatch.
#pragma once

#include <string>

#include "database/Proprietes.h"
#include "print/options/OptionsRapport.h"

namespace props_imp {

void Ecrire(TProprietes& p, const std::string& chemin, bool b);
void Ecrire(TProprietes& p, const std::string& chemin, Integer i);
void Ecrire(TProprietes& p, const std::string& chemin, const std::string& s);
void Ecrire(TProprietes& p, const std::string& chemin, const char* s);
void EcrireCardinal(TProprietes& p, const std::string& chemin, Cardinal c);
void EcrireReel(TProprietes& p, const std::string& chemin, Extended e);
// A data block of one byte (a set of up to eight flags).
void EcrireOctet(TProprietes& p, const std::string& chemin, Byte b);

void Lire(const TProprietes& p, const std::string& chemin, bool& b);
void Lire(const TProprietes& p, const std::string& chemin, Integer& i);
void Lire(const TProprietes& p, const std::string& chemin, std::string& s);
void LireCardinal(const TProprietes& p, const std::string& chemin, Cardinal& c);
void LireReel(const TProprietes& p, const std::string& chemin, Extended& e);
void LireOctet(const TProprietes& p, const std::string& chemin, Byte& b);

// The subtree at a path, created empty when absent (or holding another kind).
TProprietes& SousArbre(TProprietes& p, const std::string& chemin);
// The subtree at a path emptied, created when absent.
TProprietes& SousArbreVide(TProprietes& p, const std::string& chemin);
// The subtree at a path, or nullptr.
const TProprietes* SousArbreLu(const TProprietes& p, const std::string& chemin);

// A print font as nom.TailleSouhaitee, nom.TailleMin, nom.Nom (the subtree
// `nom` must exist before writing).
void EcrirePolice(TProprietes& p, const std::string& nom, const TPoliceImpression& police);
void LirePolice(const TProprietes& p, const std::string& nom, TPoliceImpression& police);

}  // namespace props_imp
