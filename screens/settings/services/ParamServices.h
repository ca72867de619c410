// The services list options: a small modal dialog over five preferences
// of the user (counting not-placed courses, extracted courses only, public
// holidays; rows without heading, the subject column), adapted to the kind
// of services shown. Each box stores its preference at once; the services
// are computed again when the dialog is freed.
#pragma once

#include <functional>

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"

class TPanel;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSbsSkinButton;

class TFicheParamServices : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamServices, TQSSkinFormArrondie)
 public:
  // `genre`: 0 subjects, 1 teachers, 2 diplomas, 3 rooms; `apres`: run when
  // the dialog is freed (the services display's refresh).
  explicit TFicheParamServices(TComponent* owner = nullptr, Byte genre = 0, std::function<void()> apres = {});
  ~TFicheParamServices() override;

  TPanel* PanelPrincipal = nullptr;
  TQSSkinGroupBox *GB_Options = nullptr, *GB_Options2 = nullptr;
  TQSSkinCheckBox *CBCompterCoursnonPlaces = nullptr, *CheckBoxUniquementDesCoursExtraits = nullptr,
                  *CheckBoxComptabiliserJoursFeries = nullptr, *CheckBoxPasSansRubrique = nullptr,
                  *CheckBoxSansColonneMatiere = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;

  // The box's state stored into its preference.
  void CaseChangee(TQSSkinCheckBox* boite);

 private:
  std::function<void()> apres_;
};

// Shows the dialog modally with skin 1, then frees it.
void AfficherParamServices(Byte genre, const std::function<void()>& apres);
