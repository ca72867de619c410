/*
 * Keeps results in a tree, saves and reloads that tree, and carries a result inside an exception.
 * A result makes its node on first need, and the node reports parent changes back, which is how
 * ownership moves: possedeParParent_ marks a result that its parent frees, and setting it goes
 * with leaving the collector. Detaching such a result hands it to the collector again.
 */
#include "framework/Resultat.h"

Q_INSCRIRE_CLASSES(TResultat, EResultat)

namespace {

// An object read from a stream that nobody takes: left to the collector.
void ConfierSiPersonne(TObject* objet) {
  if (auto* temporaire = SupportsAs<IObjetTemporaire>(objet)) {
    if (!temporaire->EstConfie()) temporaire->ConfierAuRamasseMiettes();
  } else if (TSingletonRamasseMiettes::IndiceDe(objet) < 0) {
    TSingletonRamasseMiettes::Ajouter(objet);
  }
}

}  // namespace

// ---- TResultat -------------------------------------------------------------------

TResultat::~TResultat() {
  enDestruction_ = true;
  possedeParParent_ = false;
  LibererNoeud();
}

void TResultat::LibererNoeud() {
  if (!delegue_) return;
  // Silenced first: dropping the node may detach it from its parent, and ChangementDeParent would
  // then confide a result that is being destroyed.
  delegue_->SurChangementParent = nullptr;
  // The children that belong to this result go with it; the others are
  // only detached when the node goes.
  for (INoeud* noeud : delegue_->Fils()) {
    TResultat* fils = DeNoeud(noeud);
    if (fils && fils->possedeParParent_) {
      fils->possedeParParent_ = false;
      delete fils;
    }
  }
  delegue_.reset();
}

TDelegueNoeud& TResultat::Delegue() {
  if (!delegue_) {
    delegue_ = std::make_unique<TDelegueNoeud>(static_cast<TObjetInterfacable*>(this));
    delegue_->SurChangementParent = [this](INoeud* ancien, INoeud* nouveau) { ChangementDeParent(ancien, nouveau); };
  }
  return *delegue_;
}

bool TResultat::GetInterface(const TGUID& iid, void** obj) {
  if (iid == INoeud::IID) {
    // Asking for INoeud normally creates the node, so merely querying a live result has a side
    // effect.
    if (enDestruction_ && !delegue_) {  // no new node for a result on its way out
      *obj = nullptr;
      return false;
    }
    *obj = static_cast<INoeud*>(&Delegue());
    return true;
  }
  return InterfaceEntry<IResultat>(this, iid, obj) || TSerializable::GetInterface(iid, obj);
}

void TResultat::Declencher() { throw EResultat(this); }

INoeud* TResultat::Noeud() { return &Delegue(); }

void TResultat::AjouterFils(TResultat* fils) {
  if (fils) fils->Noeud()->SetParent(Noeud());
}

TResultat* TResultat::Parent() { return DeNoeud(Noeud()->GetParent()); }

Integer TResultat::NombreFils() { return Noeud()->NombreFils(); }

TResultat* TResultat::FilsNumero(Integer position) { return DeNoeud(Noeud()->FilsNumero(position)); }

// Null for a null node, and also for a node whose object is not a TResultat, so callers must test
// the answer.
TResultat* TResultat::DeNoeud(INoeud* noeud) {
  IResultat* resultat = noeud ? SupportsAs<IResultat>(static_cast<IInterface*>(noeud)) : nullptr;
  return dynamic_cast<TResultat*>(resultat);
}

void TResultat::ChangementDeParent(INoeud*, INoeud* nouveau) {
  if (nouveau) {
    // Under another result: that result keeps it.
    if (!DeNoeud(nouveau)) return;
    // The base version is called on purpose: for a result moving from one parent to another the
    // flag is already set, and this class's own version would just clear it and return. Testing
    // Collecteur() first avoids creating the collector for nothing.
    if (TSingletonRamasseMiettes::Collecteur()) TSerializable::RetirerDuRamasseMiettes();
    possedeParParent_ = true;
  } else if (possedeParParent_) {
    // Detached: back to the collector.
    possedeParParent_ = false;
    TSerializable::ConfierAuRamasseMiettes();
  }
}

