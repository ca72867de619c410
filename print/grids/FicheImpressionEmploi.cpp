#include "print/grids/FicheImpressionEmploi.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "mail/print/DestinatairesMail.h"
#include "print/email/FichesEmail.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/options/ProprietesImpression.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/grids/RessourcesAImprimer.h"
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
    : TQSSkinFormImpression(owner), arguments_(arguments), choix_(ChoixSelection) {
  Rapport.DefinirCible(&CiblePDF);
  genre_ = GenreRessourcesImpressionEmploi(arguments.GenreImpression, 0xFF);
  Emploi = new TImprimableEmploi(&Rapport, std::make_unique<TRessourcesGrilles>(genre_ == 0xFF ? Byte(0) : genre_));
  LireRessources();
  OnShow = [this](TObject*) { FormShow(); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

void TFicheImpressionEmploi::DefinirChoix(Integer choix) {
  choix_ = choix;
  LireRessources();
}

void TFicheImpressionEmploi::LireRessources() {
  const Byte genreImpression = arguments_.GenreImpression;
  ressources_.clear();
  if (genreImpression == GenreImpEtudiants || genreImpression == GenreImpCours) {
    const auto& crochet = ServicesImpressionEmploi.RessourcesAImprimer;
    if (crochet) ressources_ = crochet(genreImpression);
  } else if (GenreRessourcesImpressionEmploi(genreImpression, 0xFF) != 0xFF) {
    // The lister's positions, each line's heading resource once.
    TTableauIndices positions(16);
    ListerRessourcesAImprimer(choix_, genreImpression, positions);
    TypeRessourcesParGrille grilles;
    ListerRessourcesParGrille(positions, 0, grilles);
    for (const TRessourcesGrille& g : grilles)
      if (g.Ressource != 0 && std::find(ressources_.begin(), ressources_.end(), g.Ressource) == ressources_.end())
        ressources_.push_back(g.Ressource);
  }
  const Byte premiere = ressources_.empty() || genreImpression == GenreImpEtudiants
                            ? Byte(0xFF)
                            : GenreRessourceNumero(ressources_[0]);
  genre_ = GenreRessourcesImpressionEmploi(genreImpression, premiere);
  if (ressources_.empty() || genre_ == 0xFF) {
    FMessageImpossible = TraduireCle("ImpEmploiAucuneRessource");
    ressources_.clear();
  } else {
    FMessageImpossible.clear();
  }
  TTableauIndices t(16);
  for (Cardinal r : ressources_) t.Ajouter(r);
  Emploi->SourceEmploi().DefinirGenre(genre_ == 0xFF ? Byte(0) : genre_);
  Emploi->SourceEmploi().DefinirRessources(t);
  // Teachers mail the teachers; classes and parts their teachers and
  // students; students themselves; and every print the other addresses.
  const Byte autres = BitDestinataire(DestinataireAutre);
  CibleMail.OptionsEmail.GenresProposes =
      genre_ == 0                 ? Byte(BitDestinataire(DestinataireProfesseur) | autres)
      : genre_ >= 2 && genre_ <= 4 ? TousDestinataires
      : genre_ == 6               ? Byte(BitDestinataire(DestinataireEleve) | autres)
                                  : Byte(0);
  CibleMail.OptionsEmail.DefinirGenresChoisis(CibleMail.OptionsEmail.GenresChoisis());
}

TFicheImpressionEmploi::~TFicheImpressionEmploi() = default;

void TFicheImpressionEmploi::FormShow() {
  SetWidth(LargeurFicheEmploi);
  SetHeight(HauteurFicheEmploi);
  SetCaption(TraduireCle("ImpEmploiTitreFenetre"));
  if (FProprietes) {
    Emploi->OptionsEmploi().LireProprietes(*FProprietes);
    if (const TProprietes* mail = props_imp::SousArbreLu(*FProprietes, "OptionsCibleMailImprimante"))
      CibleMail.LireProprietes(*mail);
  }
  CompleterPeriode();
}

void TFicheImpressionEmploi::CompleterPeriode() {
  // No period chosen: the work weeks, else the whole year.
  TOptionsImprimableEmploi& o = Emploi->OptionsEmploi();
  std::array<Byte, 7> octets{};
  o.LireDomaineSemaines(octets);
  TypeDomaineHebdomadaire periode;
  std::memcpy(periode.Octets, octets.data(), octets.size());
  if (!periode.EstVide()) return;
  periode = arguments_.DomaineTravail;
  if (periode.EstVide()) periode = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  std::memcpy(octets.data(), periode.Octets, octets.size());
  o.DefinirDomaineSemaines(octets);
}

void TFicheImpressionEmploi::FormClose() {
  if (!FProprietes) return;
  Emploi->OptionsEmploi().EcrireProprietes(*FProprietes);
  if (CibleMail.OptionsEmail.GenresProposes != 0)
    CibleMail.EcrireProprietes(props_imp::SousArbre(*FProprietes, "OptionsCibleMailImprimante"));
}

bool TFicheImpressionEmploi::EmailPropose() const {
  return DroitEnvoiMails() && !ressources_.empty() && CibleMail.OptionsEmail.GenresProposes != 0;
}

bool TFicheImpressionEmploi::EnvoyerParEmail(bool avecDialogue) {
  if (!EmailPropose()) return false;
  CompleterPeriode();
  // A class's (or part's) teachers to mail: its whole teaching team, which
  // the print mail dialog lets the user narrow down.
  if (genre_ >= 2 && genre_ <= 4)
    for (Cardinal r : ressources_) {
      auto equipe = std::make_unique<TTableauIndices>(16);
      EquipePedagogiqueDeRessource(r, *equipe);
      CibleMail.OptionsEmail.ProfesseursParRessource.Definir(r, std::move(equipe));
    }
  if (avecDialogue) {
    TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
    std::unique_ptr<TFicheEmailEmploi> f(NewForm<TFicheEmailEmploi>(this));
    f->Initialiser(&CibleMail.OptionsEmail, true, genre_ >= 2 && genre_ <= 4,
                   d ? &d->OptionsCommunes().OptionsEmail.Destinataires : nullptr);
    if (f->ShowModal() != mrOk) return false;
  }
  Rapport.Options()->TitreDocument = TraduireCle("ImpEmploiTitreDocument");
  Rapport.DefinirCible(&CibleMail);
  bool resultat = false;
  try {
    resultat = Rapport.ExecuterCible();
  } catch (...) {
    Rapport.DefinirCible(&CiblePDF);
    throw;
  }
  Rapport.DefinirCible(&CiblePDF);
  return resultat;
}

bool TFicheImpressionEmploi::ImprimerEnPDF() {
  if (ressources_.empty()) return false;
  CompleterPeriode();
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
