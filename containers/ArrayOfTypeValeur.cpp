/*
 * Implements the weekly value arrays and the filter that can restrict a copy of them. Copier
 * consults the filter for each element, using the index left in its Reserve to know which week it
 * is handling. The week operations go through Valeur and SetValeur or test bounds themselves, so a
 * set naming a week that is not held changes nothing. Sums saturate at the infinity markers
 * instead of wrapping.
 */
#include "containers/ArrayOfTypeValeur.h"

#include <algorithm>

#include "containers/TypedArraySave.h"
#include "framework/Arithmetique.h"
#include "framework/CustomSerializable.h"
#include "framework/EnsemblesBits.h"

Q_INSCRIRE_CLASSES(TFixedArrayOfTypeValeur, TParametreDomaineInteger)

// --- TParametreDomaineInteger -------------------------------------------------------------

void TMethodesParametreDomaineInteger::Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) {
  // Lire depends on this order and size: 7 bytes of week set, then the integer.
  f.EcrireDonnees(v.Domaine.Octets, 7);
  f.EcrireInteger(v.Valeur);
}

void TMethodesParametreDomaineInteger::Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) {
  // The old content is dropped first, so a failed read does not leave v as it was.
  v = Valeur();
  // The set is read before the value, and a short set throws without trying the value.
  if (f.LireDonnees(v.Domaine.Octets, 7) < 7 || f.LireInteger(v.Valeur) < 4)
    throw EReadError(LoadResString(SParametreDomaineIntegerTronque));
}

std::string TMethodesParametreDomaineInteger::Texte(const Valeur& v) {
  return TMethodesDomaine::EnsembleEnTexte(v.Domaine, kDernierePosition) + " " + IntToStr(v.Valeur);
}

std::string TMethodesParametreDomaineInteger::TracerValeur(const Valeur& v, TCustomTraceur* traceur) {
  return traceur->TracerValeur("Domaine", TMethodesDomaine::EnsembleEnTexte(v.Domaine, kDernierePosition)) +
         traceur->TracerValeur("Valeur", IntToStr(v.Valeur));
}

// --- Element functions -----------------------------------------------------------------------

void TMethodesTypeValeur::Copier(const TypeValeur& element, TypeValeur& copie, TCustomParametre* contexte) {
  if (!contexte) {
    copie = element;
    return;
  }
  // A context of another type throws; only a null one means a plain copy.
  auto* filtre = dynamic_cast<TParametreDomaineInteger*>(contexte);
  if (!filtre) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  TypeDomaineInteger f = filtre->GetValeur();
  // Assigner has put the index being copied in Reserve.
  Integer semaine = filtre->Reserve() + 1;
  // Returning here leaves copie untouched, so a rejected slot keeps what it held on entry. With
  // Reserve at 4, the set is tested for week 5.
  if (!f.Domaine.Contient(semaine)) return;
  if (f.Valeur == PlusInfini || element == f.Valeur) copie = element;
}

void TMethodesTypeValeur::Tracer(const TypeValeur& element, bool, std::string& texte, TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  // The low half is reinterpreted as signed and the high half keeps its sign: 131071 (hex 1FFFF)
  // traces as (-1, 1).
  SmallInt bas = SmallInt(Word(Cardinal(element) & 0xFFFF));
  Integer haut = element >> 16;
  texte = traceur->TracerValeur("Val", IntToStr(element));
  texte += traceur->TracerValeur(", Ens", TMethodesBitSet::EnTexte(BitSet(Cardinal(element))));
  texte += traceur->TracerValeur(", Mots", Format("(%d, %d)", {Integer(bas), haut}));
}

void TMethodesTypeValeur::Ecrire(const TypeValeur& element, IFormatter* formateur, TFormatSerialisationClass) {
  formateur->EcrireInteger(element);
}

TypeValeur TMethodesTypeValeur::Lire(IFormatter* formateur, TFormatSerialisationClass) {
  Integer valeur = 0;
  formateur->LireInteger(valeur);
  return valeur;
}

// --- TFixedArrayOfTypeValeur -------------------------------------------------------------------

TypeValeur TFixedArrayOfTypeValeur::Valeur(Integer semaine) const {
  return SemaineValide(semaine) ? GetElementDuNieme(semaine - 1) : 0;
}

void TFixedArrayOfTypeValeur::SetValeur(Integer semaine, TypeValeur valeur) {
  if (SemaineValide(semaine)) SetElement(valeur, semaine - 1);
}

void TFixedArrayOfTypeValeur::AffecterSurDomaine(TypeValeur valeur, const TypeDomaineHebdomadaire& domaine) {
  // Runs over all entries held, not just the weeks, so any entry past week 52 is set to 0.
  for (Integer i = 0, n = GetNombreTotalElements(); i < n; ++i)
    SetElement(i < NombreSemaines && domaine.Contient(i + 1) ? valeur : 0, i);
}

TypeValeur TFixedArrayOfTypeValeur::ExtremumSurDomaine(const TypeDomaineHebdomadaire& domaine, bool maximum) const {
  TypeValeur r = maximum ? MoinsInfini : PlusInfini;
  for (Integer s = 1; s <= SemainesTenues(); ++s) {
    if (!domaine.Contient(s)) continue;
    TypeValeur v = Valeur(s);
    r = maximum ? std::max(r, v) : std::min(r, v);
  }
  return r;
}

void TFixedArrayOfTypeValeur::AjouterSurDomaine(const TFixedArrayOfTypeValeur& autre,
                                                const TypeDomaineHebdomadaire& domaine) {
  for (Integer s = 1; s <= SemainesTenues(); ++s) {
    if (!domaine.Contient(s)) continue;
    // 64-bit operands keep the tests and the sum below from overflowing before the result is
    // brought back to 32 bits.
    Int64 a = autre.Valeur(s);
    if (a == 0) continue;
    Int64 c = Valeur(s);
    Int64 r;
    // The order matters: a value already below the finite range stays before any sum is tried. Two
    // negatives whose sum is at or below -PlusInfini stop at MinimumFini. With c = PlusInfini -
    // 10, adding 10 gives PlusInfini by the plain sum, and adding 11 gives it by the cap.
    if (c < MinimumFini)
      r = c;
    else if (c < 0 && a < 0 && -a >= c + PlusInfini)
      r = MinimumFini;
    else if (c >= 0 && a >= 0 && PlusInfini - a < c)
      r = PlusInfini;
    else
      r = c + a;
    SetValeur(s, Integer(r));
  }
}
