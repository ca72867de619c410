/*
 * Builds a frame in two steps: the constructor sets only the default size, then Initialiser runs
 * the virtual ChargerRessource once the object is complete, when calls reach the derived class's
 * Construire.
 */
#include "ui/controls/QSFrame.h"

#include "platform/SysUtils.h"

Q_RESOURCESTRING(SResNotFound, "Ressource %s non trouvée");

TQSCustomFrame::TQSCustomFrame(TComponent* owner) : TCustomFrame(owner) {
  width_ = 320;
  height_ = 240;
}

bool TQSCustomFrame::ChargerRessource() {
  if (ClassType() == TQSFrame::StaticClass() || ComponentState().Contains(csDesigning)) return false;
  if (!Construire()) throw EResNotFound(Format(LoadResString(SResNotFound), {ClassName()}));
  return true;
}

void TQSCustomFrame::Initialiser() {
  try {
    ChargerRessource();
  } catch (...) {
    // A caller gets no pointer when this throws, so the frame is released here.
    Free();
    throw;
  }
}

TQSCustomFrame* TQSCustomFrame::CreerDeClasse(TClass classe, TComponent* owner) {
  if (!classe) return nullptr;
  if (!classe->InheritsFrom(TQSFrame::StaticClass()))
    throw EInvalidCast(Format("%s n'est pas un cadre", {std::string(classe->Name)}));
  TObject* o = classe->NewInstance();
  auto* cadre = dynamic_cast<TQSCustomFrame*>(o);
  if (!cadre) {
    delete o;
    return nullptr;
  }
  // NewInstance takes no owner; it is attached here, before the layout is built.
  if (owner) owner->InsertComponent(cadre);
  cadre->Initialiser();
  return cadre;
}

void TQSCustomFrame::SetParent(TWinControl* parent) {
  // A frame moved to another parent is rebuilt under it (the layer replays its state).
  if (HandleAllocated() && !Parent() && parent) DestroyWSHandle();
  TCustomFrame::SetParent(parent);
}
