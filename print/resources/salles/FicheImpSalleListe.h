// The print screen of the rooms list (print key "ImpSalleListe", display
// SALLES.LISTE): one row per room of the list, with the columns the user
// chose and arranged among those of the rooms list. A room of a room group
// is written in italic, its name 5 mm in, without a site; the site column
// is offered only while the base uses sites.
#pragma once

#include <string>

#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/modele/TableLignes.h"

struct TLigneSalleListe {
  std::string Nom, Code, Famille, Capacite, Occurrences, Occupation, Proprietaire, MarqueVisible, LibelleLong,
      Identifiant, Site;
  TColor CouleurSite = clWhite;
  bool Visible = false, Publiable = false, ProtectionAffichee = false, Protegee = false, SalleMembre = false;
};

// The row of the current room.
TLigneSalleListe LigneSalleCourante();

// The heading of the family column: the name of the family the rooms list
// shows when it exists, else the text of "SupConstFamille1".
std::string TitreFamilleSalles();

// The rooms list: every column but "ColSalleBidon", and "ColSalleSite" only
// while sites are used; "ColSalleNom" always printed.
class TGestionnaireColonnesSalleListe : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesSalleListe(TQSSkinTransfert* transfert,
                                          TQSSkinListeParametrable* arrangement = nullptr);
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
};

class TFicheImpSalleListe : public TFicheImpressionListeLignes<TLigneSalleListe> {
  Q_CLASS(TFicheImpSalleListe, TFicheImpressionListe)
 public:
  explicit TFicheImpSalleListe(TComponent* owner = nullptr);

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpSalleListeTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstListe_des_salles3"; }
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  void Regler() override;
  Cardinal Remplir() override;
  bool VerifierLignes() const override { return true; }
  void DefinirColonnes(TQRVCLBande& bande) override;

};
