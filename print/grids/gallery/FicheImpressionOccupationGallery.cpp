// ui_gallery pages of the occupancy print screen over no open base, in the
// scheme "Souris": the teachers' grids (grid mode) and the rooms' weeks in
// lines (planning mode), each on its layout tab; the captions show their
// keys since the gallery loads no language module.
#include <string>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "print/grids/FicheImpressionOccupation.h"
#include "print/options/ImpressionCommunZV.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

void PageOccupation(Byte typeListe, Byte preference, const std::string& nom) {
  const auto ancienTexte = TexteDeCleHook;
  TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  const bool cree = !ParametresUtilisateur();
  if (cree) NouveauxParametresUtilisateur();
  const Byte avant = ParametresUtilisateur()->Valeurs().AffichageOccupation;
  ParametresUtilisateur()->ModifierAffichageOccupation(preference);
  auto donnees = galerie::Donnees();
  TArgumentsEcranImprimable a;
  a.GenreImpression = typeListe;
  auto* ecran = new TFicheImpressionOccupation(nullptr, a);
  ecran->SetQSSkinData(donnees.get());
  ecran->SetPosition(poDesigned);
  ecran->Show();
  ecran->PageControl1->SetActivePageIndex(2);
  Application->ProcessMessages();
  SaveGalleryForm(ecran, nom);
  ecran->Free();
  if (cree) LibererParametresUtilisateur();
  else ParametresUtilisateur()->ModifierAffichageOccupation(avant);
  TexteDeCleHook = ancienTexte;
}

const TGalleryPage kGrilles("impression_occupation_grilles",
                            [] { PageOccupation(GenreImpEnseignants, 0, "impression_occupation_grilles"); });
const TGalleryPage kPlanning("impression_occupation_planning",
                             [] { PageOccupation(GenreImpSalles, 1, "impression_occupation_planning"); });

}  // namespace
