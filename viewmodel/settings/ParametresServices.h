// The rules of the services list options without widgets: what the user's
// preferences tick, and what the kind of services shown keeps (the public
// holidays but for rooms, the subject column for subjects only). Without
// any sub-family of the kind every row is without heading: that box is
// greyed and ticked. Qt-free.
//
//   TVueParamServices vue;
//   ReglerVueParamServices(ParametresUtilisateur()->Valeurs(), {.Genre = 0, .AvecRubriques = true}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TValeursParametresUtilisateur;

// The dialog's boxes, each named as its control.
struct TVueParamServices {
  TEtatControle CBCompterCoursnonPlaces, CheckBoxUniquementDesCoursExtraits, CheckBoxComptabiliserJoursFeries,
      CheckBoxPasSansRubrique, CheckBoxSansColonneMatiere;
};

// What the rules read beside the preferences.
struct TDonneesParamServices {
  Byte Genre = 0;              // 0 subjects, 1 teachers, 2 diplomas, 3 rooms
  bool AvecRubriques = false;  // the kind has a sub-family at least
};

void ReglerVueParamServices(const TValeursParametresUtilisateur& p, const TDonneesParamServices& d,
                            TVueParamServices& v);
