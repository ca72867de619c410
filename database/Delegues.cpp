#include "database/Delegues.h"

#include "database/Article.h"
#include "database/CustomTable.h"

TResultat* TVerifiableDelegue::Verifier(TOptionsVerification* options) {
  if (!VerificationActive() || !options || options->Arret || !FVerification) return nullptr;
  const TypeOptionsVerification effectives = Options(options->Origine) * options->Options;
  if (effectives.Empty()) return nullptr;
  TOptionsVerification nouvelles(options->Origine, effectives);
  TResultat* resultat = nullptr;
  try {
    resultat = FVerification(&nouvelles);
  } catch (...) {
    options->Arret = nouvelles.Arret;
    throw;
  }
  options->Arret = nouvelles.Arret;
  if (resultat) TraiterErreurs(options, resultat);
  return resultat;
}

// ---------------------------------------------------------------------------
// Tables and articles answer through their delegates

bool TCustomTable::GetInterface(const TGUID& iid, void** obj) {
  if (iid == IVerifiable::IID) {
    if (!FVerifiable)
      FVerifiable = std::make_unique<TVerifiableDelegue>(
          static_cast<TObjetInterfacable*>(this), [this](TOptionsVerification* options) { return Verifier(options); });
    *obj = static_cast<IVerifiable*>(FVerifiable.get());
    return true;
  }
  if (iid == ITracable::IID) {
    if (!FTracable) {
      TOperationsTrace o;
      o.Active = [this] { return TraceActive(); };
      o.SetActive = [this](bool actif) { SetTraceActive(actif); };
      o.Entete = [this](TCustomTraceur* t) {
        std::string texte;
        TexteTraceEntete(t, texte);
        return texte;
      };
      o.Valeurs = [this](bool detaille, TCustomTraceur* t) {
        std::string texte;
        TexteTraceValeurs(detaille ? 1 : 0, t, texte);
        return texte;
      };
      o.Tracer = [this](bool detaille, TCustomTraceur* t) {
        std::string texte;
        Tracer(detaille ? 1 : 0, t, texte);
        return texte;
      };
      o.Texte = [this] {
        std::string texte;
        Trace(texte);
        return texte;
      };
      FTracable = std::make_unique<TTracableDelegue>(static_cast<TObjetInterfacable*>(this), std::move(o));
    }
    *obj = static_cast<ITracable*>(FTracable.get());
    return true;
  }
  return InterfaceEntry<ISauvegardeXML>(this, iid, obj) || TObjetAbonnant::GetInterface(iid, obj);
}

bool TArticle::GetInterface(const TGUID& iid, void** obj) {
  if (iid == IVerifiable::IID) {
    if (!FVerifiable)
      FVerifiable = std::make_unique<TVerifiableDelegue>(
          static_cast<TObjetInterfacable*>(this), [this](TOptionsVerification* options) { return Verifier(options); });
    *obj = static_cast<IVerifiable*>(FVerifiable.get());
    return true;
  }
  if (iid == ITracable::IID) {
    if (!FTracable) {
      TOperationsTrace o;
      o.Active = [this] { return TraceActive(); };
      o.SetActive = [this](bool actif) { SetTraceActive(actif); };
      o.Entete = [this](TCustomTraceur* t) {
        std::string texte;
        TexteTraceEntete(t, texte);
        return texte;
      };
      o.Valeurs = [this](bool detaille, TCustomTraceur* t) {
        std::string texte;
        TexteTraceValeurs(detaille ? 1 : 0, t, texte);
        return texte;
      };
      o.Tracer = [this](bool detaille, TCustomTraceur* t) {
        std::string texte;
        Tracer(detaille ? 1 : 0, t, texte);
        return texte;
      };
      o.Texte = [this] {
        std::string texte;
        Trace(texte);
        return texte;
      };
      FTracable = std::make_unique<TTracableDelegue>(static_cast<TObjetInterfacable*>(this), std::move(o));
    }
    *obj = static_cast<ITracable*>(FTracable.get());
    return true;
  }
  return InterfaceEntry<ISauvegardeXML>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}
