// The dialog of parts sharing students without a link: the pairs found by
// the check (viewmodel/curricula/ElevesEnCommun.h) under their class headings, the
// students of the chosen pair with their memberships, the link of each
// pair asked for or given up, and the validation once every pair is
// settled. Shown by ServicesElevesEnCommun.Dialogue (InstallerEcransCursus).
// Qt-free.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/curricula/ElevesEnCommun.h"

class TGraphic;
class TLabel;
class TOWKCustomList;
class TQSPanelTitre;
class TQSSkinListe;
class TQSbsSkinButton;
struct TRect;

class TFichePartieElevesEnCommun : public TQSSkinFormArrondie {
  Q_CLASS(TFichePartieElevesEnCommun, TQSSkinFormArrondie)
 public:
  explicit TFichePartieElevesEnCommun(TComponent* owner = nullptr);
  ~TFichePartieElevesEnCommun() override;

  // Reads the work tables again (row 2, the first pair, chosen); the
  // validation fills `bilan`.
  void Preparer(TBilanElevesEnCommun* bilan);
  // The pair of a row of the pairs list (from 1), and what a click does.
  void ChoisirPaire(Integer ligne);
  Cardinal PaireChoisie() const { return paire_; }
  void BasculerLien(Integer ligne);
  void BasculerEleve(Integer ligne, bool premierePartie);
  const std::vector<Cardinal>& Paires() const { return paires_; }
  const std::vector<Cardinal>& Eleves() const { return eleves_; }

  TLabel *PremiereLigne = nullptr, *DeuxiemeLigne = nullptr, *TroisiemeLigne = nullptr,
         *TroisiemeLigneSuite = nullptr, *QuatriemeLigne = nullptr, *CinquiemeLigne = nullptr,
         *CinquiemeLignepoint = nullptr;
  TQSPanelTitre* TitreListeDePartie = nullptr;
  TQSSkinListe* ListeDeParties = nullptr;
  TQSPanelTitre* TitreEleveConcerne = nullptr;
  TQSSkinListe* ListeEleves = nullptr;
  TQSbsSkinButton* BoutonAnnuler = nullptr;
  TQSbsSkinButton* BoutonValider = nullptr;

 protected:
  // The explanation's two pictures, after the third and fifth lines.
  void Paint() override;

 private:
  void Rafraichir();
  void DessinerPaire(TOWKCustomList* liste, Integer colonne, Integer row, const TRect& rect);
  void DessinerEleve(TOWKCustomList* liste, Integer colonne, Integer row, const TRect& rect);
  std::string TextePartie(Cardinal partie) const;
  TGraphic* Image(const std::string& nom);

  TBilanElevesEnCommun* bilan_ = nullptr;
  std::vector<Cardinal> paires_, eleves_;
  Cardinal paire_ = 0;
  std::map<std::string, std::unique_ptr<TGraphic>> images_;
};
