// The print screen of the teachers list (print key "ImpEnseignantListe",
// display PROFESSEURS.LISTE): one row per teacher, with the columns the
// user chose and arranged among those of the teachers list.
//
// The rows are those of the panel's choice, in the order of the print sort:
// the teachers selected in the teachers list (read from the list before the
// print sort reorders what its rows stand for), the extracted ones, or
// every listed one with "Tout", which extracts them for the time of the
// print only (the relations are written back as they were). The list is
// sorted back by its own sort afterwards.
//
// The hour columns are filled only for a user with the right to consult
// the teachers' hours, the apprentice-centre period counters only with that
// management on besides; the password column prints the list's fixed mask,
// never the password nor its length.
#pragma once

#include <string>

#include "platform/Colors.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/modele/TableLignes.h"

struct TLigneEnseignantListe {
  std::string Civilite, Code, Nom, Prenom, Famille, Email, MHJ, MHH, Apport, OccAnnuel, OccPond, OccPeriode, Ecart,
      NbJours, MotDePasse, T1Periode, T2ThPeriode, T2ThRealisePeriode, T3RealisePeriode, MarqueVisible, Ponderation,
      Proprietaire, Matieres, Identifiant;
  // The annual gap's colour: red above the service, green exactly on a
  // service, black otherwise.
  TColor CouleurEcart = clBlack;
  bool Visible = false, Publiable = false;
};

// What a teacher's row may show: the right to consult the teachers' hours,
// the apprentice-centre management, and the presence display (which keeps
// the identity columns only).
struct TOptionsLigneEnseignant {
  bool Heures = false;
  bool CFA = false;
  bool Presence = false;
};
// The options of the connected user and the current display.
TOptionsLigneEnseignant OptionsLigneEnseignantCourantes();

// The row of the current teacher (the resources' current record).
TLigneEnseignantListe LigneEnseignantCourante(const TOptionsLigneEnseignant& options);

// The heading text of a column of the arrangement list: the long title, or
// the short one when the long one is wider than the cell less 8 pixels.
std::string TitreArrangementEnseignant(TCanvas* canvas, const TRect& cellule, const std::string& cle);

class TFicheImpEnseignantListe : public TFicheImpressionListeLignes<TLigneEnseignantListe> {
  Q_CLASS(TFicheImpEnseignantListe, TFicheImpressionListe)
 public:
  explicit TFicheImpEnseignantListe(TComponent* owner = nullptr);

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpEnseignantListeTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstListe_des_professeurs3"; }
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  // Bold titles; the visibility column shows its picture.
  TDessinColonne EnteteArrangement(const std::string& cle) override;
  void Regler() override;
  Cardinal Remplir() override;
  bool VerifierLignes() const override { return true; }
  void DefinirColonnes(TQRVCLBande& bande) override;

};
