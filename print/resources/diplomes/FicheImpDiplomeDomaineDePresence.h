// The print screen of the classes' presence (print key
// "ImpDiplomeDomaineDePresence", display CLASSES.PRESENCE): the weeks of
// presence of the teachers' presence print (print/lists/presence/DessinPresence.h)
// for the classes of the panel's choice, and their TD parts and options
// while the classes list shows them: one row per class or part with the
// columns the user chose (code, name, identifier, days of presence) and the
// presence band, the rows of a page framed as one block. The three colours
// (presence, the two month backgrounds) are kept at the top of the print
// key's settings with the panel's options.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "print/lists/presence/FicheImpDomaineDePresence.h"

// The classes' presence list: "ColClasseNom" and "ColClassePresents" always
// printed; the code, identifier and days of presence offered besides.
class TGestionnaireColonnesDomaineDiplome : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesDomaineDiplome(TQSSkinTransfert* transfert,
                                               TQSSkinListeParametrable* arrangement = nullptr);
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

// The name cell's text of the current class or part: its name without code
// nor class, a TD part's preceded by "<partition> " while the user names
// parts with their partition.
std::string NomDomaineDiplomeCourant();

class TFicheImpDiplomeDomaineDePresence : public TFicheImpDomaineDePresence {
  Q_CLASS(TFicheImpDiplomeDomaineDePresence, TFicheImpDomaineDePresence)
 public:
  explicit TFicheImpDiplomeDomaineDePresence(TComponent* owner = nullptr);
  ~TFicheImpDiplomeDomaineDePresence() override;

  const std::vector<Cardinal>& Ressources() const { return ressources_; }

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpDiplomeDomaineDePresenceTitreFenetre"; }
  std::string CleTitrePage() const override { return "ecrImpDiplomeDomaineDePresencetitre"; }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  Cardinal Remplir() override;
  void Liberer() override;
  void DefinirColonnes(TQRVCLBande& bande) override;
  void Lire(Cardinal ligne) override;

 private:
  std::size_t NombreDomaines() const override { return ressources_.size(); }
  std::vector<Cardinal> ressources_;
};
