/*
 * Each operation that answers a status catches whatever is raised and turns it into a new
 * TErreurStatut, which passes to the caller. InitialiserDocument has no such catch, so an
 * exception there reaches its caller. CreerDocument comes first, then InitialiserDocument for the
 * root, then the additions below it.
 */
#include "framework/UtilitaireXML.h"

#include "platform/SysUtils.h"

Q_RESOURCESTRING(SXMLCreationDocument, "Impossible de créer un objet IXMLDocument");
Q_RESOURCESTRING(SXMLAjoutNoeud, "L'ajout du noeud %s à échoué");
Q_RESOURCESTRING(SXMLAjoutElement, "L'ajout de l'element %s à échoué");

TErreurStatut* TUtilitaireXML::CreerDocument(TXMLDocument*& document, const std::string&, bool) {
  document = nullptr;
  try {
    document = new TXMLDocument();
  } catch (...) {
    return new TErreurStatut(LoadResString(SXMLCreationDocument), StatutErreurXML);
  }
  return nullptr;
}

void TUtilitaireXML::InitialiserDocument(TXMLDocument& document, const std::string& nomRacine,
                                         const std::string& version, const std::string& encodage, IXMLNode& racine) {
  document.SetActive(true);
  document.SetVersion(version);
  document.SetEncoding(encodage);
  racine = document.CreerElementRacine(nomRacine);
}

TErreurStatut* TUtilitaireXML::AjouterNoeud(IXMLNode parent, const std::string& nom, IXMLNode& noeud) {
  // `parent` is a copy, so clearing `noeud` first does no harm when the caller passes one variable
  // as both.
  noeud = IXMLNode();
  try {
    noeud = parent.AddChild(nom);
  } catch (...) {
    return new TErreurStatut(Format(LoadResString(SXMLAjoutNoeud), {nom}), StatutErreurXML);
  }
  return nullptr;
}

TErreurStatut* TUtilitaireXML::AjouterElement(IXMLNode parent, const std::string& nom, const std::string& valeur) {
  try {
    // A failure to add the child and a failure to set its text give the same message.
    parent.AddChild(nom).SetText(valeur);
  } catch (...) {
    return new TErreurStatut(Format(LoadResString(SXMLAjoutElement), {nom}), StatutErreurXML);
  }
  return nullptr;
}
