/*
 * Forwards requests from the skinned controls to hooks held in global variables, each tested
 * before it is called. Skin data goes through DonneesSkin, which ImageSkin and
 * AppliquerDonneesSkin both use, so they share its index rule and its null answer.
 */
#include "ui/skin/ServicesApplication.h"

#include <exception>

#include "ui/controls/VclDialogue.h"
#include "ui/skin/SkinData.h"

TDonneesSkinHook DonneesSkinHook;
TAfficherAideHook AfficherAideHook;
TTitreAideHook TitreAideHook;
TMontrerMessageHook MontrerMessageHook;

TQSbsSkinData* DonneesSkin(Integer n) {
  // 129 reaches the hook as 1, and -1 as 127.
  return DonneesSkinHook ? DonneesSkinHook(n & 127) : nullptr;
}

TBitmap* ImageSkin(const std::string& nom, Integer n) {
  TQSbsSkinData* donnees = DonneesSkin(n);
  return donnees ? donnees->Image(nom) : nullptr;
}

Integer AfficherAide(const std::string& cle) {
  if (cle.empty() || !AfficherAideHook) return 0;
  // A help page that fails to open counts as not shown; TitreAide, in contrast, lets its hook's
  // exceptions through.
  try {
    return AfficherAideHook(cle);
  } catch (const std::exception&) {
    return 0;
  }
}

std::string TitreAide(const std::string& cle) {
  if (cle.empty() || !TitreAideHook) return {};
  return TitreAideHook(cle);
}

void MontrerMessage(const std::string& titre, const std::string& texte) {
  if (MontrerMessageHook) {
    MontrerMessageHook(titre, texte);
    return;
  }
  AfficherMessage(true, texte, titre, GMS_Information, BMS_Ok);
}

void AppliquerDonneesSkin(TControl* controle, Integer n) {
  TQSbsSkinData* donnees = DonneesSkin(n);
  if (!donnees || !controle) return;
  if (auto* s = SupportsAs<ISkinnable>(controle)) s->SetQSSkinData(donnees);
}
