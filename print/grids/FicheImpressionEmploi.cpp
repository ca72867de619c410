#include "print/grids/FicheImpressionEmploi.h"

#include <array>
#include <cstring>
#include <memory>

#include "framework/Traduction.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/grids/RessourcesGrilles.h"
#include "print/options/ImpressionCommunZV.h"
#include "viewmodel/DonneesGrilleZoom.h"

TServicesImpressionEmploi ServicesImpressionEmploi;

namespace {

constexpr Integer LargeurFicheEmploi = 640;
constexpr Integer HauteurFicheEmploi = 480;

}  // namespace

Byte GenreRessourcesImpressionEmploi(Byte genreImpression, Byte premiere) {
  switch (genreImpression) {
    case GenreImpEnseignants: return 0;
    case GenreImpRegroupements: return 1;
    case GenreImpDiplomes: return 2;
    case GenreImpSalles: return 5;
    case GenreImpEtudiants: return 6;
    case GenreImpCours: return premiere;
  }
  return 0xFF;
}

TFicheImpressionEmploi::TFicheImpressionEmploi(TComponent* owner, const TArgumentsEcranImprimable& arguments)
    : TQSSkinFormImpression(owner), arguments_(arguments) {
  const auto& crochet = ServicesImpressionEmploi.RessourcesAImprimer;
  if (crochet) ressources_ = crochet(arguments.GenreImpression);
  genre_ = GenreRessourcesImpressionEmploi(arguments.GenreImpression,
                                           ressources_.empty() ? Byte(0xFF) : GenreRessourceNumero(ressources_[0]));
  if (ressources_.empty() || genre_ == 0xFF) {
    FMessageImpossible = TraduireCle("ImpEmploiAucuneRessource");
    ressources_.clear();
  }
  Rapport.DefinirCible(&CiblePDF);
  auto source = std::make_unique<TRessourcesGrilles>(genre_ == 0xFF ? Byte(0) : genre_);
  TTableauIndices t(16);
  for (Cardinal r : ressources_) t.Ajouter(r);
  source->DefinirRessources(t);
  Emploi = new TImprimableEmploi(&Rapport, std::move(source));
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

TFicheImpressionEmploi::~TFicheImpressionEmploi() = default;

void TFicheImpressionEmploi::FormShow() {
  SetWidth(LargeurFicheEmploi);
  SetHeight(HauteurFicheEmploi);
  SetCaption(TraduireCle("ImpEmploiTitreFenetre"));
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  if (FProprietes) o.LireProprietes(*FProprietes);
  // No period saved: the work weeks, else the whole year.
  std::array<Byte, 7> octets{};
  o.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire periode;
  std::memcpy(periode.Octets, octets.data(), octets.size());
  if (periode.EstVide()) {
    periode = arguments_.DomaineTravail;
    if (periode.EstVide()) periode = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
    std::memcpy(octets.data(), periode.Octets, octets.size());
    o.DefinirDomaineSemaines(octets);
  }
}

void TFicheImpressionEmploi::FormClose() {
  if (FProprietes) Emploi->OptionsEmploi().EcrireProprietes(*FProprietes);
}

bool TFicheImpressionEmploi::ImprimerEnPDF() {
  if (ressources_.empty()) return false;
  Rapport.Options()->TitreDocument = TraduireCle("ImpEmploiTitreDocument");
  return Rapport.ExecuterCible();
}

TQSSkinFormImpression* FabriqueFicheImpressionEmploi(TComponent* owner, const TArgumentsEcranImprimable& arguments) {
  return new TFicheImpressionEmploi(owner, arguments);
}

void InstallerImpressionGrilles() {
  EnregistrerFabriqueImpression("TFicheImpressionEmploi", FabriqueFicheImpressionEmploi);
}

void DesinstallerImpressionGrilles() {
  EnregistrerFabriqueImpression("TFicheImpressionEmploi", nullptr);
}
