/*
 * Builds the network base under library base 0's file name, then gives it a peer that becomes the
 * current one.
 */
#include "application/BaseZV.h"

#include "database/ReseauInterlocuteurs.h"
#include "netlib/Comportements.h"
#include "netlib/NetBase.h"

Q_INSCRIRE_CLASSES(TTableNetlib, TBaseNetlib, TBaseZV)

TBaseNetlib::TBaseNetlib(const std::string& nom) : TBasePersistante(nom) {
  FNom = NetBaseNumero(0)->NomFichier();
}

TBaseZV::TBaseZV(TClass classeType, TObject* proprietaire) : TBaseNetlib("Base ZV") {
  // The type comes first because the peer is built from it.
  TTypeInterlocuteur* type = AjouterTypeInterlocuteur(classeType);
  interlocuteur_ = new TInterlocuteurBase(type, this, proprietaire);
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(interlocuteur_);
}
