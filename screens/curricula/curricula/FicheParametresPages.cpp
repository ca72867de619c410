/*
 * Keeps a table of page makers under group and tab keys and shows one made page in a modal form.
 * AfficherPageParametres looks the key up before creating anything, then has CreerPage build and
 * size the page, shows the form only if that succeeded, and frees it afterwards. A maker has to be
 * in the table before its page is asked for.
 */
#include "screens/curricula/curricula/FicheParametresPages.h"

#include <map>
#include <utility>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

namespace {

constexpr Integer Marge = 6;

struct TPageInscrite {
  std::string CleTitre;
  TFabriquePageParametres Fabrique;
};

std::map<std::pair<std::string, std::string>, TPageInscrite>& Fabriques() {
  // Allocated at first use and not deleted, so that static objects may register or remove makers
  // during start-up and exit.
  static auto* fabriques = new std::map<std::pair<std::string, std::string>, TPageInscrite>();
  return *fabriques;
}

}  // namespace

void InscrirePageParametres(const std::string& groupe, const std::string& onglet, const std::string& cleTitre,
                            TFabriquePageParametres fabrique) {
  Fabriques()[{groupe, onglet}] = TPageInscrite{cleTitre, std::move(fabrique)};
}

void RetirerPageParametres(const std::string& groupe, const std::string& onglet) { Fabriques().erase({groupe, onglet}); }

TFicheParametresPages::TFicheParametresPages(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  SetClientWidth(480);
  SetClientHeight(440);
}

bool TFicheParametresPages::CreerPage(const std::string& groupe, const std::string& onglet) {
  const auto place = Fabriques().find({groupe, onglet});
  if (place == Fabriques().end() || !place->second.Fabrique) return false;
  page_ = place->second.Fabrique(this);
  if (!page_) return false;
  SetCaption(TraduireCle(place->second.CleTitre));
  // A page 400 wide gives 400 + 2 * 6 = 412 here, and SetBounds below gives it back 412 - 12 =
  // 400.
  SetClientWidth(page_->Width() + 2 * Marge);
  SetClientHeight(page_->Height() + 2 * Marge);
  page_->SetParent(this);
  page_->SetBounds(Marge, Marge, ClientWidth() - 2 * Marge, ClientHeight() - 2 * Marge);
  page_->SetVisible(true);
  return true;
}

void AfficherPageParametres(const std::string& groupe, const std::string& onglet) {
  if (Fabriques().find({groupe, onglet}) == Fabriques().end()) return;
  TFicheParametresPages* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return;
  TComponentRef ref = f->Ref();
  try {
    if (f->CreerPage(groupe, onglet)) f->ShowModal();
  } catch (...) {
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
}
