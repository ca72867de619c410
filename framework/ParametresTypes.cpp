/*
 * Registers the parameter classes of the framework's value types during static initialisation, and
 * holds a few of their value operations: the texts of floats, dates and wide strings, and the
 * reading of objects. A class may go by several type names, each registered separately, so a
 * property declared under one of them finds the same parameter class.
 */
#include "framework/ParametresTypes.h"

#include "platform/CodePages.h"
#include "platform/SysUtils.h"

std::string TexteFlottantParametre(double valeur) { return FloatToStr(valeur); }

void TMethodesParametreObject::Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode) {
  v = f.LireObjet(mode);
  // The stream may yield no object; the value is then null and nothing is confided.
  if (!v) return;
  // Through the object's own operation when it has one, so that its own
  // record of being confided stays true.
  if (auto* temporaire = SupportsAs<IObjetTemporaire>(v))
    temporaire->ConfierAuRamasseMiettes();
  else
    TSingletonRamasseMiettes::Ajouter(v);
}

std::string TMethodesParametreTDateTime::Texte(const Valeur& v) { return DateTimeToStr(v); }

std::string TMethodesParametreWideString::Texte(const Valeur& v) { return Utf16ToAnsi(v); }

void InscrireTypesParametres() {
  struct TInscription {
    TClass Classe;
    // Entries left out are null and skipped below: TParametreInteger gives two names, so its third
    // is null.
    const char* Noms[3];
  };
  const TInscription inscriptions[] = {
      {TParametreBooleen::StaticClass(), {"BOOLEAN"}},
      {TParametreCardinal::StaticClass(), {"CARDINAL", "LONGCARD", "UINT32"}},
      {TParametreDouble::StaticClass(), {"Double"}},
      {TParametreInt64::StaticClass(), {"Int64"}},
      {TParametreInteger::StaticClass(), {"INTEGER", "LongInt"}},
      {TParametreObject::StaticClass(), {"TObject"}},
      {TParametreReal::StaticClass(), {"Real"}},
      {TParametreSingle::StaticClass(), {"Single"}},
      {TParametreString::StaticClass(), {"STRING"}},
      {TParametreTDateTime::StaticClass(), {"TDateTime"}},
      {TParametreWideString::StaticClass(), {"WideString"}},
      {TParametreInterface::StaticClass(), {"INTERFACE"}},
  };
  for (const TInscription& i : inscriptions) {
    InscrireClasse(i.Classe);
    for (const char* nom : i.Noms)
      if (nom) InscrireTypeParametre(i.Classe, nom);
  }
}

namespace {
[[maybe_unused]] const bool typesInscrits = (InscrireTypesParametres(), true);
}
