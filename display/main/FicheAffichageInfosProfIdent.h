// The teacher identity frame, the detail frame of the teachers tab's
// "IDENTITE" display: for the selected teacher, the name, maiden name,
// first names, e-mail, address, postal code and telephones, each edited in
// place by a click (a refusal told by its own message), the civility and
// the town chosen in combos (the town also in the places list's editing
// dialog, which the button beside its combo opens), the birth date entered
// on a double click (today meaning none). The rules are viewmodel/main/IdentiteProfesseur.h's.
// Qt-free.
#pragma once

#include <array>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/main/IdentiteProfesseur.h"

class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSPanelTitre;
class TQSbsSkinComboBox;
class TQSbsSkinPanelEdit;
struct TRect;

class TFicheAffichageInfosProfIdent : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageInfosProfIdent, TQSSkinFrame)
 public:
  static constexpr Integer NombreChamps = 9;

  explicit TFicheAffichageInfosProfIdent(TComponent* owner = nullptr);
  ~TFicheAffichageInfosProfIdent() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  TQSPanelTitre* PanelTitreProf = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TPanel* PanelProf = nullptr;
  std::array<TQSbsSkinPanelEdit*, NombreChamps> Edits{};
  TQSbsSkinComboBox *CBCivilite = nullptr, *CBVille = nullptr;
  TLabel* LabelDateNaissance = nullptr;
  TQSFlatBoutonImage* BtnVille = nullptr;

  // The teacher shown (0: none).
  Cardinal Professeur() const { return professeur_; }
  // The in-place entry of a field; then the value written, a refusal told.
  void EditerChamp(Integer champ);
  // Writes an entered text (what the entry gives back), the list refreshed
  // on a change, the refusal's message otherwise.
  void AppliquerSaisie(Integer champ, const std::string& texte);
  // The civility chosen in the combo (ignored while the frame fills it).
  void CBCiviliteChange();
  // The town chosen in its combo (ignored while the frame fills it).
  void CBVilleChange();
  // Nothing while an in-place entry cannot end. The places list's editing
  // dialog (ServicesInfosEleve.EditerListeReference); the place chosen in it
  // becomes the teacher's town (a refusal told); the town combo refilled.
  void BtnVilleClick();
  // The date entry over the birth date, from the teacher's date or today;
  // the date validated written (today meaning none).
  void EditerDateNaissance();
  // Writes a birth date entered, as EditerDateNaissance does once validated.
  void AppliquerDateNaissance(double date);

 protected:
  bool Construire() override;

 private:
  Cardinal professeur_ = 0;
  bool remplissage_ = false;
  // Its controls by name, each owned by its parent.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
