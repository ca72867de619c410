// What the skinned controls' gallery pages share: the two colour schemes a
// page is drawn in, skin data of one scheme, and a rounded form of a given
// client size.
#pragma once

#include <memory>
#include <string>

#include "framework/JeuxCouleurs.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/SkinData.h"

namespace galerie {

struct TJeuGalerie {
  Integer jeu;
  const char* suffixe;
};
inline constexpr TJeuGalerie kJeux[] = {{JeuCouleursSouris, "souris"}, {JeuCouleursAzur, "azur"}};

inline std::unique_ptr<TQSbsSkinData> Donnees(Integer jeu = JeuCouleursSouris) {
  auto d = std::make_unique<TQSbsSkinData>();
  d->SetSkinJeuxCouleurs(JeuCouleurs(jeu));
  return d;
}

inline TQSSkinFormArrondie* Fiche(TQSbsSkinData* donnees, const std::string& titre, Integer l, Integer h) {
  auto* f = TQSSkinFormArrondie::CreateSansRessource(nullptr, nullptr, donnees, titre);
  f->SetPosition(poDesigned);
  f->SetBounds(20, 20, f->Width(), f->Height());
  f->SetClientWidth(l);
  f->SetClientHeight(h);
  return f;
}

}  // namespace galerie
