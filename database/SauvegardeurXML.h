// The XML property file: a property tree (database/Proprietes.h) as
// elements under a node, one per property, named after the value's kind:
//
//   kind  tag          value in                  written as
//   0     Integer      attribute "val"           signed decimal
//   1     Cardinal     attribute "val"           unsigned decimal
//   2     Int64        attribute "val"           signed decimal
//   3     Extended     attribute "val"           15 significant digits, "."
//   4     String       the element's text        the text as it is
//   5     Boolean      attribute "val"           "-1" true, "0" false
//   6     Proprietes   child elements            the nested tree, the same way
//   7     Set          the element's text        64 upper-case hex digits
//   8     Blob         the element's text        2 upper-case hex digits a byte
//   9     TDateTime    attribute "val"           as Extended
//
// Every element carries the property's name in "nom"; "val" is written only
// when its text is not empty.
//
//   <Proprietes nom="Grille">
//     <Integer nom="Colonnes" val="12"/>
//     <String nom="Titre">Emploi du temps</String>
//   </Proprietes>
#pragma once

#include <string>

#include "database/Proprietes.h"
#include "framework/DocumentXML.h"

Q_EXCEPTION(EExceptionSauvegardeurXML, EExceptionPropriete)

class TSauvegardeurXML {
 public:
  TSauvegardeurXML() = delete;

  // Nested trees deeper than this are refused on reading.
  static constexpr Integer ProfondeurMaximale = 256;
  // Digits of a "Set" text: its 32 bytes; further digits are not read.
  static constexpr Integer ChiffresEnsemble = 2 * TailleDonneesValeurProp;

  // Adds one child element of `noeud` per property of the tree, in the
  // tree's order. A property name that is not a valid attribute value never
  // fails (any text is); an unknown kind raises EExceptionSauvegardeurXML.
  static void Ecrire(const TProprietes* proprietes, IXMLNode noeud);
  // Empties the tree, then adds one property per child element of `noeud`,
  // in document order. An unknown tag raises EExceptionSauvegardeurXML
  // ("Tag de type inconnu : %s"); a value that does not convert raises
  // EConvertError; the tree then holds what was read so far.
  static void Lire(TProprietes& proprietes, IXMLNode noeud);
  // The kind whose tag is exactly `balise` (case-sensitive).
  static TTypeValeurProp GenreDeBalise(const std::string& balise);
  // The tag of a kind ("Integer" … "TDateTime").
  static std::string BaliseDeGenre(TTypeValeurProp genre);

 private:
  static void LireNiveau(TProprietes& proprietes, IXMLNode noeud, Integer profondeur);
};
