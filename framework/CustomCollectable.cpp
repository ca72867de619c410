/*
 * Passes collection down a list of objects and gathers the items' errors into one tree. Options
 * act as a filter: a request keeps only what it shares with this list, and that remainder is what
 * the items receive. The same list also traces itself, its own properties first and then its
 * items, as long as its trace flag is on. Items that do not support ICollectable are passed over
 * when collecting or changing options.
 */
#include "framework/CustomCollectable.h"

#include "framework/Erreur.h"
#include "framework/Traceur.h"

TCustomCollectable::TCustomCollectable(bool possedeObjets, IInterface* controleur)
    : TListeObjetsInterfacable(possedeObjets, controleur) {}

TCustomCollectable::~TCustomCollectable() = default;  // members first (the companion), then the list

bool TCustomCollectable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ITracable>(this, iid, obj) || InterfaceEntry<ICollectable>(this, iid, obj) ||
         TListeObjetsInterfacable::GetInterface(iid, obj);
}

void TCustomCollectable::SetCollecteActive(Boolean actif) {
  if (actif == collecteActive_) return;
  // Stored before the event fires, so a handler that reads GetCollecteActive sees the new value.
  collecteActive_ = actif;
  if (SurChangementCollecte) SurChangementCollecte(this);
}

void TCustomCollectable::AjouterOptions(TypeOptionsCollecte options) {
  options_ += options;
  // Items receive the options even when this list already had them, which brings back in line an
  // item whose own set had changed.
  for (Integer i = 0; i < Count(); ++i)
    if (ICollectable* c = SupportsAs<ICollectable>(Items(i))) c->AjouterOptions(options);
}

void TCustomCollectable::RetirerOptions(TypeOptionsCollecte options) {
  options_ -= options;
  for (Integer i = 0; i < Count(); ++i)
    if (ICollectable* c = SupportsAs<ICollectable>(Items(i))) c->RetirerOptions(options);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte options, TResultat*& erreur) {
  // With the default options, a request for {OC_Globale, OC_AvecDestruction} reaches the items as
  // {OC_Globale}.
  const TypeOptionsCollecte communes = options * options_;
  if (!collecteActive_ || communes.Empty()) return;
  // By position, the count read each time: an item may leave the list while
  // it collects.
  for (Integer i = 0; i < Count(); ++i) {
    ICollectable* c = SupportsAs<ICollectable>(Items(i));
    if (!c) continue;
    // Starts at null for each item, so that one item's error is not attached again for the next.
    TResultat* erreurElement = nullptr;
    c->Collecter(communes, erreurElement);
    if (!erreurElement) continue;
    // The parent error is made at the first failure only; an error the caller already passed in is
    // kept and receives the children.
    if (!erreur) erreur = new TErreur("TCustomCollectable.Collecter");
    erreur->AjouterFils(erreurElement);
  }
  // Also fires when the caller came in with an error and no item failed.
  if (erreur && SurErreurCollecte) SurErreurCollecte(this, erreur);
}

void TCustomCollectable::SetTraceActive(Boolean actif) {
  // Goes through the list base to give the conversion to IInterface one definite path among the
  // class's interface bases.
  trace_.SetActive(static_cast<TListeObjetsInterfacable*>(this), actif);
}

std::string TCustomCollectable::TracerProprietes(TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->TracerValeur("Options", TChaineCollectable::TexteOptions(options_));
  return texte + traceur->TracerValeur("CollecteActive", collecteActive_ ? "True" : "False");
}

std::string TCustomCollectable::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  std::string texte;
  for (Integer i = 0; i < Count(); ++i) texte += TCustomTracable::TracerObjet(Items(i), detaille, traceur);
  return texte;
}

std::string TCustomCollectable::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

std::string TCustomCollectable::TexteTrace() {
  return GetTraceActive() ? Tracer(false, TraceurParDefaut()) : std::string();
}

// ---- TChaineCollectable ----------------------------------------------------------

std::string TChaineCollectable::NomOption(TypeOptionCollecte option) {
  switch (option) {
    case OC_Globale: return "OC_Globale";
    case OC_AvecDestruction: return "OC_AvecDestruction";
    case OC_AvecTrace: return "OC_AvecTrace";
    case OC_AvecMessage: return "OC_AvecMessage";
  }
  return "Inconnu";
}

std::string TChaineCollectable::TexteOptions(TypeOptionsCollecte options) {
  std::string texte;
  int debut = -1;  // first option of the current run
  // The extra turn past the last option closes a run still open. For options 0, 2 and 3, turn 1
  // writes OC_Globale, and turn 4 writes OC_AvecTrace..OC_AvecMessage.
  for (int o = 0; o <= OC_AvecMessage + 1; ++o) {
    const bool present = o <= OC_AvecMessage && options.Contains(static_cast<TypeOptionCollecte>(o));
    if (present && debut < 0) debut = o;
    if (present || debut < 0) continue;
    if (!texte.empty()) texte += ",";
    texte += NomOption(static_cast<TypeOptionCollecte>(debut));
    // At this point o is one past the run, so a run of a single option gets no "..".
    if (o - 1 > debut) texte += ".." + NomOption(static_cast<TypeOptionCollecte>(o - 1));
    debut = -1;
  }
  return "[" + texte + "]";
}
