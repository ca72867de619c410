/*
 * Runs network orders and carries them through a stream as requests and replies. Both forms start
 * with the parameter list saved in the matching mode, followed by the request flag or by the
 * result, and reading follows the same order. ParametresReseau supplies the list to both sides,
 * creating it when needed. Executer either runs Traiter here, through ExecuterLocalement, or
 * leaves the work to a behaviour class, while Envoyer goes through the peer. The order only points
 * to its peer and its result and frees neither.
 */
#include "netlib/Ordres.h"

#include <algorithm>
#include <memory>

#include "framework/Erreur.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SOrdreReseauPasDErreur, "Traitement de l'ordre réseau : pas d'erreur");
Q_RESOURCESTRING(SOrdreReseauSansInterlocuteur, "%s.Envoyer : aucun interlocuteur");
Q_RESOURCESTRING(SOrdreReseauResultatAttendu,
                 "Erreur de lecture du flux : un résultat était attendu, la classe %s a été lue");

Q_INSCRIRE_CLASSES(TResultatOKOrdreReseau)

std::string TResultatOKOrdreReseau::Message() { return LoadResString(SOrdreReseauPasDErreur); }

// ---- TOrdreReseau -------------------------------------------------------------------------

namespace {

// A given peer wins. The current one is taken only if it is a network peer, which makes the cast
// valid; otherwise the order has no peer and Envoyer answers an error.
TInterlocuteurReseau* InterlocuteurParDefaut(TInterlocuteurReseau* interlocuteur) {
  if (interlocuteur) return interlocuteur;
  TInterlocuteur* courant = TGestionnaireTypesInterlocuteur::InterlocuteurCourant();
  return courant && courant->Is<TInterlocuteurReseau>() ? static_cast<TInterlocuteurReseau*>(courant) : nullptr;
}

}  // namespace

TOrdreReseau::TOrdreReseau(TInterlocuteurReseau* interlocuteur) : TOrdreReseau(interlocuteur, 1) {}

TOrdreReseau::TOrdreReseau(TInterlocuteurReseau* interlocuteur, Byte drapeaux)
    : TSerializable(false),
      drapeauRequete_(drapeaux),
      secondDrapeau_(drapeaux),
      interlocuteur_(InterlocuteurParDefaut(interlocuteur)) {}

bool TOrdreReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IComportementLocal>(this, iid, obj) ||
         InterfaceEntry<IComportementOrdreParDefaut>(this, iid, obj) ||
         InterfaceEntry<IFSModeReponse>(this, iid, obj) || InterfaceEntry<IFSModeRequete>(this, iid, obj) ||
         TSerializable::GetInterface(iid, obj);
}

void TOrdreReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (mode)
    mode->SauverObjet(this, CommeInterfaceFormateur(formateur));
  else
    TSerializable::Sauver(formateur, nullptr);
}

// Unlike Sauver, the path without a form needs its own method, because the modes have to be put
// back after the parent's load.
void TOrdreReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (mode)
    mode->ChargerObjet(this, CommeInterfaceFormateur(formateur));
  else
    ChargerParDefaut(formateur);
}

void TOrdreReseau::ChargerParDefaut(IFormatter* formateur) {
  TSerializable::Charger(formateur, nullptr);
  // The stored list does not carry the modes: the parameters read take those
  // of the order's own list, position by position.
  auto* liste = dynamic_cast<TListeParametresPubliesReseau*>(Parametres());
  if (!liste) return;
  // This list serves only as a source of modes and is freed on return.
  std::unique_ptr<TListeParametresPubliesReseau> modeles(CreerParametres());
  // The stored list and the class's list may differ in length. With 5 parameters read and 4
  // declared, the first 4 take modes and the fifth is left as read.
  const Integer n = std::min(liste->NombreElements(), modeles->NombreElements());
  for (Integer i = 0; i < n; ++i)
    if (TParametrePublieReseau* p = liste->Parametre(i); p && modeles->Parametre(i))
      p->CopierModes(*modeles->Parametre(i));
}

TListeParametresPublies* TOrdreReseau::CreerListeParametres() const { return CreerParametres(); }

// ClassType() makes the list describe the actual derived class. The caller receives ownership of a
// new list. Mode 1 means that replies carry no parameter unless an override says otherwise.
TListeParametresPubliesReseau* TOrdreReseau::CreerParametres() const {
  auto* liste = new TListeParametresPubliesReseau(ClassType());
  for (Integer i = 0; i < liste->NombreElements(); ++i)
    if (TParametrePublieReseau* p = liste->Parametre(i)) p->DefinirModes(1, nullptr);
  return liste;
}

