// The special reports print screen (print key "ImpEtatsParticuliers", path
// SPECIAL.ETATSPARTICULIERS), opened by the File menu's "print the special
// reports": notices about the courses of the user's context over a period,
// in one of five kinds (absent teachers, catch-up lessons, room bookings,
// timetable changes, other notices), one course per page or as a table.
// Each kind keeps its own options, the print panel's included, in its group
// of the print key's settings; the kind shown last is "EtatAImprimer".
#pragma once

#include <memory>
#include <string>

#include "framework/Semaines.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/modele/EtatsParticuliers.h"
#include "print/modele/TableLignes.h"

class TQSSkinCheckBox;
class TQSSkinCustomDomaine;
class TFrameImpDomaine;
class TQSSkinListe;
class TQSSkinGroupBox;
class TQSSkinMemo;
class TQSSkinRadioButton;

class TFicheImpEtatsParticuliers : public TFicheImpressionListeLignes<TLigneEtat> {
  Q_CLASS(TFicheImpEtatsParticuliers, TFicheImpressionListe)
 public:
  explicit TFicheImpEtatsParticuliers(TComponent* owner = nullptr);
  // The teacher list goes first, with its entries' week editors, while the
  // list control that shows them is still there.
  ~TFicheImpEtatsParticuliers() override;

  const TOptionsEtat& OptionsEtat() const { return options_; }
  const TypeDomaineHebdomadaire& Periode() const { return periode_; }
  // A new period: the absent teachers' list follows it.
  void ModifierPeriode(const TypeDomaineHebdomadaire& periode);
  // The candidate absent teachers (kind 0).
  TListeProfAbsent& ListeProfAbsent() { return profs_; }
  // The kind radio buttons' click: the options of the kind left written
  // back, those of the new kind read and shown.
  void ChoisirGenre(Integer genre);

  TQSSkinGroupBox* PanelChoixImpression = nullptr;
  std::array<TQSSkinRadioButton*, NombreGenresEtat> RBGenre{};
  TQSSkinGroupBox* GroupBoxDisposition = nullptr;
  TQSSkinCheckBox* CBUnCoursParPage = nullptr;
  TQSSkinGroupBox* GroupBoxInfosOptionnelles = nullptr;
  TQSSkinCheckBox* CBMemo = nullptr;
  TQSSkinCheckBox* CBType = nullptr;
  TQSSkinCheckBox* CBCommentaire = nullptr;
  TQSSkinMemo* MemoCommentaire = nullptr;
  // The memo's lines into the comment text (its exit).
  void LireCommentaire();
  // The period: its editor on the options page, the user's working weeks at
  // first; each change is followed by the absent teachers' list.
  TQSSkinGroupBox* GroupBoxParSemaine = nullptr;
  TFrameImpDomaine* CadrePeriode = nullptr;
  void PeriodeModifiee();
  // The absent teachers (kind 0 only): a tick, the name, and for a ticked
  // teacher his week editor (his weeks of absence) under a month ruler.
  TQSSkinGroupBox* GroupBoxDefinitionAbsence = nullptr;
  TQSSkinListe* ListeProf = nullptr;
  // Ticks or unticks the teacher of a list row (from 1).
  void BasculerCoche(Integer ligne);
  // The week editor of a listed teacher (made on first use).
  TQSSkinCustomDomaine* EditeurSemaines(Cardinal entree);
  void MasquerEditeurs();

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEtatsParticuliersTitreFenetre"; }
  std::string CleTitrePage() const override { return CleTitreEtat(options_.Genre); }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  void AfficherOptions();
  void ActualiserListeProf();
  void DessinerRegle(const TRect& r);
  // The report's width of a text in a style, in tenths of a millimetre.
  Integer Mesurer(const std::string& texte, bool gras);
  TProprietes* Groupe();

  TOptionsEtat options_;
  // The controls of the screen's table by their lines' names, bound to the
  // view's members (print/modele/ReglesEtatsParticuliers.h).
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
  TypeDomaineHebdomadaire periode_{};
  std::vector<Cardinal> cours_;
  TListeProfAbsent profs_;
  Cardinal entreeCourante_ = 0;
  // Measured after the lines are built: the label column (one course per
  // page), the period and place texts (table); tenths of a millimetre.
  Integer largeurLibelle_ = 0, largeurPeriode_ = 0, largeurPlace_ = 0;
};
