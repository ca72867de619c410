// The least settings window: a modal rounded form holding one page frame,
// made by the page's group and tab key from a table of page makers, sized
// to the form's client area, and freed with the form. Behind
// ServicesDialoguesParametres.AfficherParametres until the full settings
// window (groups, tabs, page changes) takes its place; a key no maker knows
// opens nothing. Qt-free.
//
//   InscrirePageParametres("AUT", "FAMILLE", "EcrMenusParamAutres", [](TComponent* o) { ... });
//   AfficherPageParametres("AUT", "FAMILLE");
#pragma once

#include <functional>
#include <string>

#include "ui/skin/FormArrondie.h"

class TQSSkinFrame;

using TFabriquePageParametres = std::function<TQSSkinFrame*(TComponent* proprietaire)>;
// `cleTitre`: the window's caption key while it shows the page.
void InscrirePageParametres(const std::string& groupe, const std::string& onglet, const std::string& cleTitre,
                            TFabriquePageParametres fabrique);
void RetirerPageParametres(const std::string& groupe, const std::string& onglet);

class TFicheParametresPages : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParametresPages, TQSSkinFormArrondie)
 public:
  explicit TFicheParametresPages(TComponent* owner = nullptr);
  // Makes the page of the key (false when none is known), sized to the client area.
  bool CreerPage(const std::string& groupe, const std::string& onglet);
  TQSSkinFrame* Page() const { return page_; }

 private:
  TQSSkinFrame* page_ = nullptr;
};

// The page of the key in the window, modal; nothing for an unknown key.
void AfficherPageParametres(const std::string& groupe, const std::string& onglet);
