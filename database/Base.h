// Bases of the article database: a base groups tables, one per article class
// it uses. The program's only base is its network base object.
#pragma once

#include <string>

#include "framework/ObjetInterfacable.h"

enum TypeEtatBase : Byte { EB_Valide = 0, EB_EnDestruction = 2 };

class TBase : public TObjetInterfacable {
  Q_CLASS(TBase, TObjetInterfacable)
 public:
  TBase() = default;
  TBase(const std::string& nom, Byte option) : FOption(option), FNom(nom) {}

  Byte Etat() const { return FEtat; }
  Byte Option() const { return FOption; }
  const std::string& Nom() const { return FNom; }
  // The short trace text: the class name and the name.
  std::string TexteCourt() const;

 protected:
  Byte FEtat = EB_Valide;
  Byte FOption = 0;
  std::string FNom;
};
