#include "framework/TraceTracable.h"

// ---- TCustomTracable --------------------------------------------------------------

bool TCustomTracable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ITracable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

std::string TracerBlocClasse(TCustomTraceur* traceur, const std::string& nomClasse,
                             const std::function<std::string(TCustomTraceur*)>& contenu) {
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->OuvrirSection("classe", nomClasse);
  {
    TNiveauTraceSupplementaire niveau(traceur);
    texte += contenu(traceur);
  }
  texte += traceur->FermerSection("classe");
  return texte;
}

std::string TracerBlocClasse(const std::string& nomClasse, ITracable& objet, Boolean detaille,
                             TCustomTraceur* traceur) {
  return TracerBlocClasse(traceur, nomClasse, [&](TCustomTraceur* t) {
    std::string texte = objet.TracerProprietes(t);
    return texte + objet.TracerElements(detaille, t);
  });
}

std::string TCustomTracable::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!traceActive_) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

std::string TCustomTracable::TracerObjet(TObject* instance, Boolean detaille, TCustomTraceur* traceur) {
  ITracable* tracable = SupportsAs<ITracable>(instance);
  return tracable ? tracable->Tracer(detaille, traceur) : std::string();
}

// ---- TTracerInstance --------------------------------------------------------------

TTracerInstance::TTracerInstance(Boolean detaille, Boolean court, TCustomTraceur* traceur)
    : TCustomTraiterInstance(true), Traceur(traceur), Detaille(detaille), Court(court) {}

Boolean TTracerInstance::Traiter(TObject* instance) {
  ITracable* tracable = SupportsAs<ITracable>(instance);
  if (!tracable) return false;
  if (Court) {
    if (!Texte.empty()) Texte += "\r\n";
    Texte += tracable->TexteTrace();
  } else {
    Texte += tracable->Tracer(Detaille, Traceur);
  }
  return false;
}
