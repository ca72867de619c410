// The helper window whose content is a rich-text frame that can be switched
// into editing: in design mode a borderless edit box over the title band
// takes the caption, and the frame's text is editable. Qt-free.
//
//   auto* f = TQSMrFicheEditeur::CreerEditeur(Application, QSMVisualisation, DonneesSkin(1), "aide");
//   f->Executer(true);
#pragma once

#include <string>

#include "platform/qt/StdCtrls.h"
#include "ui/skin/dialogs/QSMessages.h"
#include "ui/skin/dialogs/QSSkinCadreEditeur.h"

class TQSMrFicheEditeur : public TQSCustomMrFiche {
  Q_CLASS(TQSMrFicheEditeur, TQSCustomMrFiche)
 public:
  TQSMrFicheEditeur(TComponent* owner, TQSbsSkinData* donnees);
  // The Close button alone, no caption, a TQSSkinCadreEditeur of type
  // QSAide in that mode, with that file when a name is given.
  static TQSMrFicheEditeur* CreerEditeur(TComponent* owner, TQSModeEditeur mode, TQSbsSkinData* donnees,
                                         const std::string& fichierRTF);
  TQSSkinCadreEditeur* CadreEditeur() const;
  void DefinirMode(TQSModeEditeur mode);
  void DefinirFichierRTF(const std::string& nom);
  std::string FichierRTF() const { return fichierRTF_; }
  // The band's caption, or the edit box's text in design mode.
  std::string Caption() const;
  void SetCaption(const std::string& texte);
  TEdit* EditTitre() const { return editTitre_; }
  bool EnConception() const;
  void SurAffichage() override;

 protected:
  void Resize() override;

 private:
  void PlacerEditTitre();
  std::string fichierRTF_;
  TEdit* editTitre_ = nullptr;
};
