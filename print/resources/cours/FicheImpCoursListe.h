// The print screen of the course list (print key "ImpCoursListe", display
// COURS.LISTE): one block of rows per course of the panel's choice whose
// state is among the chosen states (a child bringing its parent in), in the
// course list's print order, with the columns the user chose and arranged;
// on demand each course cut into its periods or its teaching sessions, its
// attributes repeated on every row, a sign before the rooms too small for
// the course. The rows are built by print/modele/LignesCoursListe.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"

#include "print/lists/FicheImpressionListe.h"
#include "print/lists/GestionnaireColonnes.h"
#include "print/modele/LignesCoursListe.h"
#include "print/modele/ReglesCoursListe.h"

class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSSkinCheckBox;
class TQSSkinGroupBox;

class TProprietes;
// The options saved in a print key's settings (the defaults without them);
// a stored empty state set stands for the placed courses alone.
TOptionsImpCoursListe LireOptionsImpCoursListe(const TProprietes* p);
void EcrireOptionsImpCoursListe(TProprietes& p, const TOptionsImpCoursListe& o);

// The rows of the course list (in its current order) to print: those of
// the selection (`selection`), else rows 1 to `nombre`, whose course's
// state is in `etats`; a child's parent comes too. Increasing, each once.
// With `tout`, the rows run past the extracted courses over every listed
// course (visible and in the period; the list's order puts the extracted
// ones first), and a parent outside the extraction is found there too.
std::vector<Integer> LignesCoursAImprimer(Byte etats, const TypeTableIndices* selection, Integer nombre,
                                          bool tout = false);

// The course columns: all but "ColCoursBidon", the site only while sites
// are used, the teachers with the right to consult them, the second
// weighting under the apprentice-centre management; duration, subject and teacher always printed.
class TGestionnaireColonnesCours : public TGestionnaireColonnes {
 public:
  explicit TGestionnaireColonnesCours(TQSSkinTransfert* transfert, TQSSkinListeParametrable* arrangement = nullptr);
  bool ColonneDisponible() override;
  bool ColonneObligatoire() override;
  void MemoriserColonnes() override;
  void AppliquerChoixColonnes() override;
  // Run after the printed columns changed (the screen's capacity line).
  std::function<void()> ApresChangement;
};

// The heading of a course column in the arrangement list: the colour
// column's palette picture centred, else the column's long title in bold, or
// its short one when the long one is wider than the cell less 8 pixels.
TDessinColonne EnteteArrangementCours(const std::string& cle);

class TFicheImpCoursListe : public TFicheImpressionListeLignes<TLigneCours> {
  Q_CLASS(TFicheImpCoursListe, TFicheImpressionListe)
 public:
  explicit TFicheImpCoursListe(TComponent* owner = nullptr);

  TOptionsImpCoursListe Options;
  TQSSkinGroupBox* GroupBoxDetaillerCours = nullptr;
  TQSSkinCheckBox* CheckBoxCoursParPeriode = nullptr;
  TQSSkinCheckBox* CheckBoxCoursParSeance = nullptr;
  TQSSkinCheckBox* CheckBoxRedondance = nullptr;
  TQSSkinCheckBox* CheckBoxImprimerSigneCapacite = nullptr;
  TQSSkinGroupBox* GroupBoxContenuCours = nullptr;
  TLabel* LabelTexteEtatsCours = nullptr;
  TPanel* PanelChoixEtats = nullptr;  // "n/6", the chosen states' names as hint
  TQSFlatBoutonImage* BoutonChoixEtat = nullptr;
  TPanel* PanelImageEtats = nullptr;  // one picture per chosen state
  // The two option groups, on the panel's "Contenu" page once shown.
  TPanel* PanelGroupBox = nullptr;
  // The capacity line, on the same page: "Salle", the sign in quotes, its
  // meaning and the box that prints it; enabled while the rooms are printed.
  TPanel* PanelSigneCapacite = nullptr;
  TLabel* LabelSalle = nullptr;
  TLabel* LabelOuvreGuillemet = nullptr;
  TLabel* LabelSigneCapacite = nullptr;
  TLabel* LabelFermerGuillemet = nullptr;
  TLabel* LabelCapaciteInsuffisante = nullptr;

  // The state choice of the course list on the screen's set, then the
  // chosen states shown.
  void ChoisirEtats();
  void AfficherEtatsChoisis();
  void ActiverSigneCapacite();

 protected:
  std::string CleTitreFenetre() const override { return "EcrImpCoursListeTitreFenetre"; }
  std::string CleTitrePage() const override { return "SupConstListe_des_cours3"; }
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  std::unique_ptr<TGestionnaireColonnes> CreerGestionnaire() override;
  TDessinColonne EnteteArrangement(const std::string& cle) override { return EnteteArrangementCours(cle); }
  void Regler() override;
  Cardinal Remplir() override;
  void DefinirColonnes(TQRVCLBande& bande) override;

 private:
  bool Imprimee(const std::string& cle) const;
  // The options' controls by their lines' names, each its parent's.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
