// Textual form descriptions, read by a bounded reader of our own:
//
//   object Aide: TQSTraductionEditeur
//     Titre = 'Aide de l'#39'impression'
//     TexteRiche = '{\rtf1 ...' +
//       '... suite}'
//     Aide.Boutons = [QSBFermer]
//     TypeCourant = QSAide
//   end
//
// The reader only builds a tree of names and values: it creates no object
// and looks no class up. The caller picks the properties it knows. Strings
// are quoted pieces and #nnn character codes joined by "+" (codes above 255
// are Unicode, taken to Windows-1252 or "?"); values may also be numbers,
// identifiers, sets [a, b], lists ( ... ), collections < item ... end > and
// binary data { hex }.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

Q_EXCEPTION(EDescriptionFiche, Exception)

struct TValeurDescription {
  enum TGenre { Entier, Reel, Chaine, Identificateur, Ensemble, Liste, Collection, Binaire };
  TGenre Genre = Entier;
  Int64 Nombre = 0;
  double NombreReel = 0;
  std::string Texte;  // string, identifier, or the bytes of binary data
  std::vector<TValeurDescription> Elements;  // set, list
  // A collection's items, each a list of properties.
  std::vector<std::vector<std::pair<std::string, TValeurDescription>>> Items;
};

struct TObjetDescription {
  std::string Nom;
  std::string Classe;
  bool Herite = false;  // "inherited" rather than "object"
  std::vector<std::pair<std::string, TValeurDescription>> Proprietes;
  std::vector<TObjetDescription> Enfants;
  // The property of that name (dotted names as written), or nullptr.
  const TValeurDescription* Propriete(std::string_view nom) const;
};

inline constexpr Integer ProfondeurMaxDescription = 32;
inline constexpr size_t TailleMaxDescription = 8 * 1024 * 1024;

// Raises EDescriptionFiche (with the line) on a malformed text, a nesting
// deeper than the bound, or a text longer than the bound.
TObjetDescription LireDescriptionFiche(std::string_view texte);
