// Saving the article database as XML, for inspection: fields, articles,
// tables, indexes, bases and the schema tree save themselves as elements
// under a parent node.
//
//   mode 1 (schema)  <base classe=...><table classe=...><index nom=... unicite=...>
//                      <champ nom=... type=... sens=... mode=.../></index></table></base>
//   mode 2 (data)    <base classe=...><table classe=...><article numero=...>
//                      <champ nom=...>value</champ></article></table></base>
//   mode 0 (a base)  <referentiel><noeud classe=...><champ nom=... type=.../>
//                      <noeud ...>...</noeud></noeud></referentiel>
#pragma once

#include "framework/DocumentXML.h"
#include "platform/Interfaces.h"

enum TypeModeSauvegardeXML : Integer { MSX_Referentiel = 0, MSX_Schema = 1, MSX_Donnees = 2 };

class ISauvegardeXML : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{1B27371E-5703-4E17-93EA-891D3BC3D737}");
  // Adds this object's element under `parent` and answers it in `noeud`.
  virtual void SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) = 0;

 protected:
  ~ISauvegardeXML() = default;
};
