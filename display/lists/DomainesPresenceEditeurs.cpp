// The week editors of the presence column: one heading the column, one per
// visible row, laid over the inner list's cells and moved with the scroll
// (each paint of a row places its editor again).
#include <array>

#include "platform/Colors.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/lists/DomainesPresence.h"

namespace {

std::array<TQSSkinCustomDomaine*, NombreEditeursPresence> Editeurs{};

void Creer() {
  for (auto*& e : Editeurs)
    if (!e) e = new TQSSkinCustomDomaine(nullptr);
}

void Detacher() {
  for (auto* e : Editeurs)
    if (e && e->Parent()) {
      e->Hide();
      e->SetParent(nullptr);
    }
}

void Detruire() {
  Detacher();
  for (auto*& e : Editeurs) {
    delete e;
    e = nullptr;
  }
}

void Placer(Integer n, void* parent, const TPlacementEditeurPresence& p, const TInfoSemaineEditeur& info) {
  if (n < 0 || n >= NombreEditeursPresence) return;
  if (!Editeurs[std::size_t(n)]) Creer();
  TQSSkinCustomDomaine* e = Editeurs[std::size_t(n)];
  e->Hide();
  e->SetParent(static_cast<TWinControl*>(parent));
  e->CellHint = true;
  e->SetSemainesEnRelief({});
  e->SetBoundsRect(p.Limites);
  e->SetPremierJour(p.PremierJour);
  e->SetInfosMois(p.Entete);
  e->SetSeparateursMois(!p.Entete);
  if (!p.Entete) {
    e->FontLibelle()->SetStyle(TFontStyles{fsBold});
    e->FontLibelle()->SetSize(8);
    e->SetDomaine(p.Domaine);
    e->SetCouleurSelection(p.CouleurSelection);
    e->SetCouleurNonSelection(TColor(0x808080));
    e->CouleurFond = clWhite;
    e->GriserSiInerte = false;
    if (info) e->SurAccederInfoFantome = [info](TObject*, Integer semaine) { return info(semaine); };
  }
  e->Show();
  e->Invalidate();
}

}  // namespace

void InstallerEditeursPresence() {
  ServicesEditeursPresence.Creer = Creer;
  ServicesEditeursPresence.Detruire = Detruire;
  ServicesEditeursPresence.Detacher = Detacher;
  ServicesEditeursPresence.Placer = Placer;
}
