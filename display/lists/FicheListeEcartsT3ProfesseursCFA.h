// The apprentice-centre teachers' T3 deviations list, the teachers tab's
// "CFAECARTST3" display: per teacher the T1, conventional T2, T3, A1 and A2
// hours realised up to the week the user chose, their total, the gap of
// the realised T2 over the conventional one, and the volumes left on each
// counter (red when negative), under two header bands naming the realised
// period and the kind of remaining volume. The title band's configuration
// button opens its settings dialog (TFicheParamSupervisionEcartsT3CFA),
// after which the list is rebuilt. Only name and first name are edited.
// The rows, selection, creation and deletion are the teachers lists'
// (TFicheListeRessource). Qt-free.
#pragma once

#include <string>
#include <vector>

#include "display/lists/FicheListeRessource.h"
#include "ui/skin/FormArrondie.h"

class TFicheListeEcartsT3ProfesseursCFA : public TFicheListeRessource {
  Q_CLASS(TFicheListeEcartsT3ProfesseursCFA, TFicheListeRessource)
 public:
  explicit TFicheListeEcartsT3ProfesseursCFA(TComponent* owner = nullptr);

  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  void Trier() override;
  std::string Titre() const override;
  bool CreationPermise() const override;
  void DefinirColonnes() override;
  bool ColonneToujoursEditable(const std::string& cle) const override { return false; }
  bool DroitModification() const override;
  // The frame's own columns kept: only the sort criteria checked.
  void AppliquerColonnes(bool sansCatalogue) override;
  // Names and first names the names' width of the size step, the other
  // columns the totals' width, names widened into the room the title band
  // leaves; then the catalogue's fit.
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  // The settings dialog, then the columns rebuilt and the list refreshed.
  void BtnParamClick();
  // The cursor over the header's cells (CurseurDefautEcartsT3).
  void SourisDeplacee(Integer x, Integer y);

  // The text a header cell shows (rows 0 and 1), and the rectangle it
  // fills: a band over its columns, or both rows.
  std::string TexteEntete(Integer colonne, Integer rang) const;
  TRect RectangleEntete(Integer colonne, Integer rang) const;

  TQSSkinListe* ListeEcartsT3ProfesseursCFA = nullptr;

  // The hint of each column's header cells.
  const std::vector<std::string>& Bulles() const { return bulles_; }

 protected:
  bool Construire() override;

 private:
  std::vector<std::string> bulles_;
};

// The first name's column of the apprentice-centre lists: the teacher's
// first name; on the creation line the one typed, on white; entered in
// place (on a row, written at once).
TRoutinesColonne RoutinesPrenomProfesseurCFA();

// The settings dialog: the end of the realised period (SemaineCumulRealise)
// and the kind of remaining volume (AffichageEcartsT3), each stored at its
// click; the list follows when the dialog closes.
class TQSSkinRadioButton;
class TQSGroupBox;
class TQSbsSkinButton;
class TLabel;

class TFicheParamSupervisionEcartsT3CFA : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamSupervisionEcartsT3CFA, TQSSkinFormArrondie)
 public:
  explicit TFicheParamSupervisionEcartsT3CFA(TComponent* owner = nullptr);

  TQSGroupBox* GB_Options = nullptr;
  TLabel *LabelRealise = nullptr, *LabelVolumeRestant = nullptr;
  TQSSkinRadioButton *RBSemainePrecedente = nullptr, *RBSemaineCourante = nullptr, *RBSemaineFiltre = nullptr;
  TQSSkinRadioButton *RBVolumeRestantTheoriqueNonProgramme = nullptr, *RBVolumeRestantTheorique = nullptr,
                     *RBVolumeRestantProgramme = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;

  void RBSemaineClick(Byte tag);
  void RBVolumeClick(Byte tag);
};

// Shows the dialog modally (skin 1), then frees it.
void AfficherParametresEcartsT3();
