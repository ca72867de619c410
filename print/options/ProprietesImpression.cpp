/*
 * Typed helpers that store and fetch values, subtrees and font settings in a property tree.
 * Writers convert a C++ value to a TypeValeurProp and hand it to the tree; readers look the path
 * up and convert back, leaving the caller's variable alone when nothing is found. Callers
 * therefore put their defaults in the variables before reading.
 */
#include "print/options/ProprietesImpression.h"

namespace props_imp {

void Ecrire(TProprietes& p, const std::string& chemin, bool b) {
  TypeValeurProp v;
  BooleenEnValeurProp(b, v);
  p.EcrireValeur(chemin, v);
}
void Ecrire(TProprietes& p, const std::string& chemin, Integer i) {
  TypeValeurProp v;
  EntierEnValeurProp(i, v);
  p.EcrireValeur(chemin, v);
}
void Ecrire(TProprietes& p, const std::string& chemin, const std::string& s) {
  TypeValeurProp v;
  ChaineEnValeurProp(s, v);
  p.EcrireValeur(chemin, v);
}
// Without this overload a string literal would go to the bool one, since C++ prefers the built-in
// pointer-to-bool conversion to building a std::string, and the text would be stored as true.
void Ecrire(TProprietes& p, const std::string& chemin, const char* s) { Ecrire(p, chemin, std::string(s)); }
void EcrireCardinal(TProprietes& p, const std::string& chemin, Cardinal c) {
  TypeValeurProp v;
  CardinalEnValeurProp(c, v);
  p.EcrireValeur(chemin, v);
}
void EcrireReel(TProprietes& p, const std::string& chemin, Extended e) {
  TypeValeurProp v;
  ExtendedEnValeurProp(e, v);
  p.EcrireValeur(chemin, v);
}
void EcrireOctet(TProprietes& p, const std::string& chemin, Byte b) {
  p.Ranger(chemin, TValeurProp::CreerDonnees(&b, 1), true);
}

void Lire(const TProprietes& p, const std::string& chemin, bool& b) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) b = ValeurPropEnBooleen(v);
}
void Lire(const TProprietes& p, const std::string& chemin, Integer& i) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) i = ValeurPropEnEntier(v);
}
void Lire(const TProprietes& p, const std::string& chemin, std::string& s) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) s = ValeurPropEnChaine(v);
}
void LireCardinal(const TProprietes& p, const std::string& chemin, Cardinal& c) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) c = ValeurPropEnCardinal(v);
}
void LireReel(const TProprietes& p, const std::string& chemin, Extended& e) {
  TypeValeurProp v;
  if (p.Chercher(chemin, v)) e = ValeurPropEnExtended(v);
}
void LireOctet(const TProprietes& p, const std::string& chemin, Byte& b) {
  // The byte goes into a local first, so b changes only when LireDonnees reports success.
  Byte lu = 0;
  if (p.LireDonnees(chemin, &lu, 1)) b = lu;
}

TProprietes& SousArbre(TProprietes& p, const std::string& chemin) {
  TypeValeurProp v;
  // A value of another kind at this path is replaced by an empty tree, so its content is lost.
  if (!p.Chercher(chemin, v) || v.Genre != tvProprietes) {
    ProprietesEnValeurProp(new TProprietes, v);
    p.Ranger(chemin, new TValeurProp(v), true);
    // Looked up again so that the returned reference comes from what the tree now holds.
    p.Chercher(chemin, v);
  }
  return *ValeurPropEnProprietes(v);
}

TProprietes& SousArbreVide(TProprietes& p, const std::string& chemin) {
  TProprietes& s = SousArbre(p, chemin);
  s.Vider();
  return s;
}

const TProprietes* SousArbreLu(const TProprietes& p, const std::string& chemin) {
  TypeValeurProp v;
  if (!p.Chercher(chemin, v) || v.Genre != tvProprietes) return nullptr;
  return ValeurPropEnProprietes(v);
}

void EcrirePolice(TProprietes& p, const std::string& nom, const TPoliceImpression& police) {
  Ecrire(p, nom + ".TailleSouhaitee", police.TailleSouhaitee);
  Ecrire(p, nom + ".TailleMin", police.TailleMin);
  Ecrire(p, nom + ".Nom", police.Nom);
}
// Each key is looked up on its own: a stored font with only .Nom changes the name and keeps both
// sizes the caller passed in.
void LirePolice(const TProprietes& p, const std::string& nom, TPoliceImpression& police) {
  Lire(p, nom + ".TailleSouhaitee", police.TailleSouhaitee);
  Lire(p, nom + ".TailleMin", police.TailleMin);
  Lire(p, nom + ".Nom", police.Nom);
}

}  // namespace props_imp