Boolean TResultat::ConfierAuRamasseMiettes() {
  // Cleared so that the parent and the collector never both free the result; the node stays
  // attached.
  possedeParParent_ = false;
  return TSerializable::ConfierAuRamasseMiettes();
}

Boolean TResultat::RetirerDuRamasseMiettes() {
  // A result owned by its parent is not in the collector, so withdrawing it means ending the
  // parent's ownership. The answer is true and the caller must now free it, though it is still a
  // child.
  if (possedeParParent_) {
    possedeParParent_ = false;
    return true;
  }
  return TSerializable::RetirerDuRamasseMiettes();
}

void TResultat::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TSerializable::Sauver(formateur, mode);
  const std::vector<INoeud*> fils = Noeud()->Fils();
  // The count includes children that cannot be saved. With three children, one of them unsaveable,
  // the stream holds 3, two objects and a null; Charger skips the null and ends with two.
  formateur->EcrireInteger(Integer(fils.size()));
  for (INoeud* noeud : fils) {
    if (auto* sauvegardable = SupportsAs<ISauvegardable>(static_cast<IInterface*>(noeud)))
      sauvegardable->SauverDans(formateur, mode);
    else
      formateur->EcrireObjet(nullptr, mode);  // keeps the count true
  }
}

void TResultat::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TSerializable::Charger(formateur, mode);
  // The children read replace any the result had (a blank one has none).
  for (INoeud* noeud : Noeud()->Fils()) {
    TResultat* fils = DeNoeud(noeud);
    if (fils && fils->possedeParParent_) {
      fils->possedeParParent_ = false;
      delete fils;
    } else {
      // Not owned by this result, so it is detached and left alive.
      noeud->SetParent(nullptr);
    }
  }
  Integer nombre = 0;
  formateur->LireInteger(nombre);
  VerifierNombreLu(formateur, nombre, 7, "résultats fils");
  for (Integer i = 0; i < nombre; ++i) {
    TObject* objet = formateur->LireObjet(mode);
    if (!objet) continue;
    if (objet->Is<TResultat>()) {
      AjouterFils(static_cast<TResultat*>(objet));  // now belongs to this result
      continue;
    }
    // Attaching a node that is not a TResultat gives this result no ownership, so the collector
    // has to hold the object.
    ConfierSiPersonne(objet);
    if (auto* noeud = SupportsAs<INoeud>(objet)) Noeud()->AjouterFils(noeud);
  }
}

// ---- EResultat -------------------------------------------------------------------

EResultat::EResultat(IResultat* resultat)
    : Exception(resultat ? resultat->Message() : std::string()), resultat_(resultat) {}

HRESULT EResultat::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == ISerializable::IID) {
    // ISerializable is refused when the carried result cannot be saved, since Sauver would have
    // only a null to write.
    if (resultat_ && SupportsAs<ISauvegardable>(static_cast<IInterface*>(resultat_))) {
      *obj = static_cast<ISerializable*>(this);
      return S_OK;
    }
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  if (GetInterface(iid, obj)) return S_OK;
  *obj = nullptr;
  return E_NOINTERFACE;
}

bool EResultat::GetInterface(const TGUID& iid, void** obj) {
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(static_cast<ISerializable*>(this));
    return true;
  }
  return InterfaceEntry<ISerializable>(this, iid, obj) || Exception::GetInterface(iid, obj);
}

void EResultat::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  auto* sauvegardable = resultat_ ? SupportsAs<ISauvegardable>(static_cast<IInterface*>(resultat_)) : nullptr;
  if (sauvegardable)
    sauvegardable->SauverDans(formateur, mode);
  else
    formateur->EcrireObjet(nullptr, mode);
}

void EResultat::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  std::unique_ptr<TObject> objet(formateur->LireObjet(mode));
  IResultat* resultat = objet ? SupportsAs<IResultat>(objet.get()) : nullptr;
  // The exception keeps its previous result and message in this case.
  if (!resultat) return;  // not a result: freed
  resultat_ = resultat;
  Message = resultat->Message();
  // The exception does not own it: the collector frees it.
  ConfierSiPersonne(objet.release());
}
