/*
 * Carries what the typed parameters share: name, reserve, saving, loading, tracing and being
 * confided to the garbage collector. A typed instance runs these base steps first and then handles
 * its value, so the value follows name, reserve and flag in the stream. The collector's list alone
 * tells whether a parameter is confided now; confie_ only records what was asked at creation or
 * read from a stream.
 */
#include "framework/Parametre.h"

Q_INSCRIRE_CLASSES(TCustomParametre)

TCustomParametre::~TCustomParametre() {
  // Whatever Confie says: a parameter confided later by its owner must not be
  // left in the collector's list once freed. Without a collector nothing can
  // be confided (and none is made on the way out of the program).
  if (TSingletonRamasseMiettes::Collecteur()) RetirerDuRamasseMiettes();
}

void TCustomParametre::Initialiser(const std::string& nom, Boolean confier) {
  confie_ = confier;
  if (confier) ConfierAuRamasseMiettes();
  nom_ = nom;
}

TCustomParametre* TCustomParametre::Creer(TClass classe, const std::string& nom, Boolean confier) {
  // A null class also answers nullptr, which TParametrePublie::Initialiser turns into
  // EProprietePubliee.
  if (!classe || !classe->InheritsFrom(StaticClass())) return nullptr;
  TObject* objet = classe->NewInstance();
  if (!objet) return nullptr;
  auto* parametre = static_cast<TCustomParametre*>(objet);
  parametre->Initialiser(nom, confier);
  return parametre;
}

bool TCustomParametre::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ITracable>(this, iid, obj) || InterfaceEntry<IObjetTemporaire>(this, iid, obj) ||
         TCustomSerializable::GetInterface(iid, obj);
}

// Leaves reserve_ and confie_ alone, so copying does not confide the target.
void TCustomParametre::Assigner(const TCustomParametre& source) { nom_ = source.nom_; }

void TCustomParametre::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  formateur->EcrireString(nom_);
  formateur->EcrireInteger(reserve_);
  formateur->EcrireBooleen(confie_);
}

void TCustomParametre::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  formateur->LireString(nom_);
  formateur->LireInteger(reserve_);
  formateur->LireBooleen(confie_);
  // The flag read from the stream takes effect here, so an owner that keeps the loaded parameter
  // must withdraw it, as TParametrePublie::Charger does.
  if (confie_) ConfierAuRamasseMiettes();
}

Boolean TCustomParametre::ConfierAuRamasseMiettes() { return TSingletonRamasseMiettes::Ajouter(this); }

Boolean TCustomParametre::RetirerDuRamasseMiettes() { return TSingletonRamasseMiettes::Retirer(this); }

Boolean TCustomParametre::EstConfie() { return TSingletonRamasseMiettes::IndiceDe(this) >= 0; }

std::string TCustomParametre::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

std::string TCustomParametre::TexteTrace() {
  return GetTraceActive() ? Tracer(false, nullptr) : std::string();
}
