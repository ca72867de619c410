// Identifiers: the value network articles keep besides their article number,
// unchanged when the article is saved, loaded or sent. TypeIdent is an
// unsigned 32-bit value; 0 is "never given", tables give identifiers from 1.
// Identifiers compare as unsigned numbers (4294967295 sorts last) and read
// as unsigned decimals ("4294967295", never "-1").
#pragma once

#include <string>
#include <vector>

#include "database/Champ.h"
#include "database/ElementsChamps.h"
#include "framework/Parametre.h"
#include "framework/ProprietesPubliees.h"

using TypeIdent = Cardinal;

class TArrayOfIdent;

// The element functions of identifiers: a 4-byte unsigned value.
struct TMethodesIdent {
  TMethodesIdent() = delete;
  using Element = TypeIdent;
  static constexpr const char* NomElement = "Ident";
  static TArrayOfIdent* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                     bool temporaire);
  static void Copier(const TypeIdent& e, TypeIdent& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const TypeIdent& a, const TypeIdent& b, TContexteComparaison, Integer) {
    return a < b ? -1 : a > b ? 1 : 0;
  }
  static std::string EnTexte(const TypeIdent& e) { return IntToStr(e); }
  // An element "Element" named "Ident" holding "Valeur".
  static void Tracer(const TypeIdent& e, bool, std::string& texte, TCustomTraceur* traceur) {
    quillon_database::TracerElement("Ident", EnTexte(e), texte, traceur);
  }
  static void Ecrire(const TypeIdent& e, IFormatter& f, TClass) { f.EcrireCardinal(e); }
  static TypeIdent Lire(IFormatter& f, TClass) {
    Cardinal v = 0;
    f.LireCardinal(v);
    return v;
  }
};

Q_TYPED_ARRAY(TArrayOfIdent, TMethodesIdent);

inline TArrayOfIdent* TMethodesIdent::CreerTableau(Integer elementsParPage, bool dynamique,
                                                   bool libererElements, bool temporaire) {
  return new TArrayOfIdent(elementsParPage, dynamique, libererElements, temporaire);
}

// The typed parameter of identifiers: the parameter header, then the value as
// 4 bytes, least significant first. Registered by class name and under the
// type name "TypeIdent".
struct TMethodesParametreIdent {
  using Valeur = TypeIdent;
  static constexpr const char* Libelle = "Ident";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireCardinal(v); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) { f.LireCardinal(v); }
  static std::string Texte(const Valeur& v) { return IntToStr(v); }
};
Q_PARAMETRE(TParametreIdent, TMethodesParametreIdent);
// Registers TParametreIdent by class name and type name (done at start-up).
void InscrireParametreIdent();

// The value-type tag of published identifier properties:
//   Q_PROPRIETE(0, Ident, TypeIdent)
namespace qtype {
struct TypeIdent {
  static constexpr const char* Nom = "TypeIdent";
  static constexpr TTypeKind Type = tkInteger;
};
}  // namespace qtype

namespace quillon_database {
inline constexpr char NomGabaritIdent[] = "TChamp<TypeIdent>";
}

struct TTraitsChampIdent {
  using Methodes = TMethodesIdent;
  using Parametre = TParametreIdent;
  static constexpr const char* NomGabarit = quillon_database::NomGabaritIdent;
  static std::vector<std::string> NomsDeTypes() { return {"TypeIdent"}; }
  static std::string EnTexte(const TypeIdent& e) { return TMethodesIdent::EnTexte(e); }
};

Q_CHAMP_TYPE(TChampIdent, TTraitsChampIdent);
