// The exchange screens use the text files and the skin's week-row editor:
// both headers go into one translation unit (a unity batch puts them
// together anyway), and each keeps its own cell event type.
#include <gtest/gtest.h>

#include <type_traits>

#include "exchange/files/FichiersTexte.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

TEST(EnTetesEnsemble, TextFilesAndWeekRowEditorGoTogether) {
  EXPECT_FALSE((std::is_same_v<TCelluleEvent, TCelluleDomaineEvent>));
}
