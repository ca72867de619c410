// The refusals of a placement by hand and the question that confirms one:
// one table of refusals, a row per code of TCodePlacement
// (viewmodel/grid/ManipulationCours.h), read by the drop of a move block
// (grid/PlacementGrille.cpp) and by the release of a manual creation
// (viewmodel/courses/CreationCoursDonnees.h). The drop decides here what it
// refuses and words here what it shows; the widget only shows it. Qt-free.
//
//   const TResultatTestPlacement t = TesterDepot(cours, place, duree, semaines);
//   if (t.Code != CP_Possible) {
//     const TMessageRefus m = MessageRefusDepot(t.Code);  // the text, the title's key, the kind
//     ...
//   }
//   const TQuestionDepot q = QuestionDepot(AD_Deplacement, LireCoursDeplacement(cours), place, t, etat);
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/ManipulationCours.h"

// One refusal: its text's key; for the drop, a second line's key and the
// title's key ("" when none); its kind: an alert when the period refuses
// (the weeks asked or locked), information when the data do.
struct TRefusPlacement {
  Byte Code;
  const char* Cle;
  const char* CleSuite;
  const char* CleTitre;
  bool Alerte;
};
// The row of a code; nullptr for CP_Possible and for a code the table does not hold.
const TRefusPlacement* RefusPlacement(Byte code);
// The translation key of the refusal of a code (empty for CP_Possible or an unknown code).
const char* CleRefusPlacement(Byte code);

// What the drop of a move block does.
enum TActionDepot : Byte {
  AD_CreationEtPlacement = 0,  // a course created by dragging, placed at its release
  AD_Placement = 1,            // an unplaced course placed
  AD_Deplacement = 2,          // a placed course moved
};

// The drop's checks, in order: every course of the card protected
// (CP_FicheProtegee), no right to modify courses (CP_ModificationRefusee),
// then the placement test of the course at the place over the weeks asked
// within the modifiable weeks, with a fresh valuation
// (ServicesDeplacement.TesterPlacement). A refusal before the test keeps
// the weeks asked.
TResultatTestPlacement TesterDepot(Cardinal cours, Cardinal place, Cardinal duree,
                                   const TypeDomaineHebdomadaire& demandees);

// The drop's message of a refusal: the text (its line, then its second
// line's), the title's key and the kind. A code the table does not hold
// is worded as the locked weeks are.
struct TMessageRefus {
  std::string Texte;
  std::string CleTitre;
  bool Alerte = false;
};
TMessageRefus MessageRefusDepot(Byte code);

// The question that confirms an accepted drop: a warning first (a locked
// course; courses taken off their places; a course of a family split when
// moved on fewer weeks), then the action asked and, when the placement
// changes fewer weeks than the course has (`Partiel`), their number and how
// they lie at the place.
struct TQuestionDepot {
  std::string Texte;
  bool Partiel = false;
};
TQuestionDepot QuestionDepot(TActionDepot action, const TCoursDeplacement& cours, Cardinal place,
                             const TResultatTestPlacement& test, const TSemainesDePlace& etat);
