// The typed parameter of stored durations: written as the duration's double,
// traced with the debugging duration text, registered under the type name
// "TYPEDUREESTOCKEE".
#pragma once

#include <string>

#include "framework/DureeStockee.h"
#include "framework/Parametre.h"

struct TMethodesParametreDuree {
  using Valeur = TypeDureeStockee;
  static constexpr const char* Libelle = "Duree";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass) { f.EcrireDouble(v.Valeur); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass) {
    double d = 0;
    f.LireDouble(d);
    v = TypeDureeStockee(d);
  }
  // The whole record (its reference included).
  static void Copier(const Valeur& source, Valeur& copie) {
    copie = source;
    copie.Reference = source.Reference;
  }
  static std::string Texte(const Valeur& v);
};

Q_PARAMETRE(TParametreDuree, TMethodesParametreDuree);

// Registers TParametreDuree by class name and type name (done at start-up).
void InscrireParametreDuree();
