/*
 * Lets tables and articles answer verification and trace queries through delegates that call back
 * into them. GetInterface asks RepondreParDelegues first, which hands out the delegate for either
 * interface; other requests go on to the XML interface and the base class. A verification then
 * runs the owner's check on a private options object, and only the stop flag travels back to the
 * caller.
 */
#include "database/Delegues.h"

#include "database/Article.h"
#include "database/CustomTable.h"

TResultat* TVerifiableDelegue::Verifier(TOptionsVerification* options) {
  if (!VerificationActive() || !options || options->Arret || !FVerification) return nullptr;
  // The product keeps the options present in both sets: {A, B} for the origin and {B, C} requested
  // leave {B}.
  const TypeOptionsVerification effectives = Options(options->Origine) * options->Options;
  if (effectives.Empty()) return nullptr;
  TOptionsVerification nouvelles(options->Origine, effectives);
  TResultat* resultat = nullptr;
  try {
    resultat = FVerification(&nouvelles);
  } catch (...) {
    // Copied back on this path too, so a stop requested before the exception still reaches the
    // caller.
    options->Arret = nouvelles.Arret;
    throw;
  }
  options->Arret = nouvelles.Arret;
  if (resultat) TraiterErreurs(options, resultat);
  return resultat;
}

// ---------------------------------------------------------------------------
// Tables and articles answer through their delegates, made on first use

namespace {

template <class T>
bool RepondreParDelegues(T* objet, std::unique_ptr<TVerifiableDelegue>& verifiable,
                         std::unique_ptr<TTracableDelegue>& tracable, const TGUID& iid, void** obj) {
  if (iid == IVerifiable::IID) {
    // The callback captures the raw object pointer, so the delegate must not be used after its
    // object is destroyed.
    if (!verifiable)
      verifiable = std::make_unique<TVerifiableDelegue>(
          static_cast<TObjetInterfacable*>(objet), [objet](TOptionsVerification* options) { return objet->Verifier(options); });
    *obj = static_cast<IVerifiable*>(verifiable.get());
    return true;
  }
  if (iid == ITracable::IID) {
    if (!tracable) {
      TOperationsTrace o;
      o.Active = [objet] { return objet->TraceActive(); };
      o.SetActive = [objet](bool actif) { objet->SetTraceActive(actif); };
      o.Entete = [objet](TCustomTraceur* t) {
        std::string texte;
        objet->TexteTraceEntete(t, texte);
        return texte;
      };
      o.Valeurs = [objet](bool detaille, TCustomTraceur* t) {
        std::string texte;
        // The object's trace methods take a number here: 1 for detailed, 0 otherwise.
        objet->TexteTraceValeurs(detaille ? 1 : 0, t, texte);
        return texte;
      };
      o.Tracer = [objet](bool detaille, TCustomTraceur* t) {
        std::string texte;
        objet->Tracer(detaille ? 1 : 0, t, texte);
        return texte;
      };
      o.Texte = [objet] {
        std::string texte;
        objet->Trace(texte);
        return texte;
      };
      tracable = std::make_unique<TTracableDelegue>(static_cast<TObjetInterfacable*>(objet), std::move(o));
    }
    *obj = static_cast<ITracable*>(tracable.get());
    return true;
  }
  return false;
}

}  // namespace

bool TCustomTable::GetInterface(const TGUID& iid, void** obj) {
  return RepondreParDelegues(this, FVerifiable, FTracable, iid, obj) || InterfaceEntry<ISauvegardeXML>(this, iid, obj) ||
         TObjetAbonnant::GetInterface(iid, obj);
}

bool TArticle::GetInterface(const TGUID& iid, void** obj) {
  return RepondreParDelegues(this, FVerifiable, FTracable, iid, obj) || InterfaceEntry<ISauvegardeXML>(this, iid, obj) ||
         TObjetInterfacable::GetInterface(iid, obj);
}