// The type is tested before the cast, as the order may hold a list of another kind; that list is
// then replaced.
TListeParametresPubliesReseau* TOrdreReseau::ParametresReseau() {
  TListeParametresPublies* liste = Parametres();
  if (!liste || !liste->Is<TListeParametresPubliesReseau>()) {
    // A blank order (or one given another kind of list) gets its own now,
    // so that writing and reading always see the same parameters.
    SetParametres(CreerParametres());
    liste = Parametres();
  }
  return static_cast<TListeParametresPubliesReseau*>(liste);
}

// The flag is reduced to a Boolean, so any non-zero value is read back as 1. The second flag is
// not written: an order with both flags at 1, read into a blank one, gives 1 and 0.
void TOrdreReseau::EcrireRequete(IFormatter* formateur) {
  ParametresReseau()->Sauver(formateur, TFSModeRequete::StaticClass());
  formateur->EcrireBooleen(drapeauRequete_ != 0);
}

void TOrdreReseau::LireRequete(IFormatter* formateur) {
  ParametresReseau()->Charger(formateur, TFSModeRequete::StaticClass());
  Boolean requete = false;
  formateur->LireBooleen(requete);
  drapeauRequete_ = requete ? 1 : 0;
  // Set last, so an exception while reading does not mark the order as received.
  recu_ = true;
}

void TOrdreReseau::EcrireReponse(IFormatter* formateur) {
  ParametresReseau()->Sauver(formateur, TFSModeReponse::StaticClass());
  formateur->EcrireObjet(resultat_, nullptr);
}

// If the object read has the wrong class, resultat_ and recu_ keep their former values, but the
// parameters have already been overwritten.
void TOrdreReseau::LireReponse(IFormatter* formateur) {
  ParametresReseau()->Charger(formateur, TFSModeReponse::StaticClass());
  // Held by a unique_ptr so that the throw below frees the object. It is released only once known
  // to be a result or null.
  std::unique_ptr<TObject> objet(formateur->LireObjet(nullptr));
  if (objet && !objet->Is<TResultat>()) {
    const std::string classe = objet->ClassName();
    throw EReadError(Format(LoadResString(SOrdreReseauResultatAttendu), {classe}));
  }
  auto* resultat = static_cast<TResultat*>(objet.release());
  // The test avoids confiding a result a second time when it was already confided.
  if (resultat && !resultat->EstConfie()) resultat->ConfierAuRamasseMiettes();
  resultat_ = resultat;
  recu_ = true;
}

// The OK result is built with true, so it is confided to the collector. The pointer kept from an
// earlier run is overwritten, not freed.
TResultat* TOrdreReseau::ExecuterLocalement() {
  TResultat* resultat = Traiter();
  if (!resultat) resultat = new TResultatOKOrdreReseau(true);
  resultat_ = resultat;
  return resultat;
}

TResultat* TOrdreReseau::Executer(TComportementCSClass comportement) {
  if (!comportement) comportement = TComportementOrdreParDefaut::StaticClass();
  // Only this exact class takes the short cut; a class derived from it goes through its own
  // Executer.
  if (comportement == TComportementLocal::StaticClass()) return ExecuterLocalement();
  return comportement->Executer(this, nullptr);
}

// The missing peer is reported as a returned TErreur, not thrown, so the caller must look at the
// result. For a class TMonOrdre the text is "TMonOrdre.Envoyer : aucun interlocuteur".
TResultat* TOrdreReseau::Envoyer() {
  if (!interlocuteur_) return new TErreur(Format(LoadResString(SOrdreReseauSansInterlocuteur), {ClassName()}));
  return interlocuteur_->Envoyer(this);
}

// ---- TNotificationReseau -------------------------------------------------------------------

bool TNotificationReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IComportementAsynchrone>(this, iid, obj) || TCommandeReseau::GetInterface(iid, obj);
}

// A missing peer or one with another behaviour gives null here, where Envoyer would report the
// missing peer. A null answer is therefore no proof that the notification was sent.
TResultat* TNotificationReseau::Notifier() {
  TInterlocuteurReseau* pair = Interlocuteur();
  if (pair && pair->Comportement() == TComportementAsynchrone::StaticClass()) return pair->Envoyer(this);
  return nullptr;
}
