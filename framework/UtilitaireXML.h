// Building XML documents without exceptions: creating a document, preparing
// its root element, adding elements; failures are answered as status errors
// (TErreurStatut with the status 68), nil meaning success.
//
//   TXMLDocument* doc = nullptr;
//   TUtilitaireXML::CreerDocument(doc);                  // the caller frees doc
//   IXMLNode racine, logiciel;
//   TUtilitaireXML::InitialiserDocument(*doc, "RAPPORT_BASES", "1.0", "UTF-8", racine);
//   TUtilitaireXML::AjouterNoeud(racine, "LOGICIEL", logiciel);
//   TUtilitaireXML::AjouterElement(logiciel, "NOM", "Quillon");
//
// The original chose among versions of a system XML component through COM
// class identifiers (DefinirClassesDocument, CreerDocumentMSXML,
// CreerObjetCOM). This port has one XML library (framework/DocumentXML.h):
// there is nothing to choose, and those operations do not exist; the vendor
// and version arguments of CreerDocument are accepted and have no effect.
#pragma once

#include <string>

#include "framework/DocumentXML.h"
#include "framework/Erreur.h"

class TUtilitaireXML {
 public:
  TUtilitaireXML() = delete;

  static constexpr Byte StatutErreurXML = 68;

  // A new empty document (nil first; the caller frees it). Never raises: a
  // failure answers "Impossible de créer un objet IXMLDocument".
  static TErreurStatut* CreerDocument(TXMLDocument*& document, const std::string& fournisseur = "",
                                      bool forcerVersions = false);
  // Activates the document, sets its version and encoding, and makes a root
  // element of that name, answered in `racine`.
  static void InitialiserDocument(TXMLDocument& document, const std::string& nomRacine, const std::string& version,
                                  const std::string& encodage, IXMLNode& racine);
  // Appends a child element; `noeud` stays nil on failure ("L'ajout du
  // noeud %s à échoué").
  static TErreurStatut* AjouterNoeud(IXMLNode parent, const std::string& nom, IXMLNode& noeud);
  // Appends a child element holding the text ("L'ajout de l'element %s à
  // échoué" on failure).
  static TErreurStatut* AjouterElement(IXMLNode parent, const std::string& nom, const std::string& valeur);
};
